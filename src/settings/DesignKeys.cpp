#include "settings/DesignKeys.h"

#include <QFont>
#include <QFontInfo>

#include <cmath>
#include <type_traits>

namespace tallymint {

namespace {

using Enc = SettingsKeyEncoding;

struct FieldAccess {
  qint32 (*read)(const Design &design, int index);
  void (*store)(Design &design, int index, qint32 value);
};

/// A field of the design; colours and the thickness keep their 32 bits both ways.
template <auto Field> constexpr FieldAccess designField() {
  return {[](const Design &d, int) { return static_cast<qint32>(d.*Field); },
          [](Design &d, int, qint32 value) {
            d.*Field = static_cast<std::remove_cvref_t<decltype(d.*Field)>>(value);
          }};
}

/// A field of character `index`'s settings.
template <auto Field> constexpr FieldAccess characterField() {
  return {
      [](const Design &d, int i) { return static_cast<qint32>(d.characters[size_t(i)].*Field); },
      [](Design &d, int i, qint32 value) {
        auto &field = d.characters[size_t(i)].*Field;
        field = static_cast<std::remove_cvref_t<decltype(field)>>(value);
      }};
}

constexpr FieldAccess fontFace{nullptr, nullptr}; // text: handled by the caller

constexpr FieldAccess fontSize{
    [](const Design &d, int) { return static_cast<qint32>(std::floor(d.font.size())); },
    [](Design &d, int, qint32 value) { d.font.setSize(value); }};

constexpr FieldAccess fontStyle{
    [](const Design &d, int) { return static_cast<qint32>(d.font.styleBits()); },
    [](Design &d, int, qint32 value) { d.font.setStyleBits(value); }};

struct KeyRow {
  const char *name; // for "DetailSetting" the suffix after "Detail" and the index
  Enc encoding;
  qint32 defaultWhenMissing;
  qint32 resetValue;
  FieldAccess field;
};

constexpr qint32 White = -1;        // 0xFFFFFFFF
constexpr qint32 Black = -16777216; // 0xFF000000
constexpr qint32 LightBlue = qint32(0xFFADD8E6);
constexpr qint32 Red = qint32(0xFFFF0000);

// clang-format off
/// "BaseSetting", in the order the keys are written. Colours: the signed reading of ARGB.
constexpr KeyRow BaseSettingRows[] = {
  // key                              encoding        missing  reset      design field
  {"DigitWidth",                      Enc::Integer,   16,      16,        designField<&Design::cellWidth>()},
  {"DigitHeight",                     Enc::Integer,   24,      24,        designField<&Design::cellHeight>()},
  {"DigitBackFill_GradientTypeIndex", Enc::Integer,   0,       0,         designField<&Design::backgroundFillMode>()},
  {"DigitBackFill_BaseColor",         Enc::Integer,   White,   White,     designField<&Design::backgroundBaseColor>()},
  {"DigitBackFill_AddColor",          Enc::Integer,   White,   LightBlue, designField<&Design::backgroundAddedColor>()},
  {"DigitBaseFont_Name",              Enc::FaceName,  0,       0,         fontFace},
  {"DigitBaseFont_Size",              Enc::FontSize,  18,      18,        fontSize},
  {"DigitBaseFont_Style",             Enc::FontStyle, 0,       0,         fontStyle},
  {"DigitBaseFont_GradientType",      Enc::Integer,   0,       0,         designField<&Design::textFillMode>()},
  {"DigitBaseFont_BaseColor",         Enc::Integer,   White,   White,     designField<&Design::textBaseColor>()},
  {"DigitBaseFont_AddColor",          Enc::Integer,   White,   Red,       designField<&Design::textAddedColor>()},
  {"DigitOuterLineColor",             Enc::Integer,   Black,   Black,     designField<&Design::outlineColor>()},
  {"DigitOuterLineTickness",          Enc::Integer,   1,       1,         designField<&Design::outlineThickness>()},
};

/// "DetailSetting": these four keys for each character i, named "Detail" i suffix.
constexpr KeyRow DetailSettingRows[] = {
  // suffix                           encoding        missing  reset      field of characters[i]
  {"_PosX",                           Enc::Integer,   0,       0,         characterField<&CharacterSettings::offsetX>()},
  {"_PosY",                           Enc::Integer,   0,       0,         characterField<&CharacterSettings::offsetY>()},
  {"_IndividualFontSizeEnabled",      Enc::Boolean,   0,       0,         characterField<&CharacterSettings::ownSizeEnabled>()},
  {"_IndividualFontSize",             Enc::Integer,   16,      18,        characterField<&CharacterSettings::ownSize>()},
};
// clang-format on

std::vector<SettingsKey> buildKeys() {
  std::vector<SettingsKey> keys;
  const QString base = QString::fromLatin1(BaseSettingSection);
  const QString detail = QString::fromLatin1(DetailSettingSection);
  for (const KeyRow &row : BaseSettingRows)
    keys.push_back({base, QString::fromLatin1(row.name), row.encoding, row.defaultWhenMissing,
                    row.resetValue, 0, row.field.read, row.field.store});
  for (int i = 0; i < CharacterCount; ++i)
    for (const KeyRow &row : DetailSettingRows)
      keys.push_back({detail, QStringLiteral("Detail%1%2").arg(i).arg(QLatin1String(row.name)),
                      row.encoding, row.defaultWhenMissing, row.resetValue, i, row.field.read,
                      row.field.store});
  return keys;
}

} // namespace

const std::vector<SettingsKey> &settingsKeys() {
  static const std::vector<SettingsKey> keys = buildKeys();
  return keys;
}

Design resetDesign(const QString &face) {
  Design design;
  for (const SettingsKey &key : settingsKeys()) {
    if (key.encoding == Enc::FaceName)
      design.font.family = face;
    else
      key.store(design, key.index, key.resetValue);
  }
  return design;
}

QString defaultInterfaceFace() {
  // The generic interface family that Qt's Unix platforms start from, resolved by fontconfig
  // to the family actually installed. It is asked of fontconfig rather than of the platform
  // theme, which differs between a desktop session and the offscreen platform of
  // tallymint-cli: the program and the CLI must draw a design without a face name alike.
  QFont general(QStringLiteral("Sans Serif"));
  general.setStyleHint(QFont::SansSerif);
  return QFontInfo(general).family();
}

} // namespace tallymint
