#include "BaseSettingsPanel.h"

#include "ColorChooser.h"
#include "DesignBindings.h"
#include "FillModeNames.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "document/DesignDocument.h"

#include <QGroupBox>
#include <QLabel>

namespace {
template <typename T> T *place(T *widget, const char *name, int x, int y, int w, int h) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  return widget;
}

QLabel *label(QWidget *parent, const char *name, const char *text, int x, int y, int w) {
  return place(new QLabel(QString::fromUtf8(text), parent), name, x, y, w, 17);
}

NumberBox *numberBox(QWidget *parent, const char *name, int x, int y, int min, int max) {
  auto *box = place(new NumberBox(parent), name, x, y, 49, 22);
  box->setRange(min, max);
  return box;
}

} // namespace

BaseSettingsPanel::BaseSettingsPanel(QWidget *parent) : QFrame(parent) {
  namespace T = ImageBaseSettingTexts;
  GroupBox_BGSetting = place(new QGroupBox(QString::fromUtf8(T::BGSetting), this),
                             "GroupBox_BGSetting", 8, 8, 185, 257);

  GroupBoxDigitSize = place(new QGroupBox(QString::fromUtf8(T::DigitSize), GroupBox_BGSetting),
                            "GroupBoxDigitSize", 16, 22, 153, 91);
  Label1 = label(GroupBoxDigitSize, "Label1", T::DigitWidth, 16, 24, 65);
  NumberBox_DigitWidth = numberBox(GroupBoxDigitSize, "NumberBox_DigitWidth", 80, 24, 8, 64);
  Label2 = label(GroupBoxDigitSize, "Label2", T::DigitHeight, 16, 56, 57);
  NumberBox_DigitHeight = numberBox(GroupBoxDigitSize, "NumberBox_DigitHeight", 80, 56, 8, 96);

  GroupBox_BGColor = place(new QGroupBox(QString::fromUtf8(T::BGColor), GroupBox_BGSetting),
                           "GroupBox_BGColor", 16, 118, 153, 123);
  PopupBox_GradientType =
      place(new PopupBox(GroupBox_BGColor), "PopupBox_GradientType", 16, 24, 121, 22);
  PopupBox_GradientType->addItems(fillModeNames());
  Label_GradientColor_BaseColor =
      label(GroupBox_BGColor, "Label_GradientColor_BaseColor", T::BaseColor, 16, 56, 49);
  ColorButton_GradientBaseColor =
      place(new ColorButton(GroupBox_BGColor), "ColorButton_GradientBaseColor", 72, 59, 65, 22);
  Label_GradientColor_AddColor =
      label(GroupBox_BGColor, "Label_GradientColor_AddColor", T::AddColor, 16, 88, 49);
  ColorButton_GradientAddColor =
      place(new ColorButton(GroupBox_BGColor), "ColorButton_GradientAddColor", 72, 91, 65, 22);

  setTabOrder(NumberBox_DigitWidth, NumberBox_DigitHeight);
  setTabOrder(NumberBox_DigitHeight, PopupBox_GradientType);
  setTabOrder(PopupBox_GradientType, ColorButton_GradientBaseColor);
  setTabOrder(ColorButton_GradientBaseColor, ColorButton_GradientAddColor);

  for (ColorButton *button : {ColorButton_GradientBaseColor, ColorButton_GradientAddColor})
    connect(button, &ColorButton::clicked, this, [this, button] {
      if (chooser_)
        chooser_->showFor(button);
    });
}

void BaseSettingsPanel::setColorChooser(ColorChooser *chooser) { chooser_ = chooser; }

void BaseSettingsPanel::setDocument(tallymint::DesignDocument *document) {
  namespace T = ImageBaseSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  // Width and height are written together, as the box pair shows them.
  auto writeCellSize = [this, document](const char *stepName) {
    return [this, document, stepName](int) {
      document->setCellSize(NumberBox_DigitWidth->value(), NumberBox_DigitHeight->value(),
                            QString::fromUtf8(stepName));
    };
  };
  bindNumberBox(
      NumberBox_DigitWidth, document, [](const Design &d) { return double(d.cellWidth); },
      writeCellSize(T::DigitWidth));
  bindNumberBox(
      NumberBox_DigitHeight, document, [](const Design &d) { return double(d.cellHeight); },
      writeCellSize(T::DigitHeight));
  bindPopupBox(
      PopupBox_GradientType, document, [](const Design &d) { return d.backgroundFillMode; },
      [document](int mode) {
        document->setBackgroundFillMode(mode, QString::fromUtf8(T::BGColor));
      });
  const QString baseName =
      QStringLiteral("%1 %2").arg(QString::fromUtf8(T::BGColor), QString::fromUtf8(T::BaseColor));
  bindColorButton(
      ColorButton_GradientBaseColor, document,
      [](const Design &d) { return QRgb(d.backgroundBaseColor); },
      [document, baseName](QRgb color) { document->setBackgroundBaseColor(color, baseName); },
      baseName);
  const QString addedName =
      QStringLiteral("%1 %2").arg(QString::fromUtf8(T::BGColor), QString::fromUtf8(T::AddColor));
  bindColorButton(
      ColorButton_GradientAddColor, document,
      [](const Design &d) { return QRgb(d.backgroundAddedColor); },
      [document, addedName](QRgb color) { document->setBackgroundAddedColor(color, addedName); },
      addedName);
}
