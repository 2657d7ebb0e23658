#pragma once
/// The 効果 page: one group per effect (drop shadow, outer glow, second outline, inner
/// shadow; unlit segments, GhostGroup.h; the card, CardGroup.h), each with its on/off switch, its
/// colour button (opening the colour chooser) and number boxes for its sizes. Every change is one
/// named edit of the document, shown live; the boxes clamp what they show of a value out of their
/// range, which stays in the design until the user changes it.

#include <QFrame>

class CardGroup;
class ColorButton;
class ColorChooser;
class ErrorReporter;
class GhostGroup;
class NumberBox;
class Switch;
namespace tallymint {
class DesignDocument;
} // namespace tallymint

class EffectsPanel : public QFrame {
  Q_OBJECT
public:
  /// Shows `document`'s effects now and after every change, and edits them; the colour
  /// buttons open `chooser`; an image fill of the card that cannot be read goes to `errors`.
  /// All three outlive the panel.
  EffectsPanel(tallymint::DesignDocument *document, ColorChooser *chooser, ErrorReporter &errors,
               QWidget *parent = nullptr);

  // The controls, by effect, for the tests and the window's tab order.
  Switch *shadowSwitch = nullptr;
  ColorButton *shadowColorButton = nullptr;
  NumberBox *shadowOffsetXBox = nullptr;
  NumberBox *shadowOffsetYBox = nullptr;
  NumberBox *shadowBlurBox = nullptr;
  NumberBox *shadowSpreadBox = nullptr;
  Switch *glowSwitch = nullptr;
  ColorButton *glowColorButton = nullptr;
  NumberBox *glowRadiusBox = nullptr;
  NumberBox *glowSpreadBox = nullptr;
  Switch *secondOutlineSwitch = nullptr;
  ColorButton *secondOutlineColorButton = nullptr;
  NumberBox *secondOutlineThicknessBox = nullptr;
  Switch *innerShadowSwitch = nullptr;
  ColorButton *innerShadowColorButton = nullptr;
  NumberBox *innerShadowOffsetXBox = nullptr;
  NumberBox *innerShadowOffsetYBox = nullptr;
  NumberBox *innerShadowBlurBox = nullptr;
  GhostGroup *ghostGroup = nullptr;
  CardGroup *cardGroup = nullptr;

private:
  void bindControls(tallymint::DesignDocument *document, ColorChooser *chooser);
};
