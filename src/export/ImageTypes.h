#pragma once
/// The image types of an export: how a composed counter image (straight-alpha ARGB) becomes
/// the pixels of a file, and how those pixels are encoded. Preparing and encoding are apart
/// because a strip is prepared once (one palette for all its cells) and then cut into cells,
/// each encoded on its own.

#include "export/ExportOptions.h"

#include <QByteArray>
#include <QImage>

namespace tallymint {

/// `image` laid on the opaque `matte` colour: Format_RGB888.
QImage flattenOnMatte(const QImage &image, ArgbColor matte);

/// `image` with every pixel that is not fully transparent blended over the opaque `matte`
/// colour and made opaque; fully transparent pixels stay transparent. A GIF has one
/// transparent colour and no partial alpha: edges blended against the page's colour show no
/// fringe there.
QImage blendEdgesOnMatte(const QImage &image, ArgbColor matte);

/// The pixels a file of `type` holds for `image`: Format_ARGB32 for PNG; Format_Indexed8 for
/// PNG8 and GIF (quantised to `colours`, GIF edges blended on the matte, one entry of alpha 0
/// at most, every other GIF entry opaque); Format_RGB888 for BMP on the matte, or
/// Format_Indexed8 of opaque colours when `colours` is given. Throws TallymintError.
QImage prepareImage(const QImage &image, ExportImageType type, const ExportOptions &options);

/// A prepared image (or a cut of one) encoded as `type`. Throws TallymintError when the
/// encoder fails.
QByteArray encodeImage(const QImage &prepared, ExportImageType type);

} // namespace tallymint
