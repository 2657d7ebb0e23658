#include "inspect/EffectsInk.h"

#include "render/EffectLayers.h"
#include "render/OutlineLayer.h"

#include <algorithm>

namespace tallymint {

namespace {

/// Grows `box` by the pixels of `layer` whose alpha at `opacity` reaches EffectInkAlpha.
void addInk(InkBox &box, const CoverageImage &layer, ArgbColor colour) {
  if (layer.isEmpty())
    return;
  const int opacity = qAlpha(colour);
  for (int y = 0; y < layer.alpha.height(); ++y) {
    const uchar *row = layer.alpha.constScanLine(y);
    for (int x = 0; x < layer.alpha.width(); ++x) {
      if (row[x] * opacity < EffectInkAlpha * 255)
        continue;
      const InkBox pixel{layer.origin.x() + x, layer.origin.y() + y, layer.origin.x() + x + 1,
                         layer.origin.y() + y + 1};
      box = box.isEmpty()
                ? pixel
                : InkBox{std::min(box.left, pixel.left), std::min(box.top, pixel.top),
                         std::max(box.right, pixel.right), std::max(box.bottom, pixel.bottom)};
    }
  }
}

} // namespace

InkBox measureEffectsInk(const Design &design, int index, int pixelSize) {
  const EffectSizes sizes(design.effects);
  if (!sizes.shadow && !sizes.glow && !sizes.outline)
    return {};
  QPoint canvasToCell;
  const CoverageImage glyph = drawWholeGlyph(design, index, pixelSize, &canvasToCell);
  if (glyph.isEmpty())
    return {};
  // Room around the glyph for everything the outline and the effects add. An outline far
  // wider than any cell (only a settings file brings one) is held to what still matters here.
  const qint64 thickness = std::min<qint64>(visibleOutlineThickness(design), 4096);
  const int reach =
      std::max({sizes.shadowSpread + 2 * sizes.shadowBlur +
                    std::max(std::abs(sizes.shadowOffsetX), std::abs(sizes.shadowOffsetY)),
                sizes.glowSpread + 2 * sizes.glowRadius, sizes.secondOutline}) +
      2;
  const int pad = int(thickness) + reach;
  const QSize area(glyph.rect().right() + 1 + 2 * pad, glyph.rect().bottom() + 1 + 2 * pad);
  bool outOfMemory = false;
  OutlineBuilder outlines;
  const CoverageImage outline =
      outlines.make(glyph, pad, pad, thickness, qAlpha(design.outlineColor), area, &outOfMemory);
  EffectBuilder effects;
  const EffectAlphas alphas =
      effects.make(glyph, pad, pad, outline, sizes, QRect(QPoint(0, 0), area), &outOfMemory);
  InkBox box;
  addInk(box, alphas.shadow, design.effects.shadow.color);
  addInk(box, alphas.glow, design.effects.glow.color);
  addInk(box, alphas.secondOutline, design.effects.secondOutline.color);
  return box.isEmpty() ? box : box.translated(canvasToCell.x() - pad, canvasToCell.y() - pad);
}

} // namespace tallymint
