#include "CharacterPanel.h"

#include "CounterCheckTexts.h"
#include "DesignBindings.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "inspect/FitCommands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

CharacterPanel::CharacterPanel(QWidget *parent) : QFrame(parent) {
  setupUi(this);
  setFixedSize(318, 276);
  namespace T = IndividualSettingTexts;
  GroupBox_Position->setTitle(IndividualSettingTexts::text(T::Position));
  Label1->setText(IndividualSettingTexts::text(T::PosX));
  Label2->setText(IndividualSettingTexts::text(T::PosY));
  GroupBox_FontSize->setTitle(IndividualSettingTexts::text(T::FontSize));
  CheckBox_IndividualFontSizeEnabled->setText(IndividualSettingTexts::text(T::Enabled));
  Label3->setText(IndividualSettingTexts::text(T::Size));
  Button_CentreCharacter->setText(CounterCheckTexts::CentreCharacter);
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
                                   IndividualSettingTexts::text(caption));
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
                                    IndividualSettingTexts::text(caption));
    };
  };
  bindCheckBox(
      CheckBox_IndividualFontSizeEnabled, document,
      [ch](const Design &d) { return ch(d).ownSizeEnabled; }, writeOwnSize(T::Enabled));
  bindNumberBox(
      NumberBox_IndividualFontSize, document,
      [ch](const Design &d) { return double(ch(d).ownSize); }, writeOwnSize(T::Size));
  // One undoable step; a character without ink (the space) has nothing to centre.
  connect(Button_CentreCharacter, &QPushButton::clicked, document,
          [document, index] { tallymint::centreCharacterInCell(*document, index); });
}
