/*
 * Fills its whole area, then draws the stroke unless the stroke's alpha is zero; each setter
 * schedules a repaint.
 */
#include "controls/FilledRectangle.h"

#include <QPainter>

FilledRectangle::FilledRectangle(QWidget *parent) : QWidget(parent) {}

void FilledRectangle::setFillColor(const QColor &color) {
  fill_ = color;
  update();
}

void FilledRectangle::setStrokeColor(const QColor &color) {
  stroke_ = color;
  update();
}

void FilledRectangle::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  if (stroke_.alpha() == 0)
    return;
  painter.setPen(stroke_);
  // Shrunk by one so that the right and bottom lines fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
