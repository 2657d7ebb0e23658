#pragma once
/// Memory for large images: fresh zero pages from the system, backed by huge pages where it
/// offers them. Touching a fresh page costs far more than writing it (a page fault each), so a
/// strip of tens of megabytes is filled several times faster in 2 MiB pages; and pages that
/// are never written (a text strip away from its glyphs) are never handed out at all.

#include <QImage>

namespace tallymint {

/// A `size` image of 32-bit `format` with every pixel 0 (transparent), or null if it cannot be
/// allocated. Small images come from QImage itself.
QImage zeroedImage(const QSize &size, QImage::Format format);

/// Asks the C library to serve blocks of up to 32 MiB from its heap and to keep up to 64 MiB
/// of freed heap: a character's images (a few hundred KiB at large sizes) come and go with
/// every render, and served as fresh mappings each time they cost a page fault and a zero
/// fill per 4 KiB page, which at large cells doubled a render. Strips, far larger, still get
/// pages of their own (zeroedImage). Called once at start-up by each program; a no-op where
/// the C library has no such settings.
void reuseFreedImageMemory();

} // namespace tallymint
