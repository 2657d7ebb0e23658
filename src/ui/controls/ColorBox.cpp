#include "controls/ColorBox.h"

#include "controls/CheckerPattern.h"

#include <QPainter>

TColorBox::TColorBox(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TColorBox::SetColor(QRgb color) {
  if (color == color_)
    return;
  color_ = color;
  update();
}

void TColorBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), CheckerBrush(CheckerSquare));
  painter.fillRect(rect(), QColor::fromRgba(color_));
}
