/*
 * Builds the effects page: four titled groups in columns for the drop shadow, the outer glow, the
 * second outline and the inner shadow, with the ghost and card groups placed under them.
 * GroupBuilder stacks caption and control rows at fixed offsets. bindControls then ties each
 * switch, colour button and number box to one field of the matching DesignEffects member. Every
 * write copies that effect as the document holds it, changes one field, and passes the copy to the
 * document's setter under a step name of the form "group item".
 */
#include "EffectsPanel.h"

#include "CardGroup.h"
#include "ColorChooser.h"
#include "DesignBindings.h"
#include "EffectsTexts.h"
#include "GhostGroup.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::DesignEffects;

/// Four groups side by side on the page of the other setting tabs (833 x 306), each as tall
/// as its rows; the unlit segments' group under the drop shadow's, the card's under the other
/// three.
constexpr int GroupWidth = 200, GroupGap = 6;
// The shadow group spans y 6 to 224 (height 218), so a gap of 6 puts this group at 230; 230 + 70
// ends at 300, 6 short of the page's 306.
constexpr QRect GhostGroupRect(GroupGap, 230, GroupWidth, 70);
// x = 6 + 200 + 6 = 212 and width = 3 × 200 + 2 × 6 = 612, so the group spans columns 1 to 3 and
// ends at 824. The groups above it end at 6 + 186 = 192, and a gap of 6 gives y 198.
constexpr QRect CardGroupRect(GroupGap + GroupWidth + GroupGap, 198, 3 * GroupWidth + 2 * GroupGap,
                              102);
// Rows step by 32 pixels from y 26 inside a group; captions take x 12 to 96, and controls start at
// x 100.
constexpr int RowHeight = 32, FirstRow = 26, LabelWidth = 84, ControlLeft = 100;

/// Builds one group's rows, top to bottom.
class GroupBuilder {
public:
  // Column n sits at x = 6 + n × 206: column 3 starts at 624 and ends at 824. All groups share the
  // top y of 6.
  GroupBuilder(QWidget *parent, int column, const QString &title, const char *name, int height)
      : group_(new QGroupBox(title, parent)) {
    group_->setObjectName(QString::fromLatin1(name));
    group_->setGeometry(GroupGap + column * (GroupWidth + GroupGap), 6, GroupWidth, height);
  }
  // Label and control share a row; the buddy link lets the caption's mnemonic focus the control.
  // Each call moves the next row down by RowHeight.
  template <typename Control> Control *row(const QString &caption, const char *name, int width) {
    auto *label = new QLabel(caption, group_);
    label->setGeometry(12, y_, LabelWidth, 24);
    auto *control = new Control(group_);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(ControlLeft, y_, width, 24);
    label->setBuddy(control);
    y_ += RowHeight;
    return control;
  }
  // Number boxes are 80 wide and get the range they clamp to here.
  NumberBox *numberBox(const QString &caption, const char *name, int low, int high) {
    auto *box = row<NumberBox>(caption, name, 80);
    box->setRange(low, high);
    return box;
  }

private:
  QGroupBox *group_;
  int y_ = FirstRow;
};

} // namespace

