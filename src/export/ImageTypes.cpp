#include "export/ImageTypes.h"

#include "export/CounterExport.h"
#include "export/GifWriter.h"
#include "export/PaletteQuantizer.h"
#include "export/WebpWriter.h"
#include "render/StripGeometry.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <cstdlib>

namespace tallymint {

namespace {

/// Blends the straight-alpha channel `c` of alpha `a` over the matte channel `m`.
int over(int c, int a, int m) { return (c * a + m * (255 - a) + 127) / 255; }

/// GIF keeps one transparent entry and no partial alpha: entries of alpha 0 after the first
/// are merged into it, every other entry becomes opaque (the input had only 0 and 255, so
/// the quantiser's averages are 255 or close to it).
void settleGifTransparency(QImage &indexed) {
  QList<QRgb> table = indexed.colorTable();
  int transparent = -1;
  QList<int> merge;
  for (int i = 0; i < table.size(); ++i) {
    if (qAlpha(table[i]) == 0) {
      if (transparent < 0)
        transparent = i;
      else
        merge.append(i);
    } else {
      table[i] |= 0xFF000000u;
    }
  }
  if (transparent >= 0)
    table[transparent] = 0;
  indexed.setColorTable(table);
  if (merge.isEmpty())
    return;
  for (int y = 0; y < indexed.height(); ++y) {
    uchar *row = indexed.scanLine(y);
    for (int x = 0; x < indexed.width(); ++x)
      if (merge.contains(row[x]))
        row[x] = uchar(transparent);
  }
}

/// `made`, or the memory message for an image of `size` when Qt could not allocate it (Qt
/// gives a null image then).
QImage madeOrOutOfMemory(QImage made, QSize size) {
  if (made.isNull() && !size.isEmpty())
    throw TallymintError(outOfMemoryMessage(size.width(), size.height()));
  return made;
}

/// What an encoder of Qt's needs besides its output: libpng's compressor (zlib's window and
/// tables, about 270 KB at its defaults) and a few rows. Asked for in advance, as libpng tells
/// a failed allocation on the user's terminal before Qt can report it.
constexpr qsizetype EncoderWorkingBytes = 1024 * 1024;

[[noreturn]] void throwEncoderOutOfMemory() {
  throw TallymintError(FileMessages::text(FileMessages::BitmapSaveFailedBecause)
                           .arg(FileMessages::text(FileMessages::Cause::NoMemory)));
}

} // namespace

QImage flattenOnMatte(const QImage &image, ArgbColor matte) {
  QImage flat =
      madeOrOutOfMemory(QImage(image.size(), QImage::Format_ARGB32_Premultiplied), image.size());
  flat.fill(QColor::fromRgb(matte | 0xFF000000u));
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }
  return madeOrOutOfMemory(flat.convertToFormat(QImage::Format_RGB888), image.size());
}

QImage blendEdgesOnMatte(const QImage &image, ArgbColor matte) {
  QImage blended = madeOrOutOfMemory(image.convertToFormat(QImage::Format_ARGB32), image.size());
  // An image already in the format comes back shared; its first write copies it, and a copy
  // that cannot be allocated leaves a null image (and no rows) instead of an error.
  if (!blended.bits())
    madeOrOutOfMemory(QImage(), image.size());
  for (int y = 0; y < blended.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(blended.scanLine(y));
    for (int x = 0; x < blended.width(); ++x) {
      const int a = qAlpha(row[x]);
      if (a == 0)
        row[x] = 0;
      else if (a < 255)
        row[x] = qRgb(over(qRed(row[x]), a, qRed(matte)), over(qGreen(row[x]), a, qGreen(matte)),
                      over(qBlue(row[x]), a, qBlue(matte)));
    }
  }
  return blended;
}

QImage prepareImage(const QImage &image, ExportImageType type, const ExportOptions &options) {
  const int colours = options.colours.value_or(MaxPaletteColours);
  switch (type) {
  case ExportImageType::Png:
    return madeOrOutOfMemory(image.convertToFormat(QImage::Format_ARGB32), image.size());
  case ExportImageType::Webp:
    return madeOrOutOfMemory(image.convertToFormat(QImage::Format_ARGB32), image.size());
  case ExportImageType::Png8:
    return quantizeToPalette(image, colours);
  case ExportImageType::Gif: {
    QImage indexed = quantizeToPalette(blendEdgesOnMatte(image, options.matte), colours);
    settleGifTransparency(indexed);
    return indexed;
  }
  case ExportImageType::Bmp: {
    const QImage flat = flattenOnMatte(image, options.matte);
    // The page colour where the image is transparent stays exactly the page colour.
    return options.colours ? quantizeToPalette(flat, *options.colours, options.matte | 0xFF000000u)
                           : flat;
  }
  }
  return {};
}

QByteArray encodeImage(const QImage &prepared, ExportImageType type) {
  if (type == ExportImageType::Gif)
    return encodeGif(prepared);
  if (type == ExportImageType::Webp)
    return encodeWebp(prepared);
  QByteArray bytes;
  // Room for the whole file (a BMP is the pixels and its headers; a PNG is at most a little
  // more), so the buffer never grows while the encoder writes, and for the encoder's own work.
  const qsizetype room = qsizetype(prepared.sizeInBytes()) + 64 * 1024;
  void *working = std::malloc(size_t(EncoderWorkingBytes));
  if (!working)
    throwEncoderOutOfMemory();
  std::free(working);
  try {
    bytes.reserve(room);
  } catch (const std::bad_alloc &) {
    throwEncoderOutOfMemory();
  }
  if (bytes.capacity() < room)
    throwEncoderOutOfMemory();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, type == ExportImageType::Bmp ? "bmp" : "png");
  if (!writer.write(prepared)) {
    // Writing into memory fails on the device only when the buffer cannot grow.
    if (writer.error() == QImageWriter::DeviceError)
      throwEncoderOutOfMemory();
    throw TallymintError(bitmapSaveFailedMessage());
  }
  return bytes;
}

} // namespace tallymint
