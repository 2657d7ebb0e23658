#include "render/OutlineLayer.h"

#include "render/VectorState.h"

#include <algorithm>

namespace tallymint {

namespace {

/// Columns per block of a transpose.
constexpr int TransposeBlock = 32;

/// Up to this thickness the windows are multiplied out, 4t products a pixel that the compiler
/// turns into vector instructions; above it sliding products over transposed rows cost the
/// same few products a pixel for a window of any length.
constexpr qint64 ShortWindowLimit = 6;

/// The outline alpha of a pixel that `uncovered` (0..1, a product of factors 0..1) of the
/// copies leave uncovered. Branch-free, so that whole rows of it vectorise.
inline uchar coveredLevel(float uncovered) {
  return uchar(int(255.0f * (1.0f - uncovered) + 0.5f));
}

/// A pixel that the copies leave uncovered by at most this much gets alpha 255 all the same
/// (255 * (1 - p) + 0.5 >= 255 for p <= 0.5 / 255), and no further factor (all are at most 1)
/// can change that. So factors and column products this small are taken as 0: then a product
/// of up to 2 * ShortWindowLimit + 1 non-zero ones stays far above the slow denormal range
/// without a flush after every product.
constexpr float FullyCoveredProduct = 1.9e-3f;

/// Writes 1 - alpha * coverage for `width` coverage levels, factors below FullyCoveredProduct
/// as 0.
inline void uncoveredRow(const uchar *__restrict levels, int width, float alpha,
                         float *__restrict factors) {
  for (int x = 0; x < width; ++x) {
    const float uncovered = 1.0f - alpha * (levels[x] / 255.0f);
    factors[x] = uncovered < FullyCoveredProduct ? 0.0f : uncovered;
  }
}

} // namespace

void OutlineBuilder::FactorMatrix::reshape(int rowCount, int laneCount, bool padWithOnes) {
  rows = rowCount;
  lanes = paddedLaneCount(laneCount);
  // Grown only: a smaller glyph after a larger one must not cost a fresh zero fill later.
  if (values.size() < size_t(rows) * lanes)
    values.resize(size_t(rows) * lanes);
  if (padWithOnes && lanes != laneCount)
    for (int r = 0; r < rows; ++r)
      std::fill(row(r) + laneCount, row(r) + lanes, 1.0f);
}

void OutlineBuilder::measureUncovered(const QImage &coverage, int colourAlpha) {
  const int width = coverage.width(), height = coverage.height();
  uncovered_.reshape(height, width, true);
  for (int y = 0; y < height; ++y)
    uncoveredRow(coverage.constScanLine(y), width, colourAlpha / 255.0f, uncovered_.row(y));
}

CoverageImage OutlineBuilder::make(const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                                   qint64 thickness, int colourAlpha, const QSize &cellSize,
                                   bool *outOfMemory) {
  if (outOfMemory)
    *outOfMemory = false;
  if (thickness <= 0 || colourAlpha == 0 || coverage.isEmpty())
    return {};
  clearUpperVectorState();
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

  // Outline pixel (x, y) sees the copies whose coverage pixel is (x - left - dx, y - top - dy);
  // pixels outside the stored coverage are uncovered. The product over that square is a row
  // window's product of column window products.
  uchar *const bits = outline.alpha.bits();
  const qsizetype bytesPerLine = outline.alpha.bytesPerLine();
  if (thickness <= ShortWindowLimit) {
    multiplyShortWindows(coverage.alpha, colourAlpha, y0 - top, x0 - left, width, height,
                         int(thickness), bits, bytesPerLine);
  } else {
    measureUncovered(coverage.alpha, colourAlpha);
    multiplyLongWindows(canvasWidth, y0 - top, x0 - left, width, height, thickness, bits,
                        bytesPerLine);
  }
  return outline;
}

void OutlineBuilder::multiplyShortWindows(const QImage &coverage, int colourAlpha, qint64 rowShift,
                                          qint64 columnShift, int width, int height, int radius,
                                          uchar *bits, qsizetype bytesPerLine) {
  // One outline row at a time: the column windows' products for every coverage column, put
  // between 2t ones on either side so that every row window lies inside, then the 2t + 1
  // shifted copies of that row multiplied lane by lane. The factors of the 2t + 1 coverage
  // rows in view are kept in a ring, each row converted once, so the working memory stays a
  // few rows however large the glyph. Every loop runs over whole lane blocks (there are ones
  // to spare at the ends), so they vectorise.
  const int span = 2 * radius;
  const int window = span + 1;
  const int canvasWidth = coverage.width(), canvasHeight = coverage.height();
  const int canvasLanes = paddedLaneCount(canvasWidth);
  const int lanes = paddedLaneCount(width);
  const float alpha = colourAlpha / 255.0f;
  const size_t first = size_t(columnShift + radius); // where outline column 0's window starts
  padded_.assign(std::max(size_t(canvasLanes + 2 * span), first + span + lanes), 1.0f);
  ring_.assign(size_t(window) * canvasLanes, 1.0f); // the padding lanes stay 1
  levels_.resize(size_t(lanes));
  const auto ringRow = [&](qint64 row) {
    return ring_.data() + size_t(row % window) * canvasLanes;
  };
  qint64 nextRow = 0; // the first coverage row not yet in the ring
  float *__restrict column = padded_.data() + span;
  for (int y = 0; y < height; ++y) {
    const qint64 centre = rowShift + y;
    const qint64 firstRow = std::max<qint64>(0, centre - radius);
    const qint64 lastRow = std::min<qint64>(canvasHeight - 1, centre + radius);
    if (firstRow > lastRow) {
      std::fill_n(column, canvasLanes, 1.0f);
    } else {
      for (nextRow = std::max(nextRow, firstRow); nextRow <= lastRow; ++nextRow)
        uncoveredRow(coverage.constScanLine(int(nextRow)), canvasWidth, alpha, ringRow(nextRow));
      const float *rows[2 * ShortWindowLimit + 1];
      const int rowCount = int(lastRow - firstRow) + 1;
      for (int k = 0; k < rowCount; ++k)
        rows[k] = ringRow(firstRow + k);
      // A block of lanes at a time, its products kept in registers across the column window.
      for (int block = 0; block < canvasLanes; block += WindowLaneBlock) {
        float product[WindowLaneBlock];
        for (int j = 0; j < WindowLaneBlock; ++j)
          product[j] = rows[0][block + j];
        for (int k = 1; k < rowCount; ++k)
          for (int j = 0; j < WindowLaneBlock; ++j)
            product[j] *= rows[k][block + j];
        for (int j = 0; j < WindowLaneBlock; ++j)
          column[block + j] = product[j] < FullyCoveredProduct ? 0.0f : product[j];
      }
    }
    // The same along the row.
    const float *from = padded_.data() + first;
    uchar *__restrict level = levels_.data();
    for (int block = 0; block < lanes; block += WindowLaneBlock) {
      float product[WindowLaneBlock];
      for (int j = 0; j < WindowLaneBlock; ++j)
        product[j] = from[block + j];
      for (int d = 1; d <= span; ++d)
        for (int j = 0; j < WindowLaneBlock; ++j)
          product[j] *= from[block + d + j];
      for (int j = 0; j < WindowLaneBlock; ++j)
        level[block + j] = coveredLevel(product[j]);
    }
    std::copy_n(level, width, bits + y * bytesPerLine);
  }
}

void OutlineBuilder::multiplyLongWindows(int canvasWidth, qint64 rowShift, qint64 columnShift,
                                         int width, int height, qint64 radius, uchar *bits,
                                         qsizetype bytesPerLine) {
  // Column windows first, every coverage column at once; then row windows on the transposed
  // products, whose lanes are the outline's rows. Sliding products cost the same for a window
  // of any length. Both transposes go in blocks of columns, so that the rows they stride
  // across stay cached.
  byColumn_.reshape(height, canvasWidth, false);
  window_.run(uncovered_.values.data(), uncovered_.rows, uncovered_.lanes, rowShift, height, radius,
              byColumn_.values.data());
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
  window_.run(columnsFirst_.values.data(), columnsFirst_.rows, columnsFirst_.lanes, columnShift,
              width, radius, bySquare_.values.data());
  for (int block = 0; block < width; block += TransposeBlock) {
    const int blockEnd = std::min(width, block + TransposeBlock);
    for (int y = 0; y < height; ++y) {
      uchar *alpha = bits + y * bytesPerLine;
      for (int x = block; x < blockEnd; ++x)
        alpha[x] = coveredLevel(bySquare_.row(x)[y]);
    }
  }
}

} // namespace tallymint
