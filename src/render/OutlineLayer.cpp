#include "render/OutlineLayer.h"

#include <algorithm>

namespace tallymint {

void TOutlineBuilder::TFactorMatrix::Reshape(int rowCount, int laneCount, bool padWithOnes) {
  rows = rowCount;
  lanes = PaddedLaneCount(laneCount);
  values.resize(size_t(rows) * lanes);
  if (padWithOnes && lanes != laneCount)
    for (int r = 0; r < rows; ++r)
      std::fill(Row(r) + laneCount, Row(r) + lanes, 1.0f);
}

bool TOutlineBuilder::MeasureUncovered(const QImage &coverage, TAlphaColor colour) {
  const int width = coverage.width(), height = coverage.height();
  uncovered_.Reshape(height, width, true);
  float uncoveredAt[256]; // by coverage level
  for (int level = 0; level < 256; ++level)
    uncoveredAt[level] = 1.0f - (qAlpha(colour) / 255.0f) * (level / 255.0f);
  bool anyCovered = false;
  for (int y = 0; y < height; ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
    float *to = uncovered_.Row(y);
    for (int x = 0; x < width; ++x) {
      const int level = qAlpha(from[x]);
      anyCovered |= level != 0;
      to[x] = uncoveredAt[level];
    }
  }
  return anyCovered;
}

void TOutlineBuilder::Make(QImage &outline, const QImage &coverage, qint64 offsetX, qint64 offsetY,
                           qint64 thickness, TAlphaColor colour) {
  outline.fill(Qt::transparent);
  if (thickness < 0 || qAlpha(colour) == 0 || !MeasureUncovered(coverage, colour))
    return;
  const int width = outline.width(), height = outline.height();
  const int canvasWidth = coverage.width();

  // Cell pixel (x, y) sees the copies whose canvas pixel is (x - offsetX - dx, y - offsetY
  // - dy); canvas pixels outside the canvas lie outside the text rectangle and add nothing.
  // Column windows first: cell row y against canvas rows around y - offsetY, every canvas
  // column at once.
  byColumn_.Reshape(height, canvasWidth, false);
  window_.Run(uncovered_.values.data(), uncovered_.rows, uncovered_.lanes, -offsetY, height,
              thickness, byColumn_.values.data());
  // Then row windows, on the transposed products so that the lanes are the cell's rows.
  columnsFirst_.Reshape(canvasWidth, height, true);
  for (int y = 0; y < height; ++y) {
    const float *from = byColumn_.Row(y);
    for (int x = 0; x < canvasWidth; ++x)
      columnsFirst_.Row(x)[y] = from[x];
  }
  bySquare_.Reshape(width, height, false);
  window_.Run(columnsFirst_.values.data(), columnsFirst_.rows, columnsFirst_.lanes, -offsetX, width,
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
    const float *uncoveredByRow = bySquare_.Row(x);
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
