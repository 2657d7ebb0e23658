#pragma once
/// A colour panel: a saturation and lightness field for the current hue, a hue bar and an
/// alpha bar, all editing one ARGB colour. Every user edit raises valueChanged. An assigned
/// colour raises valueChanged only when it differs from the panel's colour, and the panel then
/// reports exactly that colour (it is kept as given, not rebuilt from hue, saturation and
/// lightness, which would round it).

#include <QColor>
#include <QImage>
#include <QWidget>

class ColorPanel : public QWidget {
  Q_OBJECT
public:
  explicit ColorPanel(QWidget *parent = nullptr);

  QRgb color() const { return color_; }
  void setColor(QRgb color);

  /// The three parts, in the panel's coordinates.
  QRect fieldRect() const;
  QRect hueBarRect() const;
  QRect alphaBarRect() const;

  QSize sizeHint() const override { return {161, 153}; }

signals:
  void valueChanged(QRgb color);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  enum class Area { None, Field, HueBar, AlphaBar };

  void editAt(Area part, QPoint position);
  void takeHslFrom(QRgb color);
  const QImage &fieldImage();

  QRgb color_ = 0xFF000000;
  // Hue, saturation and lightness in 0..1 as the user last placed them; an achromatic
  // colour keeps the hue it had, so the field does not jump back to red.
  double hue_ = 0;
  double saturation_ = 0;
  double lightness_ = 0;
  Area dragged_ = Area::None;
  QImage fieldImage_;
  double fieldImageHue_ = -1;
};
