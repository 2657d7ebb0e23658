#pragma once
/// One character's coverage, drawn once per render: the glyph in white on a transparent
/// canvas the size of the character's text rectangle, so the canvas' alpha is the glyph's
/// coverage there, clipped to the rectangle and to nothing else. The mask and the outline
/// are both built from it by whole-pixel shifts.

#include "settings/Design.h"

#include <QFont>
#include <QImage>

#include <array>

namespace tallymint {

inline constexpr int MinFontPixelSize = 1;
inline constexpr int MaxFontPixelSize = 512;

/// The em size in pixels of character `index`: its own size when enabled, else the base
/// font's, held to 1..512.
int characterPixelSize(const Design &design, int index);

/// The base font's face and style at `pixelSize`, unhinted, with grey-scale anti-aliasing only.
/// A face that is not installed is left to fontconfig's substitution.
QFont characterFont(const DesignFont &baseFont, int pixelSize);

/// Clears `canvas` to transparent and draws `text` in white into the rectangle
/// (0, 0)-(width, height) of the canvas: one line, centred horizontally by its advance width
/// and vertically by the font's line box (ascent + descent).
void drawGlyphCoverage(QImage &canvas, const QString &text, const QFont &font);

/// The coverage canvases of the last render, one slot per character. Drawing a large glyph
/// costs more than the rest of a render together, and most renders (colours, outline,
/// offsets) draw the very same glyphs again. A slot is reused only when text, font and cell
/// size are all equal. Owned by a DesignRenderer.
class CoverageCache {
public:
  /// Cells larger than this are drawn afresh each time, so the cache stays small.
  static constexpr qint64 MaxCachedCellPixels = 512 * 512;

  /// The coverage canvas of `text` in `font` for a cell of `size`, drawn or reused. The
  /// image stays valid until the next call; null if it could not be allocated.
  const QImage &coverage(int slot, const QString &text, const QFont &font, const QSize &size);

private:
  struct Entry {
    QString text;
    QString fontKey; // a description, so no font object outlives the application
    QImage canvas;   // null while the entry holds nothing
  };
  std::array<Entry, CharacterCount> entries_;
  QImage uncached_;
};

} // namespace tallymint
