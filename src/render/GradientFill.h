#pragma once
/// The two-colour fill of the background and of the characters.

#include "settings/Design.h"

#include <QImage>

namespace tallymint {

/// Colours every pixel of `image` by fill mode `mode` (0 solid, 1..4 gradients,
/// below 0 as 0, 5 and above transparent) from the base and added colours.
/// One colour per row, each row sampled at its centre; gradients interpolate premultiplied
/// colours, so a translucent stop fades without darkening. A null image stays null; an image
/// of another format is replaced by an ARGB32 premultiplied one of the same size.
void makeGradientFill(QImage &image, qint32 mode, ArgbColor baseColor, ArgbColor addedColor);

} // namespace tallymint
