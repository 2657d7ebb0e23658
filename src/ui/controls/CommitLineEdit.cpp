/*
 * Turns an Enter press or a move of focus to another control into one committed signal, always
 * after the line edit's own handling.
 */
#include "controls/CommitLineEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

void CommitLineEdit::keyPressEvent(QKeyEvent *event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The base class handles the key first, so a listener sees the field as that key left it.
  QLineEdit::keyPressEvent(event);
  if (enter) {
    event->accept();
    emit committed();
  }
}

void CommitLineEdit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    emit committed();
}
