#pragma once
/// The size of a design's strips, worked out in 64-bit so that any pair of 32-bit cell
/// sizes is judged without overflow before anything is allocated.

#include "settings/DigitSettings.h"

namespace tallymint {

struct TStripGeometry {
  qint64 cellWidth = 0;
  qint64 cellHeight = 0;
  qint64 stripWidth = 0; // 15 cells side by side
  bool empty = false;    // a cell side is 0 or less
  bool tooLarge = false; // a strip side or the strip's area passes the render limits

  bool Renderable() const { return !empty && !tooLarge; }
};

TStripGeometry StripGeometryOf(const TDigitDesign &design);

} // namespace tallymint
