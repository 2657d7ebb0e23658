#include "settings/DigitReset.h"

#include <QFont>
#include <QFontInfo>

namespace tallymint {

QString DefaultInterfaceFace() {
  // The generic interface family that Qt's Unix platforms start from, resolved by fontconfig
  // to the family actually installed. It is asked of fontconfig rather than of the platform
  // theme, which differs between a desktop session and the offscreen platform of
  // tallymint-cli: the program and the CLI must draw a design without a face name alike.
  QFont general(QStringLiteral("Sans Serif"));
  general.setStyleHint(QFont::SansSerif);
  return QFontInfo(general).family();
}

namespace {
void clearToTransparent(std::unique_ptr<QImage> &image) {
  if (!image)
    image = std::make_unique<QImage>();
  if (!image->isNull())
    image->fill(Qt::transparent);
}
} // namespace

void ResetCharactersAndFont(TDigitDesign &design, const QString &face) {
  if (!design.IsLive())
    return;
  for (TDigitCharSetting &ch : design.DigitTextSetting) {
    ch.PosX = 0;
    ch.PosY = 0;
    ch.IndividualFontSizeEnabled = false;
    ch.IndividualFontSize = DigitDefaults::IndividualFontSize;
    clearToTransparent(ch.CharMaskImage);
    clearToTransparent(ch.CharOuterLineImage);
  }
  design.DigitBaseFont->Family = face;
  design.DigitBaseFont->ClearStyle();
  design.DigitBaseFontColor = 0xFFFFFFFF;
  design.DigitBaseFontAddColor = 0xFFFFFFFF;
  design.DigitBaseOuterLineColor = 0xFF000000;
  design.DigitBaseOuterLineTickness = 1;
}

void ApplyBaseSettingDefaults(TDigitDesign &design) {
  design.DigitWidth = DigitDefaults::DigitWidth;
  design.DigitHeight = DigitDefaults::DigitHeight;
  design.DigitBackFillGradientTypeIndex = DigitDefaults::DigitBackFillGradientTypeIndex;
  design.DigitBackFillBaseColor = DigitDefaults::DigitBackFillBaseColor;
  design.DigitBackFillAddedColor = DigitDefaults::DigitBackFillAddedColor;
}

void ApplyFontSettingDefaults(TDigitDesign &design) {
  if (!design.IsLive())
    return;
  design.DigitBaseFont->SetStyleBits(DigitDefaults::FontStyleBits);
  design.DigitBaseFont->SetSize(DigitDefaults::FontSize);
  design.DigitBaseFontGradientTypeIndex = DigitDefaults::DigitBaseFontGradientTypeIndex;
  design.DigitBaseFontColor = DigitDefaults::DigitBaseFontColor;
  design.DigitBaseFontAddColor = DigitDefaults::DigitBaseFontAddColor;
  design.DigitBaseOuterLineColor = DigitDefaults::DigitBaseOuterLineColor;
  design.DigitBaseOuterLineTickness = DigitDefaults::DigitBaseOuterLineTickness;
}

void ResetDesignValues(TDigitDesign &design, const QString &face) {
  ResetCharactersAndFont(design, face);
  ApplyBaseSettingDefaults(design);
  ApplyFontSettingDefaults(design);
}

} // namespace tallymint
