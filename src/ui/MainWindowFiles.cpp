#include "MainWindow.h"

#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ExportDialog.h"
#include "FontSettingsPanel.h"
#include "MainWindowFileTexts.h"
#include "document/DesignDocument.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/SettingsFile.h"

#include <QFileDialog>
#include <QLineEdit>

// The settings-file and export commands. Each sets every property of its dialog before
// showing it, so nothing carries over from the command that used the dialog last. Errors
// travel as TTallymintError to the action's error report; a cancelled dialog does nothing.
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
  dialog->setDirectory(tallymint::DefaultDialogFolder());
  dialog->setWindowTitle(setup.title);
  dialog->setNameFilter(setup.filter);
  dialog->setDefaultSuffix(setup.suffix);
  clearFileName(dialog);
  if (dialog->exec() != QDialog::Accepted)
    return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty())
    return std::nullopt;
  return chosen.first();
}

} // namespace

void MainWindow::saveDesign() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path = chooseFile(SaveDialog1, QFileDialog::AcceptSave,
                                                 {SaveSettingTitle, SettingFilter, SettingSuffix});
  if (!path)
    return;
  tallymint::SaveDesignFile(document_->design(), *path);
}

void MainWindow::loadDesign() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path = chooseFile(OpenDialog1, QFileDialog::AcceptOpen,
                                                 {LoadSettingTitle, SettingFilter, SettingSuffix});
  if (!path)
    return;
  // A file that cannot be read gives the defaults of every key, as older versions did; one
  // that is too large is refused before anything changes.
  tallymint::Design loaded = document_->design();
  tallymint::LoadDesignFile(loaded, *path, tallymint::defaultInterfaceFace());
  document_->replaceDesign(loaded, MainWindowFileTexts::LoadSettingTitle);
}

void MainWindow::exportZelkoN() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(SaveDialog1, QFileDialog::AcceptSave,
                 {ExportZelkoNTitle, ExportZelkoNFilter, ExportZelkoNSuffix});
  if (!path)
    return;
  tallymint::ExportCounterImage(*renderer_, tallymint::TCounterFormat::ZelkoN, *path);
}

void MainWindow::exportZelko2() {
  using namespace MainWindowFileTexts;
  const std::optional<QString> path =
      chooseFile(SaveDialog1, QFileDialog::AcceptSave,
                 {ExportZelko2Title, ExportZelko2Filter, ExportZelko2Suffix});
  if (!path)
    return;
  tallymint::ExportCounterImage(*renderer_, tallymint::TCounterFormat::Zelko2, *path);
}

void MainWindow::exportOtherForm() {
  ExportDialog dialog(renderer_, chooser_.get(), this);
  // Modal to this window only: the colour chooser, a window of its own, must stay usable
  // for the matte button while the dialog runs.
  dialog.setWindowModality(Qt::WindowModal);
  dialog.exec();
}
