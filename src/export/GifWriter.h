#pragma once
/// GIF encoding with giflib, in memory: one frame, GIF89a, a global colour map and at most
/// one transparent index, which is all a page counter reads.

#include <QByteArray>
#include <QImage>

namespace tallymint {

/// `indexed` (Format_Indexed8, at most 256 colours) as a GIF file. The first colour-table
/// entry of alpha 0 becomes the transparent index; every other entry is written as its red,
/// green and blue. Throws TallymintError when giflib fails.
QByteArray encodeGif(const QImage &indexed);

} // namespace tallymint
