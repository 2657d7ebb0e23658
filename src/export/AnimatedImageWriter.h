#pragma once
/// Animated GIF (giflib) and animated WebP (libwebp's encoder and mux), in memory. Every
/// frame has the same size and shows for the same time; `loops` 0 plays forever, N plays the
/// frames N times in all. The encoders take one frame at a time, so a caller can draw a frame,
/// hand it over and drop it: only the encoded bytes are kept.

#include <QByteArray>
#include <QImage>
#include <QList>

#include <memory>
#include <vector>

namespace tallymint {

/// A GIF89a whose only colour map is the global one, as gifcat-style joiners need: every
/// frame is Format_Indexed8 of the size and colour table given at the start (at most 256
/// colours). The first entry of alpha 0 is every frame's transparent index; each frame
/// replaces the one before (disposal to background), so what is transparent in a frame shows
/// the page. GIF counts time in hundredths of a second: `delayMs` is rounded to the nearest
/// 10 ms. Forever and N > 1 write a NETSCAPE2.0 loop of N - 1 repeats; N = 1 writes none
/// (played once). Throws TallymintError when giflib fails.
class AnimatedGifEncoder {
public:
  AnimatedGifEncoder(QSize size, const QList<QRgb> &colourTable, int delayMs, int loops);
  ~AnimatedGifEncoder();
  void addFrame(const QImage &indexed);
  /// The file; the encoder takes no frame after it.
  QByteArray finish();

private:
  struct Private;
  std::unique_ptr<Private> d;
};

/// A lossless animated WebP with alpha: frames of any format (read as straight-alpha RGBA)
/// and of the size given at the start, every one whole and kept (none folded into the one
/// before); the loop count is written as given (0 forever), which players read as plays in
/// all. Throws TallymintError when libwebp fails.
class AnimatedWebPEncoder {
public:
  AnimatedWebPEncoder(QSize size, int delayMs, int loops);
  ~AnimatedWebPEncoder();
  void addFrame(const QImage &frame);
  QByteArray finish();

private:
  struct Private;
  std::unique_ptr<Private> d;
};

/// All of `frames` through AnimatedGifEncoder, with the first frame's size and colour table.
QByteArray encodeAnimatedGif(const std::vector<QImage> &frames, int delayMs, int loops);

/// All of `frames` through AnimatedWebPEncoder.
QByteArray encodeAnimatedWebP(const std::vector<QImage> &frames, int delayMs, int loops);

} // namespace tallymint
