#include "controls/ColorButton.h"

#include "controls/CheckerPattern.h"

#include <QPainter>
#include <QStyleOptionButton>

ColorButton::ColorButton(QWidget *parent) : QAbstractButton(parent) {
  setAttribute(Qt::WA_Hover); // the hot look follows the mouse
  setFocusPolicy(Qt::StrongFocus);
  resize(FaceSize);
}

void ColorButton::setColor(QRgb color) {
  color_ = color;
  update();
  emit valueChanged(color_);
}

QRect ColorButton::swatchRect() const {
  return rect().adjusted(SwatchInsetX, SwatchInsetY, -SwatchInsetX, -SwatchInsetY);
}

void ColorButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);

  // The platform's own push-button face for the normal, hot, pressed and focused states.
  QStyleOptionButton face;
  face.initFrom(this); // enabled, focus and mouse-over states
  face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);

  const QRect swatch = swatchRect();
  if (swatch.isEmpty())
    return;
  painter.setBrushOrigin(swatch.topLeft());
  painter.fillRect(swatch, checkerBrush(ColorButtonCheckerSquare));
  painter.fillRect(swatch, QColor::fromRgba(color_));
  painter.setPen(QColor::fromRgba(SwatchOutline));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
