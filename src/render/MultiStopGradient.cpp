/*
 * Fills a cell-sized straight-ARGB image with a multi-stop gradient: for each pixel,
 * gradientPosition finds where its centre lies along the linear or radial gradient, and
 * stopsColourAt turns that position into a colour between the two stops around it.
 */
#include "render/MultiStopGradient.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tallymint {

double gradientPosition(const RichFill &fill, const QSize &cellSize, int x, int y) {
  const double w = cellSize.width(), h = cellSize.height();
  const double px = x + 0.5, py = y + 0.5;
  if (fill.shape == GradientShape::Radial) {
    // Radius is a percentage of the cell's diagonal: 50 on a 30x40 cell gives 0.5 * 50 = 25
    // pixels; a zero radius puts every pixel at 1, the last stop's colour.
    const double radius = fill.radius / 100.0 * std::hypot(w, h);
    const double dx = px - fill.centerX / 100.0 * w, dy = py - fill.centerY / 100.0 * h;
    return radius > 0 ? std::hypot(dx, dy) / radius : 1.0;
  }
  // The four straight directions are worked out exactly, so that 90 degrees samples rows as
  // the two-colour vertical gradients do, to the last bit.
  switch (fill.angle) {
  case 0:
    return px / w;
  case 90:
    return py / h;
  case 180:
    return 1.0 - px / w;
  case 270:
    return 1.0 - py / h;
  default:
    break;
  }
  const double radians = qDegreesToRadians(double(fill.angle));
  const double c = std::cos(radians), s = std::sin(radians);
  // The cell's extent along the direction, so its two far corners land at 0 and 1: 45 degrees on a
  // 10x10 cell gives about 14.14.
  const double length = std::abs(w * c) + std::abs(h * s);
  return ((px - w / 2) * c + (py - h / 2) * s) / length + 0.5;
}

QRgb stopsColourAt(const QList<GradientStop> &stops, double t) {
  // Positions as fractions, so that stops at 0 and 100 % take t itself as their step.
  const auto fraction = [](const GradientStop &stop) { return stop.position / 100.0; };
  if (t <= fraction(stops.front()))
    return stops.front().color;
  for (qsizetype i = 1; i < stops.size(); ++i) {
    const GradientStop &from = stops[i - 1], &to = stops[i];
    if (t >= fraction(to))
      continue;
    // The interval is never empty here: equal stop positions were skipped by the continue above,
    // so this never divides by zero.
    const double s = (t - fraction(from)) / (fraction(to) - fraction(from));
    const auto channel = [s](int a, int b) { return std::clamp(qRound(a + (b - a) * s), 0, 255); };
    return qRgba(
        channel(qRed(from.color), qRed(to.color)), channel(qGreen(from.color), qGreen(to.color)),
        channel(qBlue(from.color), qBlue(to.color)), channel(qAlpha(from.color), qAlpha(to.color)));
  }
  return stops.back().color;
}

QImage multiStopGradientCell(const RichFill &fill, const QSize &cellSize) {
  QImage cell(cellSize, QImage::Format_ARGB32);
  // Left unpainted, since stopsColourAt needs at least one stop.
  if (cell.isNull() || fill.stops.isEmpty())
    return cell;
  for (int y = 0; y < cell.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(cell.scanLine(y));
    for (int x = 0; x < cell.width(); ++x)
      row[x] = stopsColourAt(fill.stops, gradientPosition(fill, cellSize, x, y));
  }
  return cell;
}

} // namespace tallymint
