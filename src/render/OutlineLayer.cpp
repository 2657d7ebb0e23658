#include "render/OutlineLayer.h"

#include <algorithm>

namespace tallymint {

namespace {

/// Columns per block of a transpose.
constexpr int TransposeBlock = 32;

} // namespace

void OutlineBuilder::FactorMatrix::reshape(int rowCount, int laneCount, bool padWithOnes) {
  rows = rowCount;
  lanes = PaddedLaneCount(laneCount);
  values.resize(size_t(rows) * lanes);
  if (padWithOnes && lanes != laneCount)
    for (int r = 0; r < rows; ++r)
      std::fill(row(r) + laneCount, row(r) + lanes, 1.0f);
}

void OutlineBuilder::measureUncovered(const QImage &coverage, int colourAlpha) {
  const int width = coverage.width(), height = coverage.height();
  uncovered_.reshape(height, width, true);
  float uncoveredAt[256]; // by coverage level
  for (int level = 0; level < 256; ++level)
    uncoveredAt[level] = 1.0f - (colourAlpha / 255.0f) * (level / 255.0f);
  for (int y = 0; y < height; ++y) {
    const uchar *from = coverage.constScanLine(y);
    float *to = uncovered_.row(y);
    for (int x = 0; x < width; ++x)
      to[x] = uncoveredAt[from[x]];
  }
}

CoverageImage OutlineBuilder::make(const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                                   qint64 thickness, int colourAlpha, const QSize &cellSize,
                                   bool *outOfMemory) {
  if (outOfMemory)
    *outOfMemory = false;
  if (thickness <= 0 || colourAlpha == 0 || coverage.isEmpty())
    return {};
  // The stored coverage lies at (left, top) of the cell; the copies reach t pixels further
  // on every side. All in 64 bits: offsets and t may each be near 2^31.
  const qint64 left = offsetX + coverage.origin.x(), top = offsetY + coverage.origin.y();
  const int canvasWidth = coverage.alpha.width(), canvasHeight = coverage.alpha.height();
  const qint64 x0 = std::max<qint64>(0, left - thickness);
  const qint64 x1 = std::min<qint64>(cellSize.width(), left + canvasWidth + thickness);
  const qint64 y0 = std::max<qint64>(0, top - thickness);
  const qint64 y1 = std::min<qint64>(cellSize.height(), top + canvasHeight + thickness);
  if (x0 >= x1 || y0 >= y1)
    return {};
  const int width = int(x1 - x0), height = int(y1 - y0);
  CoverageImage outline;
  outline.alpha = QImage(width, height, QImage::Format_Alpha8);
  outline.origin = QPoint(int(x0), int(y0));
  if (outline.alpha.isNull()) {
    if (outOfMemory)
      *outOfMemory = true;
    return {};
  }

  measureUncovered(coverage.alpha, colourAlpha);
  // Outline pixel (x, y) sees the copies whose coverage pixel is (x - left - dx, y - top - dy);
  // pixels outside the stored coverage are uncovered. Column windows first: outline row y
  // against coverage rows around y - top, every coverage column at once.
  byColumn_.reshape(height, canvasWidth, false);
  window_.run(uncovered_.values.data(), uncovered_.rows, uncovered_.lanes, y0 - top, height,
              thickness, byColumn_.values.data());
  // Then row windows, on the transposed products so that the lanes are the outline's rows.
  // Both transposes go in blocks of columns, so that the rows they stride across stay cached.
  columnsFirst_.reshape(canvasWidth, height, true);
  for (int block = 0; block < canvasWidth; block += TransposeBlock) {
    const int blockEnd = std::min(canvasWidth, block + TransposeBlock);
    for (int y = 0; y < height; ++y) {
      const float *from = byColumn_.row(y);
      for (int x = block; x < blockEnd; ++x)
        columnsFirst_.row(x)[y] = from[x];
    }
  }
  bySquare_.reshape(width, height, false);
  window_.run(columnsFirst_.values.data(), columnsFirst_.rows, columnsFirst_.lanes, x0 - left,
              width, thickness, bySquare_.values.data());

  uchar *const bits = outline.alpha.bits();
  const qsizetype bytesPerLine = outline.alpha.bytesPerLine();
  for (int block = 0; block < width; block += TransposeBlock) {
    const int blockEnd = std::min(width, block + TransposeBlock);
    for (int y = 0; y < height; ++y) {
      uchar *alpha = bits + y * bytesPerLine;
      for (int x = block; x < blockEnd; ++x) {
        const float covered = 1.0f - bySquare_.row(x)[y];
        alpha[x] = covered <= 0 ? 0 : uchar(int(255.0f * covered + 0.5f));
      }
    }
  }
  return outline;
}

} // namespace tallymint
