#pragma once
/// One character's coverage, drawn once per render: the glyph in white on a transparent
/// canvas the size of the character's text rectangle, so the canvas' alpha is the glyph's
/// coverage there, clipped to the rectangle and to nothing else. The mask and the outline
/// are both built from it by whole-pixel shifts.

#include "settings/DigitSettings.h"

#include <QFont>

namespace tallymint {

inline constexpr int MinFontPixelSize = 1;
inline constexpr int MaxFontPixelSize = 512;

/// The em size in pixels of character `index`: its own size when enabled, else the base
/// font's, held to 1..512.
int CharacterPixelSize(const TDigitDesign &design, int index);

/// The base font's face and style at `pixelSize`, unhinted, with grey-scale anti-aliasing only.
/// A face that is not installed is left to fontconfig's substitution.
QFont CharacterFont(const TDigitFont &baseFont, int pixelSize);

/// Clears `canvas` to transparent and draws `text` in white into the rectangle
/// (0, 0)-(width, height) of the canvas: one line, centred horizontally by its advance width
/// and vertically by the font's line box (ascent + descent).
void DrawGlyphCoverage(QImage &canvas, const QString &text, const QFont &font);

} // namespace tallymint
