#pragma once
/// Designs on disk: the ".TLM_Setting" file, two INI sections with 73 keys. Every key, its
/// encoding and its default when missing come from one table (settingsKeys()), so saving,
/// loading and the defaults cannot drift apart. Core only; no dialogs, no rendering.

#include "settings/Design.h"
#include "settings/DesignKeys.h"
#include "settings/IniFile.h"

#include <QString>

namespace tallymint {

/// The extension the save and open dialogs add, without the point.
inline constexpr char SettingsFileSuffix[] = "TLM_Setting";

/// Writes the 73 keys of `design` into `ini`, and DigitBaseFont_File (FontFile.h) as the
/// design holds it when the face comes from a file.
void writeDesignToIni(const Design &design, IniFile &ini);
/// Stores every key of `ini` (or its default) in `design`, values as read: nothing is
/// clamped but the font size. The style is cleared before its bits are applied.
/// `defaultFace` stands in for a missing face name. The font file is stored as written;
/// nothing is loaded (applyDesignFontFile() does). Renders nothing.
void loadDesignFromIni(Design &design, const IniFile &ini, const QString &defaultFace);

/// Saves `design` to `path` through the INI service: existing values are replaced
/// in place and every other byte of the file stays. Atomic: on failure the old file is as
/// it was and TallymintError "<path> に書き込めません（<cause>）" is thrown. A font file is
/// written relative to `path` when it sits beside or below it, else absolute; see
/// IniFile::save for links and the size limits.
void saveDesignFile(const Design &design, const QString &path);

enum class SettingsFileRead { Read, Unreadable };
/// Loads `path` into `design`. A missing or unreadable file gives every key its
/// default (and Unreadable, which the command-line tool treats as an error). A file over
/// MaxIniFileBytes throws TallymintError before anything changes. Does not refresh panels
/// or render, and does not load a font file (applyDesignFontFile()): the caller does. A
/// relative font file path is made absolute from the folder of `path`.
SettingsFileRead loadDesignFile(Design &design, const QString &path, const QString &defaultFace);

} // namespace tallymint
