// The background strip: 15 cells coloured by the background fill, no glyphs.

#include "render/DigitRender.h"
#include "render/StripGeometry.h"

namespace tallymint {

void MakeDigitImageBase(TDigitDesign &design) {
  if (!design.IsLive())
    return;
  // Created before the geometry check, so a live design always ends with a work image, though it
  // may be null.
  if (!design.workDigitImageBase)
    design.workDigitImageBase = std::make_unique<QImage>();
  QImage &strip = *design.workDigitImageBase;

  const TStripGeometry geometry = StripGeometryOf(design);
  // An empty or oversized cell leaves a null strip rather than the previous render.
  if (!geometry.Renderable()) {
    strip = QImage();
    return;
  }
  const QSize size(int(geometry.stripWidth), int(geometry.cellHeight));
  // The existing buffer is reused unless its size or format changed.
  if (strip.size() != size || strip.format() != QImage::Format_ARGB32_Premultiplied)
    strip = QImage(size, QImage::Format_ARGB32_Premultiplied);
  MakeGradientFill(strip, design.DigitBackFillGradientTypeIndex, design.DigitBackFillBaseColor,
                   design.DigitBackFillAddedColor);
}

} // namespace tallymint
