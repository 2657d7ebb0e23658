#pragma once
/// A button that shows one ARGB colour as a swatch over a checkerboard. Every assignment
/// of its colour raises valueChanged, also when the colour equals the one it holds: the panels
/// rely on it to store and render the colour the chooser writes, even when it is unchanged.
/// A click raises clicked(). The button knows nothing about what the colour is for.

#include <QAbstractButton>
#include <QColor>

class ColorButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(uint color READ color WRITE setColor NOTIFY valueChanged)
public:
  /// The face of every colour button.
  static constexpr QSize FaceSize{65, 22};
  /// Where the checkerboard and the swatch lie inside the face.
  static constexpr int SwatchInsetX = 6;
  static constexpr int SwatchInsetY = 5;
  static constexpr QRgb SwatchOutline = 0xFFCCCCCC;

  explicit ColorButton(QWidget *parent = nullptr);

  QRgb color() const { return color_; }
  /// Stores the colour and raises valueChanged, whether or not it differs.
  void setColor(QRgb color);

  QSize sizeHint() const override { return FaceSize; }
  QSize minimumSizeHint() const override { return FaceSize; }
  /// The rectangle of the checkerboard and the swatch, in the button's coordinates.
  QRect swatchRect() const;

signals:
  /// On every assignment of the colour, also of an equal one.
  void valueChanged(QRgb color);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QRgb color_ = 0xFF000000;
};
