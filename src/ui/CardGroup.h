#pragma once
/// The カード group of the 効果 tab: the card behind each character (DesignCard.h). Its on/off
/// switch, its fill (the background's list of fills with 編集… for a gradient or image, and
/// the two colours of the two-colour fills), margin, corner radius, split line (thickness and
/// colour), and the strengths of the light top edge and the shaded bottom. Each change is one
/// named edit of the document ("カード 余白").

#include <QGroupBox>

class ColorButton;
class ColorChooser;
class ErrorReporter;
class NumberBox;
class PopupBox;
class QPushButton;
class Switch;
namespace tallymint {
class DesignDocument;
} // namespace tallymint

class CardGroup : public QGroupBox {
  Q_OBJECT
public:
  /// Shows and edits `document`'s card; the colour buttons open `chooser`, an image fill that
  /// cannot be read goes to `errors`. All three outlive the group.
  CardGroup(tallymint::DesignDocument *document, ColorChooser *chooser, ErrorReporter &errors,
            QWidget *parent);

  Switch *cardSwitch = nullptr;
  PopupBox *fillBox = nullptr;
  QPushButton *fillEditButton = nullptr;
  ColorButton *baseColorButton = nullptr;
  ColorButton *addedColorButton = nullptr;
  NumberBox *marginBox = nullptr;
  NumberBox *radiusBox = nullptr;
  NumberBox *splitBox = nullptr;
  ColorButton *splitColorButton = nullptr;
  NumberBox *lightBox = nullptr;
  NumberBox *shadeBox = nullptr;
};
