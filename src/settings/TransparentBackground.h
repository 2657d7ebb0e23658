#pragma once
/// A transparent page in one step: the background's colours (its two fill colours and, for a
/// gradient fill, every stop) at alpha 0, their red, green and blue kept, so that turning it
/// off again brings the same colours back, opaque. Nothing new is stored: a design is
/// transparent when its colours say so, as a settings file keeps them.

#include "settings/Design.h"

namespace tallymint {

/// Whether every colour the background can be filled with has alpha 0. An image fill is
/// never transparent this way: its pixels are its own.
bool hasTransparentBackground(const Design &design);

/// Sets the alpha of every background colour to 0 (`transparent`) or 255. An image fill is
/// left as it is (see hasTransparentBackground).
void setTransparentBackground(Design &design, bool transparent);

} // namespace tallymint
