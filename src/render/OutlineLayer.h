#pragma once
/// A character's outline: the glyph stamped in the outline colour at every offset (dx, dy) of
/// the square -t..t, each copy clipped to its own shifted text rectangle and composited
/// source-over. All copies share one colour c with alpha a, so a pixel ends with alpha
/// 1 - product over the copies of (1 - a * coverage) and colour c; the product over the
/// square is taken column window by row window from one coverage render.

#include "render/WindowProduct.h"
#include "settings/Design.h"

#include <QImage>

#include <vector>

namespace tallymint {

/// Builds outline images one character after another, keeping its working memory.
class OutlineBuilder {
public:
  /// Fills `outline` (already sized like the cell, ARGB32 premultiplied). `coverage` is the
  /// character's coverage canvas (GlyphCoverage.h), the size of the cell; it lies at
  /// (offsetX, offsetY) in the cell. A negative `thickness` leaves the outline transparent.
  void make(QImage &outline, const QImage &coverage, qint64 offsetX, qint64 offsetY,
            qint64 thickness, ArgbColor colour);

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

  /// Writes 1 - alpha * coverage for every canvas pixel into uncovered_; false if nothing
  /// of the canvas is covered.
  bool measureUncovered(const QImage &coverage, ArgbColor colour);

  FactorMatrix uncovered_;    // canvas rows x canvas columns
  FactorMatrix byColumn_;     // cell rows x canvas columns
  FactorMatrix columnsFirst_; // canvas columns x cell rows
  FactorMatrix bySquare_;     // cell columns x cell rows
  SlidingWindowProduct window_;
};

} // namespace tallymint
