/*
 * Hands out zero-filled images, mapping large ones straight from the system so its zero pages need
 * no clearing, with a cleanup that unmaps them when the image's data is released; also sets the C
 * library's heap thresholds.
 */
#include "render/ImageMemory.h"

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tallymint {

namespace {

/// Below this, page faults cost little and QImage's own allocation is as good.
constexpr qsizetype LargeImageBytes = 4 * 1024 * 1024;

} // namespace

QImage zeroedImage(const QSize &size, QImage::Format format) {
  if (size.isEmpty())
    return {};
  // Four bytes a pixel with unpadded rows: 1024 x 1024 comes to exactly 4 MiB, the smallest size
  // that is mapped.
  const qsizetype bytesPerLine = qsizetype(size.width()) * qsizetype(sizeof(QRgb));
  const qsizetype bytes = bytesPerLine * size.height();
#ifdef Q_OS_LINUX
  if (bytes >= LargeImageBytes) {
    void *pixels =
        mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
      return {};
#ifdef MADV_HUGEPAGE
    madvise(pixels, size_t(bytes), MADV_HUGEPAGE); // a hint: without it, small pages serve
#endif
    struct Mapping {
      void *pixels;
      size_t bytes;
    };
    // Kept on the heap so the cleanup, which receives only this pointer, can unmap the exact
    // length and then free it.
    auto *mapping = new Mapping{pixels, size_t(bytes)};
    return QImage(
        static_cast<uchar *>(pixels), size.width(), size.height(), bytesPerLine, format,
        [](void *info) {
          auto *m = static_cast<Mapping *>(info);
          munmap(m->pixels, m->bytes);
          delete m;
        },
        mapping);
  }
#endif
  // QImage leaves new pixels uninitialised, so they are cleared here.
  QImage image(size, format);
  if (!image.isNull())
    std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
  return image;
}

void reuseFreedImageMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace tallymint
