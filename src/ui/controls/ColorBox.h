#pragma once
/// A box that shows one ARGB colour over a checker pattern. It only shows; it raises nothing.

#include <QColor>
#include <QWidget>

class ColorBox : public QWidget {
  Q_OBJECT
public:
  /// Size of the checker squares behind the colour.
  static constexpr int CheckerSquare = 6;

  explicit ColorBox(QWidget *parent = nullptr);

  QRgb color() const { return color_; }
  void setColor(QRgb color);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QRgb color_ = 0xFF000000;
};
