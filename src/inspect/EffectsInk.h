#pragma once
/// Where a character's effects lay ink before the cell clips them: the effects are made by the
/// renderer's own effect builder from the whole glyph (and its outline), and a pixel counts as
/// ink where an effect's alpha, its colour's opacity included, is at least 8 in 255. Fainter
/// pixels are left out, or every blur would reach its kernel's end. The inner shadow lies
/// inside the glyph and adds nothing. Core only (QtGui).

#include "inspect/InkBox.h"
#include "settings/Design.h"

namespace tallymint {

/// The least alpha (of 255) that counts as an effect's ink.
inline constexpr int EffectInkAlpha = 8;

/// The effects' ink of character `index` at `pixelSize`, in cell coordinates at offset
/// (0, 0) like measureGlyphInk(); empty when no effect shows or the character draws nothing.
InkBox measureEffectsInk(const Design &design, int index, int pixelSize);

} // namespace tallymint
