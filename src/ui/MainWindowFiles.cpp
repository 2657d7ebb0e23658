#include "MainWindow.h"

#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ErrorReporter.h"
#include "ExportDialog.h"
#include "FileDialogRun.h"
#include "FontSettingsPanel.h"
#include "MainWindowFileTexts.h"
#include "document/DesignDocument.h"
#include "export/CounterExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/FileErrorCause.h"
#include "settings/FontFile.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUndoStack>

// The settings-file and export commands. Each sets every property of its dialog before
// showing it, so nothing carries over from the command that used the dialog last. Errors
// travel as TallymintError to the action's error report; a cancelled dialog does nothing.
// Loading is one undoable step; saving and exporting leave the undo stack alone.

namespace {

struct FileDialogSetup {
  QString title;
  QString filter;
  QString suffix;
  tallymint::FileKind kind;
  /// The file the dialog opens on (設定の保存 of a loaded design); empty for none.
  QString current = {};
};

/// Empties the dialog's file name. QFileDialog::selectFile ignores an empty name, so the
/// name field of Qt's own dialog is emptied directly.
void clearFileName(QFileDialog *dialog) {
  dialog->selectFile(QString());
  if (auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
    nameField->clear();
}

/// Unselects every file in the dialog's lists. A file left selected from the last use (or by
/// the name put into the field) stays the chosen one when another name is put into the field
/// without its focus.
void clearSelection(QFileDialog *dialog) {
  for (auto *view : dialog->findChildren<QAbstractItemView *>())
    view->clearSelection();
}

/// Shows `dialog` set up for one command; the chosen file as the dialog returns it, or
/// nothing when the user cancels. The folder is remembered by the caller, once the file has
/// been read or written.
std::optional<QString> chooseFile(QFileDialog *dialog, QFileDialog::AcceptMode mode,
                                  const FileDialogSetup &setup) {
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  const QFileInfo current(setup.current);
  dialog->setDirectory(!setup.current.isEmpty() && current.absoluteDir().exists()
                           ? current.absolutePath()
                           : tallymint::initialDialogFolder(setup.kind));
  dialog->setWindowTitle(setup.title);
  dialog->setNameFilter(setup.filter);
  dialog->setDefaultSuffix(setup.suffix);
  clearFileName(dialog);
  // The current file's name in the name field, not selected in the list (see clearSelection).
  if (!setup.current.isEmpty()) {
    if (auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
      nameField->setText(current.fileName());
      clearSelection(dialog);
    } else {
      dialog->selectFile(current.fileName());
    }
  }
  if (runFileDialog(dialog) != QDialog::Accepted)
    return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty())
    return std::nullopt;
  return chosen.first();
}

/// The settings file among dropped URLs: exactly one local file ending in .TLM_Setting,
/// in any case.
std::optional<QString> droppedSettingsFile(const QMimeData *data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1)
    return std::nullopt;
  const QUrl url = data->urls().first();
  const QString suffix = QLatin1Char('.') + QLatin1String(tallymint::SettingsFileSuffix);
  if (!url.isLocalFile() || !url.toLocalFile().endsWith(suffix, Qt::CaseInsensitive))
    return std::nullopt;
  return url.toLocalFile();
}

} // namespace

void MainWindow::saveDesign() {
  createFileDialogs();
  using namespace MainWindowFileTexts;
  const std::optional<QString> path = chooseFile(
      saveFileDialog, QFileDialog::AcceptSave,
      {SaveSettingTitle, SettingFilter, SettingSuffix, tallymint::FileKind::Design, currentFile_});
  if (!path)
    return;
  tallymint::saveDesignFile(document_->design(), *path);
  designSavedTo(*path);
}

void MainWindow::loadDesign() {
  createFileDialogs();
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(openDesignDialog, QFileDialog::AcceptOpen,
                 {LoadSettingTitle, SettingFilter, SettingSuffix, tallymint::FileKind::Design});
  if (!path)
    return;
  // From the menu, a file that cannot be read gives the defaults of every key (one named on
  // the command line or dropped on the window is refused instead).
  loadDesignFrom(*path, false);
}

