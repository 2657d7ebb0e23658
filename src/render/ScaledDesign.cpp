#include "render/ScaledDesign.h"

#include <algorithm>
#include <limits>

namespace tallymint {

namespace {

qint32 times(qint32 value, int k) {
  const qint64 product = qint64(value) * k;
  return qint32(std::clamp<qint64>(product, std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max()));
}

} // namespace

Design scaledDesign(const Design &design, int k) {
  Design scaled = design;
  scaled.cellWidth = times(design.cellWidth, k);
  scaled.cellHeight = times(design.cellHeight, k);
  // Not held to the 1x ranges: a design drawn k times larger is that design, k times larger.
  scaled.font.setSize(design.font.size() * k, DesignFont::MaxSize * k);
  // The renderer reads the thickness as signed: only a positive one draws an outline.
  const qint32 thickness = qint32(design.outlineThickness);
  if (thickness > 0)
    scaled.outlineThickness = quint32(times(thickness, k));
  // Effect sizes scale like the outline; colours stay.
  DesignEffects &e = scaled.effects;
  for (qint32 *size : {&e.shadow.offsetX, &e.shadow.offsetY, &e.shadow.blur, &e.shadow.spread,
                       &e.glow.radius, &e.glow.spread, &e.secondOutline.thickness,
                       &e.innerShadow.offsetX, &e.innerShadow.offsetY, &e.innerShadow.blur})
    *size = times(*size, k);
  e.rangeScale = times(std::max(design.effects.rangeScale, 1), k);
  // So do the card's.
  for (qint32 *size : {&scaled.card.margin, &scaled.card.cornerRadius, &scaled.card.splitThickness})
    *size = times(*size, k);
  for (CharacterSettings &ch : scaled.characters) {
    ch.offsetX = times(ch.offsetX, k);
    ch.offsetY = times(ch.offsetY, k);
    ch.ownSize = times(ch.ownSize, k);
  }
  return scaled;
}

} // namespace tallymint
