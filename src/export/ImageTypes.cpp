#include "export/ImageTypes.h"

#include "export/CounterExport.h"
#include "export/GifWriter.h"
#include "export/PaletteQuantizer.h"
#include "settings/TallymintError.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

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

} // namespace

QImage flattenOnMatte(const QImage &image, ArgbColor matte) {
  QImage flat(image.size(), QImage::Format_ARGB32_Premultiplied);
  flat.fill(QColor::fromRgb(matte | 0xFF000000u));
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }
  return flat.convertToFormat(QImage::Format_RGB888);
}

QImage blendEdgesOnMatte(const QImage &image, ArgbColor matte) {
  QImage blended = image.convertToFormat(QImage::Format_ARGB32);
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
    return image.convertToFormat(QImage::Format_ARGB32);
  case ExportImageType::Png8:
    return quantizeToPalette(image, colours);
  case ExportImageType::Gif: {
    QImage indexed = quantizeToPalette(blendEdgesOnMatte(image, options.matte), colours);
    settleGifTransparency(indexed);
    return indexed;
  }
  case ExportImageType::Bmp: {
    const QImage flat = flattenOnMatte(image, options.matte);
    return options.colours ? quantizeToPalette(flat, *options.colours) : flat;
  }
  }
  return {};
}

QByteArray encodeImage(const QImage &prepared, ExportImageType type) {
  if (type == ExportImageType::Gif)
    return encodeGif(prepared);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, type == ExportImageType::Bmp ? "bmp" : "png");
  if (!writer.write(prepared))
    throw TallymintError(bitmapSaveFailedMessage());
  return bytes;
}

} // namespace tallymint
