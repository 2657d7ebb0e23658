/*
 * Lays characters into a premultiplied text strip one box at a time. A strip starts transparent,
 * and clearStripRect wipes a character's box. layOutline writes an outline through a palette built
 * by outlinePalette. layMaskedFill composites the fill under the glyph's coverage, clipped to the
 * cell by placedRect.
 */
#include "render/TextStrip.h"

#include "render/ImageMemory.h"

#include <algorithm>
#include <cstring>

namespace tallymint {

QImage transparentStrip(const QSize &size) {
  return zeroedImage(size, QImage::Format_ARGB32_Premultiplied);
}

void clearStripRect(QImage &strip, const QRect &rect) {
  const QRect clipped = rect & strip.rect();
  if (clipped.isEmpty())
    return;
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    std::memset(strip.scanLine(y) + size_t(clipped.left()) * sizeof(QRgb), 0,
                size_t(clipped.width()) * sizeof(QRgb));
}

OutlinePalette outlinePalette(ArgbColor colour, int layerLevel) {
  OutlinePalette palette{};
  // A transparent colour or a layer level of 0 or less leaves every entry 0, so layOutline then
  // writes transparency.
  if (qAlpha(colour) == 0 || layerLevel <= 0)
    return palette;
  // Each copy carries the colour as the strip stores it, premultiplied to 8 bits; the union
  // keeps that colour's hue at the union's alpha.
  const QRgb stored = qPremultiply(colour);
  // Dividing the 8-bit premultiplied channels back by alpha gives each copy the hue the strip
  // would store, rather than the exact straight colour.
  const float perAlpha = 255.0f / qAlpha(colour);
  const float red = qRed(stored) * perAlpha, green = qGreen(stored) * perAlpha,
              blue = qBlue(stored) * perAlpha;
  for (int level = 1; level < 256; ++level) {
    // At a full layer the level itself; else the layer's alpha rounded, the colour at it.
    const int alpha = layerLevel >= 255 ? level : (level * layerLevel + 127) / 255;
    const float covered = alpha / 255.0f;
    palette[size_t(level)] = qRgba(int(red * covered + 0.5f), int(green * covered + 0.5f),
                                   int(blue * covered + 0.5f), alpha);
  }
  return palette;
}

void layOutline(QImage &strip, int cellLeft, const CoverageImage &outline,
                const OutlinePalette &palette) {
  if (outline.isEmpty())
    return;
  const int width = outline.alpha.width();
  for (int y = 0; y < outline.alpha.height(); ++y) {
    const uchar *from = outline.alpha.constScanLine(y);
    // Nothing clips here: the outline's box, shifted by its origin and cellLeft, must lie inside
    // the strip, and its pixels replace the strip's, zero-coverage ones included.
    auto *to = reinterpret_cast<QRgb *>(strip.scanLine(outline.origin.y() + y)) + cellLeft +
               outline.origin.x();
    for (int x = 0; x < width; ++x)
      to[x] = palette[from[x]];
  }
}

QRect placedRect(const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                 const QSize &cellSize) {
  if (coverage.isEmpty())
    return {};
  // Sums run in 64-bit so that large offsets cannot overflow. With offsetX -5, origin x 2 and
  // coverage 10 wide, the box runs from -3 to 7 and is clipped to 0..7.
  const qint64 left = std::max<qint64>(0, offsetX + coverage.origin.x());
  const qint64 top = std::max<qint64>(0, offsetY + coverage.origin.y());
  const qint64 right =
      std::min<qint64>(cellSize.width(), offsetX + coverage.origin.x() + coverage.alpha.width());
  const qint64 bottom =
      std::min<qint64>(cellSize.height(), offsetY + coverage.origin.y() + coverage.alpha.height());
  if (left >= right || top >= bottom)
    return {};
  return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

void layMaskedFill(QImage &strip, int cellLeft, const QSize &cellSize,
                   const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                   const std::vector<QRgb> &rowColours) {
  const QRect placed = placedRect(coverage, offsetX, offsetY, cellSize);
  if (placed.isEmpty())
    return;
  // Coverage pixel of cell pixel (x, y): (x - shiftX, y - shiftY), within the stored part.
  const int shiftX = int(offsetX + coverage.origin.x()),
            shiftY = int(offsetY + coverage.origin.y());
  for (int y = placed.top(); y <= placed.bottom(); ++y) {
    const uchar *coverageRow = coverage.alpha.constScanLine(y - shiftY);
    auto *stripRow = reinterpret_cast<QRgb *>(strip.scanLine(y)) + cellLeft;
    // rowColours is indexed by cell row, so it needs an entry for every row of the cell.
    const QRgb fill = qUnpremultiply(rowColours[size_t(y)]); // one colour a row
    const QRgb inside = fill | 0xFF000000u;
    for (int x = placed.left(); x <= placed.right(); ++x) {
      const uint level = coverageRow[x - shiftX];
      if (level == 0)
        continue;
      if (level == 255) { // the glyph's inside hides what lies below
        stripRow[x] = inside;
        continue;
      }
      // Partial coverage is composited source-over with rounding: result = glyph + below * (255 -
      // level) / 255. At level 128, a red fill over opaque blue gives red 128, blue 127 and alpha
      // 255.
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
