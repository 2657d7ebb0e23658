#include "inspect/FitSearch.h"

#include "inspect/CellFit.h"
#include "inspect/EffectsInk.h"
#include "inspect/InkBox.h"
#include "render/GlyphCoverage.h"

#include <algorithm>
#include <cmath>

namespace tallymint {

namespace {

/// A base-sized character that loses ink at base size `size`, or -1 if none does. Starts with
/// `first`: the character that was cut at the last size tried is the likeliest to be cut
/// again, and one cut character settles the question.
int clippedAtBaseSize(const Design &design, int size, int first) {
  for (int k = 0; k < CharacterCount; ++k) {
    const int i = (first + k) % CharacterCount;
    if (design.characters[size_t(i)].ownSizeEnabled)
      continue;
    if (characterFit(design, i, measureGlyphInk(design, i, size),
                     measureEffectsInk(design, i, size))
            .clipped())
      return i;
  }
  return -1;
}

} // namespace

bool baseSizeFits(const Design &design, int size) { return clippedAtBaseSize(design, size, 0) < 0; }

std::optional<int> largestFittingFontSize(const Design &design) {
  if (design.cellWidth <= 0 || design.cellHeight <= 0)
    return std::nullopt;
  int lastClipped = clippedAtBaseSize(design, MaxFittingFontSize, 0);
  if (lastClipped < 0)
    return MaxFittingFontSize;
  // `fits` fits (the smallest size is only tried if the search ends there) and `clips` does
  // not; each step halves the sizes between them.
  int fits = MinFittingFontSize, clips = MaxFittingFontSize;
  while (clips - fits > 1) {
    const int middle = fits + (clips - fits) / 2;
    const int clipped = clippedAtBaseSize(design, middle, lastClipped);
    if (clipped < 0) {
      fits = middle;
    } else {
      clips = middle;
      lastClipped = clipped;
    }
  }
  if (fits == MinFittingFontSize && clippedAtBaseSize(design, fits, lastClipped) >= 0)
    return std::nullopt;
  return fits;
}

namespace {

bool characterClippedAt(const Design &design, int index, int size) {
  return characterFit(design, index, measureGlyphInk(design, index, size),
                      measureEffectsInk(design, index, size))
      .clipped();
}

} // namespace

QList<CharacterSizeFit> fittingCharacterSizes(const Design &design) {
  QList<CharacterSizeFit> result;
  if (design.cellWidth <= 0 || design.cellHeight <= 0)
    return result;
  for (int i = 0; i < CharacterCount; ++i) {
    const int present = characterPixelSize(design, i);
    if (!characterClippedAt(design, i, present))
      continue;
    CharacterSizeFit fit{i, std::nullopt};
    // Bisection as for the base size: `fits` fits (8 only once tried), `clips` does not.
    int fits = MinFittingFontSize, clips = present;
    while (clips - fits > 1) {
      const int middle = fits + (clips - fits) / 2;
      (characterClippedAt(design, i, middle) ? clips : fits) = middle;
    }
    if (fits < present && !characterClippedAt(design, i, fits))
      fit.size = fits;
    result.append(fit);
  }
  return result;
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
