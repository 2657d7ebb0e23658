#include "controls/FilledRectangle.h"

#include <QPainter>

TFilledRectangle::TFilledRectangle(QWidget *parent) : QWidget(parent) {}

void TFilledRectangle::setFillColor(const QColor &color) {
  fill_ = color;
  update();
}

void TFilledRectangle::setStrokeColor(const QColor &color) {
  stroke_ = color;
  update();
}

void TFilledRectangle::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  if (stroke_.alpha() == 0)
    return;
  painter.setPen(stroke_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
