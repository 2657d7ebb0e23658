/*
 * Lists designs to start from: built-in ones stored as settings files under the ":/gallery/"
 * resource prefix, and the user's own settings files in a data folder. Both kinds become
 * GalleryEntry values, so findGalleryDesign() searches built-in entries first and then the user's.
 * designFileOrGalleryName() uses that search to turn a name into a settings-file path when no file
 * exists at the given text. loadGalleryDesign() reads an entry's path through loadDesignFile(),
 * and saveUserDesign() writes into the user's folder under a name from userDesignFileName().
 * Nothing is cached: each call reads the table or the folder anew.
 */
#include "settings/Gallery.h"

#include "settings/FileMessages.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallymint {

namespace {

// One row per built-in design: its short name, which is also its resource file's base name; its
// title, only marked for translation here; and the page colour of its thumbnail.
struct BuiltIn {
  const char *name;
  const char *title;
  ArgbColor page;
};

// clang-format off
/// The built-in designs: resources/gallery/<name>.TLM_Setting.
constexpr BuiltIn BuiltIns[] = {
  {"led",         QT_TRANSLATE_NOOP("Gallery", "LED 7セグメント"), 0xFF202020},
  {"lcd",         QT_TRANSLATE_NOOP("Gallery", "液晶表示"),        0xFFE8E8E0},
  {"segment14",   QT_TRANSLATE_NOOP("Gallery", "14セグメント"),    0xFF101828},
  {"odometer",    QT_TRANSLATE_NOOP("Gallery", "オドメーター"),    0xFF303030},
  {"neon",        QT_TRANSLATE_NOOP("Gallery", "ネオン"),          0xFF100818},
  {"chalkboard",  QT_TRANSLATE_NOOP("Gallery", "黒板"),            0xFF5A3A22},
  {"gold",        QT_TRANSLATE_NOOP("Gallery", "ゴールド"),        0xFF1A1008},
  {"chrome",      QT_TRANSLATE_NOOP("Gallery", "クローム"),        0xFF404048},
  {"retro-pixel", QT_TRANSLATE_NOOP("Gallery", "レトロドット"),    0xFF000000},
  {"comic",       QT_TRANSLATE_NOOP("Gallery", "コミック"),        0xFFFFFFFF},
  {"minimal",     QT_TRANSLATE_NOOP("Gallery", "ミニマル"),        0xFFFFFFFF},
  {"handwriting", QT_TRANSLATE_NOOP("Gallery", "手書き"),          0xFFF7F0DC},
  {"sunset",      QT_TRANSLATE_NOOP("Gallery", "夕焼け"),          0xFFFFFFFF},
  {"wood",        QT_TRANSLATE_NOOP("Gallery", "木目"),            0xFFFFFFFF},
  // Cards and unlit segments; flat-light and flat-dark are a pair for light and dark pages.
  {"flipclock",      QT_TRANSLATE_NOOP("Gallery", "フリップ時計"),               0xFF141414},
  {"odometer-light", QT_TRANSLATE_NOOP("Gallery", "白いオドメーター"),           0xFF1C1C1C},
  {"led-unlit",      QT_TRANSLATE_NOOP("Gallery", "LED 消灯セグメント付き"),     0xFF140A0A},
  {"lcd-unlit",      QT_TRANSLATE_NOOP("Gallery", "液晶表示 消灯セグメント付き"), 0xFFC8D0B4},
  {"flat-light",     QT_TRANSLATE_NOOP("Gallery", "フラット（明るいページ用）"), 0xFFFFFFFF},
  {"flat-dark",      QT_TRANSLATE_NOOP("Gallery", "フラット（暗いページ用）"),   0xFF111418},
};
// clang-format on

QString settingsSuffix() { return QLatin1Char('.') + QString::fromLatin1(SettingsFileSuffix); }

} // namespace

QList<GalleryEntry> builtInDesigns() {
  QList<GalleryEntry> entries;
  // Titles are translated on each call, so the current language applies; each path is ":/gallery/"
  // plus the name and the settings suffix.
  for (const BuiltIn &design : BuiltIns)
    entries.append(
        {QString::fromLatin1(design.name), QCoreApplication::translate("Gallery", design.title),
         QStringLiteral(":/gallery/%1%2").arg(QLatin1String(design.name), settingsSuffix()),
         design.page, true});
  return entries;
}

QString userGalleryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/tallymint/gallery");
}

QList<GalleryEntry> userDesigns(const QString &folder) {
  QList<GalleryEntry> entries;
  const QDir dir(folder);
  // Only readable files with the settings suffix are listed, sorted by name without regard to
  // case; QDir skips hidden files because the filter omits QDir::Hidden.
  const QFileInfoList files =
      dir.entryInfoList({QLatin1Char('*') + settingsSuffix()}, QDir::Files | QDir::Readable,
                        QDir::Name | QDir::IgnoreCase);
  // Name and title are both the base name, and the page stays white because a user file carries no
  // page colour here.
  for (const QFileInfo &file : files)
    entries.append({file.completeBaseName(), file.completeBaseName(), file.absoluteFilePath(),
                    0xFFFFFFFFu, false});
  return entries;
}

std::optional<GalleryEntry> findGalleryDesign(const QString &name, const QString &userFolder) {
  // Built-in designs are searched first, so a user design named "led" is never found by that name.
  for (const QList<GalleryEntry> &entries : {builtInDesigns(), userDesigns(userFolder)})
    for (const GalleryEntry &entry : entries)
      if (entry.name == name)
        return entry;
  return std::nullopt;
}

QString designFileOrGalleryName(const QString &text, const QString &userFolder) {
  // An existing file wins over a gallery name, and empty text returns without any search.
  if (text.isEmpty() || QFileInfo::exists(text))
    return text;
  if (const std::optional<GalleryEntry> entry = findGalleryDesign(text, userFolder))
    return entry->path;
  // An unknown name comes back unchanged, so the caller's read fails on it and reports that.
  return text;
}

Design loadGalleryDesign(const GalleryEntry &entry, const QString &defaultFace) {
  Design design;
  // Every result other than Read throws, including a missing file; the path is shown with native
  // separators.
  if (loadDesignFile(design, entry.path, defaultFace) != SettingsFileRead::Read)
    throw TallymintError(QCoreApplication::translate("Gallery", "%1 を読み込めません")
                             .arg(QDir::toNativeSeparators(entry.path)));
  return design;
}

QString userDesignFileName(const QString &title) {
  QString name = title.trimmed();
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  // For example, " a/b:c " trims to "a/b:c" and becomes "a_b_c"; control characters below 0x20 are
  // replaced as well.
  for (QChar &c : name)
    if (forbidden.contains(c) || c.unicode() < 0x20)
      c = QLatin1Char('_');
  // A leading dot would make a hidden file, which userDesigns() does not list.
  if (name.startsWith(QLatin1Char('.')))
    name.replace(0, 1, QLatin1Char('_'));
  if (name.isEmpty())
    name = QStringLiteral("design");
  return name + settingsSuffix();
}

QString saveUserDesign(const Design &design, const QString &title, const QString &folder) {
  if (!QDir().mkpath(folder))
    throw TallymintError(FileMessages::text(FileMessages::CannotWrite).arg(folder));
  // Titles that map to the same file name, such as "a/b" and "a:b", save over each other.
  const QString path = QDir(folder).filePath(userDesignFileName(title));
  saveDesignFile(design, path);
  return path;
}

} // namespace tallymint
