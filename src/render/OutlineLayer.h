#pragma once
/// A character's outline: the glyph stamped in the outline colour at every offset (dx, dy) of
/// the square -t..t, each copy clipped to its own shifted text rectangle and composited
/// source-over. All copies share one colour c with alpha a, so a pixel ends with alpha
/// 1 - product over the copies of (1 - a * coverage) and colour c: the outline is an 8-bit
/// alpha, and its colour is applied when the strip is composed. The product over the square
/// is taken column window by row window from one coverage render, over the glyph's ink grown
/// by t only.

#include "render/CoverageImage.h"
#include "render/WindowProduct.h"

#include <QSize>

#include <vector>

namespace tallymint {

/// Builds outline alphas one character after another, keeping its working memory.
class OutlineBuilder {
public:
  /// The outline of `coverage` (in text-rectangle coordinates, GlyphCoverage.h) whose text
  /// rectangle lies at (offsetX, offsetY) in a cell of `cellSize`, stamped with a colour of
  /// alpha `colourAlpha`, in cell coordinates and clipped to the cell. Empty for a negative or
  /// zero `thickness`, a transparent colour or a glyph whose outline misses the cell.
  /// `outOfMemory` is set when an image could not be allocated.
  CoverageImage make(const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                     qint64 thickness, int colourAlpha, const QSize &cellSize,
                     bool *outOfMemory = nullptr);

private:
  /// A row-major matrix of factors whose rows are padded to whole lane blocks.
  struct FactorMatrix {
    int rows = 0;
    int lanes = 0; // padded row length
    std::vector<float> values;

    /// Sizes the matrix for `rowCount` rows of `laneCount` factors; when `padWithOnes`, the
    /// padding lanes hold 1 (the other values are left for the caller to write).
    void reshape(int rowCount, int laneCount, bool padWithOnes);
    float *row(int r) { return values.data() + size_t(r) * lanes; }
    const float *row(int r) const { return values.data() + size_t(r) * lanes; }
  };

  /// Writes 1 - alpha * coverage for every stored coverage pixel into uncovered_.
  void measureUncovered(const QImage &coverage, int colourAlpha);
  /// The products over the squares, written as 8-bit outline alphas: outline pixel (x, y)
  /// takes the product over coverage rows y + rowShift - radius .. y + rowShift + radius and
  /// columns x + columnShift - radius .. x + columnShift + radius. Multiplied out for a short
  /// window, as sliding products over transposed rows for a window of any length.
  void multiplyShortWindows(const QImage &coverage, int colourAlpha, qint64 rowShift,
                            qint64 columnShift, int width, int height, int radius, uchar *bits,
                            qsizetype bytesPerLine);
  void multiplyLongWindows(int canvasWidth, qint64 rowShift, qint64 columnShift, int width,
                           int height, qint64 radius, uchar *bits, qsizetype bytesPerLine);

  FactorMatrix uncovered_;    // coverage rows x coverage columns
  FactorMatrix byColumn_;     // outline rows x coverage columns
  FactorMatrix columnsFirst_; // coverage columns x outline rows
  FactorMatrix bySquare_;     // outline columns x outline rows
  std::vector<float> ring_;   // factors of the coverage rows in view (short windows)
  std::vector<float> padded_; // one row of column products between ones (short windows)
  std::vector<uchar> levels_; // one outline row's alphas
  SlidingWindowProduct window_;
};

} // namespace tallymint
