/*
 * Encodes an 8-bit indexed QImage as a one-frame GIF89a in memory with giflib. failGifWrite turns
 * a giflib error code into a TallymintError. GifOutput owns the open giflib handle, so a throw
 * partway through still closes it. encodeGif builds the global colour map, then writes the screen
 * descriptor, an optional transparency extension, the image descriptor and each row, and closes
 * the file before returning the buffer.
 */
#include "export/GifWriter.h"

#include "export/GifBuffer.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace tallymint {

namespace {

// Encoder and decoder out-of-memory codes both become the shared memory message; any other code
// uses giflib's text, or "giflib" when it has none.
[[noreturn]] void failGifWrite(int error) {
  if (error == E_GIF_ERR_NOT_ENOUGH_MEM || error == D_GIF_ERR_NOT_ENOUGH_MEM)
    throw TallymintError(FileMessages::text(FileMessages::BitmapSaveFailedBecause)
                             .arg(FileMessages::text(FileMessages::Cause::NoMemory)));
  const char *text = GifErrorString(error);
  throw TallymintError(
      QCoreApplication::translate("ExportMessages", "GIF 画像を作れませんでした（%1）")
          .arg(QString::fromLatin1(text ? text : "giflib")));
}

/// Closes the file on every path; EGifCloseFile writes the trailer and frees `gif`.
class GifOutput {
public:
  explicit GifOutput(QByteArray *buffer) {
    int error = 0;
    gif_ = EGifOpen(buffer, appendToGifBuffer, &error);
    if (!gif_)
      failGifWrite(error);
  }
  ~GifOutput() {
    if (gif_)
      EGifCloseFile(gif_, nullptr);
  }
  GifFileType *get() const { return gif_; }
  void check(int status) const {
    if (status != GIF_OK)
      failGifWrite(gif_->Error);
  }
  // Nulling gif_ first keeps the destructor from closing the handle a second time, even when this
  // close fails and throws.
  void close() {
    int error = 0;
    GifFileType *gif = std::exchange(gif_, nullptr);
    if (EGifCloseFile(gif, &error) != GIF_OK)
      failGifWrite(error);
  }

private:
  GifFileType *gif_ = nullptr;
};

} // namespace

QByteArray encodeGif(const QImage &indexed) {
  const QList<QRgb> table = indexed.colorTable();
  // A GIF colour map holds a power of two of entries; the unused ones stay black.
  int mapSize = 2;
  // Rounds up to a power of two with a minimum of 2: 1 colour gives 2, 5 give 8, 256 give 256.
  while (mapSize < table.size())
    mapSize *= 2;
  const std::unique_ptr<ColorMapObject, GifColorMapDeleter> map(GifMakeMapObject(mapSize, nullptr));
  if (!map)
    failGifWrite(E_GIF_ERR_NOT_ENOUGH_MEM);
  int transparentIndex = NO_TRANSPARENT_COLOR;
  for (int i = 0; i < mapSize; ++i) {
    const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
    map->Colors[i] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                      GifByteType(qBlue(colour))};
    // Only real table entries can become transparent; the black padding entries never do.
    if (i < table.size() && qAlpha(colour) == 0 && transparentIndex == NO_TRANSPARENT_COLOR)
      transparentIndex = i;
  }

  QByteArray buffer;
  GifOutput gif(&buffer);
  // Transparency needs the graphics control extension of GIF89a.
  EGifSetGifVersion(gif.get(), true);
  gif.check(EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, map.get()));
  if (transparentIndex != NO_TRANSPARENT_COLOR) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    gif.check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension));
  }
  // Not interlaced and no local map, so the frame uses the global map.
  gif.check(EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr));
  for (int y = 0; y < indexed.height(); ++y)
    gif.check(EGifPutLine(gif.get(), const_cast<GifPixelType *>(indexed.constScanLine(y)),
                          indexed.width()));
  // Closing here lets a failed trailer write throw; the buffer is complete only after this call.
  gif.close();
  return buffer;
}

} // namespace tallymint
