#pragma once
/// Ink as the renderer draws it, for checking the counter check against real renders: a
/// render into cells grown by a margin on every side keeps the whole glyph (its text rectangle
/// grows too and the glyph stays centred, only moved by the margin), so the ink found there is
/// the unclipped ink; the design's own render shows what survives the clipping.

#include "inspect/InkBox.h"
#include "render/DesignRenderer.h"
#include "settings/Design.h"

#include <QImage>
#include <QList>

#include <algorithm>
#include <vector>

namespace inkrender {

/// Wide enough for any glyph of the panels' sizes with its outline and offset.
inline constexpr int Margin = 200;

/// The text strip of `design`; null if it cannot be rendered.
inline QImage textStrip(const tallymint::Design &design) {
  tallymint::DesignRenderer renderer;
  renderer.render(design);
  return renderer.textStrip().copy();
}

/// The box of pixels with alpha in `rect` of `strip`, relative to the rectangle's corner.
inline tallymint::InkBox alphaBox(const QImage &strip, const QRect &rect) {
  const QImage image = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  tallymint::InkBox box{rect.width(), rect.height(), 0, 0};
  for (int y = 0; y < rect.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(rect.y() + y)) + rect.x();
    for (int x = 0; x < rect.width(); ++x)
      if (qAlpha(row[x]) > 0) {
        box.left = std::min<qint64>(box.left, x);
        box.right = std::max<qint64>(box.right, x + 1);
        box.top = std::min<qint64>(box.top, y);
        box.bottom = std::max<qint64>(box.bottom, y + 1);
      }
  }
  return box.isEmpty() ? tallymint::InkBox() : box;
}

/// `design` with cells grown by Margin on every side.
inline tallymint::Design grown(tallymint::Design design) {
  design.cellWidth += 2 * Margin;
  design.cellHeight += 2 * Margin;
  return design;
}

/// The unclipped ink of every character in cell coordinates of `design`, measured on a render
/// of the grown design: [index] of the result.
inline std::vector<tallymint::InkBox> renderedInk(const tallymint::Design &design) {
  const tallymint::Design big = grown(design);
  const QImage strip = textStrip(big);
  std::vector<tallymint::InkBox> boxes;
  for (int i = 0; i < tallymint::CharacterCount; ++i) {
    const tallymint::InkBox box =
        alphaBox(strip, QRect(i * big.cellWidth, 0, big.cellWidth, big.cellHeight));
    boxes.push_back(box.isEmpty() ? box : box.translated(-Margin, -Margin));
  }
  return boxes;
}

/// Whether the design's render of character `index` lost ink: its cell differs from the same
/// window of the grown render, or the grown render has ink outside that window. Needs a fill
/// of one colour (a gradient spans the strip's height, which the grown strip changes).
inline bool losesInk(const tallymint::Design &design, const QImage &strip, const QImage &bigStrip,
                     int index) {
  const tallymint::Design big = grown(design);
  const QRect bigCell(index * big.cellWidth, 0, big.cellWidth, big.cellHeight);
  const QRect window = QRect(bigCell.x() + Margin, Margin, design.cellWidth, design.cellHeight);
  const tallymint::InkBox all = alphaBox(bigStrip, bigCell);
  if (!all.isEmpty() &&
      (all.left < Margin || all.top < Margin || all.right > Margin + design.cellWidth ||
       all.bottom > Margin + design.cellHeight))
    return true;
  const QRect cell(index * design.cellWidth, 0, design.cellWidth, design.cellHeight);
  return strip.copy(cell) != bigStrip.copy(window);
}

/// Every character whose render lost ink, in table order.
inline QList<int> charactersLosingInk(const tallymint::Design &design) {
  const QImage strip = textStrip(design);
  const QImage bigStrip = textStrip(grown(design));
  QList<int> losing;
  for (int i = 0; i < tallymint::CharacterCount; ++i)
    if (losesInk(design, strip, bigStrip, i))
      losing << i;
  return losing;
}

} // namespace inkrender
