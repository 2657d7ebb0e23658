#pragma once
/// A box that shows one ARGB colour over a checker pattern. It only shows; it raises nothing.

#include <QColor>
#include <QWidget>

class TColorBox : public QWidget {
  Q_OBJECT
public:
  /// Size of the checker squares behind the colour.
  static constexpr int CheckerSquare = 6;

  explicit TColorBox(QWidget *parent = nullptr);

  QRgb Color() const { return color_; }
  void SetColor(QRgb color);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QRgb color_ = 0xFF000000;
};
