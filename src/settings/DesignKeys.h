#pragma once
/// The 73 keys of a settings file in one table: each key's section, name, encoding, the value
/// a file that lacks it gets, and the value of the reset design. Saving, loading and the reset
/// all read this table, so they cannot drift apart.

#include "settings/Design.h"

#include <QString>

#include <vector>

namespace tallymint {

inline constexpr char BaseSettingSection[] = "BaseSetting";
inline constexpr char DetailSettingSection[] = "DetailSetting";

enum class SettingsKeyEncoding {
  Integer,   // base 10; colours and the outline thickness as the signed reading of 32 bits
  Boolean,   // "1" or "0"; read as an integer, true when not 0
  FaceName,  // the face name, as it is; missing and reset values are the caller's face
  FontSize,  // the font size rounded down; the font holds what it reads to 1..512
  FontStyle, // bold 1, italic 2, underline 4, strike-out 8
};

/// One key of a settings file. `index` is the character index for the per-character keys.
struct SettingsKey {
  QString section;
  QString name;
  SettingsKeyEncoding encoding;
  qint32 defaultWhenMissing;
  qint32 resetValue;
  int index;
  qint32 (*read)(const Design &design, int index);        // null for the face name
  void (*store)(Design &design, int index, qint32 value); // null for the face name
};

/// The 73 keys in the order they are written: 13 of "BaseSetting", then the four keys of
/// each character 0..14 in "DetailSetting".
const std::vector<SettingsKey> &settingsKeys();

/// The design a new window starts with and 設定の初期化 returns to, drawn with `face`.
Design resetDesign(const QString &face);

/// The general interface face ("Sans Serif" as fontconfig resolves it to an installed family),
/// the same in the desktop program and the command-line tool. Needs a QGuiApplication.
QString defaultInterfaceFace();

} // namespace tallymint
