/*
 * Turns a Design into a single line of space-separated "name=value" pieces, and gives QCOMPARE a
 * toString overload for Design so a failed comparison prints both sides in that form. designText
 * adds a piece each for cell size, background, font, text and outline, then one per counter
 * character, then a fill piece for each layer whose kind is not Classic, and finally the motion
 * settings.
 */
#pragma once
/// Designs in test failure messages: QCOMPARE of two designs prints every value, so a failure
/// shows which field differs.

#include "settings/Design.h"

#include <QStringList>

#include <QTest>
#include <utility>

namespace tallymint {

/// Every value of `d` as "name=value" text; colours in hexadecimal.
inline QString designText(const Design &d) {
  // Hexadecimal with no padding or prefix: 0xFF00FF00 prints as "ff00ff00" and 0x00FF0000 as
  // "ff0000".
  const auto hex = [](ArgbColor c) { return QString::number(c, 16); };
  QStringList values{
      QStringLiteral("cell=%1x%2").arg(d.cellWidth).arg(d.cellHeight),
      QStringLiteral("background=%1,%2,%3")
          .arg(d.backgroundFillMode)
          .arg(hex(d.backgroundBaseColor), hex(d.backgroundAddedColor)),
      QStringLiteral("font=\"%1\",%2,style %3")
          .arg(d.font.family)
          .arg(d.font.size())
          .arg(d.font.styleBits()),
      QStringLiteral("text=%1,%2,%3")
          .arg(d.textFillMode)
          .arg(hex(d.textBaseColor), hex(d.textAddedColor)),
      QStringLiteral("outline=%1,%2").arg(hex(d.outlineColor)).arg(d.outlineThickness)};
  // One piece per character, labelled by its entry in CounterCharacters and holding its X offset,
  // Y offset, own-size flag and own size.
  for (int i = 0; i < CharacterCount; ++i) {
    const CharacterSettings &ch = d.characters[size_t(i)];
    values << QStringLiteral("'%1'=%2,%3,%4,%5")
                  .arg(QLatin1Char(CounterCharacters[i]))
                  .arg(ch.offsetX)
                  .arg(ch.offsetY)
                  .arg(ch.ownSizeEnabled)
                  .arg(ch.ownSize);
  }
  // Both layers are walked through pointers, so one format string serves background and text; a
  // layer of kind Classic adds no piece.
  for (const auto &[layer, fill] :
       {std::pair{"back", &d.fills.background}, {"text", &d.fills.text}})
    if (fill->kind != FillKind::Classic)
      values << QStringLiteral("%1fill=%2,%3,%4,angle %5,centre %6/%7,radius %8,\"%9\",%10")
                    .arg(QLatin1String(layer))
                    .arg(int(fill->kind))
                    .arg(formatStops(fill->stops))
                    .arg(int(fill->shape))
                    .arg(fill->angle)
                    .arg(fill->centerX)
                    .arg(fill->centerY)
                    .arg(fill->radius)
                    .arg(fill->image)
                    .arg(int(fill->placement));
  const DesignMotion &m = d.motion;
  values << QStringLiteral("motion=%1,%2 frames,%3 ms,%4 loops,shine %5/%6/%7,pulse %8,hold %9")
                .arg(motionKindName(m.kind))
                .arg(m.frames)
                .arg(m.delay)
                .arg(m.loops)
                .arg(hex(m.shineColor))
                .arg(m.shineWidth)
                .arg(m.shineAngle)
                .arg(m.pulseMinimum)
                .arg(m.lightUpHold);
  // Single spaces keep the whole design on one line of the failure message.
  return values.join(QLatin1Char(' '));
}

/// Found by QCOMPARE through argument-dependent lookup.
inline char *toString(const Design &d) { return QTest::toString(designText(d)); }

} // namespace tallymint
