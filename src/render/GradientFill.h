#pragma once
/// The two-colour fill of the background and of the characters.

#include "settings/Design.h"

#include <QImage>

#include <vector>

namespace tallymint {

/// Colours every pixel of `image` by fill mode `mode` (0 solid, 1..4 gradients,
/// below 0 as 0, 5 and above transparent) from the base and added colours.
/// One colour per row, each row sampled at its centre; gradients interpolate premultiplied
/// colours, so a translucent stop fades without darkening. A null image stays null; an image
/// of another format is replaced by an ARGB32 premultiplied one of the same size.
void makeGradientFill(QImage &image, qint32 mode, ArgbColor baseColor, ArgbColor addedColor);

/// The colour (premultiplied) of each of `height` rows that makeGradientFill gives an image
/// of that height: every pixel of row y is rowColours[y]. Lets a strip be composed row by row
/// without a fill image.
std::vector<QRgb> gradientRowColours(qint32 mode, ArgbColor baseColor, ArgbColor addedColor,
                                     int height);

} // namespace tallymint
