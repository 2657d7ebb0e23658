#include "settings/DialogFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tallymint {

namespace {
QString withTrailingSeparator(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString DialogFolderFor(const QString &programFolder) {
  const QFileInfo info(programFolder);
  if (!programFolder.isEmpty() && info.isDir() && info.isWritable())
    return withTrailingSeparator(programFolder);
  return withTrailingSeparator(QDir::homePath());
}

QString DefaultDialogFolder() { return DialogFolderFor(QCoreApplication::applicationDirPath()); }

} // namespace tallymint
