#pragma once
/// A button that shows one ARGB colour as a swatch over a checkerboard. Every assignment
/// of its colour raises Change, also when the colour equals the one it holds: the panels
/// rely on it to store and render the colour the chooser writes, even when it is unchanged.
/// A click raises Click. The button knows nothing about what the colour is for.

#include <QAbstractButton>
#include <QColor>

class TColorButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(uint Color READ Color WRITE SetColor NOTIFY Change)
public:
  /// The face of every colour button.
  static constexpr QSize FaceSize{65, 22};
  /// Where the checkerboard and the swatch lie inside the face.
  static constexpr int SwatchInsetX = 6;
  static constexpr int SwatchInsetY = 5;
  static constexpr QRgb SwatchOutline = 0xFFCCCCCC;

  explicit TColorButton(QWidget *parent = nullptr);

  QRgb Color() const { return color_; }
  /// Stores the colour and raises Change, whether or not it differs.
  void SetColor(QRgb color);

  QSize sizeHint() const override { return FaceSize; }
  QSize minimumSizeHint() const override { return FaceSize; }
  /// The rectangle of the checkerboard and the swatch, in the button's coordinates.
  QRect SwatchRect() const;

signals:
  void Change();
  void Click();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QRgb color_ = 0xFF000000;
};
