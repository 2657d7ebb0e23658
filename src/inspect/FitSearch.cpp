#include "inspect/FitSearch.h"

#include "inspect/CellFit.h"
#include "inspect/InkBox.h"
#include "render/GlyphCoverage.h"

#include <algorithm>
#include <cmath>

namespace tallymint {

bool baseSizeFits(const Design &design, int size) {
  for (int i = 0; i < CharacterCount; ++i) {
    if (design.characters[size_t(i)].ownSizeEnabled)
      continue;
    if (characterFit(design, i, measureGlyphInk(design, i, size)).clipped())
      return false;
  }
  return true;
}

std::optional<int> largestFittingFontSize(const Design &design) {
  if (design.cellWidth <= 0 || design.cellHeight <= 0)
    return std::nullopt;
  if (baseSizeFits(design, MaxFittingFontSize))
    return MaxFittingFontSize;
  if (!baseSizeFits(design, MinFittingFontSize))
    return std::nullopt;
  // `fits` fits and `clips` does not; each step halves the sizes between them.
  int fits = MinFittingFontSize, clips = MaxFittingFontSize;
  while (clips - fits > 1) {
    const int middle = fits + (clips - fits) / 2;
    (baseSizeFits(design, middle) ? fits : clips) = middle;
  }
  return fits;
}

namespace {

/// The offset along one axis that centres ink [low, high) in a cell of `extent`, held to
/// the panel's range: the ink moves by whole pixels, so the centre lands within half a pixel.
int centringShift(qint64 low, qint64 high, qint64 extent) {
  const double shift = (double(extent) - double(low) - double(high)) / 2;
  return int(std::clamp<double>(std::round(shift), MinCharacterOffset, MaxCharacterOffset));
}

} // namespace

std::optional<QPoint> centringOffset(const Design &design, int index) {
  if (index < 0 || index >= CharacterCount)
    return std::nullopt;
  // Measured at offset (0, 0); the outline grows the box evenly and moves no centre.
  const InkBox glyph = measureGlyphInk(design, index, characterPixelSize(design, index));
  if (glyph.isEmpty())
    return std::nullopt;
  return QPoint(centringShift(glyph.left, glyph.right, design.cellWidth),
                centringShift(glyph.top, glyph.bottom, design.cellHeight));
}

} // namespace tallymint
