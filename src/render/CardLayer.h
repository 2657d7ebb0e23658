#pragma once
/// The card behind each character (DesignCard.h): one cell's card, worked out once and laid
/// onto every cell of the background strip, so that it lies above the background and below
/// everything of the text strip. The card is the cell inset by its margin, filled as the
/// background would be over the card's own rectangle, lit along its top and shaded along its
/// bottom (each over an eighth of its height, at least a row, strongest at the edge), crossed
/// by the split line at its middle, and cut to a rounded rectangle whose corner pixels are
/// covered by how far their centre lies inside the arc (r - d + 0.5, held to 0..1).

#include "render/ImageFill.h"
#include "settings/Design.h"

#include <QImage>

namespace tallymint {

/// The card of a cell of `cellSize` (Format_ARGB32_Premultiplied, transparent around the
/// card), or a null image when the card is off or its margin leaves nothing of the cell. An
/// image fill that cannot be read gives the card its base colour and the message in
/// `*problem`.
QImage cardCell(const DesignCard &card, const QSize &cellSize, FillImages &images,
                QString *problem);

/// Composes `card` (cardCell()) source-over onto each cell of `strip` (Format_ARGB32_
/// Premultiplied, cells of the card's size side by side).
void layCardCells(QImage &strip, const QImage &card);

/// Each channel of the premultiplied `pixel` times `alpha` / 255, rounded.
inline QRgb premultipliedTimes(QRgb pixel, uint alpha) {
  // Two channels at a time; (t + t / 256 + 128) / 256 is t / 255 rounded for t < 65536 * 255.
  uint low = (pixel & 0x00FF00FFu) * alpha;
  low = ((low + ((low >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
  uint high = ((pixel >> 8) & 0x00FF00FFu) * alpha;
  high = (high + ((high >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
  return high | low;
}

/// `source` composited source-over onto `below`, both premultiplied, each channel rounded.
inline QRgb premultipliedOver(QRgb source, QRgb below) {
  const uint keep = 255 - qAlpha(source);
  if (keep == 0)
    return source;
  return source + premultipliedTimes(below, keep);
}

} // namespace tallymint
