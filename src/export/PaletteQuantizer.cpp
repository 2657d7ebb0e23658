#include "export/PaletteQuantizer.h"

#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <libimagequant.h>
#include <omp.h>

#include <memory>
#include <vector>

namespace tallymint {

namespace {

struct LiqDeleter {
  void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
  void operator()(liq_image *image) const { liq_image_destroy(image); }
  void operator()(liq_result *result) const { liq_result_destroy(result); }
};

[[noreturn]] void fail(liq_error error) {
  throw TallymintError(
      QCoreApplication::translate("ExportMessages",
                                  "画像の色を減らせませんでした（libimagequant エラー %1）")
          .arg(int(error)));
}

void check(liq_error error) {
  if (error != LIQ_OK)
    fail(error);
}

} // namespace

QImage quantizeToPalette(const QImage &image, int colours) {
  // libimagequant parallelises with OpenMP. A counter's strip is small: starting and
  // synchronising threads costs more than it saves, twice the processor time (17 ms against
  // 8 ms for the largest design's ten digits), and on a busy machine the threads wait for
  // each other. This sets the thread count for regions started from this thread only.
  omp_set_num_threads(1);
  const std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
  if (!attr)
    fail(LIQ_OUT_OF_MEMORY);
  check(liq_set_max_colors(attr.get(), colours));
  // Speed 8 leaves out the k-means refinement: for the ten 64 x 96 digits of the largest
  // design it quantises in about 5 ms of processor time instead of 60 ms at the default
  // speed 4, for a remapping error of 0.40 instead of 0.25 (libimagequant's measure), which
  // does not show in counter digits.
  check(liq_set_speed(attr.get(), 8));

  // libimagequant reads bytes in R, G, B, A order with straight alpha: Qt's RGBA8888, whose
  // rows have no padding at 4 bytes a pixel.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  QImage indexed(rgba.size(), QImage::Format_Indexed8);
  if (rgba.isNull() || indexed.isNull())
    fail(LIQ_OUT_OF_MEMORY);
  const std::unique_ptr<liq_image, LiqDeleter> input(
      liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
  if (!input)
    fail(LIQ_OUT_OF_MEMORY);

  liq_result *rawResult = nullptr;
  check(liq_image_quantize(input.get(), attr.get(), &rawResult));
  const std::unique_ptr<liq_result, LiqDeleter> result(rawResult);

  std::vector<unsigned char *> rows(size_t(indexed.height()));
  for (int y = 0; y < indexed.height(); ++y)
    rows[size_t(y)] = indexed.scanLine(y);
  check(liq_write_remapped_image_rows(result.get(), input.get(), rows.data()));

  // Read after remapping: libimagequant refines the palette while it remaps.
  const liq_palette *palette = liq_get_palette(result.get());
  QList<QRgb> table;
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color &c = palette->entries[i];
    table.append(qRgba(c.r, c.g, c.b, c.a));
  }
  indexed.setColorTable(table);
  return indexed;
}

} // namespace tallymint
