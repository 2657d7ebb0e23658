#pragma once
/// WebP encoding with libwebp, in memory: one lossless frame with its alpha channel, so a
/// WebP file holds exactly the pixels of the PNG of the same export.

#include <QByteArray>
#include <QImage>

namespace tallymint {

/// `image` (any format; read as straight-alpha RGBA) as a lossless WebP file. The colour of
/// fully transparent pixels is kept as well ("exact"), so decoding gives back every byte of
/// the RGBA input. Throws TallymintError when libwebp fails.
QByteArray encodeWebp(const QImage &image);

} // namespace tallymint
