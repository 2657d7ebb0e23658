#pragma once
/// One character's cell as whole images, made from what the renderer keeps (its 8-bit glyph
/// coverage and outline, placed as the text strip places them), for tests that compare or
/// count the pixels of a single cell:
/// - characterMask: Format_Grayscale8, the glyph's coverage as grey on black, moved by the
///   character's offset; all black when the offset moves it out of the cell.
/// - characterOutline: Format_Alpha8, the outline's coverage (the colour is the strip's);
///   all 0 when the thickness is 0 or less.
/// Both are null while the renderer has no text strip.

#include "render/CoverageImage.h"
#include "render/DesignRenderer.h"
#include "render/TextStrip.h"
#include "settings/Design.h"

#include <QImage>

#include <cstring>

namespace cellimages {

/// `coverage` moved by `shift`, clipped to a cell of `cellSize`, in `format` (one byte a pixel).
inline QImage cellImage(const tallymint::CoverageImage &coverage, const QPoint &shift,
                        const QSize &cellSize, QImage::Format format) {
  QImage image(cellSize, format);
  if (image.isNull())
    return image;
  image.fill(0);
  if (coverage.isEmpty())
    return image;
  const QRect placed = coverage.rect().translated(shift) & image.rect();
  for (int y = placed.top(); y <= placed.bottom(); ++y)
    std::memcpy(image.scanLine(y) + placed.left(),
                coverage.alpha.constScanLine(y - shift.y() - coverage.origin.y()) + placed.left() -
                    shift.x() - coverage.origin.x(),
                size_t(placed.width()));
  return image;
}

inline QImage characterMask(const tallymint::DesignRenderer &renderer, int index) {
  const auto &design = renderer.renderedDesign();
  if (renderer.textStrip().isNull() || !design)
    return {};
  const tallymint::CharacterSettings &ch = design->characters[size_t(index)];
  const QSize cellSize(design->cellWidth, design->cellHeight);
  const tallymint::CoverageImage &coverage = renderer.characterCoverage(index);
  if (tallymint::placedRect(coverage, ch.offsetX, ch.offsetY, cellSize).isEmpty())
    return cellImage({}, {}, cellSize, QImage::Format_Grayscale8);
  return cellImage(coverage, QPoint(ch.offsetX, ch.offsetY), cellSize, QImage::Format_Grayscale8);
}

inline QImage characterOutline(const tallymint::DesignRenderer &renderer, int index) {
  const auto &design = renderer.renderedDesign();
  if (renderer.textStrip().isNull() || !design)
    return {};
  return cellImage(renderer.characterOutlineCoverage(index), QPoint(0, 0),
                   QSize(design->cellWidth, design->cellHeight), QImage::Format_Alpha8);
}

} // namespace cellimages
