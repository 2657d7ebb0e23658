#pragma once
/// Glyph outlines as QPainter fills them for a glyph run, made for many glyphs at once. The
/// font engine prepares a face's outlines once a run (for hinted faces it runs the font's
/// size program first), so a run of fifteen glyphs costs it one preparation, not fifteen.

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>

namespace tallymint {

/// The outline of each of `glyphs` of `font` with its pen at the matching one of `positions`:
/// exactly the path QPainter fills when it draws that glyph alone in a QGlyphRun at that
/// position. Empty paths for glyphs without an outline; an empty list if the sizes differ.
QList<QPainterPath> glyphOutlines(const QRawFont &font, const QList<quint32> &glyphs,
                                  const QList<QPointF> &positions);

} // namespace tallymint
