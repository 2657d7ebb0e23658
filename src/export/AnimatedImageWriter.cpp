/*
 * Encodes animated GIF and WebP files into memory, one frame at a time. AnimatedGifEncoder writes
 * the screen descriptor, an optional NETSCAPE2.0 loop block and a prepared graphics control block
 * in its constructor; each addFrame then writes that block and one full-screen indexed image.
 * AnimatedWebPEncoder encodes each frame as its own lossless WebP and pushes it into a mux, which
 * finish assembles with the loop count and canvas size. Calls go constructor, addFrame any number
 * of times, then finish once; after finish, further addFrame or finish calls throw.
 */
#include "export/AnimatedImageWriter.h"

#include "export/GifBuffer.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>

namespace tallymint {

namespace {

// GifErrorString can return null for a code it does not know, so the message falls back to naming
// giflib.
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

} // namespace

struct AnimatedGifCloser {
  void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};
struct AnimatedMuxDeleter {
  void operator()(WebPMux *mux) const { WebPMuxDelete(mux); }
};

struct AnimatedGifEncoder::Private {
  QSize size;
  QByteArray buffer; // giflib appends here: its address must not change, so Private is heap-held
  std::unique_ptr<GifFileType, AnimatedGifCloser> gif;
  GifByteType extension[4] = {};
  size_t extensionLength = 0;

  // Any status other than GIF_OK throws with the error giflib recorded on the open file handle.
  void check(int status) const {
    if (status != GIF_OK)
      failGif(gif->Error);
  }
};

AnimatedGifEncoder::AnimatedGifEncoder(QSize size, const QList<QRgb> &table, int delayMs, int loops)
    : d(std::make_unique<Private>()) {
  d->size = size;
  // GIF colour maps must have a power-of-two size of at least 2: a 5-entry table gives 8 entries,
  // the last three black.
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
    // Only the first fully transparent entry of the given table becomes the transparent index;
    // padding entries never do.
    if (i < table.size() && qAlpha(colour) == 0 && transparentIndex == NO_TRANSPARENT_COLOR)
      transparentIndex = i;
  }
  int error = 0;
  d->gif.reset(EGifOpen(&d->buffer, appendToGifBuffer, &error));
  if (!d->gif)
    failGif(error);
  GifFileType *gif = d->gif.get();
  EGifSetGifVersion(gif, true);
  d->check(EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map.get()));
  if (loops != 1) {
    // NETSCAPE2.0: sub-block 1, then the number of repeats after the first play (0: forever).
    const int repeats = loops <= 0 ? 0 : std::min(loops - 1, 0xFFFF);
    const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType loop[] = {1, GifByteType(repeats & 0xFF), GifByteType(repeats >> 8)};
    d->check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    d->check(EGifPutExtensionBlock(gif, sizeof application, application));
    d->check(EGifPutExtensionBlock(gif, sizeof loop, loop));
    d->check(EGifPutExtensionTrailer(gif));
  }
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_BACKGROUND;
  // Milliseconds become hundredths of a second, rounded to the nearest: 45 ms gives 5, 44 ms gives
  // 4.
  control.DelayTime = (delayMs + 5) / 10;
  control.TransparentColor = transparentIndex;
  // Built once and written before every frame, so all frames share the same delay, disposal and
  // transparent index.
  d->extensionLength = EGifGCBToExtension(&control, d->extension);
}

AnimatedGifEncoder::~AnimatedGifEncoder() = default;

void AnimatedGifEncoder::addFrame(const QImage &frame) {
  if (!d->gif)
    failGif(E_GIF_ERR_WRITE_FAILED);
  GifFileType *gif = d->gif.get();
  d->check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(d->extensionLength), d->extension));
  // No local colour map, so the global map from the constructor's table applies; each scan line's
  // bytes are written as palette indices, so the frame must be 8-bit indexed on that table.
  d->check(EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr));
  for (int y = 0; y < frame.height(); ++y)
    d->check(EGifPutLine(gif, const_cast<GifPixelType *>(frame.constScanLine(y)), frame.width()));
}

QByteArray AnimatedGifEncoder::finish() {
  int error = 0;
  // Released before closing so the unique_ptr cannot close it a second time, even when closing
  // fails; closing writes the trailer into the buffer.
  GifFileType *open = d->gif.release();
  if (!open || EGifCloseFile(open, &error) != GIF_OK)
    failGif(error);
  return std::exchange(d->buffer, QByteArray());
}

