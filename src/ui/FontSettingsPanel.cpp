#include "FontSettingsPanel.h"

#include "ColorChooser.h"
#include "DesignBindings.h"
#include "FillModeNames.h"
#include "FontEnumeration.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {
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

NumberBox *numberBox(QWidget *parent, const char *name, int x, int y, int min, int max) {
  auto *box = place(new NumberBox(parent), name, x, y, 57, 22);
  box->setRange(min, max);
  return box;
}

ColorButton *colorButton(QWidget *parent, const char *name, int x, int y) {
  return place(new ColorButton(parent), name, x, y, 65, 22);
}

/// A switch's caption lies this far right of the switch's left edge.
constexpr int SwitchCaptionOffset = 37;
constexpr QSize SwitchSize(32, 21);
} // namespace

FontSettingsPanel::FontSettingsPanel(QWidget *parent) : QFrame(parent) {
  namespace T = ImageFontSettingTexts;
  resize(620, 305);

  GroupBox1 = groupBox(this, "GroupBox1", T::FontSetting, {8, 6, 601, 291});
  Label_FontName = label(GroupBox1, "Label_FontName", T::FontName, 24, 24, 81);
  Label_NowUseFontName = label(GroupBox1, "Label_NowUseFontName", "", 104, 24, 273);
  // The caption keeps its designed width unless the window's font would cut it off; then it
  // grows, and the face name after it starts that much later and keeps its right edge.
  const int captionGrowth =
      std::max(0, Label_FontName->sizeHint().width() - Label_FontName->width());
  Label_FontName->resize(Label_FontName->width() + captionGrowth, Label_FontName->height());
  Label_NowUseFontName->setGeometry(
      Label_NowUseFontName->geometry().adjusted(captionGrowth, 0, 0, 0));

  GroupBox_FontName = groupBox(GroupBox1, "GroupBox_FontName", T::FontSelect, {16, 48, 249, 217});
  PopupBox_FontCharSet =
      place(new PopupBox(GroupBox_FontName), "PopupBox_FontCharSet", 16, 24, 217, 22);
  PopupBox_FontCharSet->addItems(
      {QString::fromUtf8(T::ShiftJisCharSet), QString::fromUtf8(T::AnsiCharSet)});
  PopupBox_FontCharSet->setItemIndex(0);
  ListBox_FontList =
      place(new FontListBox(GroupBox_FontName), "ListBox_FontList", 16, 56, 217, 145);

  GroupBox_FontStyle = groupBox(GroupBox1, "GroupBox_FontStyle", T::FontStyle, {272, 48, 137, 129});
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
    caption->adjustSize();
  };
  styleCaption(Label3, [](QFont &f) { f.setBold(true); });
  styleCaption(Label4, [](QFont &f) { f.setItalic(true); });
  styleCaption(Label5, [](QFont &f) { f.setUnderline(true); });
  styleCaption(Label6, [](QFont &f) { f.setStrikeOut(true); });
  for (QLabel *caption : {Label3, Label4, Label5, Label6}) {
    // Centred on its switch's height.
    const int switchTop = caption->y();
    caption->move(caption->x(), switchTop + (SwitchSize.height() - caption->height()) / 2);
  }

  GroupBox_FontSize = groupBox(GroupBox1, "GroupBox_FontSize", T::FontSize, {272, 184, 137, 65});
  NumberBox_FontSize = numberBox(GroupBox_FontSize, "NumberBox_FontSize", 16, 24, 8, 128);

  GroupBox_FontColor = groupBox(GroupBox1, "GroupBox_FontColor", T::FontColor, {416, 48, 153, 131});
  PopupBox_GradientType =
      place(new PopupBox(GroupBox_FontColor), "PopupBox_GradientType", 16, 24, 121, 22);
  PopupBox_GradientType->addItems(fillModeNames());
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
  for (size_t i = 1; i < std::size(keyboardOrder); ++i)
    setTabOrder(const_cast<QWidget *>(keyboardOrder[i - 1]),
                const_cast<QWidget *>(keyboardOrder[i]));

  connect(PopupBox_FontCharSet, &PopupBox::valueChanged, this,
          &FontSettingsPanel::onCharacterSetChanged);
  connect(ListBox_FontList, &FontListBox::faceClicked, this, &FontSettingsPanel::onFaceClicked);
  for (ColorButton *button :
       {ColorButton_GradientBaseColor, ColorButton_GradientAddColor, ColorButton_OuterLineColor})
    connect(button, &ColorButton::clicked, this, [this, button] {
      if (chooser_)
        chooser_->showFor(button);
    });
  resetCharacterSet();
}

Switch *FontSettingsPanel::styleSwitch(QWidget *parent, const char *name, const char *labelName,
                                       QLabel *&caption, const char *text, int y) {
  auto *styleSwitch =
      place(new Switch(parent), name, 16, y, SwitchSize.width(), SwitchSize.height());
  // A sibling rather than a child of the switch, which would clip it to 32 pixels.
  caption = place(new QLabel(QString::fromUtf8(text), parent), labelName, 16 + SwitchCaptionOffset,
                  y, 0, 0);
  caption->setWordWrap(false);
  return styleSwitch;
}

