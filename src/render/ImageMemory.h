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

} // namespace tallymint
