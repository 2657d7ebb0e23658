#include "CharacterPanel.h"

#include "DesignBindings.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {
QLabel *placeLabel(QWidget *parent, const char *text, int x, int y, int w, int h) {
  auto *label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(x, y, w, h);
  return label;
}

NumberBox *placeNumberBox(QWidget *parent, const char *name, int x, int y, int min, int max) {
  auto *box = new NumberBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(x, y, 49, 22);
  box->setRange(min, max);
  return box;
}

} // namespace

CharacterPanel::CharacterPanel(QWidget *parent) : QFrame(parent) {
  setFixedSize(318, 276);

  GroupBox_Position = new QGroupBox(QString::fromUtf8(IndividualSettingTexts::Position), this);
  GroupBox_Position->setObjectName(QStringLiteral("GroupBox_Position"));
  GroupBox_Position->setGeometry(8, 6, 145, 91);
  Label1 = placeLabel(GroupBox_Position, IndividualSettingTexts::PosX, 16, 24, 41, 17);
  Label1->setObjectName(QStringLiteral("Label1"));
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
}

void CharacterPanel::setDocument(tallymint::DesignDocument *document, int index) {
  namespace T = IndividualSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  index_ = index;
  const auto ch = [index](const Design &d) { return d.characters[size_t(index)]; };
  // The offset pair and the own-size pair are each written together, as their boxes show them.
  auto writeOffset = [this, document, index](const char *caption) {
    return [this, document, index, caption](int) {
      document->setCharacterOffset(index, NumberBox_PosX->value(), NumberBox_PosY->value(),
                                   QString::fromUtf8(caption));
    };
  };
  bindNumberBox(
      NumberBox_PosX, document, [ch](const Design &d) { return double(ch(d).offsetX); },
      writeOffset(T::PosX));
  bindNumberBox(
      NumberBox_PosY, document, [ch](const Design &d) { return double(ch(d).offsetY); },
      writeOffset(T::PosY));
  auto writeOwnSize = [this, document, index](const char *caption) {
    return [this, document, index, caption](auto) {
      document->setCharacterOwnSize(index, CheckBox_IndividualFontSizeEnabled->isChecked(),
                                    NumberBox_IndividualFontSize->value(),
                                    QString::fromUtf8(caption));
    };
  };
  bindCheckBox(
      CheckBox_IndividualFontSizeEnabled, document,
      [ch](const Design &d) { return ch(d).ownSizeEnabled; }, writeOwnSize(T::Enabled));
  bindNumberBox(
      NumberBox_IndividualFontSize, document,
      [ch](const Design &d) { return double(ch(d).ownSize); }, writeOwnSize(T::Size));
}
