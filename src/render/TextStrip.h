#pragma once
/// The steps that lay characters into the text strip (Format_ARGB32_Premultiplied): each
/// touches only a character's box, so a colour change costs the glyphs' pixels and a large
/// strip with small glyphs stays mostly untouched.

#include "render/CoverageImage.h"
#include "settings/Design.h"

#include <QImage>

#include <array>
#include <vector>

namespace tallymint {

/// A fully transparent strip of `size` whose memory the system provides only where it is
/// written (ImageMemory.h): a large strip holding small glyphs costs memory for the glyphs'
/// pages alone. Null if it cannot be allocated.
QImage transparentStrip(const QSize &size);

/// Sets the pixels of `rect` (strip coordinates, clipped to the strip) to transparent.
void clearStripRect(QImage &strip, const QRect &rect);

/// The outline layer's pixel for each outline alpha: the outline colour, premultiplied, at
/// that alpha, times `layerLevel` / 255 (the whole layer's opacity).
using OutlinePalette = std::array<QRgb, 256>;
OutlinePalette outlinePalette(ArgbColor colour, int layerLevel = 255);

/// Writes `outline` (cell coordinates) into the cell whose left edge is at `cellLeft`,
/// replacing what the strip holds there.
void layOutline(QImage &strip, int cellLeft, const CoverageImage &outline,
                const OutlinePalette &palette);

/// The fill colour of each strip row (premultiplied, gradientRowColours) at the glyph's
/// coverage, composited source-over onto the cell whose left edge is at `cellLeft`. The
/// coverage is in text-rectangle coordinates, the rectangle at (offsetX, offsetY) of a cell of
/// `cellSize`; what falls outside the cell is lost. The fill's own alpha is replaced by the
/// coverage, so inside the glyph the strip is opaque.
void layMaskedFill(QImage &strip, int cellLeft, const QSize &cellSize,
                   const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                   const std::vector<QRgb> &rowColours);

/// The part of a cell of `cellSize` that `coverage`, with its text rectangle at
/// (offsetX, offsetY), covers; in cell coordinates.
QRect placedRect(const CoverageImage &coverage, qint64 offsetX, qint64 offsetY,
                 const QSize &cellSize);

} // namespace tallymint
