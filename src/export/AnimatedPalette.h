#pragma once
/// One GIF palette for every frame of an animation, made without holding the frames: each
/// frame is counted into libimagequant's histogram and dropped; once all are counted, the
/// palette is made, and each frame (drawn again) is mapped onto it, dithered on its own. The
/// memory it keeps is the histogram (the colours seen and their counts), not the frames.
/// Core only (QtGui).

#include <QImage>
#include <QList>

#include <memory>

namespace tallymint {

class AnimatedPalette {
public:
  /// At most `colours` entries (2..256) for frames of `frameSize` (which a memory message
  /// names). Frames are straight-alpha images whose alpha is 0 or 255 (blendEdgesOnMatte()):
  /// one entry is then fully transparent, every other opaque.
  AnimatedPalette(int colours, const QSize &frameSize);
  ~AnimatedPalette();

  /// Counts the colours of `frame` (any format, read as straight-alpha RGBA).
  void addFrame(const QImage &frame);
  /// Makes the palette from every frame counted. Throws TallymintError when libimagequant fails.
  void finish();

  /// The palette (after finish()): entries of alpha 255, and the first of alpha 0 when a frame
  /// held a transparent pixel.
  const QList<QRgb> &colourTable() const { return table_; }

  /// `frame` on the palette, dithered: Format_Indexed8 whose colour table is colourTable(); a
  /// transparent pixel takes the transparent entry, an opaque one never does.
  QImage remap(const QImage &frame) const;

private:
  struct Liq;
  std::unique_ptr<Liq> liq_;
  int colours_;
  QSize frameSize_;
  bool transparent_ = false;
  QList<QRgb> table_;
};

} // namespace tallymint
