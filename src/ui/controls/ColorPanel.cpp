/*
 * A hand-drawn colour picker that keeps one ARGB colour together with the hue, saturation and
 * lightness the user last placed. A press picks the part being dragged, and editAt turns each
 * press or move into new HSL or alpha values and a rebuilt colour. setColor instead reads HSL from
 * the given colour without rebuilding it. Painting draws a cached saturation-lightness image for
 * the current hue, a hue gradient, and an alpha gradient over a checkerboard, each with a marker.
 */
#include "controls/ColorPanel.h"

#include "controls/CheckerPattern.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int BarWidth = 15;
constexpr int Gap = 5;

// Maps a pixel offset across `length` pixels to 0..1, with the first pixel at 0 and the last at 1.
// For example, offset 50 of length 101 gives 0.5. Offsets out of range are clamped, and a length
// of 0 or 1 gives 0 instead of dividing by zero.
double fraction(int offset, int length) {
  return length > 1 ? std::clamp(double(offset) / (length - 1), 0.0, 1.0) : 0.0;
}

// The inverse of fraction, rounded to the nearest pixel. For example, 0.5 of length 101 gives 50.
int offset(double fraction, int length) { return int(std::lround(fraction * (length - 1))); }
} // namespace

ColorPanel::ColorPanel(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::ClickFocus);
  takeHslFrom(color_);
}

QRect ColorPanel::fieldRect() const {
  // The field takes the width left after both bars and their gaps. At width 161 it is 161 - 40 =
  // 121 wide, and it is never negative.
  return QRect(0, 0, std::max(0, width() - 2 * (BarWidth + Gap)), height());
}

QRect ColorPanel::hueBarRect() const {
  // At width 161 the hue bar covers x 126..140 and the alpha bar covers x 146..160, with 5-pixel
  // gaps between the parts.
  return QRect(width() - 2 * BarWidth - Gap, 0, BarWidth, height());
}

QRect ColorPanel::alphaBarRect() const { return QRect(width() - BarWidth, 0, BarWidth, height()); }

void ColorPanel::setColor(QRgb color) {
  if (color == color_)
    return;
  color_ = color;
  // The HSL state follows the new colour, while color_ keeps exactly the value given.
  takeHslFrom(color);
  update();
  emit valueChanged(color_);
}

void ColorPanel::takeHslFrom(QRgb color) {
  float hue, saturation, lightness;
  QColor::fromRgb(color).getHslF(&hue, &saturation, &lightness);
  // getHslF reports a hue of -1 for achromatic colours, so in that case the stored hue is left as
  // it was.
  if (hue >= 0)
    hue_ = hue;
  // Black and white carry no saturation; keep the one the field showed.
  if (lightness > 0 && lightness < 1)
    saturation_ = saturation;
  lightness_ = lightness;
}

void ColorPanel::editAt(Area part, QPoint position) {
  // Alpha is read before the edit so that field and hue edits keep it. Only the alpha bar changes
  // it.
  const int alpha = qAlpha(color_);
  switch (part) {
  case Area::Field: {
    const QRect field = fieldRect();
    saturation_ = fraction(position.x() - field.left(), field.width());
    // The top row is lightness 1 and the bottom row is lightness 0.
    lightness_ = 1 - fraction(position.y() - field.top(), field.height());
    break;
  }
  case Area::HueBar: {
    const QRect bar = hueBarRect();
    hue_ = fraction(position.y() - bar.top(), bar.height());
    break;
  }
  case Area::AlphaBar: {
    const QRect bar = alphaBarRect();
    const int newAlpha =
        int(std::lround(255 * (1 - fraction(position.y() - bar.top(), bar.height()))));
    // Only the alpha changes, and the HSL state stays as it was.
    color_ = qRgba(qRed(color_), qGreen(color_), qBlue(color_), newAlpha);
    update();
    emit valueChanged(color());
    return;
  }
  case Area::None:
    return;
  }
  // hue 1 is hue 0 again; QColor wants it below 1.
  const QColor rebuilt =
      QColor::fromHslF(float(std::min(hue_, 0.9999)), float(saturation_), float(lightness_));
  // rebuilt is opaque, so its RGB is combined with the alpha saved above.
  color_ = (rebuilt.rgb() & 0x00FFFFFF) | (QRgb(alpha) << 24);
  update();
  emit valueChanged(color());
}