void FontSettingsPanel::setColorChooser(ColorChooser *chooser) { chooser_ = chooser; }

void FontSettingsPanel::setDocument(tallymint::DesignDocument *document) {
  namespace T = ImageFontSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  document_ = document;
  auto name = [](const char *group, const char *item = nullptr) {
    return item ? QStringLiteral("%1 %2").arg(QString::fromUtf8(group), QString::fromUtf8(item))
                : QString::fromUtf8(group);
  };

  QObject::connect(
      document, &tallymint::DesignDocument::changed, Label_NowUseFontName,
      [this, document] { Label_NowUseFontName->setText(document->design().font.family); });
  Label_NowUseFontName->setText(document->design().font.family);

  bindNumberBox(
      NumberBox_FontSize, document, [](const Design &d) { return d.font.size(); },
      [document, name](int size) { document->setFontSize(size, name(T::FontSize)); });
  // The style always equals the four switches, whichever of them changed.
  const std::pair<Switch *, const char *> switches[] = {{Switch_FontStyle_Bold, T::Bold},
                                                        {Switch_FontStyle_Italic, T::Italic},
                                                        {Switch_FontStyle_UnderLine, T::UnderLine},
                                                        {Switch_FontStyle_StrikeOut, T::StrikeOut}};
  for (const auto &[control, caption] : switches) {
    const int bit = control == Switch_FontStyle_Bold        ? tallymint::StyleBold
                    : control == Switch_FontStyle_Italic    ? tallymint::StyleItalic
                    : control == Switch_FontStyle_UnderLine ? tallymint::StyleUnderline
                                                            : tallymint::StyleStrikeOut;
    const QString stepName = name(T::FontStyle, caption);
    bindSwitch(
        control, document, [bit](const Design &d) { return (d.font.styleBits() & bit) != 0; },
        [this, document, stepName](bool) {
          const int bits =
              (Switch_FontStyle_Bold->isChecked() ? tallymint::StyleBold : 0) |
              (Switch_FontStyle_Italic->isChecked() ? tallymint::StyleItalic : 0) |
              (Switch_FontStyle_UnderLine->isChecked() ? tallymint::StyleUnderline : 0) |
              (Switch_FontStyle_StrikeOut->isChecked() ? tallymint::StyleStrikeOut : 0);
          document->setFontStyleBits(bits, stepName);
        });
  }
  bindPopupBox(
      PopupBox_GradientType, document, [](const Design &d) { return d.textFillMode; },
      [document, name](int mode) { document->setTextFillMode(mode, name(T::FontColor)); });
  const QString baseName = name(T::FontColor, T::BaseColor);
  bindColorButton(
      ColorButton_GradientBaseColor, document,
      [](const Design &d) { return QRgb(d.textBaseColor); },
      [document, baseName](QRgb color) { document->setTextBaseColor(color, baseName); }, baseName);
  const QString addedName = name(T::FontColor, T::AddColor);
  bindColorButton(
      ColorButton_GradientAddColor, document,
      [](const Design &d) { return QRgb(d.textAddedColor); },
      [document, addedName](QRgb color) { document->setTextAddedColor(color, addedName); },
      addedName);
  const QString outlineName = name(T::OuterLine, T::OuterLineColor);
  bindColorButton(
      ColorButton_OuterLineColor, document, [](const Design &d) { return QRgb(d.outlineColor); },
      [document, outlineName](QRgb color) { document->setOutlineColor(color, outlineName); },
      outlineName);
  // Unsigned: a stored 4294967295 shows as 2, not as 0.
  bindNumberBox(
      NumberBox_OuterLineTickness, document,
      [](const Design &d) { return double(d.outlineThickness); },
      [document, name](int thickness) {
        document->setOutlineThickness(quint32(thickness), name(T::OuterLine, T::OuterLineTickness));
      });
}

void FontSettingsPanel::resetCharacterSet() {
  // The character set is applied as its own handler would, whether the index changed or
  // not; the handler is kept out of it so that the list is built once.
  {
    const QSignalBlocker quiet(PopupBox_FontCharSet);
    PopupBox_FontCharSet->setItemIndex(0);
  }
  characterSet_ = ShiftJisCharSet;
  makeFontList();
}

void FontSettingsPanel::makeFontList() {
  const QStringList names = enumerateFontNames(characterSet_, true);
  if (names.isEmpty())
    return;
  ListBox_FontList->setFaceNames(names);
}

void FontSettingsPanel::onCharacterSetChanged() {
  switch (PopupBox_FontCharSet->itemIndex()) {
  case 0:
    characterSet_ = ShiftJisCharSet;
    break;
  case 1:
    characterSet_ = AnsiCharSet;
    break;
  default:
    break;
  }
  makeFontList();
}

void FontSettingsPanel::onFaceClicked() {
  if (ListBox_FontList->count() == 0 || ListBox_FontList->selectedItems().isEmpty())
    return;
  const QString face = ListBox_FontList->selectedFaceName();
  Label_NowUseFontName->setText(face);
  if (document_)
    document_->setFontFamily(face, QString::fromUtf8(ImageFontSettingTexts::FontSelect));
}
