/*
 * Judges a design's cell size against the render limits in 64-bit arithmetic and turns a failing
 * size into the user's message. stripGeometryOf does the judging and designRenderProblem the
 * wording.
 */
#include "render/StripGeometry.h"

#include "settings/FileMessages.h"

namespace tallymint {

StripGeometry stripGeometryOf(const Design &design) {
  StripGeometry geometry;
  geometry.cellWidth = design.cellWidth;
  geometry.cellHeight = design.cellHeight;
  geometry.stripWidth = geometry.cellWidth * CharacterCount;
  // Emptiness is decided first, and the tooLarge test below is skipped for an empty design, so
  // only one message applies.
  geometry.empty = geometry.cellWidth <= 0 || geometry.cellHeight <= 0;
  // Each side is at most 15 * 2^31, so the product of two bounded sides cannot overflow.
  geometry.tooLarge = !geometry.empty &&
                      (geometry.stripWidth > MaxStripSide || geometry.cellHeight > MaxStripSide ||
                       geometry.stripWidth * geometry.cellHeight > MaxStripPixels);
  return geometry;
}

QString designRenderProblem(const Design &design) {
  const StripGeometry geometry = stripGeometryOf(design);
  if (geometry.empty)
    return RenderMessages::text(RenderMessages::EmptyDesign)
        .arg(geometry.cellWidth)
        .arg(geometry.cellHeight);
  // Cells of 2000 x 1000 give a 30000-pixel strip, past the 16384 side limit, so this message
  // names 30000 x 1000.
  if (geometry.tooLarge)
    return RenderMessages::text(RenderMessages::DesignTooLarge)
        .arg(geometry.stripWidth)
        .arg(geometry.cellHeight)
        .arg(MaxStripSide)
        .arg(MaxStripPixels);
  return {};
}

QString outOfMemoryMessage(qint64 width, qint64 height) {
  return FileMessages::text(FileMessages::OutOfMemory).arg(width).arg(height);
}

} // namespace tallymint
