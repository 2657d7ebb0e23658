#pragma once
/// A design drawn k times as large: for screens of k device pixels per page pixel the
/// characters must be rendered at k times their size, not enlarged from a 1x render.

#include "settings/Design.h"

namespace tallymint {

/// `design` with cell width and height, font size, every character's own size and offsets,
/// the outline thickness, every effect's size and the card's margin, corner radius and split
/// multiplied by `k` (k >= 1), with the ranges the renderer holds them to (the font's 1..512,
/// the effects') multiplied as well, so nothing is cut to what a 1x design may hold. Colours,
/// fill modes and styles stay. Values saturate at the 32-bit limits (the renderer then refuses
/// a design too large). A thickness whose signed reading is 0 or negative (no outline) stays
/// as it is.
Design scaledDesign(const Design &design, int k);

} // namespace tallymint
