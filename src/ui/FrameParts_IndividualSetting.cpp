/*
 * Builds the per-character adjustment panel and writes its edits into one element of
 * Form_Main->DigitTextSetting. SettingInit records the index and copies that element into the
 * controls with NowSettingLoad raised. Afterwards each handler finds the element through
 * boundElement, returns when it is null, writes floored values and calls GenerateDigitImage.
 * Position and size edits each write their pair of fields together, so a handler call leaves the
 * element matching both boxes of that pair.
 */
#include "FrameParts_IndividualSetting.h"

#include "F_Main.h"
#include "controls/NumberBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {
QLabel *placeLabel(QWidget *parent, const char *text, int x, int y, int w, int h) {
  auto *label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(x, y, w, h);
  return label;
}

TNumberBox *placeNumberBox(QWidget *parent, const char *name, int x, int y, int min, int max) {
  auto *box = new TNumberBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(x, y, 49, 22);
  box->setRange(min, max);
  return box;
}

// Floors, so -0.5 becomes -1 and 3.9 becomes 3: offsets below zero move down, not toward zero.
qint32 roundedDown(double value) { return qint32(std::floor(value)); }
} // namespace

TFPIndividualSetting::TFPIndividualSetting(QWidget *parent) : QFrame(parent) {
  // Fixed, not just initial, because the children below are placed by pixel with no layout.
  setFixedSize(318, 276);

  GroupBox_Position = new QGroupBox(QString::fromUtf8(IndividualSettingTexts::Position), this);
  GroupBox_Position->setObjectName(QStringLiteral("GroupBox_Position"));
  GroupBox_Position->setGeometry(8, 6, 145, 91);
  Label1 = placeLabel(GroupBox_Position, IndividualSettingTexts::PosX, 16, 24, 41, 17);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Offsets run from -16 to 16; the size box below is limited to 8 to 64.
  NumberBox_PosX = placeNumberBox(GroupBox_Position, "NumberBox_PosX", 56, 24, -16, 16);
  Label2 = placeLabel(GroupBox_Position, IndividualSettingTexts::PosY, 16, 56, 41, 17);
  Label2->setObjectName(QStringLiteral("Label2"));
  NumberBox_PosY = placeNumberBox(GroupBox_Position, "NumberBox_PosY", 56, 56, -16, 16);

  GroupBox_FontSize = new QGroupBox(QString::fromUtf8(IndividualSettingTexts::FontSize), this);
  GroupBox_FontSize->setObjectName(QStringLiteral("GroupBox_FontSize"));
  GroupBox_FontSize->setGeometry(160, 6, 145, 91);
  CheckBox_IndividualFontSizeEnabled =
      new QCheckBox(QString::fromUtf8(IndividualSettingTexts::Enabled), GroupBox_FontSize);
  CheckBox_IndividualFontSizeEnabled->setObjectName(
      QStringLiteral("CheckBox_IndividualFontSizeEnabled"));
  CheckBox_IndividualFontSizeEnabled->setGeometry(16, 24, 113, 19);
  Label3 = placeLabel(GroupBox_FontSize, IndividualSettingTexts::Size, 40, 56, 49, 17);
  Label3->setObjectName(QStringLiteral("Label3"));
  NumberBox_IndividualFontSize =
      placeNumberBox(GroupBox_FontSize, "NumberBox_IndividualFontSize", 80, 56, 8, 64);

  setTabOrder(NumberBox_PosX, NumberBox_PosY);
  setTabOrder(NumberBox_PosY, CheckBox_IndividualFontSizeEnabled);
  setTabOrder(CheckBox_IndividualFontSizeEnabled, NumberBox_IndividualFontSize);

  connect(NumberBox_PosX, &TNumberBox::Change, this, &TFPIndividualSetting::NumberBox_PosXChange);
  // Both position boxes feed one handler, which rewrites PosX and PosY together.
  connect(NumberBox_PosY, &TNumberBox::Change, this, &TFPIndividualSetting::NumberBox_PosXChange);
  connect(CheckBox_IndividualFontSizeEnabled, &QCheckBox::toggled, this,
          &TFPIndividualSetting::CheckBox_IndividualFontSizeEnabledChange);
  connect(NumberBox_IndividualFontSize, &TNumberBox::Change, this,
          &TFPIndividualSetting::NumberBox_IndividualFontSizeChange);
}

void TFPIndividualSetting::SettingInit(int TargetIndex) {
  NowSettingLoad = true;
  // Stored before the check, so an index outside 0 to DigitCharCount - 1 leaves the controls as
  // they were and makes every handler a no-op until a valid SettingInit.
  workTargetIndex = TargetIndex;
  if (const tallymint::TDigitCharSetting *ch = boundElement()) {
    NumberBox_PosX->SetValue(ch->PosX);
    NumberBox_PosY->SetValue(ch->PosY);
    CheckBox_IndividualFontSizeEnabled->setChecked(ch->IndividualFontSizeEnabled);
    NumberBox_IndividualFontSize->SetValue(ch->IndividualFontSize);
  }
  NowSettingLoad = false;
}

void TFPIndividualSetting::NumberBox_PosXChange() {
  tallymint::TDigitCharSetting *ch = boundElement();
  if (NowSettingLoad || !ch)
    return;
  ch->PosX = roundedDown(NumberBox_PosX->Value());
  ch->PosY = roundedDown(NumberBox_PosY->Value());
  Form_Main->GenerateDigitImage();
}

void TFPIndividualSetting::CheckBox_IndividualFontSizeEnabledChange() {
  tallymint::TDigitCharSetting *ch = boundElement();
  if (NowSettingLoad || !ch)
    return;
  ch->IndividualFontSizeEnabled = CheckBox_IndividualFontSizeEnabled->isChecked();
  // Written even while the box is unchecked, so the element keeps the shown size for when the
  // override is switched on.
  ch->IndividualFontSize = roundedDown(NumberBox_IndividualFontSize->Value());
  Form_Main->GenerateDigitImage();
}

void TFPIndividualSetting::NumberBox_IndividualFontSizeChange() {
  // Delegates so that a size edit also rewrites the enabled flag, and both pass through one guard.
  CheckBox_IndividualFontSizeEnabledChange();
}

tallymint::TDigitCharSetting *TFPIndividualSetting::boundElement() const {
  // Rejects a missing form and any index outside the array, including the -1 held before the first
  // SettingInit.
  if (!Form_Main || workTargetIndex < 0 || workTargetIndex >= tallymint::DigitCharCount)
    return nullptr;
  return &Form_Main->DigitTextSetting[workTargetIndex];
}
