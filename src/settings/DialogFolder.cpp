#include "settings/DialogFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tallymint {

namespace {
QString withTrailingSeparator(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString dialogFolderFor(const QString &programFolder) {
  const QFileInfo info(programFolder);
  if (!programFolder.isEmpty() && info.isDir() && info.isWritable())
    return withTrailingSeparator(programFolder);
  return withTrailingSeparator(QDir::homePath());
}

QString defaultDialogFolder() { return dialogFolderFor(QCoreApplication::applicationDirPath()); }

QString initialDialogFolder() {
  // A remembered folder that has gone (an unplugged drive, a deleted project) would leave
  // the dialog somewhere arbitrary; the default rule takes over instead.
  const QString remembered = QSettings().value(QLatin1String(LastDialogFolderKey)).toString();
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
    return withTrailingSeparator(remembered);
  return defaultDialogFolder();
}

void rememberDialogFolder(const QString &chosenFile) {
  QSettings().setValue(QLatin1String(LastDialogFolderKey), QFileInfo(chosenFile).absolutePath());
}

} // namespace tallymint
