/*
 * Builds the font settings panel at fixed pixel positions and keeps its controls in step with the
 * live design's base font and its fill and outline fields. The constructor lays out the widgets,
 * fixes the keyboard order and wires each control to one handler. BaseInit and SettingLoadFromMain
 * then fill the controls, from defaults or from Form_Main, with NowSettingLoad raised so that the
 * handlers that write the model stay silent meanwhile. Each handler writes one edit into the font
 * or into Form_Main and asks for a new render, while the character-set popup only rebuilds the
 * face list. Every handler that touches the model first checks that Form_Main or its font exists.
 */
#include "FrameParts_ImageFontSetting.h"

#include "D_ColorChoice.h"
#include "F_Main.h"
#include "FillModeNames.h"
#include "FontEnumeration.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "settings/DigitReset.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {
// Gives a new widget its object name and absolute geometry and returns it with its own type, so
// each creation stays one expression.
template <typename T> T *place(T *widget, const char *name, int x, int y, int w, int h) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  return widget;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const char *caption, QRect rect) {
  return place(new QGroupBox(QString::fromUtf8(caption), parent), name, rect.x(), rect.y(),
               rect.width(), rect.height());
}

QLabel *label(QWidget *parent, const char *name, const char *text, int x, int y, int w) {
  return place(new QLabel(QString::fromUtf8(text), parent), name, x, y, w, 17);
}

// Each box made here is 57 by 22 and limited to [min, max] at creation; the callers pass 8 to 128
// for the font size and 0 to 2 for the outline.
TNumberBox *numberBox(QWidget *parent, const char *name, int x, int y, int min, int max) {
  auto *box = place(new TNumberBox(parent), name, x, y, 57, 22);
  box->setRange(min, max);
  return box;
}

TColorButton *colorButton(QWidget *parent, const char *name, int x, int y) {
  return place(new TColorButton(parent), name, x, y, 65, 22);
}

// Floors rather than truncates, so negatives go down: 12.7 gives 12 and -0.5 gives -1, where a
// plain cast would give 0.
qint32 roundedDown(double value) { return qint32(std::floor(value)); }

/// The font of the live design, or null while there is none.
tallymint::TDigitFont *liveFont() { return Form_Main ? Form_Main->DigitBaseFont.get() : nullptr; }

/// A switch's caption lies this far right of the switch's left edge.
constexpr int SwitchCaptionOffset = 37;
// Used both to place each style switch and to centre its caption vertically against it.
constexpr QSize SwitchSize(32, 21);
} // namespace

