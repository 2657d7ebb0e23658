#include "export/WebpWriter.h"

#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <webp/encode.h>

namespace tallymint {

namespace {

[[noreturn]] void failWebpWrite(int error) {
  throw TallymintError(QCoreApplication::translate(
                           "ExportMessages", "WebP 画像を作れませんでした（libwebp エラー %1）")
                           .arg(error));
}

/// Collects libwebp's output in a QByteArray.
int appendToBuffer(const uint8_t *data, size_t size, const WebPPicture *picture) {
  static_cast<QByteArray *>(picture->custom_ptr)
      ->append(reinterpret_cast<const char *>(data), qsizetype(size));
  return 1;
}

/// Frees the picture's own copy of the pixels on every path.
struct PictureGuard {
  WebPPicture *picture;
  ~PictureGuard() { WebPPictureFree(picture); }
};

} // namespace

QByteArray encodeWebp(const QImage &image) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull() && !image.isNull())
    failWebpWrite(VP8_ENC_ERROR_OUT_OF_MEMORY);

  WebPConfig config;
  if (!WebPConfigInit(&config))
    failWebpWrite(VP8_ENC_ERROR_INVALID_CONFIGURATION);
  // Level 6 of the lossless presets compresses a counter strip a little better than the
  // default at a cost that does not show for images this small.
  if (!WebPConfigLosslessPreset(&config, 6))
    failWebpWrite(VP8_ENC_ERROR_INVALID_CONFIGURATION);
  // Without it libwebp may change the colour under alpha 0, and the file would no longer
  // decode to the PNG's pixels.
  config.exact = 1;

  WebPPicture picture;
  if (!WebPPictureInit(&picture))
    failWebpWrite(VP8_ENC_ERROR_INVALID_CONFIGURATION);
  PictureGuard guard{&picture};
  picture.use_argb = 1;
  picture.width = rgba.width();
  picture.height = rgba.height();
  if (!WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine())))
    failWebpWrite(picture.error_code != VP8_ENC_OK ? picture.error_code
                                                   : VP8_ENC_ERROR_OUT_OF_MEMORY);

  QByteArray bytes;
  picture.writer = appendToBuffer;
  picture.custom_ptr = &bytes;
  if (!WebPEncode(&config, &picture))
    failWebpWrite(picture.error_code);
  return bytes;
}

} // namespace tallymint
