#include "CharacterPanel.h"

#include "CounterCheckTexts.h"
#include "DesignBindings.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "inspect/FitCommands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

CharacterPanel::CharacterPanel(tallymint::DesignDocument *document, int index, QWidget *parent)
    : QFrame(parent), index_(index) {
  setupUi(this);
  setFixedSize(318, 276);
  namespace T = IndividualSettingTexts;
  positionGroup->setTitle(IndividualSettingTexts::text(T::Position));
  offsetXLabel->setText(IndividualSettingTexts::text(T::PosX));
  offsetYLabel->setText(IndividualSettingTexts::text(T::PosY));
  fontSizeGroup->setTitle(IndividualSettingTexts::text(T::FontSize));
  ownSizeCheckBox->setText(IndividualSettingTexts::text(T::Enabled));
  ownSizeLabel->setText(IndividualSettingTexts::text(T::Size));
  centreCharacterButton->setText(CounterCheckTexts::CentreCharacter);
  bindControls(document);
}

void CharacterPanel::bindControls(tallymint::DesignDocument *document) {
  namespace T = IndividualSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  const int index = index_;
  const auto ch = [index](const Design &d) { return d.characters[size_t(index)]; };
  // The offset pair and the own-size pair are each written together, as their boxes show them.
  auto writeOffset = [this, document, index](const char *caption) {
    return [this, document, index, caption](int) {
      document->setCharacterOffset(index, offsetXBox->value(), offsetYBox->value(),
                                   IndividualSettingTexts::text(caption));
    };
  };
  bindNumberBox(
      offsetXBox, document, [ch](const Design &d) { return double(ch(d).offsetX); },
      writeOffset(T::PosX));
  bindNumberBox(
      offsetYBox, document, [ch](const Design &d) { return double(ch(d).offsetY); },
      writeOffset(T::PosY));
  auto writeOwnSize = [this, document, index](const char *caption) {
    return [this, document, index, caption](auto) {
      document->setCharacterOwnSize(index, ownSizeCheckBox->isChecked(), ownSizeBox->value(),
                                    IndividualSettingTexts::text(caption));
    };
  };
  bindCheckBox(
      ownSizeCheckBox, document, [ch](const Design &d) { return ch(d).ownSizeEnabled; },
      writeOwnSize(T::Enabled));
  bindNumberBox(
      ownSizeBox, document, [ch](const Design &d) { return double(ch(d).ownSize); },
      writeOwnSize(T::Size));
  // One undoable step; a character without ink (the space) has nothing to centre.
  connect(centreCharacterButton, &QPushButton::clicked, document,
          [document, index] { tallymint::centreCharacterInCell(*document, index); });
}
