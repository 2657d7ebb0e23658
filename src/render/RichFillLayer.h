#pragma once
/// Where the gradient and image fills meet the renderer: one cell-sized fill, laid into each
/// of the 15 cells of the background strip or under each character's coverage in the text
/// strip. All cells look alike, as with the two-colour fills.

#include "render/CoverageImage.h"
#include "render/ImageFill.h"
#include "settings/Design.h"

#include <QImage>

namespace tallymint {

/// The fill of one cell (Format_ARGB32, straight) for a Gradient or Image layer; an image that
/// cannot be read gives the solid `baseColor` and its message in `*problem`.
QImage richFillCell(const RichFill &fill, ArgbColor baseColor, const QSize &cellSize,
                    FillImages &images, QString *problem);

/// Writes `cellFill` (premultiplied on the way) into every cell of `strip`
/// (Format_ARGB32_Premultiplied, 15 cells wide), replacing what it held.
void layBackgroundCells(QImage &strip, const QImage &cellFill);

/// As layMaskedFill() of TextStrip.h, with the colour taken per pixel from `cellFill`.
void layMaskedCellFill(QImage &strip, int cellLeft, const QImage &cellFill,
                       const CoverageImage &coverage, qint64 offsetX, qint64 offsetY);

} // namespace tallymint
