#include "render/StripGeometry.h"

#include "render/DigitRender.h"

namespace tallymint {

TStripGeometry StripGeometryOf(const TDigitDesign &design) {
  TStripGeometry geometry;
  geometry.cellWidth = design.DigitWidth;
  geometry.cellHeight = design.DigitHeight;
  geometry.stripWidth = geometry.cellWidth * DigitCharCount;
  geometry.empty = geometry.cellWidth <= 0 || geometry.cellHeight <= 0;
  // Each side is at most 15 * 2^31, so the product of two bounded sides cannot overflow.
  geometry.tooLarge = !geometry.empty &&
                      (geometry.stripWidth > MaxStripSide || geometry.cellHeight > MaxStripSide ||
                       geometry.stripWidth * geometry.cellHeight > MaxStripPixels);
  return geometry;
}

QString DesignRenderProblem(const TDigitDesign &design) {
  const TStripGeometry geometry = StripGeometryOf(design);
  if (geometry.empty)
    return QString::fromUtf8(RenderMessages::EmptyDesign)
        .arg(geometry.cellWidth)
        .arg(geometry.cellHeight);
  if (geometry.tooLarge)
    return QString::fromUtf8(RenderMessages::DesignTooLarge)
        .arg(geometry.stripWidth)
        .arg(geometry.cellHeight)
        .arg(MaxStripSide)
        .arg(MaxStripPixels);
  return {};
}

} // namespace tallymint
