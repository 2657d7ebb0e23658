#include "render/OutlineLayer.h"

#include <algorithm>

namespace tallymint {

void OutlineBuilder::FactorMatrix::reshape(int rowCount, int laneCount, bool padWithOnes) {
  rows = rowCount;
  lanes = PaddedLaneCount(laneCount);
  values.resize(size_t(rows) * lanes);
  if (padWithOnes && lanes != laneCount)
    for (int r = 0; r < rows; ++r)
      std::fill(row(r) + laneCount, row(r) + lanes, 1.0f);
}

bool OutlineBuilder::measureUncovered(const QImage &coverage, ArgbColor colour) {
  const int width = coverage.width(), height = coverage.height();
  uncovered_.reshape(height, width, true);
  float uncoveredAt[256]; // by coverage level
  for (int level = 0; level < 256; ++level)
    uncoveredAt[level] = 1.0f - (qAlpha(colour) / 255.0f) * (level / 255.0f);
  bool anyCovered = false;
  for (int y = 0; y < height; ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
    float *to = uncovered_.row(y);
    for (int x = 0; x < width; ++x) {
      const int level = qAlpha(from[x]);
      anyCovered |= level != 0;
      to[x] = uncoveredAt[level];
    }
  }
  return anyCovered;
}

void OutlineBuilder::make(QImage &outline, const QImage &coverage, qint64 offsetX, qint64 offsetY,
                          qint64 thickness, ArgbColor colour) {
  outline.fill(Qt::transparent);
  if (thickness < 0 || qAlpha(colour) == 0 || !measureUncovered(coverage, colour))
    return;
  const int width = outline.width(), height = outline.height();
  const int canvasWidth = coverage.width();

  // Cell pixel (x, y) sees the copies whose canvas pixel is (x - offsetX - dx, y - offsetY
  // - dy); canvas pixels outside the canvas lie outside the text rectangle and add nothing.
  // Column windows first: cell row y against canvas rows around y - offsetY, every canvas
  // column at once.
  byColumn_.reshape(height, canvasWidth, false);
  window_.run(uncovered_.values.data(), uncovered_.rows, uncovered_.lanes, -offsetY, height,
              thickness, byColumn_.values.data());
  // Then row windows, on the transposed products so that the lanes are the cell's rows.
  columnsFirst_.reshape(canvasWidth, height, true);
  for (int y = 0; y < height; ++y) {
    const float *from = byColumn_.row(y);
    for (int x = 0; x < canvasWidth; ++x)
      columnsFirst_.row(x)[y] = from[x];
  }
  bySquare_.reshape(width, height, false);
  window_.run(columnsFirst_.values.data(), columnsFirst_.rows, columnsFirst_.lanes, -offsetX, width,
              thickness, bySquare_.values.data());

  // Each copy carries the colour as the image stores it, premultiplied to 8 bits; the union
  // keeps that colour's hue at the union's alpha.
  const QRgb stored = qPremultiply(colour);
  const float perAlpha = 255.0f / qAlpha(colour);
  const float red = qRed(stored) * perAlpha, green = qGreen(stored) * perAlpha,
              blue = qBlue(stored) * perAlpha;
  uchar *const bits = outline.bits();
  const qsizetype bytesPerLine = outline.bytesPerLine();
  for (int x = 0; x < width; ++x) {
    const float *uncoveredByRow = bySquare_.row(x);
    for (int y = 0; y < height; ++y) {
      const float covered = 1.0f - uncoveredByRow[y];
      if (covered <= 0)
        continue;
      reinterpret_cast<QRgb *>(bits + y * bytesPerLine)[x] =
          qRgba(int(red * covered + 0.5f), int(green * covered + 0.5f), int(blue * covered + 0.5f),
                int(255.0f * covered + 0.5f));
    }
  }
}

} // namespace tallymint
