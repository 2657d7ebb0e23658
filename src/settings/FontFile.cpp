#include "settings/FontFile.h"

#include "settings/FileErrorCause.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

namespace {
QString cannotUseMessage(const QString &path, const QString &why) {
  return QCoreApplication::translate("FontFileMessages", "フォントファイル %1 を使えません（%2）")
      .arg(path, why);
}
} // namespace

QStringList ensureFontFileLoaded(const QString &path, const QByteArray &nativePath) {
  // The name as the system knows it: a path whose bytes are not UTF-8 (given on the command
  // line) has no exact QString, so the caller hands its bytes.
  const QByteArray name = nativePath.isEmpty() ? QFile::encodeName(path) : nativePath;
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) // missing, a loop of links, a folder not searchable
    throw TallymintError(cannotUseMessage(path, describeFileError(errno, FileAccess::Read)));
  if (!S_ISREG(status.st_mode))
    throw TallymintError(cannotUseMessage(
        path, QCoreApplication::translate("FontFileMessages", "ファイルではありません")));
  if (status.st_size > MaxFontFileBytes)
    throw TallymintError(cannotUseMessage(
        path, QCoreApplication::translate("FontFileMessages", "%1 MB を超えています")
                  .arg(MaxFontFileBytes / (1024 * 1024))));
  // Read here rather than by Qt, so that an unreadable file is told apart from one that is
  // not a font.
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    throw TallymintError(cannotUseMessage(path, describeFileError(errno, FileAccess::Read)));
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw TallymintError(cannotUseMessage(path, describeFileError(EIO, FileAccess::Read)));
  }
  errno = 0;
  const QByteArray bytes = file.read(MaxFontFileBytes + 1);
  if (bytes.size() != status.st_size)
    throw TallymintError(
        cannotUseMessage(path, describeFileError(errno != 0 ? errno : EIO, FileAccess::Read)));
  // Qt checks the data with FreeType and keeps one entry per call; a face added twice is
  // still one family in the font lists.
  const int id = QFontDatabase::addApplicationFontFromData(bytes);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    if (id >= 0)
      QFontDatabase::removeApplicationFont(id);
    throw TallymintError(cannotUseMessage(
        path,
        QCoreApplication::translate("FontFileMessages", "アウトラインフォントとして読めません")));
  }
  return families;
}

std::optional<QString> applyDesignFontFile(Design &design) {
  if (design.font.file.isEmpty())
    return std::nullopt;
  try {
    const QStringList families = ensureFontFileLoaded(design.font.file);
    if (!families.contains(design.font.family))
      design.font.family = families.first();
    return std::nullopt;
  } catch (const TallymintError &error) {
    design.font.file.clear();
    return QCoreApplication::translate("FontFileMessages", "%1。フォント名 %2 で描きます。")
        .arg(error.message(), design.font.family);
  }
}

QString storedFontFilePath(const QString &fontFile, const QString &settingsPath) {
  if (fontFile.isEmpty())
    return fontFile;
  const QDir folder = QFileInfo(settingsPath).absoluteDir();
  // Cleaned as the load cleans it, so that a path saved once saves again byte for byte.
  const QString absolute = QDir::cleanPath(QFileInfo(fontFile).absoluteFilePath());
  const QString relative = folder.relativeFilePath(absolute);
  if (relative.startsWith(QLatin1String("../")) || QFileInfo(relative).isAbsolute())
    return absolute;
  return relative;
}

QString resolvedFontFilePath(const QString &stored, const QString &settingsPath) {
  if (stored.isEmpty())
    return stored;
  const QDir folder = QFileInfo(settingsPath).absoluteDir();
  return QDir::cleanPath(folder.absoluteFilePath(stored));
}

} // namespace tallymint
