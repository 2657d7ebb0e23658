/*
 * Paints the checkerboard first and then the colour over it, so a translucent colour lets the
 * squares show through.
 */
#include "controls/ColorBox.h"

#include "controls/CheckerPattern.h"

#include <QPainter>

ColorBox::ColorBox(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ColorBox::setColor(QRgb color) {
  // An equal colour causes no repaint.
  if (color == color_)
    return;
  color_ = color;
  update();
}

void ColorBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), checkerBrush(CheckerSquare));
  painter.fillRect(rect(), QColor::fromRgba(color_));
}
