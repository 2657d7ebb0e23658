#include "export/AnimatedPalette.h"

#include "render/StripGeometry.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <vector>

namespace tallymint {

/// Every libimagequant object released on every path.
struct AnimatedLiqDeleter {
  void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
  void operator()(liq_image *image) const { liq_image_destroy(image); }
  void operator()(liq_result *result) const { liq_result_destroy(result); }
  void operator()(liq_histogram *histogram) const { liq_histogram_destroy(histogram); }
};
template <typename T> using LiqPointer = std::unique_ptr<T, AnimatedLiqDeleter>;

namespace {

void check(liq_error error, QSize size) {
  if (error == LIQ_OK)
    return;
  if (error == LIQ_OUT_OF_MEMORY)
    throw TallymintError(outOfMemoryMessage(size.width(), size.height()));
  throw TallymintError(
      QCoreApplication::translate("ExportMessages",
                                  "画像の色を減らせませんでした（libimagequant エラー %1）")
          .arg(int(error)));
}

/// Settings as the still export quantises with (PaletteQuantizer.cpp says why).
LiqPointer<liq_attr> makeAttributes(int colours, QSize size) {
  omp_set_num_threads(1);
  LiqPointer<liq_attr> attr(liq_attr_create());
  if (!attr)
    check(LIQ_OUT_OF_MEMORY, size);
  check(liq_set_max_colors(attr.get(), std::clamp(colours, 2, 256)), size);
  check(liq_set_speed(attr.get(), 8), size);
  return attr;
}

int distance(QRgb a, QRgb b) {
  const auto square = [](int d) { return d * d; };
  return square(qRed(a) - qRed(b)) + square(qGreen(a) - qGreen(b)) + square(qBlue(a) - qBlue(b)) +
         square(qAlpha(a) - qAlpha(b));
}

/// The entry of `table` nearest to `colour` among those of alpha 255 when `opaque`, else any.
int nearestEntry(const QList<QRgb> &table, QRgb colour, bool opaque) {
  int best = -1, bestDistance = 0;
  for (int i = 0; i < table.size(); ++i) {
    if (opaque && qAlpha(table[i]) != 255)
      continue;
    const int d = distance(table[i], colour);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return std::max(best, 0);
}

bool holdsTransparency(const QImage &rgba) {
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar *row = rgba.constScanLine(y);
    for (int x = 0; x < rgba.width(); ++x)
      if (row[4 * x + 3] == 0)
        return true;
  }
  return false;
}

QImage toRgba(const QImage &frame) {
  QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull() && !frame.isNull())
    throw TallymintError(outOfMemoryMessage(frame.width(), frame.height()));
  return rgba;
}

} // namespace

struct AnimatedPalette::Liq {
  LiqPointer<liq_attr> attr;
  LiqPointer<liq_histogram> histogram;
};

AnimatedPalette::AnimatedPalette(int colours, const QSize &frameSize)
    : liq_(std::make_unique<Liq>()), colours_(std::clamp(colours, 2, 256)), frameSize_(frameSize) {
  liq_->attr = makeAttributes(colours_, frameSize_);
  liq_->histogram.reset(liq_histogram_create(liq_->attr.get()));
  if (!liq_->histogram)
    check(LIQ_OUT_OF_MEMORY, frameSize_);
}

AnimatedPalette::~AnimatedPalette() = default;