TFPImageFontSetting::TFPImageFontSetting(QWidget *parent) : QFrame(parent) {
  namespace T = ImageFontSettingTexts;
  // The designed size; every child below is placed by pixel inside it, with no layout managing
  // them.
  resize(620, 305);

  GroupBox1 = groupBox(this, "GroupBox1", T::FontSetting, {8, 6, 601, 291});
  Label_FontName = label(GroupBox1, "Label_FontName", T::FontName, 24, 24, 81);
  Label_NowUseFontName = label(GroupBox1, "Label_NowUseFontName", "", 104, 24, 273);
  // The caption keeps its designed width unless the window's font would cut it off; then it
  // grows, and the face name after it starts that much later and keeps its right edge.
  const int captionGrowth =
      std::max(0, Label_FontName->sizeHint().width() - Label_FontName->width());
  // With a designed width of 81 and a size hint of 95, captionGrowth is 14: the caption becomes 95
  // wide and the face name moves from x 104 to 118 while shrinking from 273 to 259, so its right
  // edge stays at 377.
  Label_FontName->resize(Label_FontName->width() + captionGrowth, Label_FontName->height());
  Label_NowUseFontName->setGeometry(
      Label_NowUseFontName->geometry().adjusted(captionGrowth, 0, 0, 0));

  GroupBox_FontName = groupBox(GroupBox1, "GroupBox_FontName", T::FontSelect, {16, 48, 249, 217});
  PopupBox_FontCharSet =
      place(new TPopupBox(GroupBox_FontName), "PopupBox_FontCharSet", 16, 24, 217, 22);
  PopupBox_FontCharSet->addItems(
      {QString::fromUtf8(T::ShiftJisCharSet), QString::fromUtf8(T::AnsiCharSet)});
  // Starts on the first character set; the popup's handler is connected only further down, so this
  // rebuilds no list.
  PopupBox_FontCharSet->SetItemIndex(0);
  ListBox_FontList =
      place(new TFontListBox(GroupBox_FontName), "ListBox_FontList", 16, 56, 217, 145);

  GroupBox_FontStyle = groupBox(GroupBox1, "GroupBox_FontStyle", T::FontStyle, {272, 48, 137, 129});
  // styleSwitch also creates the caption and stores it through its reference argument, so Label3
  // to Label6 are assigned by these four calls.
  Switch_FontStyle_Bold =
      styleSwitch(GroupBox_FontStyle, "Switch_FontStyle_Bold", "Label3", Label3, T::Bold, 24);
  Switch_FontStyle_Italic =
      styleSwitch(GroupBox_FontStyle, "Switch_FontStyle_Italic", "Label4", Label4, T::Italic, 48);
  Switch_FontStyle_UnderLine = styleSwitch(GroupBox_FontStyle, "Switch_FontStyle_UnderLine",
                                           "Label5", Label5, T::UnderLine, 72);
  Switch_FontStyle_StrikeOut = styleSwitch(GroupBox_FontStyle, "Switch_FontStyle_StrikeOut",
                                           "Label6", Label6, T::StrikeOut, 96);
  // Each caption is drawn in the style it names.
  auto styleCaption = [](QLabel *caption, auto setFlag) {
    QFont font = caption->font();
    setFlag(font);
    caption->setFont(font);
    // Replaces the 0 by 0 size the caption was placed with by one that fits its text in the new
    // style.
    caption->adjustSize();
  };
  styleCaption(Label3, [](QFont &f) { f.setBold(true); });
  styleCaption(Label4, [](QFont &f) { f.setItalic(true); });
  styleCaption(Label5, [](QFont &f) { f.setUnderline(true); });
  styleCaption(Label6, [](QFont &f) { f.setStrikeOut(true); });
  for (QLabel *caption : {Label3, Label4, Label5, Label6}) {
    // Centred on its switch's height.
    const int switchTop = caption->y();
    // Assumes each caption still sits at its switch's top, as styleSwitch placed it; a caption 17
    // high moves down (21 - 17) / 2 = 2. Running this loop a second time would shift it again.
    caption->move(caption->x(), switchTop + (SwitchSize.height() - caption->height()) / 2);
  }

  GroupBox_FontSize = groupBox(GroupBox1, "GroupBox_FontSize", T::FontSize, {272, 184, 137, 65});
  NumberBox_FontSize = numberBox(GroupBox_FontSize, "NumberBox_FontSize", 16, 24, 8, 128);

  GroupBox_FontColor = groupBox(GroupBox1, "GroupBox_FontColor", T::FontColor, {416, 48, 153, 131});
  PopupBox_GradientType =
      place(new TPopupBox(GroupBox_FontColor), "PopupBox_GradientType", 16, 24, 121, 22);
  PopupBox_GradientType->addItems(FillModeNames());
  Label_GradientColor_BaseColor =
      label(GroupBox_FontColor, "Label_GradientColor_BaseColor", T::BaseColor, 16, 56, 49);
  ColorButton_GradientBaseColor =
      colorButton(GroupBox_FontColor, "ColorButton_GradientBaseColor", 72, 59);
  Label_GradientColor_AddColor =
      label(GroupBox_FontColor, "Label_GradientColor_AddColor", T::AddColor, 16, 88, 49);
  ColorButton_GradientAddColor =
      colorButton(GroupBox_FontColor, "ColorButton_GradientAddColor", 72, 91);

  GroupBox_OuterLine = groupBox(GroupBox1, "GroupBox_OuterLine", T::OuterLine, {416, 184, 153, 97});
  Label_OuterLineColor =
      label(GroupBox_OuterLine, "Label_OuterLineColor", T::OuterLineColor, 16, 24, 49);
  ColorButton_OuterLineColor =
      colorButton(GroupBox_OuterLine, "ColorButton_OuterLineColor", 72, 27);
  Label_OuterLineTickness =
      label(GroupBox_OuterLine, "Label_OuterLineTickness", T::OuterLineTickness, 16, 64, 49);
  NumberBox_OuterLineTickness =
      numberBox(GroupBox_OuterLine, "NumberBox_OuterLineTickness", 72, 64, 0, 2);

  const QWidget *keyboardOrder[] = {
      PopupBox_FontCharSet,         ListBox_FontList,           Switch_FontStyle_Bold,
      Switch_FontStyle_Italic,      Switch_FontStyle_UnderLine, Switch_FontStyle_StrikeOut,
      NumberBox_FontSize,           PopupBox_GradientType,      ColorButton_GradientBaseColor,
      ColorButton_GradientAddColor, ColorButton_OuterLineColor, NumberBox_OuterLineTickness};
  // Links each widget to the next, eleven pairs for twelve widgets, so Tab walks from the
  // character set to the outline thickness; the const_cast only undoes the array's const element
  // type.
  for (size_t i = 1; i < std::size(keyboardOrder); ++i)
    setTabOrder(const_cast<QWidget *>(keyboardOrder[i - 1]),
                const_cast<QWidget *>(keyboardOrder[i]));

  using Self = TFPImageFontSetting;
  connect(PopupBox_FontCharSet, &TPopupBox::Change, this, &Self::PopupBox_FontCharSetChange);
  connect(ListBox_FontList, &TFontListBox::Click, this, &Self::ListBox_FontListClick);
  connect(NumberBox_FontSize, &TNumberBox::Change, this, &Self::NumberBox_FontSizeChange);
  // All four switches share one handler, which reads every switch, so which one fired makes no
  // difference.
  for (TSwitch *styleSwitch : {Switch_FontStyle_Bold, Switch_FontStyle_Italic,
                               Switch_FontStyle_UnderLine, Switch_FontStyle_StrikeOut})
    connect(styleSwitch, &TSwitch::Switch, this, &Self::Switch_FontStyle_BoldSwitch);
  connect(PopupBox_GradientType, &TPopupBox::Change, this, &Self::PopupBox_GradientTypeChange);
  connect(ColorButton_GradientBaseColor, &TColorButton::Change, this,
          &Self::ColorButton_GradientBaseColorChange);
  connect(ColorButton_GradientAddColor, &TColorButton::Change, this,
          &Self::ColorButton_GradientAddColorChange);
  connect(ColorButton_OuterLineColor, &TColorButton::Change, this,
          &Self::ColorButton_OuterLineColorChange);
  connect(NumberBox_OuterLineTickness, &TNumberBox::Change, this,
          &Self::NumberBox_OuterLineTicknessChange);
  connect(ColorButton_GradientBaseColor, &TColorButton::Click, this,
          &Self::ColorButton_GradientBaseColorClick);
  connect(ColorButton_GradientAddColor, &TColorButton::Click, this,
          &Self::ColorButton_GradientAddColorClick);
  connect(ColorButton_OuterLineColor, &TColorButton::Click, this,
          &Self::ColorButton_OuterLineColorClick);
}

