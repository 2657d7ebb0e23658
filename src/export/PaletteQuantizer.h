#pragma once
/// Palette quantisation with libimagequant. A counter's cells are quantised together, as one
/// strip, and cut afterwards: the digit files then share one palette exactly, and a cell file
/// holds the same pixels as that cell of the strip.

#include <QImage>

namespace tallymint {

/// `image` (any format; read as straight-alpha RGBA) mapped to a palette of at most `colours`
/// entries (2..256): Format_Indexed8 with the palette as its ARGB colour table. Fully
/// transparent pixels map to an entry of alpha 0. Dithered as libimagequant dithers by
/// default, so gradients do not band. Throws TallymintError when libimagequant fails.
QImage quantizeToPalette(const QImage &image, int colours);

} // namespace tallymint