void AnimatedPalette::addFrame(const QImage &frame) {
  const QImage rgba = toRgba(frame);
  transparent_ = transparent_ || holdsTransparency(rgba);
  const LiqPointer<liq_image> image(
      liq_image_create_rgba(liq_->attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
  if (!image)
    check(LIQ_OUT_OF_MEMORY, rgba.size());
  check(liq_histogram_add_image(liq_->histogram.get(), liq_->attr.get(), image.get()), rgba.size());
}

void AnimatedPalette::finish() {
  // Full transparency is one of the colours, kept exactly, as the still GIF keeps it.
  if (transparent_)
    check(liq_histogram_add_fixed_color(liq_->histogram.get(), liq_color{0, 0, 0, 0}, 0),
          frameSize_);
  liq_result *raw = nullptr;
  check(liq_histogram_quantize(liq_->histogram.get(), liq_->attr.get(), &raw), frameSize_);
  const LiqPointer<liq_result> result(raw);
  const liq_palette *palette = liq_get_palette(result.get());
  table_.clear();
  bool haveTransparent = false;
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color &c = palette->entries[i];
    const bool clear = c.a == 0;
    // One transparent entry at most, and every other entry opaque: a GIF has no partial alpha
    // (the frames hold alpha 0 and 255 only, so the averages are 255 or near it).
    if (clear && !haveTransparent) {
      table_.append(0);
      haveTransparent = true;
    } else if (!clear) {
      const QRgb opaque = qRgb(c.r, c.g, c.b);
      if (!table_.contains(opaque))
        table_.append(opaque);
    }
  }
  if (transparent_ && !haveTransparent) {
    if (table_.size() >= colours_)
      table_.removeLast();
    table_.append(0);
  }
  if (table_.size() < 2) // a one-colour animation still gets a map of two
    table_.append(table_.value(0) == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  liq_->histogram.reset(); // its counts are done with
}

QImage AnimatedPalette::remap(const QImage &frame) const {
  const QImage rgba = toRgba(frame);
  QImage indexed(rgba.size(), QImage::Format_Indexed8);
  if (indexed.isNull())
    throw TallymintError(outOfMemoryMessage(rgba.width(), rgba.height()));
  // The shared palette given as fixed colours: the quantiser adds none of its own and only
  // maps and dithers.
  const LiqPointer<liq_attr> attr = makeAttributes(int(table_.size()), rgba.size());
  const LiqPointer<liq_image> image(
      liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
  if (!image)
    check(LIQ_OUT_OF_MEMORY, rgba.size());
  for (QRgb entry : table_)
    check(liq_image_add_fixed_color(image.get(),
                                    liq_color{uchar(qRed(entry)), uchar(qGreen(entry)),
                                              uchar(qBlue(entry)), uchar(qAlpha(entry))}),
          rgba.size());
  liq_result *raw = nullptr;
  check(liq_image_quantize(image.get(), attr.get(), &raw), rgba.size());
  const LiqPointer<liq_result> result(raw);
  std::vector<unsigned char *> rows(size_t(indexed.height()));
  for (int y = 0; y < indexed.height(); ++y)
    rows[size_t(y)] = indexed.scanLine(y);
  check(liq_write_remapped_image_rows(result.get(), image.get(), rows.data()), rgba.size());

  // The quantiser's entries in the shared palette's order: the very colour where it kept it,
  // else the nearest (an entry it moved while remapping).
  const liq_palette *palette = liq_get_palette(result.get());
  uchar toShared[256] = {};
  for (unsigned i = 0; i < palette->count && i < 256; ++i) {
    const liq_color &c = palette->entries[i];
    const QRgb colour = c.a == 0 ? QRgb(0) : qRgba(c.r, c.g, c.b, c.a);
    const qsizetype exact = table_.indexOf(c.a == 0 ? QRgb(0) : (colour | 0xFF000000u));
    toShared[i] =
        uchar(exact >= 0 && (c.a == 0 || c.a == 255) ? exact : nearestEntry(table_, colour, false));
  }
  const int transparentIndex = int(table_.indexOf(QRgb(0)));
  for (int y = 0; y < indexed.height(); ++y) {
    uchar *out = indexed.scanLine(y);
    const uchar *in = rgba.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      uchar index = toShared[out[x]];
      const int alpha = in[4 * x + 3];
      if (alpha == 0 && transparentIndex >= 0)
        index = uchar(transparentIndex);
      else if (alpha != 0 && qAlpha(table_[index]) == 0)
        index =
            uchar(nearestEntry(table_, qRgba(in[4 * x], in[4 * x + 1], in[4 * x + 2], 255), true));
      out[x] = index;
    }
  }
  indexed.setColorTable(table_);
  return indexed;
}

} // namespace tallymint
