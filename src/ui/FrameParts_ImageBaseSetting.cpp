/*
 * Builds the base settings panel in code, placing each group, label, number box, fill list and
 * colour button at fixed pixel positions inside its parent, then connects their change and click
 * signals. Values move both ways through Form_Main's fields. BaseInit and SettingLoadFromMain fill
 * the controls with NowSettingLoad raised, so the change handlers ignore those sets. A user edit
 * copies the control's value into Form_Main and asks it to render. The width and height boxes
 * share one handler that reads both.
 */
#include "FrameParts_ImageBaseSetting.h"

#include "D_ColorChoice.h"
#include "F_Main.h"
#include "FillModeNames.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "settings/DigitReset.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {
// Names and positions a new widget and returns it with its own type, so the caller can store it or
// configure it further.
template <typename T> T *place(T *widget, const char *name, int x, int y, int w, int h) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  return widget;
}

// Every label is 17 high; the text is decoded as UTF-8 because the panel's texts are not ASCII.
QLabel *label(QWidget *parent, const char *name, const char *text, int x, int y, int w) {
  return place(new QLabel(QString::fromUtf8(text), parent), name, x, y, w, 17);
}

TNumberBox *numberBox(QWidget *parent, const char *name, int x, int y, int min, int max) {
  auto *box = place(new TNumberBox(parent), name, x, y, 49, 22);
  box->setRange(min, max);
  return box;
}

// Floors rather than truncates: 7.9 gives 7, and -0.5 gives -1.
qint32 roundedDown(double value) { return qint32(std::floor(value)); }
} // namespace

TFPImageBaseSetting::TFPImageBaseSetting(QWidget *parent) : QFrame(parent) {
  namespace T = ImageBaseSettingTexts;
  GroupBox_BGSetting = place(new QGroupBox(QString::fromUtf8(T::BGSetting), this),
                             "GroupBox_BGSetting", 8, 8, 185, 257);

  GroupBoxDigitSize = place(new QGroupBox(QString::fromUtf8(T::DigitSize), GroupBox_BGSetting),
                            "GroupBoxDigitSize", 16, 22, 153, 91);
  Label1 = label(GroupBoxDigitSize, "Label1", T::DigitWidth, 16, 24, 65);
  // The width box takes 8 to 64 and the height box 8 to 96.
  NumberBox_DigitWidth = numberBox(GroupBoxDigitSize, "NumberBox_DigitWidth", 80, 24, 8, 64);
  Label2 = label(GroupBoxDigitSize, "Label2", T::DigitHeight, 16, 56, 57);
  NumberBox_DigitHeight = numberBox(GroupBoxDigitSize, "NumberBox_DigitHeight", 80, 56, 8, 96);

  GroupBox_BGColor = place(new QGroupBox(QString::fromUtf8(T::BGColor), GroupBox_BGSetting),
                           "GroupBox_BGColor", 16, 118, 153, 123);
  PopupBox_GradientType =
      place(new TPopupBox(GroupBox_BGColor), "PopupBox_GradientType", 16, 24, 121, 22);
  // The selected item's index is what DigitBackFillGradientTypeIndex stores.
  PopupBox_GradientType->addItems(FillModeNames());
  Label_GradientColor_BaseColor =
      label(GroupBox_BGColor, "Label_GradientColor_BaseColor", T::BaseColor, 16, 56, 49);
  ColorButton_GradientBaseColor =
      place(new TColorButton(GroupBox_BGColor), "ColorButton_GradientBaseColor", 72, 59, 65, 22);
  Label_GradientColor_AddColor =
      label(GroupBox_BGColor, "Label_GradientColor_AddColor", T::AddColor, 16, 88, 49);
  ColorButton_GradientAddColor =
      place(new TColorButton(GroupBox_BGColor), "ColorButton_GradientAddColor", 72, 91, 65, 22);

  setTabOrder(NumberBox_DigitWidth, NumberBox_DigitHeight);
  setTabOrder(NumberBox_DigitHeight, PopupBox_GradientType);
  setTabOrder(PopupBox_GradientType, ColorButton_GradientBaseColor);
  setTabOrder(ColorButton_GradientBaseColor, ColorButton_GradientAddColor);

  connect(NumberBox_DigitWidth, &TNumberBox::Change, this,
          &TFPImageBaseSetting::NumberBox_DigitWidthChange);
  // Height uses the width handler, which reads both boxes, so either edit stores both dimensions
  // and renders once.
  connect(NumberBox_DigitHeight, &TNumberBox::Change, this,
          &TFPImageBaseSetting::NumberBox_DigitWidthChange);
  connect(PopupBox_GradientType, &TPopupBox::Change, this,
          &TFPImageBaseSetting::PopupBox_GradientTypeChange);
  connect(ColorButton_GradientBaseColor, &TColorButton::Change, this,
          &TFPImageBaseSetting::ColorButton_GradientBaseColorChange);
  connect(ColorButton_GradientAddColor, &TColorButton::Change, this,
          &TFPImageBaseSetting::ColorButton_GradientAddColorChange);
  connect(ColorButton_GradientBaseColor, &TColorButton::Click, this,
          &TFPImageBaseSetting::ColorButton_GradientBaseColorClick);
  connect(ColorButton_GradientAddColor, &TColorButton::Click, this,
          &TFPImageBaseSetting::ColorButton_GradientAddColorClick);
}

