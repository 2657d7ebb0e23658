#include "render/OutlineLayer.h"

#include "render/WindowProduct.h"

#include <algorithm>
#include <vector>

namespace tallymint {

namespace {

/// A row-major matrix of factors whose rows are padded with 1s to whole lane blocks.
struct TFactorMatrix {
  int rows = 0;
  int lanes = 0; // padded row length
  std::vector<float> values;

  TFactorMatrix(int rowCount, int laneCount)
      : rows(rowCount), lanes(PaddedLaneCount(laneCount)), values(size_t(rows) * lanes, 1.0f) {}
  float *Row(int r) { return values.data() + size_t(r) * lanes; }
  const float *Row(int r) const { return values.data() + size_t(r) * lanes; }
};

/// 1 - alpha * coverage for every pixel of the canvas: the part of a pixel that the copy
/// placed there leaves uncovered. Empty when no pixel is covered.
bool UncoveredFractions(const QImage &coverage, TAlphaColor colour, TFactorMatrix &uncovered) {
  float uncoveredAt[256]; // by coverage level
  for (int level = 0; level < 256; ++level)
    uncoveredAt[level] = 1.0f - (qAlpha(colour) / 255.0f) * (level / 255.0f);
  bool anyCovered = false;
  const int width = coverage.width(), height = coverage.height();
  for (int y = 0; y < height; ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
    float *to = uncovered.Row(y);
    for (int x = 0; x < width; ++x) {
      const int level = qAlpha(from[x]);
      anyCovered |= level != 0;
      to[x] = uncoveredAt[level];
    }
  }
  return anyCovered;
}

} // namespace

void MakeOutlineImage(QImage &outline, const QImage &coverage, qint64 offsetX, qint64 offsetY,
                      qint64 thickness, TAlphaColor colour) {
  outline.fill(Qt::transparent);
  if (thickness < 0 || qAlpha(colour) == 0)
    return;
  const int width = outline.width();
  const int height = outline.height();
  TFactorMatrix uncovered(coverage.height(), coverage.width());
  if (!UncoveredFractions(coverage, colour, uncovered))
    return;

  // Cell pixel (x, y) sees the copies whose canvas pixel is (x - offsetX - dx, y - offsetY
  // - dy); canvas pixels outside the canvas lie outside the text rectangle and add nothing.
  // Column windows first: cell row y against canvas rows around y - offsetY, every canvas
  // column at once.
  const int canvasWidth = coverage.width();
  TFactorMatrix byColumn(height, canvasWidth);
  SlidingWindowProducts(uncovered.values.data(), uncovered.rows, uncovered.lanes, -offsetY, height,
                        thickness, byColumn.values.data());
  // Then row windows, on the transposed products so that the lanes are the cell's rows.
  TFactorMatrix columnsFirst(canvasWidth, height);
  for (int y = 0; y < height; ++y) {
    const float *from = byColumn.Row(y);
    for (int x = 0; x < canvasWidth; ++x)
      columnsFirst.Row(x)[y] = from[x];
  }
  TFactorMatrix bySquare(width, height);
  SlidingWindowProducts(columnsFirst.values.data(), columnsFirst.rows, columnsFirst.lanes, -offsetX,
                        width, thickness, bySquare.values.data());

  // Each copy carries the colour as the image stores it, premultiplied to 8 bits; the union
  // keeps that colour's hue at the union's alpha.
  const QRgb stored = qPremultiply(colour);
  const float perAlpha = 255.0f / qAlpha(colour);
  const float red = qRed(stored) * perAlpha, green = qGreen(stored) * perAlpha,
              blue = qBlue(stored) * perAlpha;
  uchar *const bits = outline.bits();
  const qsizetype bytesPerLine = outline.bytesPerLine();
  for (int x = 0; x < width; ++x) {
    const float *uncoveredByRow = bySquare.Row(x);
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
