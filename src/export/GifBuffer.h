#pragma once
/// What the still and the animated GIF writers share: giflib writing into a QByteArray, and
/// its colour maps freed on every path.

#include <QByteArray>

#include <gif_lib.h>

namespace tallymint {

/// giflib's output function: appends to the QByteArray passed as the file's user data.
inline int appendToGifBuffer(GifFileType *gif, const GifByteType *bytes, int length) {
  static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
  return length;
}

struct GifColorMapDeleter {
  void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

} // namespace tallymint