void ColorPanel::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(event);
  const QPoint position = event->position().toPoint();
  // The part is chosen once, at the press, and kept for the whole drag. Moving past the part's
  // edge therefore keeps editing it, clamped at its end.
  dragged_ = fieldRect().contains(position)      ? Area::Field
             : hueBarRect().contains(position)   ? Area::HueBar
             : alphaBarRect().contains(position) ? Area::AlphaBar
                                                 : Area::None;
  editAt(dragged_, position);
}

void ColorPanel::mouseMoveEvent(QMouseEvent *event) {
  // Moves are ignored unless a left-button drag started on one of the parts.
  if (dragged_ != Area::None && (event->buttons() & Qt::LeftButton))
    editAt(dragged_, event->position().toPoint());
}

void ColorPanel::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton)
    dragged_ = Area::None;
}

const QImage &ColorPanel::fieldImage() {
  // One colour per device pixel: sharp at any display scale, not a 1x field blown up.
  const qreal ratio = devicePixelRatioF();
  const QSize size = (QSizeF(fieldRect().size()) * ratio).toSize();
  // The image is rebuilt only when the device size or the hue changes, since saturation and
  // lightness edits only move the ring. fieldImageHue_ starts at -1, so the first call always
  // builds it.
  if (fieldImage_.size() == size && fieldImageHue_ == hue_)
    return fieldImage_;
  fieldImage_ = QImage(size, QImage::Format_RGB32);
  // With the ratio set, drawImage places the image at the field's logical size.
  fieldImage_.setDevicePixelRatio(ratio);
  const float hue = float(std::min(hue_, 0.9999));
  for (int y = 0; y < size.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(fieldImage_.scanLine(y));
    // Each device pixel takes its lightness from its row and its saturation from its column, both
    // measured over the device size.
    const float lightness = float(1 - fraction(y, size.height()));
    for (int x = 0; x < size.width(); ++x)
      line[x] = QColor::fromHslF(hue, float(fraction(x, size.width())), lightness).rgb();
  }
  fieldImageHue_ = hue_;
  return fieldImage_;
}

void ColorPanel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect field = fieldRect();
  const QRect hueBar = hueBarRect();
  const QRect alphaBar = alphaBarRect();

  painter.drawImage(field.topLeft(), fieldImage());

  QLinearGradient hues(hueBar.topLeft(), hueBar.bottomLeft());
  for (int step = 0; step <= 6; ++step)
    hues.setColorAt(step / 6.0, QColor::fromHslF(step == 6 ? 0.f : step / 6.f, 1.f, 0.5f));
  painter.fillRect(hueBar, hues);

  // Puts the brush origin at the bar's corner so the checker squares start there.
  painter.setBrushOrigin(alphaBar.topLeft());
  painter.fillRect(alphaBar, checkerBrush(4));
  QLinearGradient alphas(alphaBar.topLeft(), alphaBar.bottomLeft());
  // The top of the bar is the colour at full opacity and the bottom is fully transparent, matching
  // how editAt reads alpha.
  alphas.setColorAt(0, QColor::fromRgb(color_ | 0xFF000000));
  alphas.setColorAt(1, QColor::fromRgba(color_ & 0x00FFFFFF));
  painter.fillRect(alphaBar, alphas);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The picked point in the field: a ring light or dark enough to see on any colour.
  const QPointF picked(field.left() + offset(saturation_, field.width()) + 0.5,
                       field.top() + offset(1 - lightness_, field.height()) + 0.5);
  // The ring is black on light colours and white on dark ones, centred on the pixel that the
  // stored saturation and lightness map to.
  painter.setPen(QPen(lightness_ > 0.5 ? Qt::black : Qt::white, 1.5));
  painter.drawEllipse(picked, 4, 4);

  auto drawBarMarker = [&](const QRect &bar, double fraction) {
    const double y = bar.top() + offset(fraction, bar.height()) + 0.5;
    // A wide white line under a thin black one keeps the marker visible on both light and dark
    // parts of a bar.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(QPointF(bar.left(), y), QPointF(bar.right() + 1, y));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(bar.left(), y), QPointF(bar.right() + 1, y));
  };
  drawBarMarker(hueBar, hue_);
  // Opaque sits at the top, so the marker goes at 1 - alpha.
  drawBarMarker(alphaBar, 1 - qAlpha(color_) / 255.0);

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  for (const QRect &part : {field, hueBar, alphaBar})
    painter.drawRect(part.adjusted(0, 0, -1, -1));
}
