#include "settings/DialogFolder.h"

#include "settings/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallymint {

namespace {
QString withTrailingSeparator(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

const Preference &folderKey(FileKind kind) {
  switch (kind) {
  case FileKind::Design:
    return Pref::DesignFolder;
  case FileKind::CounterImage:
    return Pref::ImageFolder;
  case FileKind::FontFile:
    return Pref::FontFileFolder;
  case FileKind::Kit:
    return Pref::KitFolder;
  }
  return Pref::LastFolder;
}

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
} // namespace

QString defaultDialogFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (isFolder(pictures))
    return withTrailingSeparator(pictures);
  return withTrailingSeparator(QDir::homePath());
}

QString initialDialogFolder(FileKind kind) {
  // A remembered folder that has gone (an unplugged drive, a deleted project) would leave
  // the dialog somewhere arbitrary; the next rule takes over instead.
  const Preferences preferences;
  for (const Preference *key : {&folderKey(kind), &Pref::LastFolder}) {
    const QString remembered = preferences.text(*key);
    if (isFolder(remembered))
      return withTrailingSeparator(QFileInfo(remembered).absoluteFilePath());
  }
  return defaultDialogFolder();
}

void rememberDialogFolder(FileKind kind, const QString &file) {
  const QFileInfo info(file);
  const QString folder =
      kind == FileKind::Kit && info.isDir() ? info.absoluteFilePath() : info.absolutePath();
  // The shared folder of older versions is only read: writing it would send the next dialog
  // of another kind to this folder (a design saved into the system's font folder).
  Preferences().setValue(folderKey(kind), folder);
}

} // namespace tallymint
