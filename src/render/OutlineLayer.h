#pragma once
/// A character's outline: the glyph stamped in the outline colour at every offset (dx, dy) of
/// the square -t..t, each copy clipped to its own shifted text rectangle and composited
/// source-over. All copies share one colour c with alpha a, so a pixel ends with alpha
/// 1 - product over the copies of (1 - a * coverage) and colour c; the product over the
/// square is taken column window by row window from one coverage render.

#include "settings/DigitSettings.h"

namespace tallymint {

/// Fills `outline` (already sized like the cell, ARGB32 premultiplied). `coverage` is the
/// character's coverage canvas (GlyphCoverage.h), the size of the cell; it lies at
/// (offsetX, offsetY) in the cell. A negative `thickness` leaves the outline transparent.
void MakeOutlineImage(QImage &outline, const QImage &coverage, qint64 offsetX, qint64 offsetY,
                      qint64 thickness, TAlphaColor colour);

} // namespace tallymint