struct AnimatedWebPEncoder::Private {
  QSize size;
  int delayMs = 0;
  int loops = 0;
  std::unique_ptr<WebPMux, AnimatedMuxDeleter> mux;
  WebPConfig config;
};

AnimatedWebPEncoder::AnimatedWebPEncoder(QSize size, int delayMs, int loops)
    : d(std::make_unique<Private>()) {
  d->size = size;
  d->delayMs = delayMs;
  d->loops = loops;
  // Every frame whole and lossless, assembled by the mux. libwebp's WebPAnimEncoder would
  // fold a frame equal to the one before into a longer one, and then the files of different
  // characters would have different frame counts.
  d->mux.reset(WebPMuxNew());
  if (!d->mux)
    failWebP("out of memory");
  if (!WebPConfigInit(&d->config))
    failWebP("version");
  d->config.lossless = 1;
  d->config.quality = 75; // lossless: the effort, not the fidelity
  // With exact off the encoder may change the colour under fully transparent pixels.
  d->config.exact = 0;
}

AnimatedWebPEncoder::~AnimatedWebPEncoder() = default;

void AnimatedWebPEncoder::addFrame(const QImage &frame) {
  if (!d->mux)
    failWebP("finished");
  // Byte-ordered RGBA matches the R, G, B, A memory order WebPPictureImportRGBA reads.
  const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull())
    failWebP("out of memory");
  WebPPicture picture;
  if (!WebPPictureInit(&picture))
    failWebP("version");
  picture.use_argb = 1;
  // The picture takes the constructor's size, not the frame's, so every frame must be that size.
  picture.width = d->size.width();
  picture.height = d->size.height();
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded =
      WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine())) &&
      WebPEncode(&d->config, &picture);
  // The picture is freed on both outcomes; on failure the writer's buffer is also cleared before
  // throwing.
  WebPPictureFree(&picture);
  if (!encoded) {
    WebPMemoryWriterClear(&writer);
    failWebP("encoding a frame");
  }
  WebPMuxFrameInfo info{};
  info.bitstream.bytes = writer.mem;
  info.bitstream.size = writer.size;
  info.id = WEBP_CHUNK_ANMF;
  info.duration = d->delayMs;
  info.dispose_method = WEBP_MUX_DISPOSE_BACKGROUND;
  info.blend_method = WEBP_MUX_NO_BLEND; // each frame replaces the one before
  // With copy_data set the mux keeps its own copy, which is why the writer's buffer can be cleared
  // right after.
  const WebPMuxError pushed = WebPMuxPushFrame(d->mux.get(), &info, 1);
  WebPMemoryWriterClear(&writer);
  if (pushed != WEBP_MUX_OK)
    failWebP("adding a frame");
}

QByteArray AnimatedWebPEncoder::finish() {
  if (!d->mux)
    failWebP("finished");
  WebPMuxAnimParams params{};
  params.bgcolor = 0x00000000; // a transparent canvas
  // Negative loops become 0, which WebP plays forever; other counts go in as given, so 1 plays
  // once.
  params.loop_count = std::max(d->loops, 0);
  if (WebPMuxSetAnimationParams(d->mux.get(), &params) != WEBP_MUX_OK ||
      WebPMuxSetCanvasSize(d->mux.get(), d->size.width(), d->size.height()) != WEBP_MUX_OK)
    failWebP("animation");
  WebPData data;
  WebPDataInit(&data);
  if (WebPMuxAssemble(d->mux.get(), &data) != WEBP_MUX_OK)
    failWebP("assembling");
  d->mux.reset(); // the frames' copies go before the file is copied out
  QByteArray bytes(reinterpret_cast<const char *>(data.bytes), qsizetype(data.size));
  WebPDataClear(&data);
  return bytes;
}

QByteArray encodeAnimatedGif(const std::vector<QImage> &frames, int delayMs, int loops) {
  // An empty list throws before any encoder opens; the first frame's size, and for GIF its colour
  // table, set up the whole file.
  if (frames.empty())
    failGif(E_GIF_ERR_DATA_TOO_BIG);
  AnimatedGifEncoder encoder(frames.front().size(), frames.front().colorTable(), delayMs, loops);
  for (const QImage &frame : frames)
    encoder.addFrame(frame);
  return encoder.finish();
}

QByteArray encodeAnimatedWebP(const std::vector<QImage> &frames, int delayMs, int loops) {
  if (frames.empty())
    failWebP("no frames");
  AnimatedWebPEncoder encoder(frames.front().size(), delayMs, loops);
  for (const QImage &frame : frames)
    encoder.addFrame(frame);
  return encoder.finish();
}

} // namespace tallymint
