#pragma once
/// The gradient editor of a fill (the background's or the characters'): the stops bar, the
/// selected stop's colour (through the colour chooser), the shape with its angle or its
/// radial centre and radius, named presets and a live swatch. It edits the document live as
/// one interactive edit: 決定 makes the whole session one undo step, キャンセル (or closing
/// the window) puts the fill back and leaves none. Not modal, so that the colour chooser can
/// be used beside it; it deletes itself when closed.

#include "settings/Design.h"

#include <QDialog>

class ColorButton;
class ColorChooser;
class GradientStopsBar;
class NumberBox;
class PopupBox;
class QLabel;
namespace tallymint {
class DesignDocument;
}

/// Which fill of the design a fill editor edits.
enum class FillLayer { Background, Text, Card };

/// The layer's fill in `design`, and a copy of `design` with it replaced.
const tallymint::RichFill &richFillOf(const tallymint::Design &design, FillLayer layer);
void setRichFillOf(tallymint::DesignDocument *document, FillLayer layer,
                   const tallymint::RichFill &fill, const QString &stepName);

class GradientEditor : public QDialog {
  Q_OBJECT
public:
  /// Opens on the layer's gradient; a layer without one starts from its base and added
  /// colours, top to bottom. The session starts at once.
  GradientEditor(tallymint::DesignDocument *document, FillLayer layer, ColorChooser *chooser,
                 QWidget *parent = nullptr);
  ~GradientEditor() override;

  GradientStopsBar *stopsBar() const { return stopsBar_; }
  ColorButton *stopColorButton() const { return stopColor_; }
  PopupBox *presetBox() const { return presets_; }
  PopupBox *shapeBox() const { return shape_; }
  NumberBox *angleBox() const { return angle_; }
  QLabel *swatch() const { return swatch_; }

  void accept() override;
  void reject() override;

private:
  void applyToDocument();
  void showValues();
  void finish(bool keep);

  tallymint::DesignDocument *document_;
  FillLayer layer_;
  ColorChooser *chooser_;
  tallymint::RichFill original_;
  tallymint::RichFill fill_;
  bool finished_ = false;
  GradientStopsBar *stopsBar_;
  ColorButton *stopColor_;
  PopupBox *presets_;
  PopupBox *shape_;
  NumberBox *angle_;
  NumberBox *centerX_;
  NumberBox *centerY_;
  NumberBox *radius_;
  QLabel *swatch_;
};