EffectsPanel::EffectsPanel(tallymint::DesignDocument *document, ColorChooser *chooser,
                           ErrorReporter &errors, QWidget *parent)
    : QFrame(parent) {
  namespace T = EffectsTexts;
  using namespace tallymint::EffectRange;
  setObjectName(QStringLiteral("EffectsPanel"));

  // 218 = 26 + 6 × 32: exactly the six rows below.
  GroupBuilder shadow(this, 0, T::DropShadow, "shadowGroup", 218);
  shadowSwitch = shadow.row<Switch>(T::Show, "shadowSwitch", 40);
  shadowColorButton = shadow.row<ColorButton>(T::Color, "shadowColorButton", 80);
  shadowOffsetXBox =
      shadow.numberBox(T::OffsetX, "shadowOffsetXBox", -MaxShadowOffset, MaxShadowOffset);
  shadowOffsetYBox =
      shadow.numberBox(T::OffsetY, "shadowOffsetYBox", -MaxShadowOffset, MaxShadowOffset);
  shadowBlurBox = shadow.numberBox(T::Blur, "shadowBlurBox", 0, MaxShadowBlur);
  shadowSpreadBox = shadow.numberBox(T::Spread, "shadowSpreadBox", 0, MaxSpread);

  GroupBuilder glow(this, 1, T::OuterGlow, "glowGroup", 186);
  glowSwitch = glow.row<Switch>(T::Show, "glowSwitch", 40);
  glowColorButton = glow.row<ColorButton>(T::Color, "glowColorButton", 80);
  glowRadiusBox = glow.numberBox(T::Radius, "glowRadiusBox", 0, MaxGlowRadius);
  glowSpreadBox = glow.numberBox(T::Spread, "glowSpreadBox", 0, MaxSpread);

  GroupBuilder outline(this, 2, T::SecondOutline, "secondOutlineGroup", 186);
  secondOutlineSwitch = outline.row<Switch>(T::Show, "secondOutlineSwitch", 40);
  secondOutlineColorButton = outline.row<ColorButton>(T::Color, "secondOutlineColorButton", 80);
  secondOutlineThicknessBox =
      outline.numberBox(T::Thickness, "secondOutlineThicknessBox", 0, MaxSecondOutline);

  GroupBuilder inner(this, 3, T::InnerShadow, "innerShadowGroup", 186);
  innerShadowSwitch = inner.row<Switch>(T::Show, "innerShadowSwitch", 40);
  innerShadowColorButton = inner.row<ColorButton>(T::Color, "innerShadowColorButton", 80);
  innerShadowOffsetXBox =
      inner.numberBox(T::OffsetX, "innerShadowOffsetXBox", -MaxInnerOffset, MaxInnerOffset);
  innerShadowOffsetYBox =
      inner.numberBox(T::OffsetY, "innerShadowOffsetYBox", -MaxInnerOffset, MaxInnerOffset);
  innerShadowBlurBox = inner.numberBox(T::Blur, "innerShadowBlurBox", 0, MaxInnerBlur);

  // These groups take the document and chooser themselves; only this page's own controls are bound
  // below.
  ghostGroup = new GhostGroup(document, chooser, this);
  ghostGroup->setGeometry(GhostGroupRect);
  cardGroup = new CardGroup(document, chooser, errors, this);
  cardGroup->setGeometry(CardGroupRect);
  // This has to run after every control above exists: the binding lambdas capture the control
  // pointers, and follow() shows the design at once.
  bindControls(document, chooser);
}