TSwitch *TFPImageFontSetting::styleSwitch(QWidget *parent, const char *name, const char *labelName,
                                          QLabel *&caption, const char *text, int y) {
  // Each switch is 32 by 21 at x 16, so its caption starts at x 16 + 37 = 53.
  auto *styleSwitch =
      place(new TSwitch(parent), name, 16, y, SwitchSize.width(), SwitchSize.height());
  // A sibling rather than a child of the switch, which would clip it to 32 pixels.
  caption = place(new QLabel(QString::fromUtf8(text), parent), labelName, 16 + SwitchCaptionOffset,
                  y, 0, 0);
  // Placed at 0 by 0; with wrapping off, the later adjustSize sizes it to the caption on a single
  // line.
  caption->setWordWrap(false);
  return styleSwitch;
}

void TFPImageFontSetting::BaseInit() {
  namespace D = tallymint::DigitDefaults;
  // Raised first so that any handler fired by the setters below returns before writing the model
  // or rendering.
  NowSettingLoad = true;
  // The character set is applied as its own handler would, whether the index changed or
  // not; the handler is kept out of it so that the list is built once.
  {
    const QSignalBlocker quiet(PopupBox_FontCharSet);
    PopupBox_FontCharSet->SetItemIndex(0);
  }
  // Set by hand because the blocked popup ran no handler; this is the value
  // PopupBox_FontCharSetChange gives index 0.
  SelectedFontCharSet = ShiftJisCharSet;
  MakeFontList();
  // Only the caption shows the default face; the font's Family is not written here.
  Label_NowUseFontName->setText(tallymint::DefaultInterfaceFace());

  for (TSwitch *styleSwitch : {Switch_FontStyle_Bold, Switch_FontStyle_Italic,
                               Switch_FontStyle_UnderLine, Switch_FontStyle_StrikeOut})
    styleSwitch->SetIsChecked(false);
  NumberBox_FontSize->SetValue(D::FontSize);
  PopupBox_GradientType->SetItemIndex(D::DigitBaseFontGradientTypeIndex);
  ColorButton_GradientBaseColor->SetColor(D::DigitBaseFontColor);
  ColorButton_GradientAddColor->SetColor(D::DigitBaseFontAddColor);
  ColorButton_OuterLineColor->SetColor(D::DigitBaseOuterLineColor);
  NumberBox_OuterLineTickness->SetValue(D::DigitBaseOuterLineTickness);

  // The model takes the values from the controls, as the user's edits would.
  if (tallymint::TDigitFont *font = liveFont()) {
    font->ClearStyle();
    font->SetSize(roundedDown(NumberBox_FontSize->Value()));
  }
  // Checked apart from the font, so with a form but no live font the fill and outline fields are
  // still written. BaseInit itself calls no render.
  if (Form_Main) {
    Form_Main->DigitBaseFontGradientTypeIndex = PopupBox_GradientType->ItemIndex();
    Form_Main->DigitBaseFontColor = ColorButton_GradientBaseColor->Color();
    Form_Main->DigitBaseFontAddColor = ColorButton_GradientAddColor->Color();
    Form_Main->DigitBaseOuterLineColor = ColorButton_OuterLineColor->Color();
    Form_Main->DigitBaseOuterLineTickness =
        quint32(roundedDown(NumberBox_OuterLineTickness->Value()));
  }
  NowSettingLoad = false;
}

