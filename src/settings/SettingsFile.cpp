#include "settings/SettingsFile.h"

#include "settings/FileErrorCause.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <type_traits>

namespace tallymint {

namespace {

using Enc = TSettingsKeyEncoding;

struct TFieldAccess {
  qint32 (*read)(const TDigitDesign &design, int index);
  void (*store)(TDigitDesign &design, int index, qint32 value);
};

/// A field of the design; colours and the thickness keep their 32 bits both ways.
template <auto Field> constexpr TFieldAccess designField() {
  return {[](const TDigitDesign &d, int) { return static_cast<qint32>(d.*Field); },
          [](TDigitDesign &d, int, qint32 value) {
            d.*Field = static_cast<std::remove_cvref_t<decltype(d.*Field)>>(value);
          }};
}

/// A field of character `index`'s record.
template <auto Field> constexpr TFieldAccess charField() {
  return {[](const TDigitDesign &d, int i) {
            return static_cast<qint32>(d.DigitTextSetting[size_t(i)].*Field);
          },
          [](TDigitDesign &d, int i, qint32 value) {
            auto &field = d.DigitTextSetting[size_t(i)].*Field;
            field = static_cast<std::remove_cvref_t<decltype(field)>>(value);
          }};
}

constexpr TFieldAccess fontFace{nullptr, nullptr}; // text: handled by the face name's case

constexpr TFieldAccess fontSize{
    [](const TDigitDesign &d, int) {
      return static_cast<qint32>(std::floor(d.DigitBaseFont->Size()));
    },
    [](TDigitDesign &d, int, qint32 value) { d.DigitBaseFont->SetSize(value); }};

constexpr TFieldAccess fontStyle{
    [](const TDigitDesign &d, int) { return static_cast<qint32>(d.DigitBaseFont->StyleBits()); },
    [](TDigitDesign &d, int, qint32 value) { d.DigitBaseFont->SetStyleBits(value); }};

struct TKeyRow {
  const char *name; // for "DetailSetting" the suffix after "Detail" and the index
  Enc encoding;
  qint32 defaultWhenMissing;
  TFieldAccess field;
};

// clang-format off
/// "BaseSetting", in the order the keys are written. Colours: the signed reading of ARGB.
constexpr TKeyRow BaseSettingRows[] = {
  // key                                 encoding        default when missing   model field
  {"DigitWidth",                         Enc::Integer,   16,                    designField<&TDigitDesign::DigitWidth>()},
  {"DigitHeight",                        Enc::Integer,   24,                    designField<&TDigitDesign::DigitHeight>()},
  {"DigitBackFill_GradientTypeIndex",    Enc::Integer,   0,                     designField<&TDigitDesign::DigitBackFillGradientTypeIndex>()},
  {"DigitBackFill_BaseColor",            Enc::Integer,   -1,  /* white */       designField<&TDigitDesign::DigitBackFillBaseColor>()},
  {"DigitBackFill_AddColor",             Enc::Integer,   -1,  /* white */       designField<&TDigitDesign::DigitBackFillAddedColor>()},
  {"DigitBaseFont_Name",                 Enc::FaceName,  0,   /* caller's */    fontFace},
  {"DigitBaseFont_Size",                 Enc::FontSize,  18,                    fontSize},
  {"DigitBaseFont_Style",                Enc::FontStyle, 0,                     fontStyle},
  {"DigitBaseFont_GradientType",         Enc::Integer,   0,                     designField<&TDigitDesign::DigitBaseFontGradientTypeIndex>()},
  {"DigitBaseFont_BaseColor",            Enc::Integer,   -1,  /* white */       designField<&TDigitDesign::DigitBaseFontColor>()},
  {"DigitBaseFont_AddColor",             Enc::Integer,   -1,  /* white */       designField<&TDigitDesign::DigitBaseFontAddColor>()},
  {"DigitOuterLineColor",                Enc::Integer,   -16777216, /* black */ designField<&TDigitDesign::DigitBaseOuterLineColor>()},
  {"DigitOuterLineTickness",             Enc::Integer,   1,                     designField<&TDigitDesign::DigitBaseOuterLineTickness>()},
};

/// "DetailSetting": these four keys for each character i, named "Detail" i suffix.
constexpr TKeyRow DetailSettingRows[] = {
  // suffix                              encoding        default when missing   field of DigitTextSetting[i]
  {"_PosX",                              Enc::Integer,   0,                     charField<&TDigitCharSetting::PosX>()},
  {"_PosY",                              Enc::Integer,   0,                     charField<&TDigitCharSetting::PosY>()},
  {"_IndividualFontSizeEnabled",         Enc::Boolean,   0,                     charField<&TDigitCharSetting::IndividualFontSizeEnabled>()},
  {"_IndividualFontSize",                Enc::Integer,   16,                    charField<&TDigitCharSetting::IndividualFontSize>()},
};
// clang-format on

std::vector<TSettingsKey> buildKeys() {
  std::vector<TSettingsKey> keys;
  const QString base = QString::fromLatin1(BaseSettingSection);
  const QString detail = QString::fromLatin1(DetailSettingSection);
  for (const TKeyRow &row : BaseSettingRows)
    keys.push_back({base, QString::fromLatin1(row.name), row.encoding, row.defaultWhenMissing, 0,
                    row.field.read, row.field.store});
  for (int i = 0; i < DigitCharCount; ++i)
    for (const TKeyRow &row : DetailSettingRows)
      keys.push_back({detail, QStringLiteral("Detail%1%2").arg(i).arg(QLatin1String(row.name)),
                      row.encoding, row.defaultWhenMissing, i, row.field.read, row.field.store});
  return keys;
}

} // namespace

const std::vector<TSettingsKey> &SettingsKeys() {
  static const std::vector<TSettingsKey> keys = buildKeys();
  return keys;
}

void WriteDesignToIni(const TDigitDesign &design, TIniFile &ini) {
  if (!design.IsLive())
    return;
  for (const TSettingsKey &key : SettingsKeys()) {
    switch (key.encoding) {
    case Enc::FaceName:
      ini.WriteString(key.section, key.name, design.DigitBaseFont->Family);
      break;
    case Enc::Boolean:
      ini.WriteBool(key.section, key.name, key.read(design, key.index) != 0);
      break;
    case Enc::Integer:
    case Enc::FontSize:
    case Enc::FontStyle:
      ini.WriteInteger(key.section, key.name, key.read(design, key.index));
      break;
    }
  }
}

void LoadDesignFromIni(TDigitDesign &design, const TIniFile &ini, const QString &defaultFace) {
  if (!design.IsLive())
    return;
  for (const TSettingsKey &key : SettingsKeys()) {
    switch (key.encoding) {
    case Enc::FaceName:
      design.DigitBaseFont->Family = ini.ReadString(key.section, key.name, defaultFace);
      break;
    case Enc::Boolean:
      key.store(design, key.index,
                ini.ReadBool(key.section, key.name, key.defaultWhenMissing != 0));
      break;
    case Enc::Integer:
    case Enc::FontSize:
    case Enc::FontStyle:
      key.store(design, key.index, ini.ReadInteger(key.section, key.name, key.defaultWhenMissing));
      break;
    }
  }
}

void SaveDesignFile(const TDigitDesign &design, const QString &path) {
  // The file read for its other lines is the one the save replaces; a planted link is
  // refused before anything is read through it.
  const QString target = resolveWriteTarget(path);
  bool readable = false;
  TIniFile ini = TIniFile::Open(target, &readable);
  // An existing file that cannot be read cannot keep its other lines: leave it alone.
  if (!readable && QFileInfo::exists(target))
    throw TTallymintError(
        cannotWriteMessage(path, errnoCause(QFileInfo(target).isDir() ? EISDIR : EACCES)));
  WriteDesignToIni(design, ini);
  ini.Save(path);
}

TSettingsFileRead LoadDesignFile(TDigitDesign &design, const QString &path,
                                 const QString &defaultFace) {
  bool readable = false;
  const TIniFile ini = TIniFile::Open(path, &readable);
  LoadDesignFromIni(design, ini, defaultFace);
  return readable ? TSettingsFileRead::Read : TSettingsFileRead::Unreadable;
}

} // namespace tallymint
