/*
 * Builds the panel for one character, its index fixed at construction, captions its widgets from
 * translated texts and binds its boxes to that character's entry of the design. The offset boxes
 * and the own-size check box and box write in pairs through the document, each edit one step named
 * for its caption; the centre button hands the index to centreCharacterInCell as one step.
 */
#include "CharacterPanel.h"
#include "ui_CharacterPanel.h"

#include "CounterCheckTexts.h"
#include "DesignBindings.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "inspect/FitCommands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

CharacterPanel::CharacterPanel(tallymint::DesignDocument *document, int index, QWidget *parent)
    : QFrame(parent), ui(std::make_unique<Ui::CharacterPanelForm>()), index_(index) {
  ui->setupUi(this);
  setFixedSize(318, 276);
  namespace T = IndividualSettingTexts;
  ui->positionGroup->setTitle(QString(T::Position));
  ui->offsetXLabel->setText(QString(T::PosX));
  ui->offsetYLabel->setText(QString(T::PosY));
  ui->fontSizeGroup->setTitle(QString(T::FontSize));
  ui->ownSizeCheckBox->setText(QString(T::Enabled));
  ui->ownSizeLabel->setText(QString(T::Size));
  ui->centreCharacterButton->setText(CounterCheckTexts::CentreCharacter);
  bindControls(document);
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::bindControls(tallymint::DesignDocument *document) {
  namespace T = IndividualSettingTexts;
  using namespace DesignBindings;
  using tallymint::Design;
  const int index = index_;
  // Picks the panel's character from a design; the index is captured by value, so the readers hold
  // no panel pointer.
  const auto ch = [index](const Design &d) { return d.characters[size_t(index)]; };
  // The offset pair and the own-size pair are each written together, as their boxes show them.
  auto writeOffset = [this, document, index](const UiText &caption) {
    // The changed value is ignored and both boxes are read, so either edit sends the pair: X set
    // to 3 while Y shows -2 gives setCharacterOffset(index, 3, -2, caption).
    return [this, document, index, caption](int) {
      document->setCharacterOffset(index, ui->offsetXBox->value(), ui->offsetYBox->value(),
                                   QString(caption));
    };
  };
  bindNumberBox(
      ui->offsetXBox, document, [ch](const Design &d) { return double(ch(d).offsetX); },
      writeOffset(T::PosX));
  bindNumberBox(
      ui->offsetYBox, document, [ch](const Design &d) { return double(ch(d).offsetY); },
      writeOffset(T::PosY));
  auto writeOwnSize = [this, document, index](const UiText &caption) {
    // An auto parameter lets one writer serve the check box and the number box; both controls are
    // read, so toggling keeps the size and changing the size keeps the toggle.
    return [this, document, index, caption](auto) {
      document->setCharacterOwnSize(index, ui->ownSizeCheckBox->isChecked(),
                                    ui->ownSizeBox->value(), QString(caption));
    };
  };
  bindCheckBox(
      ui->ownSizeCheckBox, document, [ch](const Design &d) { return ch(d).ownSizeEnabled; },
      writeOwnSize(T::Enabled));
  bindNumberBox(
      ui->ownSizeBox, document, [ch](const Design &d) { return double(ch(d).ownSize); },
      writeOwnSize(T::Size));
  // One undoable step; a character without ink (the space) has nothing to centre.
  connect(ui->centreCharacterButton, &QPushButton::clicked, document,
          [document, index] { tallymint::centreCharacterInCell(*document, index); });
}