// Without Form_Main there is nothing to copy from, and the flag is never raised.
void TFPImageFontSetting::SettingLoadFromMain() {
  if (!Form_Main)
    return;
  NowSettingLoad = true;
  // With no live font, the face caption, the switches and the size keep what they showed; only the
  // fill and outline controls are refreshed.
  if (const tallymint::TDigitFont *font = liveFont()) {
    Label_NowUseFontName->setText(font->Family);
    const std::pair<TSwitch *, bool> styles[] = {{Switch_FontStyle_Bold, font->Bold},
                                                 {Switch_FontStyle_Italic, font->Italic},
                                                 {Switch_FontStyle_UnderLine, font->Underline},
                                                 {Switch_FontStyle_StrikeOut, font->StrikeOut}};
    for (const auto &[styleSwitch, on] : styles) {
      // Each switch passes through off before taking the stored state, whatever it showed before.
      styleSwitch->SetIsChecked(false);
      styleSwitch->SetIsChecked(on);
    }
    NumberBox_FontSize->SetValue(font->Size());
  }
  PopupBox_GradientType->SetItemIndex(Form_Main->DigitBaseFontGradientTypeIndex);
  ColorButton_GradientBaseColor->SetColor(Form_Main->DigitBaseFontColor);
  ColorButton_GradientAddColor->SetColor(Form_Main->DigitBaseFontAddColor);
  ColorButton_OuterLineColor->SetColor(Form_Main->DigitBaseOuterLineColor);
  // Unsigned: a stored 4294967295 shows as 2, not as 0.
  NumberBox_OuterLineTickness->SetValue(double(Form_Main->DigitBaseOuterLineTickness));
  NowSettingLoad = false;
}

void TFPImageFontSetting::MakeFontList() {
  QStringList names;
  EnumerateFontNames(names, true);
  // An empty enumeration leaves the previous faces and selection in place instead of emptying the
  // list.
  if (names.isEmpty())
    return;
  ListBox_FontList->SetFaceNames(names);
}

// Checks no NowSettingLoad, since it writes no model field and renders nothing.
void TFPImageFontSetting::PopupBox_FontCharSetChange() {
  switch (PopupBox_FontCharSet->ItemIndex()) {
  case 0:
    SelectedFontCharSet = ShiftJisCharSet;
    break;
  case 1:
    SelectedFontCharSet = AnsiCharSet;
    break;
  // Any other index, such as -1 for no selection, keeps the previous character set but still
  // rebuilds the list.
  default:
    break;
  }
  MakeFontList();
}

