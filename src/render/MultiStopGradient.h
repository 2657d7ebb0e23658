#pragma once
/// The gradient of 2..8 stops: linear at an angle or radial, laid on one cell's own bounds.
/// Every pixel is sampled at its centre and its colour interpolated between the two stops
/// around it in straight (not premultiplied) ARGB, channel by channel, rounded once.

#include "settings/DesignFills.h"

#include <QImage>

namespace tallymint {

/// Where the centre of pixel (x, y) of a cell of `cellSize` lies along the gradient: 0 at the
/// first stop's end, 1 at the last's (may lie outside 0..1; the colour holds the end stops).
/// Linear: the gradient line runs through the cell's centre at `fill.angle` and is as long as
/// the cell's extent in that direction, so at 90 degrees t = (y + 0.5) / height, as the
/// two-colour fills sample their rows. Radial: the distance from the centre over the radius.
double gradientPosition(const RichFill &fill, const QSize &cellSize, int x, int y);

/// The straight ARGB colour of `stops` (sorted, at least one) at t in 0..1: the end stops'
/// colours outside them; at a position held by two stops the later one from there on.
QRgb stopsColourAt(const QList<GradientStop> &stops, double t);

/// A cell-sized image, Format_ARGB32 (straight), of the gradient of `fill`.
QImage multiStopGradientCell(const RichFill &fill, const QSize &cellSize);

} // namespace tallymint
