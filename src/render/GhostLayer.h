#pragma once
/// Unlit segments (GhostEffect of DesignEffects.h): the ghost character drawn into each digit's
/// cell of the background strip, at the digit's own text rectangle (its offset) and em size, in
/// the ghost colour, so that it lies under the character and every effect around it. The
/// ghost's coverages are kept between renders: a digit whose font and cell did not change
/// draws nothing anew, and digits that share a font share one glyph.

#include "render/CoverageImage.h"
#include "settings/Design.h"

#include <QImage>

#include <vector>

namespace tallymint {

/// The character the ghost draws: the first of `text` (a surrogate pair whole), or empty.
QString ghostCharacter(const QString &text);

class GhostLayer {
public:
  /// Composes the ghost of `design` source-over onto cells 0..9 of `strip` (Format_ARGB32_
  /// Premultiplied, the design's cells side by side); nothing when the ghost is off, empty or
  /// transparent. False if memory ran out.
  bool lay(QImage &strip, const Design &design);

  /// Whether a lay() of `design` would draw the ghost in `font` anew: a renderer drawing the
  /// characters of that font draws the ghost with them and hands it over by keep().
  bool wants(const Design &design, const QFont &font, const QSize &cellSize) const;
  void keep(const QString &text, const QFont &font, const QSize &cellSize, CoverageImage coverage);

private:
  struct Glyph {
    QString text;
    QString fontKey;
    QSize cellSize;
    CoverageImage coverage;
  };
  /// The ghost's coverage in `fontKey`'s font, drawn when not kept.
  const CoverageImage *coverage(const QString &text, const QFont &font, const QSize &cellSize,
                                std::vector<Glyph> &kept, bool *outOfMemory);

  std::vector<Glyph> glyphs_;
  std::vector<uchar> canvasMemory_;
};

} // namespace tallymint
