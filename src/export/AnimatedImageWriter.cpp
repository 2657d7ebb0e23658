#include "export/AnimatedImageWriter.h"

#include "export/GifBuffer.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

namespace tallymint {

namespace {

[[noreturn]] void failGif(int error) {
  const char *text = GifErrorString(error);
  throw TallymintError(
      QCoreApplication::translate("ExportMessages", "GIF 画像を作れませんでした（%1）")
          .arg(QString::fromLatin1(text ? text : "giflib")));
}

[[noreturn]] void failWebP(const char *cause) {
  throw TallymintError(
      QCoreApplication::translate("ExportMessages", "WebP 画像を作れませんでした（%1）")
          .arg(QString::fromLatin1(cause)));
}

struct GifCloser {
  void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};
struct MuxDeleter {
  void operator()(WebPMux *mux) const { WebPMuxDelete(mux); }
};

} // namespace

QByteArray encodeAnimatedGif(const std::vector<QImage> &frames, int delayMs, int loops) {
  if (frames.empty())
    failGif(E_GIF_ERR_DATA_TOO_BIG);
  const QImage &first = frames.front();
  const QList<QRgb> table = first.colorTable();
  int mapSize = 2;
  while (mapSize < table.size())
    mapSize *= 2;
  const std::unique_ptr<ColorMapObject, GifColorMapDeleter> map(GifMakeMapObject(mapSize, nullptr));
  if (!map)
    failGif(E_GIF_ERR_NOT_ENOUGH_MEM);
  int transparentIndex = NO_TRANSPARENT_COLOR;
  for (int i = 0; i < mapSize; ++i) {
    const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
    map->Colors[i] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                      GifByteType(qBlue(colour))};
    if (i < table.size() && qAlpha(colour) == 0 && transparentIndex == NO_TRANSPARENT_COLOR)
      transparentIndex = i;
  }

  QByteArray buffer;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&buffer, appendToGifBuffer, &error));
  if (!gif)
    failGif(error);
  const auto check = [&](int status) {
    if (status != GIF_OK)
      failGif(gif->Error);
  };
  EGifSetGifVersion(gif.get(), true);
  check(EGifPutScreenDesc(gif.get(), first.width(), first.height(), 8, 0, map.get()));
  if (loops != 1) {
    // NETSCAPE2.0: sub-block 1, then the number of repeats after the first play (0: forever).
    const int repeats = loops <= 0 ? 0 : std::min(loops - 1, 0xFFFF);
    const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType loop[] = {1, GifByteType(repeats & 0xFF), GifByteType(repeats >> 8)};
    check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif.get(), sizeof application, application));
    check(EGifPutExtensionBlock(gif.get(), sizeof loop, loop));
    check(EGifPutExtensionTrailer(gif.get()));
  }
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_BACKGROUND;
  control.DelayTime = (delayMs + 5) / 10;
  control.TransparentColor = transparentIndex;
  GifByteType extension[4];
  const size_t extensionLength = EGifGCBToExtension(&control, extension);
  for (const QImage &frame : frames) {
    check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension));
    check(EGifPutImageDesc(gif.get(), 0, 0, frame.width(), frame.height(), false, nullptr));
    for (int y = 0; y < frame.height(); ++y)
      check(EGifPutLine(gif.get(), const_cast<GifPixelType *>(frame.constScanLine(y)),
                        frame.width()));
  }
  GifFileType *open = gif.release();
  if (EGifCloseFile(open, &error) != GIF_OK)
    failGif(error);
  return buffer;
}

QByteArray encodeAnimatedWebP(const std::vector<QImage> &frames, int delayMs, int loops) {
  if (frames.empty())
    failWebP("no frames");
  const int width = frames.front().width(), height = frames.front().height();
  // Every frame whole and lossless, assembled by the mux. libwebp's WebPAnimEncoder would
  // fold a frame equal to the one before into a longer one, and then the files of different
  // characters would have different frame counts.
  const std::unique_ptr<WebPMux, MuxDeleter> mux(WebPMuxNew());
  if (!mux)
    failWebP("out of memory");
  WebPConfig config;
  if (!WebPConfigInit(&config))
    failWebP("version");
  config.lossless = 1;
  config.quality = 75; // lossless: the effort, not the fidelity
  config.exact = 0;
  for (const QImage &frame : frames) {
    const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
      failWebP("version");
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded =
        WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine())) &&
        WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    if (!encoded) {
      WebPMemoryWriterClear(&writer);
      failWebP("encoding a frame");
    }
    WebPMuxFrameInfo info{};
    info.bitstream.bytes = writer.mem;
    info.bitstream.size = writer.size;
    info.id = WEBP_CHUNK_ANMF;
    info.duration = delayMs;
    info.dispose_method = WEBP_MUX_DISPOSE_BACKGROUND;
    info.blend_method = WEBP_MUX_NO_BLEND; // each frame replaces the one before
    const WebPMuxError pushed = WebPMuxPushFrame(mux.get(), &info, 1);
    WebPMemoryWriterClear(&writer);
    if (pushed != WEBP_MUX_OK)
      failWebP("adding a frame");
  }
  WebPMuxAnimParams params{};
  params.bgcolor = 0x00000000; // a transparent canvas
  params.loop_count = std::max(loops, 0);
  if (WebPMuxSetAnimationParams(mux.get(), &params) != WEBP_MUX_OK ||
      WebPMuxSetCanvasSize(mux.get(), width, height) != WEBP_MUX_OK)
    failWebP("animation");
  WebPData data;
  WebPDataInit(&data);
  if (WebPMuxAssemble(mux.get(), &data) != WEBP_MUX_OK)
    failWebP("assembling");
  QByteArray bytes(reinterpret_cast<const char *>(data.bytes), qsizetype(data.size));
  WebPDataClear(&data);
  return bytes;
}

} // namespace tallymint
