/*
 * Runs the modal dialog, then hides any completer popup its line edits left open, returning exec's
 * result unchanged.
 */
#include "FileDialogRun.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>

int runFileDialog(QFileDialog *dialog) {
  const int result = dialog->exec();
  for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
    if (QCompleter *completer = edit->completer(); completer && completer->popup())
      completer->popup()->hide();
  return result;
}
