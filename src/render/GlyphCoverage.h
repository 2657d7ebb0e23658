#pragma once
/// One character's coverage, drawn once and kept while face, size, style and cell size stay:
/// the glyph drawn into its text rectangle (a cell-sized rectangle) exactly as QPainter draws
/// it there, but into an 8-bit image that spans only the glyph's ink. The mask and the
/// outline are both built from it by whole-pixel shifts.

#include "render/CoverageImage.h"
#include "settings/Design.h"

#include <QFont>
#include <QStringList>

#include <vector>

namespace tallymint {

inline constexpr int MinFontPixelSize = 1;
inline constexpr int MaxFontPixelSize = 512;

/// The em size in pixels of character `index`: its own size when enabled, else the base
/// font's, held to 1..512.
int characterPixelSize(const Design &design, int index);

/// The base font's face and style at `pixelSize`, unhinted, with grey-scale anti-aliasing only.
/// A face that is not installed is left to fontconfig's substitution.
QFont characterFont(const DesignFont &baseFont, int pixelSize);

/// `text` drawn in `font` into the rectangle (0, 0)-(cellSize): one line, centred
/// horizontally by its advance width and vertically by the font's line box, clipped to the
/// rectangle. The result's origin is in the rectangle's coordinates and the stored part is
/// trimmed to the ink. Empty for blank text and for a glyph that leaves the rectangle blank.
/// `outOfMemory` is set when an image could not be allocated.
CoverageImage drawGlyphCoverage(const QString &text, const QFont &font, const QSize &cellSize,
                                bool *outOfMemory = nullptr);

/// drawGlyphCoverage() for each of `texts`, all in `font` and a rectangle of `cellSize`: the
/// same coverages, with the outlines of single glyphs that QPainter fills as paths made in
/// one go (GlyphOutlines.h). The characters are drawn one after another on one canvas kept in
/// `canvasMemory` (grown as needed; a caller that draws again keeps it, and the system need
/// not hand out fresh pages each time). Empty and `outOfMemory` set if memory ran out.
std::vector<CoverageImage> drawGlyphCoverages(const QStringList &texts, const QFont &font,
                                              const QSize &cellSize,
                                              std::vector<uchar> &canvasMemory,
                                              bool *outOfMemory = nullptr);

} // namespace tallymint
