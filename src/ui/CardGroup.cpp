/*
 * Builds the card group in code: small helpers lay its captions and controls out in two rows, left
 * to right, and name each control. Every control is then bound to the document's card; each write
 * copies the current card, changes one field and hands the whole card to setCard as one step named
 * for the group and the item. The fill list reuses the background's fill binding, whose 編集… button
 * is placed after the list.
 */
#include "CardGroup.h"

#include "DesignBindings.h"
#include "EffectsTexts.h"
#include "FillListBinding.h"
#include "FillModeNames.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"

#include <QLabel>
#include <QPushButton>

namespace {

using tallymint::Design;
using tallymint::DesignCard;
using tallymint::DesignDocument;

/// Two rows of captions, each followed by its controls; the group lies under the glow, second
/// outline and inner shadow groups (618 x 102). Captions are wide enough for their English.
constexpr int CardFirstRow = 24, CardRowHeight = 32, CardControlHeight = 24;

} // namespace

CardGroup::CardGroup(DesignDocument *document, ColorChooser *chooser, ErrorReporter &errors,
                     QWidget *parent)
    : QGroupBox(EffectsTexts::Card, parent) {
  namespace T = EffectsTexts;
  using namespace tallymint::CardRange;
  setObjectName(QStringLiteral("cardGroup"));

  // A caption at `left` of `row`, `width` wide; the controls follow it.
  int x = 0, y = 0;
  // Sets the row's y and moves x past the caption and a 4-pixel gap: caption(0, 108, T::Fill, 36)
  // gives y 24 and x 148.
  const auto caption = [&](int row, int left, const UiText &text, int width) {
    y = CardFirstRow + row * CardRowHeight;
    auto *label = new QLabel(text, this);
    label->setGeometry(left, y, width, CardControlHeight);
    x = left + width + 4;
    return label;
  };
  // Names a control and places it at the current x and y, then moves x on; the template keeps the
  // control's own type for the typed members.
  const auto control = [&]<typename Control>(Control *made, const char *name, int width) {
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(x, y, width, CardControlHeight);
    x += width + 4;
    return made;
  };
  // Size boxes are 56 wide and run from 0 to the CardRange limit given.
  const auto box = [&](const char *name, int high) {
    auto *made = control(new NumberBox(this), name, 56);
    made->setRange(0, high);
    return made;
  };

  // caption(...)->setBuddy is evaluated before its argument, so the caption sets x and y before
  // control places the control; the assignment also stores the member.
  caption(0, 12, T::Show, 36)->setBuddy(cardSwitch = control(new Switch(this), "cardSwitch", 40));
  caption(0, 108, T::Fill, 36)->setBuddy(fillBox = control(new PopupBox(this), "cardFillBox", 96));
  fillBox->addItems(fillModeNames());
  // After the list, x is 148 + 96 + 4 = 248: the 50-wide button ends at 298, before the colour
  // caption at 314.
  const int editLeft = x; // the 編集… button follows the list
  caption(0, 314, T::Color, 44)
      ->setBuddy(baseColorButton = control(new ColorButton(this), "cardBaseColorButton", 40));
  // No caption: the added colour sits right after the base colour on the same row.
  addedColorButton = control(new ColorButton(this), "cardAddedColorButton", 40);
  caption(0, 462, T::Margin, 60)->setBuddy(marginBox = box("cardMarginBox", MaxMargin));
  caption(1, 12, T::CornerRadius, 86)->setBuddy(radiusBox = box("cardRadiusBox", MaxCornerRadius));
  caption(1, 170, T::SplitLine, 58)->setBuddy(splitBox = box("cardSplitBox", MaxSplitThickness));
  splitColorButton = control(new ColorButton(this), "cardSplitColorButton", 40);
  caption(1, 344, T::TopLight, 60)->setBuddy(lightBox = box("cardLightBox", MaxStrength));
  caption(1, 476, T::BottomShade, 58)->setBuddy(shadeBox = box("cardShadeBox", MaxStrength));

  using namespace DesignBindings;
  const auto stepName = [](const UiText &item) {
    return QStringLiteral("%1 %2").arg(EffectsTexts::Card.text(), item.text());
  };
  // Every value is written as the whole card, one step named for the value.
  const auto writer = [document](auto field, const QString &name) {
    return [document, field, name](auto value) {
      DesignCard card = document->design().card;
      // Casts to the field's own type, so one writer serves switches, colours, sizes and the fill
      // mode; reading the card afresh keeps the other fields as they are now.
      card.*field = static_cast<std::remove_cvref_t<decltype(card.*field)>>(value);
      document->setCard(card, name);
    };
  };
  bindSwitch(
      cardSwitch, document, [](const Design &d) { return d.card.enabled; },
      writer(&DesignCard::enabled, stepName(T::Show)));
  const auto bindColour = [&](ColorButton *button, auto field, const UiText &item) {
    const QString name = stepName(item);
    bindColorButton(
        button, document, chooser, [field](const Design &d) { return QRgb(d.card.*field); },
        writer(field, name), name);
  };
  bindColour(baseColorButton, &DesignCard::baseColor, T::Color);
  bindColour(addedColorButton, &DesignCard::addedColor, T::AddedColor);
  bindColour(splitColorButton, &DesignCard::splitColor, T::SplitColor);
  const auto bindSize = [&](NumberBox *numberBox, auto field, const UiText &item) {
    bindNumberBox(
        numberBox, document, [field](const Design &d) { return double(d.card.*field); },
        writer(field, stepName(item)));
  };
  bindSize(marginBox, &DesignCard::margin, T::Margin);
  bindSize(radiusBox, &DesignCard::cornerRadius, T::CornerRadius);
  bindSize(splitBox, &DesignCard::splitThickness, T::SplitLine);
  bindSize(lightBox, &DesignCard::lightEdge, T::TopLight);
  bindSize(shadeBox, &DesignCard::shade, T::BottomShade);
  // The background's fills, gradient and image included, with their 編集… button.
  fillEditButton =
      bindFillList(fillBox, FillLayer::Card, document,
                   writer(&DesignCard::fillMode, stepName(T::Fill)), chooser, errors, this);
  fillEditButton->setGeometry(editLeft, CardFirstRow, 50, CardControlHeight);
}
