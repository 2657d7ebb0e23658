#pragma once
/// The picture of a gallery design: the count "0001234" composed from the design's own
/// render, on the entry's page colour, as a visitor's page would show it. Core only; each call
/// has a renderer of its own, so pictures may be drawn on several threads at once.

#include "settings/Gallery.h"

#include <QImage>

namespace tallymint {

/// The thumbnail of `design` on `page` (Format_ARGB32, opaque when the page is), drawn by the
/// renderer at scale 1; a null image when the design cannot be rendered.
QImage galleryThumbnail(const Design &design, ArgbColor page);

/// The gallery's picture of `entry`, for a screen of `devicePixelRatio`: the design loaded
/// (its font file applied) and drawn at that ratio rounded up, so at 2 it is the design
/// re-rendered at 2x and not a 1x picture blown up; made to fit `box` (logical pixels) and
/// carrying the ratio (QImage::devicePixelRatio()). Image fills are decoded no larger than a
/// cell needs, so a design naming a huge image costs a small picture's memory. A null image
/// when the design cannot be read or rendered.
QImage galleryEntryThumbnail(const GalleryEntry &entry, const QString &defaultFace,
                             const QSize &box, qreal devicePixelRatio);

/// Every built-in design's thumbnail, in the gallery's order (loaded, font files applied).
QList<QImage> builtInThumbnails(const QString &defaultFace);

} // namespace tallymint