void MainWindow::loadDesignFrom(const QString &path, bool refuseUnreadable) {
  // One that is too large is refused before anything changes.
  tallymint::Design loaded = document_->design();
  const bool read = tallymint::loadDesignFile(loaded, path, tallymint::defaultInterfaceFace()) ==
                    tallymint::SettingsFileRead::Read;
  if (!read && refuseUnreadable)
    throw tallymint::TallymintError(
        tallymint::cannotReadMessage(path, tallymint::readFailureCause(path)));
  // A font file that has gone leaves the face name, and a word about it.
  if (const std::optional<QString> warning = tallymint::applyDesignFontFile(loaded))
    errors_.reportError(*warning);
  document_->replaceDesign(loaded, MainWindowFileTexts::LoadSettingTitle);
  // The defaults given for a file that could not be read are no file's design.
  if (read)
    designLoadedFrom(path);
}

void MainWindow::openDesignFile(const QString &path) {
  // Opened by name (the command line, a drop), a file that cannot be read is an error:
  // the user named that file, not the defaults.
  loadDesignFrom(path, true);
}

void MainWindow::openAtStartup(const QString &path) {
  runCommand(errors_, [this, &path] { openDesignFile(path); });
  document_->undoStack()->clear(); // the design starts from the file: clean, nothing to undo
  updateTitle();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
  if (droppedSettingsFile(event->mimeData()))
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event) {
  const std::optional<QString> path = droppedSettingsFile(event->mimeData());
  if (!path)
    return;
  event->acceptProposedAction();
  runCommand(errors_, [this, &path] { openDesignFile(*path); });
}

void MainWindow::exportZelkoN() {
  createFileDialogs();
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(saveFileDialog, QFileDialog::AcceptSave,
                 {ExportZelkoNTitle, ExportZelkoNFilter, ExportZelkoNSuffix,
                  tallymint::FileKind::CounterImage});
  if (!path)
    return;
  tallymint::exportCounterImage(*renderer_, tallymint::CounterFormat::ZelkoN, *path);
  exportedTo(*path);
}

void MainWindow::exportZelko2() {
  createFileDialogs();
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(saveFileDialog, QFileDialog::AcceptSave,
                 {ExportZelko2Title, ExportZelko2Filter, ExportZelko2Suffix,
                  tallymint::FileKind::CounterImage});
  if (!path)
    return;
  tallymint::exportCounterImage(*renderer_, tallymint::CounterFormat::Zelko2, *path);
  exportedTo(*path);
}

void MainWindow::exportOtherForm() {
  ExportDialog dialog(renderer_, chooser_.get(), errors_, this);
  // The page colour and the dark design are the window's, shared with the preview.
  dialog.sharePage(page_, darkFile_);
  connect(&dialog, &ExportDialog::matteChosen, this, [this](QRgb matte) { setPageColor(matte); });
  connect(&dialog, &ExportDialog::darkDesignChosen, this, &MainWindow::setDarkDesignFile);
  // Modal to this window only: the colour chooser, a window of its own, must stay usable
  // for the matte button while the dialog runs.
  dialog.setWindowModality(Qt::WindowModal);
  if (dialog.exec() != QDialog::Accepted || dialog.writtenPaths().isEmpty())
    return;
  // A kit or a set of files is named by its folder (which フォルダを開く opens), one file by
  // itself (its folder opens).
  const bool folder = tallymint::writesFolder(dialog.options().layout);
  const QFileInfo written(folder ? QFileInfo(dialog.target().trimmed()).absoluteFilePath()
                                 : dialog.writtenPaths().first());
  showSavedNotice(written.absoluteFilePath(),
                  folder ? written.absoluteFilePath() : written.absolutePath());
}
