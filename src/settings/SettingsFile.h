#pragma once
/// Designs on disk: the ".TLM_Setting" file, two INI sections with 73 keys. Every key, its
/// encoding and its default when missing come from one table (SettingsKeys()), so saving,
/// loading and the defaults cannot drift apart. Core only; no dialogs, no rendering.

#include "settings/DigitSettings.h"
#include "settings/IniFile.h"

#include <QString>

#include <vector>

namespace tallymint {

inline constexpr char BaseSettingSection[] = "BaseSetting";
inline constexpr char DetailSettingSection[] = "DetailSetting";
/// The extension the save and open dialogs add, without the point.
inline constexpr char SettingsFileSuffix[] = "TLM_Setting";

enum class TSettingsKeyEncoding {
  Integer,   // base 10; colours and the outline thickness as the signed reading of 32 bits
  Boolean,   // "1" or "0"; read as an integer, true when not 0
  FaceName,  // the face name, as it is
  FontSize,  // the font size rounded down; the font holds what it reads to 1..512
  FontStyle, // bold 1, italic 2, underline 4, strike-out 8
};

/// One key of a settings file. `index` is the character index for the per-character keys.
struct TSettingsKey {
  QString section;
  QString name;
  TSettingsKeyEncoding encoding;
  qint32 defaultWhenMissing; // unused for the face name, whose default the caller gives
  int index;
  qint32 (*read)(const TDigitDesign &design, int index);
  void (*store)(TDigitDesign &design, int index, qint32 value);
};

/// The 73 keys in the order they are written: 13 of "BaseSetting", then the four keys of
/// each character 0..14 in "DetailSetting".
const std::vector<TSettingsKey> &SettingsKeys();

/// Writes the 73 keys of a live `design` into `ini`.
void WriteDesignToIni(const TDigitDesign &design, TIniFile &ini);
/// Stores every key of `ini` (or its default) in a live `design`, values as read: nothing is
/// clamped but the font size. The style is cleared before its bits are applied.
/// `defaultFace` stands in for a missing face name. Renders nothing.
void LoadDesignFromIni(TDigitDesign &design, const TIniFile &ini, const QString &defaultFace);

/// Saves a live `design` to `path` through the INI service: existing values are replaced
/// in place and every other byte of the file stays. Atomic: on failure the old file is as
/// it was and TTallymintError "<path> に書き込めません（<cause>）" is thrown; see
/// TIniFile::Save for links and the size limits.
void SaveDesignFile(const TDigitDesign &design, const QString &path);

enum class TSettingsFileRead { Read, Unreadable };
/// Loads `path` into a live `design`. A missing or unreadable file gives every key its
/// default (and Unreadable, which the command-line tool treats as an error). A file over
/// MaxIniFileBytes throws TTallymintError before anything changes. Does not refresh panels
/// or render: the caller does.
TSettingsFileRead LoadDesignFile(TDigitDesign &design, const QString &path,
                                 const QString &defaultFace);

} // namespace tallymint
