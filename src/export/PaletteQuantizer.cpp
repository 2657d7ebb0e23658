#include "export/PaletteQuantizer.h"

#include "render/StripGeometry.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <libimagequant.h>
#include <omp.h>

#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

namespace tallymint {

namespace {

/// What libimagequant allocates while one quantisation runs on this thread, and frees what it
/// left when the quantisation ends. libimagequant 2.17 leaves one buffer behind for an image
/// above about 4 million pixels (32 bytes a column, allocated by liq_image_create_rgba(), not
/// freed by liq_image_destroy() once the image was quantised and remapped), though every
/// liq_* object is destroyed: a GUI session would lose that much at every large palette
/// export. Everything goes through these functions (liq_attr_create_with_allocator()); once
/// all objects are destroyed, nothing the library allocated can still be in use.
class LiqAllocations {
public:
  LiqAllocations() { current() = &live_; }
  ~LiqAllocations() {
    current() = nullptr;
    for (void *block : live_)
      std::free(block);
  }
  LiqAllocations(const LiqAllocations &) = delete;
  LiqAllocations &operator=(const LiqAllocations &) = delete;

  static void *allocate(size_t size) {
    void *block = std::malloc(size);
    if (block && current()) {
      try {
        current()->insert(block);
      } catch (const std::bad_alloc &) { // never through the library's C frames
        std::free(block);
        return nullptr;
      }
    }
    return block;
  }
  static void release(void *block) {
    if (current())
      current()->erase(block);
    std::free(block);
  }

private:
  // Per thread: each quantisation runs its OpenMP regions on one thread, its own.
  static std::unordered_set<void *> *&current() {
    thread_local std::unordered_set<void *> *set = nullptr;
    return set;
  }
  std::unordered_set<void *> live_;
};

struct LiqDeleter {
  void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
  void operator()(liq_image *image) const { liq_image_destroy(image); }
  void operator()(liq_result *result) const { liq_result_destroy(result); }
};

[[noreturn]] void fail(liq_error error, QSize size) {
  if (error == LIQ_OUT_OF_MEMORY)
    throw TallymintError(outOfMemoryMessage(size.width(), size.height()));
  throw TallymintError(
      QCoreApplication::translate("ExportMessages",
                                  "画像の色を減らせませんでした（libimagequant エラー %1）")
          .arg(int(error)));
}

void check(liq_error error, QSize size) {
  if (error != LIQ_OK)
    fail(error, size);
}

/// RGBA8888 pixel bytes as a QRgb (straight alpha).
QRgb pixelAt(const uchar *rgba) { return qRgba(rgba[0], rgba[1], rgba[2], rgba[3]); }

/// Whether `pixel` is of the kept colour: alpha 0 for transparency, else the very colour.
bool isKept(QRgb pixel, QRgb kept) {
  return qAlpha(kept) == 0 ? qAlpha(pixel) == 0 : pixel == kept;
}

int distance(QRgb a, QRgb b) {
  const auto square = [](int d) { return d * d; };
  return square(qRed(a) - qRed(b)) + square(qGreen(a) - qGreen(b)) + square(qBlue(a) - qBlue(b)) +
         square(qAlpha(a) - qAlpha(b));
}

/// The entry of `table` nearest to `colour`, `excluded` left out.
int nearestEntry(const QList<QRgb> &table, QRgb colour, int excluded) {
  int best = -1, bestDistance = 0;
  for (int i = 0; i < table.size(); ++i) {
    if (i == excluded)
      continue;
    const int d = distance(table[i], colour);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

/// Makes one entry exactly `kept` and maps the kept pixels to it. Dithering and the
/// quantiser's averaging may have drawn them elsewhere (a background of alpha 15 at eight
/// colours, a solid one at two), and may have drawn opaque pixels onto a transparent entry.
void settleKeptColour(QImage &indexed, const QImage &rgba, QRgb kept) {
  QList<QRgb> table = indexed.colorTable();
  const int keptIndex = nearestEntry(table, kept, -1);
  table[keptIndex] = kept;
  indexed.setColorTable(table);
  const bool transparent = qAlpha(kept) == 0;
  for (int y = 0; y < indexed.height(); ++y) {
    uchar *out = indexed.scanLine(y);
    const uchar *in = rgba.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const QRgb pixel = pixelAt(in + 4 * x);
      if (isKept(pixel, kept))
        out[x] = uchar(keptIndex);
      else if (transparent && qAlpha(pixel) == 255 && qAlpha(table[out[x]]) == 0)
        out[x] = uchar(nearestEntry(table, pixel, keptIndex));
    }
  }
}

/// Whether any pixel of `rgba` is of the kept colour.
bool holdsKept(const QImage &rgba, QRgb kept) {
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar *in = rgba.constScanLine(y);
    for (int x = 0; x < rgba.width(); ++x)
      if (isKept(pixelAt(in + 4 * x), kept))
        return true;
  }
  return false;
}

} // namespace

QImage quantizeToPalette(const QImage &image, int colours, std::optional<QRgb> kept) {
  // libimagequant parallelises with OpenMP. A counter's strip is small: starting and
  // synchronising threads costs more than it saves, twice the processor time (17 ms against
  // 8 ms for the largest design's ten digits), and on a busy machine the threads wait for
  // each other. This sets the thread count for regions started from this thread only.
  omp_set_num_threads(1);
  // Declared first, so it ends after every liq_* object below is destroyed.
  const LiqAllocations allocations;
  const std::unique_ptr<liq_attr, LiqDeleter> attr(
      liq_attr_create_with_allocator(&LiqAllocations::allocate, &LiqAllocations::release));
  if (!attr)
    fail(LIQ_OUT_OF_MEMORY, image.size());
  check(liq_set_max_colors(attr.get(), colours), image.size());
  // Speed 8 leaves out the k-means refinement: for the ten 64 x 96 digits of the largest
  // design it quantises in about 5 ms of processor time instead of 60 ms at the default
  // speed 4, for a remapping error of 0.40 instead of 0.25 (libimagequant's measure), which
  // does not show in counter digits.
  check(liq_set_speed(attr.get(), 8), image.size());

  // libimagequant reads bytes in R, G, B, A order with straight alpha: Qt's RGBA8888, whose
  // rows have no padding at 4 bytes a pixel.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  QImage indexed(rgba.size(), QImage::Format_Indexed8);
  if (rgba.isNull() || indexed.isNull())
    fail(LIQ_OUT_OF_MEMORY, image.size());
  const std::unique_ptr<liq_image, LiqDeleter> input(
      liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
  if (!input)
    fail(LIQ_OUT_OF_MEMORY, image.size());
  const QRgb keptColour = kept.value_or(0);
  const bool keep = holdsKept(rgba, keptColour);
  // A fixed entry is one of the `colours`: the others are chosen around it.
  if (keep)
    check(liq_image_add_fixed_color(input.get(),
                                    liq_color{uchar(qRed(keptColour)), uchar(qGreen(keptColour)),
                                              uchar(qBlue(keptColour)), uchar(qAlpha(keptColour))}),
          image.size());

  liq_result *rawResult = nullptr;
  check(liq_image_quantize(input.get(), attr.get(), &rawResult), image.size());
  const std::unique_ptr<liq_result, LiqDeleter> result(rawResult);

  std::vector<unsigned char *> rows(size_t(indexed.height()));
  for (int y = 0; y < indexed.height(); ++y)
    rows[size_t(y)] = indexed.scanLine(y);
  check(liq_write_remapped_image_rows(result.get(), input.get(), rows.data()), image.size());

  // Read after remapping: libimagequant refines the palette while it remaps.
  const liq_palette *palette = liq_get_palette(result.get());
  QList<QRgb> table;
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color &c = palette->entries[i];
    table.append(qRgba(c.r, c.g, c.b, c.a));
  }
  indexed.setColorTable(table);
  if (keep)
    settleKeptColour(indexed, rgba, keptColour);
  return indexed;
}

} // namespace tallymint