void TFPImageFontSetting::ListBox_FontListClick() {
  // An empty list, or a click that left nothing selected, changes neither the caption nor Family.
  if (ListBox_FontList->count() == 0 || ListBox_FontList->selectedItems().isEmpty())
    return;
  const QString face = ListBox_FontList->SelectedFaceName();
  // The caption changes even when there is no live font to write to.
  Label_NowUseFontName->setText(face);
  if (tallymint::TDigitFont *font = liveFont()) {
    font->Family = face;
    // Form_Main cannot be null here, because liveFont returned a font.
    Form_Main->GenerateDigitImage();
  }
}

void TFPImageFontSetting::NumberBox_FontSizeChange() {
  tallymint::TDigitFont *font = liveFont();
  if (NowSettingLoad || !font)
    return;
  // Floored, so a box value of 12.7 sets size 12.
  font->SetSize(roundedDown(NumberBox_FontSize->Value()));
  Form_Main->GenerateDigitImage();
}

void TFPImageFontSetting::Switch_FontStyle_BoldSwitch() {
  tallymint::TDigitFont *font = liveFont();
  if (NowSettingLoad || !font)
    return;
  // The style always equals the four switches, whichever of them changed.
  font->ClearStyle();
  font->Bold = Switch_FontStyle_Bold->IsChecked();
  font->Italic = Switch_FontStyle_Italic->IsChecked();
  font->Underline = Switch_FontStyle_UnderLine->IsChecked();
  font->StrikeOut = Switch_FontStyle_StrikeOut->IsChecked();
  // Only the text strip is rebuilt for a style change, unlike the face and size handlers, which
  // call GenerateDigitImage.
  Form_Main->MakeDigitTextImage();
}

void TFPImageFontSetting::PopupBox_GradientTypeChange() {
  if (NowSettingLoad || !Form_Main)
    return;
  // Stores the popup's row itself, so the stored value is a position in the FillModeNames() list.
  Form_Main->DigitBaseFontGradientTypeIndex = PopupBox_GradientType->ItemIndex();
  Form_Main->MakeDigitTextImage();
}

void TFPImageFontSetting::ColorButton_GradientBaseColorChange() {
  if (NowSettingLoad || !Form_Main)
    return;
  Form_Main->DigitBaseFontColor = ColorButton_GradientBaseColor->Color();
  Form_Main->MakeDigitTextImage();
}

void TFPImageFontSetting::ColorButton_GradientAddColorChange() {
  if (NowSettingLoad || !Form_Main)
    return;
  Form_Main->DigitBaseFontAddColor = ColorButton_GradientAddColor->Color();
  Form_Main->MakeDigitTextImage();
}

void TFPImageFontSetting::ColorButton_OuterLineColorChange() {
  if (NowSettingLoad || !Form_Main)
    return;
  Form_Main->DigitBaseOuterLineColor = ColorButton_OuterLineColor->Color();
  Form_Main->MakeDigitTextImage();
}

void TFPImageFontSetting::NumberBox_OuterLineTicknessChange() {
  if (NowSettingLoad || !Form_Main)
    return;
  // Floored before the unsigned conversion, so 1.9 is stored as 1.
  Form_Main->DigitBaseOuterLineTickness =
      quint32(roundedDown(NumberBox_OuterLineTickness->Value()));
  Form_Main->MakeDigitTextImage();
}

void TFPImageFontSetting::ColorButton_GradientBaseColorClick() {
  // Hands the button itself to the chooser; the click does nothing while the dialog does not
  // exist.
  if (Dialog_ColorChoice)
    Dialog_ColorChoice->ColorChoiceShow(ColorButton_GradientBaseColor);
}

void TFPImageFontSetting::ColorButton_GradientAddColorClick() {
  if (Dialog_ColorChoice)
    Dialog_ColorChoice->ColorChoiceShow(ColorButton_GradientAddColor);
}

void TFPImageFontSetting::ColorButton_OuterLineColorClick() {
  if (Dialog_ColorChoice)
    Dialog_ColorChoice->ColorChoiceShow(ColorButton_OuterLineColor);
}
