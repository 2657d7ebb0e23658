/*
 * Builds one cell-sized fill for a gradient or image layer and lays it into the strips.
 * richFillCell makes the cell. layBackgroundCells copies it into every whole cell of the
 * background strip. layMaskedCellFill composites it under one glyph's coverage in the text strip,
 * so every cell shows the same pixels.
 */
#include "render/RichFillLayer.h"

#include "render/MultiStopGradient.h"
#include "render/TextStrip.h"

#include <cstring>

namespace tallymint {

QImage richFillCell(const RichFill &fill, ArgbColor baseColor, const QSize &cellSize,
                    FillImages &images, QString *problem) {
  // Cleared first, so a gradient or a readable image leaves no message from an earlier call;
  // `problem` must not be null.
  problem->clear();
  if (fill.kind == FillKind::Gradient)
    return multiStopGradientCell(fill, cellSize);
  const QImage image = images.image(fill.image, problem);
  if (!image.isNull())
    return imageFillCell(image, fill.placement, cellSize);
  // Used when the image comes back null: a plain cell of the layer's base colour, so the strip
  // still renders.
  QImage solid(cellSize, QImage::Format_ARGB32);
  solid.fill(QColor::fromRgba(baseColor));
  return solid;
}

void layBackgroundCells(QImage &strip, const QImage &cellFill) {
  // The strip stores premultiplied pixels, so one conversion here lets each row be copied byte for
  // byte. With cells 10 pixels wide in a 150-pixel strip, each row gets 15 copies, at x = 0, 10,
  // ..., 140.
  const QImage premultiplied = cellFill.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int cellWidth = premultiplied.width();
  if (premultiplied.isNull() || cellWidth == 0)
    return;
  for (int y = 0; y < strip.height() && y < premultiplied.height(); ++y) {
    const uchar *from = premultiplied.constScanLine(y);
    uchar *to = strip.scanLine(y);
    for (int left = 0; left + cellWidth <= strip.width(); left += cellWidth)
      std::memcpy(to + size_t(left) * sizeof(QRgb), from, size_t(cellWidth) * sizeof(QRgb));
  }
}

void layMaskedCellFill(QImage &strip, int cellLeft, const QImage &cellFill,
                       const CoverageImage &coverage, qint64 offsetX, qint64 offsetY) {
  const QRect placed = placedRect(coverage, offsetX, offsetY, cellFill.size());
  if (placed.isEmpty())
    return;
  const int shiftX = int(offsetX + coverage.origin.x()),
            shiftY = int(offsetY + coverage.origin.y());
  for (int y = placed.top(); y <= placed.bottom(); ++y) {
    const uchar *coverageRow = coverage.alpha.constScanLine(y - shiftY);
    const auto *fillRow = reinterpret_cast<const QRgb *>(cellFill.constScanLine(y));
    auto *stripRow = reinterpret_cast<QRgb *>(strip.scanLine(y)) + cellLeft;
    for (int x = placed.left(); x <= placed.right(); ++x) {
      const uint level = coverageRow[x - shiftX];
      if (level == 0)
        continue;
      // As the two-colour fill: the colour is the fill's, the alpha the glyph's coverage.
      const QRgb fill = fillRow[x];
      // Full coverage hides what lies below, and the fill's straight colour made opaque is also
      // its premultiplied value.
      if (level == 255) {
        stripRow[x] = fill | 0xFF000000u;
        continue;
      }
      const QRgb glyph = qPremultiply(qRgba(qRed(fill), qGreen(fill), qBlue(fill), int(level)));
      const uint keep = 255 - level;
      const QRgb below = stripRow[x];
      const auto over = [&](uint g, uint b) { return g + (b * keep + 127) / 255; };
      stripRow[x] = qRgba(over(qRed(glyph), qRed(below)), over(qGreen(glyph), qGreen(below)),
                          over(qBlue(glyph), qBlue(below)), over(qAlpha(glyph), qAlpha(below)));
    }
  }
}

} // namespace tallymint
