#pragma once
/// Animated GIF (giflib) and animated WebP (libwebp's encoder and mux), in memory. Every
/// frame has the same size and shows for the same time; `loops` 0 plays forever, N plays the
/// frames N times in all.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace tallymint {

/// `frames` (Format_Indexed8, all of one size and one colour table of at most 256 colours) as
/// a GIF89a whose only colour map is the global one, as gifcat-style joiners need. The first
/// entry of alpha 0 is every frame's transparent index; each frame replaces the one before
/// (disposal to background), so what is transparent in a frame shows the page. GIF counts
/// time in hundredths of a second: `delayMs` is rounded to the nearest 10 ms. Forever and
/// N > 1 write a NETSCAPE2.0 loop of N - 1 repeats; N = 1 writes none (played once).
/// Throws TallymintError when giflib fails.
QByteArray encodeAnimatedGif(const std::vector<QImage> &frames, int delayMs, int loops);

/// `frames` (any format, read as straight-alpha RGBA, all of one size) as a lossless animated
/// WebP with alpha, every frame whole and kept (none folded into the one before); the loop
/// count is written as given (0 forever), which players read as plays in all. Throws TallymintError
/// when libwebp fails.
QByteArray encodeAnimatedWebP(const std::vector<QImage> &frames, int delayMs, int loops);

} // namespace tallymint
