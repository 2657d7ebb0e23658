#pragma once
/// Palette quantisation with libimagequant. A counter's cells are quantised together, as one
/// strip, and cut afterwards: the digit files then share one palette exactly, and a cell file
/// holds the same pixels as that cell of the strip.

#include <QImage>

#include <optional>

namespace tallymint {

/// `image` (any format; read as straight-alpha RGBA) mapped to a palette of at most `colours`
/// entries (2..256): Format_Indexed8 with the palette as its ARGB colour table. Dithered as
/// libimagequant dithers by default, so gradients do not band.
///
/// One colour is kept exactly, at any palette size: `kept` when given (an opaque page colour
/// under an image laid on it), else full transparency. Every pixel of that colour (for
/// transparency: every pixel of alpha 0) maps to one entry of exactly that colour, and no
/// opaque pixel maps to a transparent entry; the other pixels, half-transparent edges among
/// them, take the nearest colour the palette allows. An image without a pixel of the kept
/// colour is quantised as it is. Throws TallymintError when libimagequant fails.
QImage quantizeToPalette(const QImage &image, int colours, std::optional<QRgb> kept = std::nullopt);

} // namespace tallymint
