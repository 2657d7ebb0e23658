#pragma once
/// Where a character's ink lies before anything clips it: the glyph (with italic overhang,
/// underline and strike-out) drawn by the renderer's own coverage functions into a canvas
/// large enough to hold all of it, then the outline's t around it and the character's offset.
/// One measurement serves the fit report, the fit search, centring and the CLI, so they can
/// never disagree about a pixel. Ink is any pixel of non-zero coverage. Core only (QtGui).

#include "render/CoverageImage.h"
#include "settings/Design.h"

namespace tallymint {

/// A box of pixels in cell coordinates, edges in 64 bits so that any 32-bit offset or
/// thickness from a settings file moves it without overflow. Right and bottom are exclusive.
struct InkBox {
  qint64 left = 0;
  qint64 top = 0;
  qint64 right = 0;
  qint64 bottom = 0;

  bool isEmpty() const { return right <= left || bottom <= top; }
  InkBox translated(qint64 dx, qint64 dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  InkBox grown(qint64 by) const { return {left - by, top - by, right + by, bottom + by}; }
  bool operator==(const InkBox &) const = default;
};

/// One character's unclipped ink in its cell.
struct CharacterInk {
  /// The glyph alone, at the character's offset. Empty for a character that draws nothing
  /// (the space).
  InkBox glyph;
  /// The glyph with the outline around it (t pixels on every side when the outline shows:
  /// t > 0 and a colour that is not fully transparent); equal to `glyph` otherwise.
  InkBox ink;
};

/// The glyph ink of character `index` at `pixelSize`, with the design's face, style and cell
/// size, at offset (0, 0). The cell size matters only through its parity (the glyph is
/// centred in the cell, so an odd width moves it by half a pixel). A character that draws
/// nothing, and a design whose cell is not 1 pixel or more each way, give an empty box.
InkBox measureGlyphInk(const Design &design, int index, int pixelSize);

/// The glyph of character `index` at `pixelSize` drawn whole, on a canvas large enough to hold
/// all of it, as measureGlyphInk() draws it; `canvasToCell` is what moves canvas coordinates
/// to cell coordinates at offset (0, 0). Empty where measureGlyphInk() is.
CoverageImage drawWholeGlyph(const Design &design, int index, int pixelSize, QPoint *canvasToCell);

/// Whether the outline adds to the ink: t > 0 (the 32 bits read as signed, as the renderer
/// reads them) and an outline colour with some alpha.
qint64 visibleOutlineThickness(const Design &design);

/// The ink of character `index` (0..14) as the design draws it: its own or the base size,
/// its offset, the outline.
CharacterInk measureCharacterInk(const Design &design, int index);

/// The same from a glyph measured at offset (0, 0) with measureGlyphInk(): the character's
/// offset and the outline applied. Lets a search over sizes or offsets measure once.
CharacterInk placeCharacterInk(const Design &design, int index, const InkBox &glyphAtOrigin);

} // namespace tallymint