void EffectsPanel::bindControls(tallymint::DesignDocument *document, ColorChooser *chooser) {
  namespace T = EffectsTexts;
  using namespace DesignBindings;
  // Joins two captions with a space to make a step name, for example the drop shadow's caption
  // followed by the offset's.
  const auto name = [](const UiText &group, const UiText &item) {
    return QStringLiteral("%1 %2").arg(group.text(), item.text());
  };

  // One effect's binding of each kind: `Effect` is the member of DesignEffects, `set` the
  // document's edit for it.
  const auto bindEffect = [&](auto member, auto set, const UiText &group, Switch *toggle,
                              ColorButton *colour) {
    using Effect = std::remove_cvref_t<decltype(DesignEffects{}.*member)>;
    // Effect is the type of the chosen DesignEffects member, so one lambda serves all four effects
    // with their own setters.
    bindSwitch(
        toggle, document, [member](const Design &d) { return (d.effects.*member).enabled; },
        [document, member, set, stepName = name(group, T::Show)](bool on) {
          // The effect is copied from the document at the moment of the write, so only enabled
          // changes and the other fields stay as the document holds them.
          Effect e = document->design().effects.*member;
          e.enabled = on;
          (document->*set)(e, stepName);
        });
    const QString colourName = name(group, T::Color);
    // The colour step's name is passed both to the chooser and to the write, so the chooser
    // session and the edit carry the same name.
    bindColorButton(
        colour, document, chooser,
        [member](const Design &d) { return QRgb((d.effects.*member).color); },
        [document, member, set, colourName](QRgb c) {
          Effect e = document->design().effects.*member;
          e.color = c;
          (document->*set)(e, colourName);
        },
        colourName);
  };
  // `field` is a member pointer into the effect; the box shows the field as a double and writes
  // the int it receives.
  const auto bindSize = [&](auto member, auto field, auto set, const UiText &group,
                            const UiText &item, NumberBox *box) {
    using Effect = std::remove_cvref_t<decltype(DesignEffects{}.*member)>;
    bindNumberBox(
        box, document,
        [member, field](const Design &d) { return double((d.effects.*member).*field); },
        [document, member, field, set, stepName = name(group, item)](int value) {
          Effect e = document->design().effects.*member;
          e.*field = value;
          (document->*set)(e, stepName);
        });
  };
  using tallymint::DropShadowEffect;
  using tallymint::InnerShadowEffect;
  using tallymint::OuterGlowEffect;
  using tallymint::SecondOutlineEffect;
  // Member pointers into DesignEffects and DesignDocument's setters, paired below so that each
  // effect is read from and written to its own member.
  const auto shadow = &DesignEffects::shadow;
  const auto glow = &DesignEffects::glow;
  const auto outline = &DesignEffects::secondOutline;
  const auto inner = &DesignEffects::innerShadow;
  const auto setShadow = &DesignDocument::setDropShadow;
  const auto setGlow = &DesignDocument::setOuterGlow;
  const auto setOutline = &DesignDocument::setSecondOutline;
  const auto setInner = &DesignDocument::setInnerShadow;

  // Each effect gets its switch and colour first, then one bindSize call for each number field
  // shown in its group.
  bindEffect(shadow, setShadow, T::DropShadow, shadowSwitch, shadowColorButton);
  bindSize(shadow, &DropShadowEffect::offsetX, setShadow, T::DropShadow, T::OffsetX,
           shadowOffsetXBox);
  bindSize(shadow, &DropShadowEffect::offsetY, setShadow, T::DropShadow, T::OffsetY,
           shadowOffsetYBox);
  bindSize(shadow, &DropShadowEffect::blur, setShadow, T::DropShadow, T::Blur, shadowBlurBox);
  bindSize(shadow, &DropShadowEffect::spread, setShadow, T::DropShadow, T::Spread, shadowSpreadBox);

  bindEffect(glow, setGlow, T::OuterGlow, glowSwitch, glowColorButton);
  bindSize(glow, &OuterGlowEffect::radius, setGlow, T::OuterGlow, T::Radius, glowRadiusBox);
  bindSize(glow, &OuterGlowEffect::spread, setGlow, T::OuterGlow, T::Spread, glowSpreadBox);

  bindEffect(outline, setOutline, T::SecondOutline, secondOutlineSwitch, secondOutlineColorButton);
  bindSize(outline, &SecondOutlineEffect::thickness, setOutline, T::SecondOutline, T::Thickness,
           secondOutlineThicknessBox);

  bindEffect(inner, setInner, T::InnerShadow, innerShadowSwitch, innerShadowColorButton);
  bindSize(inner, &InnerShadowEffect::offsetX, setInner, T::InnerShadow, T::OffsetX,
           innerShadowOffsetXBox);
  bindSize(inner, &InnerShadowEffect::offsetY, setInner, T::InnerShadow, T::OffsetY,
           innerShadowOffsetYBox);
  bindSize(inner, &InnerShadowEffect::blur, setInner, T::InnerShadow, T::Blur, innerShadowBlurBox);
}
