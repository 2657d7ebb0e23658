#include "settings/FontFile.h"

#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

namespace tallymint {

namespace {
QString cannotUseMessage(const QString &path, const QString &why) {
  return QCoreApplication::translate("FontFileMessages", "フォントファイル %1 を使えません（%2）")
      .arg(path, why);
}
} // namespace

QStringList ensureFontFileLoaded(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    throw TallymintError(cannotUseMessage(
        path, QCoreApplication::translate("FontFileMessages", "ファイルがありません")));
  if (!info.isFile())
    throw TallymintError(cannotUseMessage(
        path, QCoreApplication::translate("FontFileMessages", "ファイルではありません")));
  if (info.size() > MaxFontFileBytes)
    throw TallymintError(cannotUseMessage(
        path, QCoreApplication::translate("FontFileMessages", "%1 MB を超えています")
                  .arg(MaxFontFileBytes / (1024 * 1024))));
  // Read here rather than by Qt, so that an unreadable file is told apart from one that is
  // not a font.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw TallymintError(
        cannotUseMessage(path, QCoreApplication::translate("FontFileMessages", "読み込めません")));
  const QByteArray bytes = file.readAll();
  if (bytes.size() != info.size())
    throw TallymintError(
        cannotUseMessage(path, QCoreApplication::translate("FontFileMessages", "読み込めません")));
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
  const QString absolute = QFileInfo(fontFile).absoluteFilePath();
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
