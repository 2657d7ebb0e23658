#pragma once
/// The picture of a gallery design: the count "0001234" composed from the design's own
/// render, on the entry's page colour, as a visitor's page would show it. Core only.

#include "settings/Gallery.h"

#include <QImage>

namespace tallymint {

/// The thumbnail of `design` on `page` (Format_ARGB32, opaque when the page is), drawn by the
/// renderer at scale 1; a null image when the design cannot be rendered.
QImage galleryThumbnail(const Design &design, ArgbColor page);

/// Every built-in design's thumbnail, in the gallery's order (loaded, font files applied).
QList<QImage> builtInThumbnails(const QString &defaultFace);

} // namespace tallymint
