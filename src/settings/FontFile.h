#pragma once
/// Faces from outline font files (.ttf .otf .ttc .otc). Qt draws only faces it knows, so a
/// design whose face comes from a file needs that file added to Qt's font database before it
/// is drawn; every caller that loads such a design (window, command-line tool, tests) goes
/// through ensureFontFileLoaded(). Qt's font database is the only state: nothing is cached.

#include "settings/Design.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallymint {

/// The settings-file key, in "BaseSetting", that names the font file. Written only when
/// the face comes from a file; an empty value means an installed face.
inline constexpr char FontFileKey[] = "DigitBaseFont_File";

/// Font files larger than this are refused before they are read: the largest outline fonts
/// (complete CJK collections) stay well below it.
inline constexpr qint64 MaxFontFileBytes = 64 * 1024 * 1024;

/// The name filter of the open dialog, the suffixes accepted.
inline const QStringList FontFileSuffixes{QStringLiteral("ttf"), QStringLiteral("otf"),
                                          QStringLiteral("ttc"), QStringLiteral("otc")};

/// Adds the faces of the font file at `path` to Qt's font database for this run and returns
/// their family names (at least one). Throws TallymintError with a message naming the file
/// when it is missing, unreadable, too large or not a font Qt can use. Needs a
/// QGuiApplication. `nativePath`, when given, is the file's name as the system's bytes (a
/// name that is not UTF-8 has no exact QString); `path` is then only shown.
QStringList ensureFontFileLoaded(const QString &path, const QByteArray &nativePath = {});

/// Makes the face of `design` usable: when its font comes from a file, the file is loaded
/// and the design keeps its face name if the file holds that family, else takes the file's
/// first family. When the file cannot be used, the design falls back to its face name
/// (the file is forgotten) and the returned message says why.
std::optional<QString> applyDesignFontFile(Design &design);

/// `fontFile` as the settings file at `settingsPath` stores it: relative to the settings
/// file's folder when the font sits in that folder or below it, absolute otherwise; cleaned
/// ("x/../", "./", a "/" at the end dropped) as resolvedFontFilePath() gives it back.
QString storedFontFilePath(const QString &fontFile, const QString &settingsPath);
/// The absolute path of a stored font file path, relative ones taken from the settings
/// file's folder. Empty stays empty.
QString resolvedFontFilePath(const QString &stored, const QString &settingsPath);

} // namespace tallymint
