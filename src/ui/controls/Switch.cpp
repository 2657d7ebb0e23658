/*
 * A checkable button painted by hand: a rounded track, highlighted when on, a knob at the matching
 * end, and a dotted outline while focused; valueChanged forwards toggled.
 */
#include "Switch.h"

#include <QPainter>

Switch::Switch(QWidget *parent) : QAbstractButton(parent) {
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::toggled, this, &Switch::valueChanged);
}

void Switch::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette &pal = palette();
  const QRectF track = QRectF(rect()).adjusted(1.5, 3.5, -1.5, -3.5);
  // A radius of half the height makes both ends of the track full semicircles.
  const qreal radius = track.height() / 2;
  painter.setPen(QPen(pal.color(QPalette::Mid), 1));
  painter.setBrush(isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));
  painter.drawRoundedRect(track, radius, radius);

  // The knob sits 2 pixels inside the track: a 21-high widget gives a 14-high track and a 10-pixel
  // knob.
  const qreal knob = track.height() - 4;
  const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
  painter.setPen(QPen(pal.color(QPalette::Dark), 1));
  painter.setBrush(pal.color(QPalette::Light));
  painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));

  if (hasFocus()) {
    painter.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  }
}
