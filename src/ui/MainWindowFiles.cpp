#include "MainWindow.h"

#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ErrorReport.h"
#include "ExportDialog.h"
#include "FontSettingsPanel.h"
#include "MainWindowFileTexts.h"
#include "document/DesignDocument.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/FontFile.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QDropEvent>
#include <QFileDialog>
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
};

/// Empties the dialog's file name. QFileDialog::selectFile ignores an empty name, so the
/// name field of Qt's own dialog is emptied directly.
void clearFileName(QFileDialog *dialog) {
  dialog->selectFile(QString());
  if (auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
    nameField->clear();
}

/// Shows `dialog` set up for one command; the chosen file as the dialog returns it, or
/// nothing when the user cancels.
std::optional<QString> chooseFile(QFileDialog *dialog, QFileDialog::AcceptMode mode,
                                  const FileDialogSetup &setup) {
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  dialog->setDirectory(tallymint::initialDialogFolder());
  dialog->setWindowTitle(setup.title);
  dialog->setNameFilter(setup.filter);
  dialog->setDefaultSuffix(setup.suffix);
  clearFileName(dialog);
  if (dialog->exec() != QDialog::Accepted)
    return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty())
    return std::nullopt;
  tallymint::rememberDialogFolder(chosen.first());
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
  using namespace MainWindowFileTexts;
  const std::optional<QString> path = chooseFile(saveFileDialog, QFileDialog::AcceptSave,
                                                 {SaveSettingTitle, SettingFilter, SettingSuffix});
  if (!path)
    return;
  tallymint::saveDesignFile(document_->design(), *path);
}

void MainWindow::loadDesign() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path = chooseFile(openDesignDialog, QFileDialog::AcceptOpen,
                                                 {LoadSettingTitle, SettingFilter, SettingSuffix});
  if (!path)
    return;
  // From the menu, a file that cannot be read gives the defaults of every key (one named on
  // the command line or dropped on the window is refused instead).
  loadDesignFrom(*path, false);
}

void MainWindow::loadDesignFrom(const QString &path, bool refuseUnreadable) {
  // One that is too large is refused before anything changes.
  tallymint::Design loaded = document_->design();
  if (tallymint::loadDesignFile(loaded, path, tallymint::defaultInterfaceFace()) !=
          tallymint::SettingsFileRead::Read &&
      refuseUnreadable)
    throw tallymint::TallymintError(MainWindowFileTexts::CannotReadSetting.arg(path));
  // A font file that has gone leaves the face name, and a word about it.
  if (const std::optional<QString> warning = tallymint::applyDesignFontFile(loaded))
    showErrorReport(*warning);
  document_->replaceDesign(loaded, MainWindowFileTexts::LoadSettingTitle);
}

void MainWindow::openDesignFile(const QString &path) {
  // Opened by name (the command line, a drop), a file that cannot be read is an error:
  // the user named that file, not the defaults.
  loadDesignFrom(path, true);
}

void MainWindow::openAtStartup(const QString &path) {
  runCommand([this, &path] { openDesignFile(path); });
  document_->undoStack()->clear();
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
  runCommand([this, &path] { openDesignFile(*path); });
}

void MainWindow::exportZelkoN() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(saveFileDialog, QFileDialog::AcceptSave,
                 {ExportZelkoNTitle, ExportZelkoNFilter, ExportZelkoNSuffix});
  if (!path)
    return;
  tallymint::exportCounterImage(*renderer_, tallymint::CounterFormat::ZelkoN, *path);
}

void MainWindow::exportZelko2() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(saveFileDialog, QFileDialog::AcceptSave,
                 {ExportZelko2Title, ExportZelko2Filter, ExportZelko2Suffix});
  if (!path)
    return;
  tallymint::exportCounterImage(*renderer_, tallymint::CounterFormat::Zelko2, *path);
}

void MainWindow::exportOtherForm() {
  ExportDialog dialog(renderer_, chooser_.get(), this);
  // Modal to this window only: the colour chooser, a window of its own, must stay usable
  // for the matte button while the dialog runs.
  dialog.setWindowModality(Qt::WindowModal);
  dialog.exec();
}