void TFPImageBaseSetting::BaseInit() {
  using namespace tallymint;
  // Raised so that any Change the sets below emit is ignored by the handlers.
  NowSettingLoad = true;
  NumberBox_DigitWidth->SetValue(DigitDefaults::DigitWidth);
  NumberBox_DigitHeight->SetValue(DigitDefaults::DigitHeight);
  // Read back from the boxes rather than from the defaults, so Form_Main holds exactly what the
  // box shows, floored to an integer.
  Form_Main->DigitWidth = roundedDown(NumberBox_DigitWidth->Value());
  Form_Main->DigitHeight = roundedDown(NumberBox_DigitHeight->Value());
  PopupBox_GradientType->SetItemIndex(DigitDefaults::DigitBackFillGradientTypeIndex);
  Form_Main->DigitBackFillGradientTypeIndex = PopupBox_GradientType->ItemIndex();
  ColorButton_GradientBaseColor->SetColor(DigitDefaults::DigitBackFillBaseColor);
  ColorButton_GradientAddColor->SetColor(DigitDefaults::DigitBackFillAddedColor);
  Form_Main->DigitBackFillBaseColor = ColorButton_GradientBaseColor->Color();
  Form_Main->DigitBackFillAddedColor = ColorButton_GradientAddColor->Color();
  NowSettingLoad = false;
}

void TFPImageBaseSetting::SettingLoadFromMain() {
  NowSettingLoad = true;
  // Renders nothing, since Form_Main already holds these values.
  NumberBox_DigitWidth->SetValue(Form_Main->DigitWidth);
  NumberBox_DigitHeight->SetValue(Form_Main->DigitHeight);
  PopupBox_GradientType->SetItemIndex(Form_Main->DigitBackFillGradientTypeIndex);
  ColorButton_GradientBaseColor->SetColor(Form_Main->DigitBackFillBaseColor);
  ColorButton_GradientAddColor->SetColor(Form_Main->DigitBackFillAddedColor);
  NowSettingLoad = false;
}

void TFPImageBaseSetting::NumberBox_DigitWidthChange() {
  if (NowSettingLoad)
    return;
  // Both dimensions are stored, whichever box changed, before GenerateDigitImage runs.
  Form_Main->DigitWidth = roundedDown(NumberBox_DigitWidth->Value());
  Form_Main->DigitHeight = roundedDown(NumberBox_DigitHeight->Value());
  Form_Main->GenerateDigitImage();
}

void TFPImageBaseSetting::PopupBox_GradientTypeChange() {
  if (NowSettingLoad)
    return;
  Form_Main->DigitBackFillGradientTypeIndex = PopupBox_GradientType->ItemIndex();
  // A fill change calls only MakeDigitImageBase, not GenerateDigitImage.
  Form_Main->MakeDigitImageBase();
}

void TFPImageBaseSetting::ColorButton_GradientBaseColorChange() {
  if (NowSettingLoad)
    return;
  Form_Main->DigitBackFillBaseColor = ColorButton_GradientBaseColor->Color();
  Form_Main->MakeDigitImageBase();
}

void TFPImageBaseSetting::ColorButton_GradientAddColorChange() {
  if (NowSettingLoad)
    return;
  Form_Main->DigitBackFillAddedColor = ColorButton_GradientAddColor->Color();
  Form_Main->MakeDigitImageBase();
}

void TFPImageBaseSetting::ColorButton_GradientBaseColorClick() {
  // Does nothing while Dialog_ColorChoice does not exist.
  if (Dialog_ColorChoice)
    Dialog_ColorChoice->ColorChoiceShow(ColorButton_GradientBaseColor);
}

void TFPImageBaseSetting::ColorButton_GradientAddColorClick() {
  if (Dialog_ColorChoice)
    Dialog_ColorChoice->ColorChoiceShow(ColorButton_GradientAddColor);
}
