/*
 * Works out how many pixels of each character's ink its cell cuts off, and turns that into report
 * lines. characterFit() places the glyph ink measured at offset (0, 0) using the design's offset
 * and visible outline, and widens it with the effects' ink. It then measures the overflow on each
 * side. clippedCharacters() measures every table character at its own pixel size and keeps only
 * those that lose ink. fitReportLine() and fitMachineLine() each format one such result, the first
 * for people and the second for scripts.
 */
#include "inspect/CellFit.h"

#include "inspect/EffectsInk.h"
#include "inspect/InspectTexts.h"
#include "render/GlyphCoverage.h"

#include <algorithm>

namespace tallymint {

CharacterFit characterFit(const Design &design, int index, const InkBox &glyphAtOrigin,
                          const InkBox &effectsAtOrigin) {
  CharacterFit fit;
  fit.index = index;
  // A character with no glyph ink reports no loss at all, even if its effects have ink.
  if (glyphAtOrigin.isEmpty())
    return fit;
  const CharacterInk placed = placeCharacterInk(design, index, glyphAtOrigin);
  const qint64 width = design.cellWidth, height = design.cellHeight;
  // Past the cell's edges, outline included; past the text rectangle's edges, which is where
  // the glyph at offset (0, 0) passes the cell's, whatever the offset (and the outline's
  // copies lose the same as the glyph, each past its own shifted rectangle).
  InkBox ink = placed.ink;
  if (!effectsAtOrigin.isEmpty()) {
    const CharacterSettings &ch = design.characters[size_t(index)];
    // The effects are measured at offset (0, 0), so they move by the same offset as the glyph
    // before the two boxes are merged.
    const InkBox effects = effectsAtOrigin.translated(ch.offsetX, ch.offsetY);
    ink = {std::min(ink.left, effects.left), std::min(ink.top, effects.top),
           std::max(ink.right, effects.right), std::max(ink.bottom, effects.bottom)};
  }
  const InkBox &own = glyphAtOrigin;
  // Each side takes the larger overflow of the placed ink and of the unshifted glyph. For example,
  // take width 20, glyph [-1, 22), offsetX 3 and outline 2. The ink is [0, 27), so left = max(0,
  // 0, 1) = 1 and right = max(0, 7, 2) = 7.
  fit.left = std::max<qint64>({0, -ink.left, -own.left});
  fit.top = std::max<qint64>({0, -ink.top, -own.top});
  fit.right = std::max<qint64>({0, ink.right - width, own.right - width});
  fit.bottom = std::max<qint64>({0, ink.bottom - height, own.bottom - height});
  return fit;
}

QList<CharacterFit> clippedCharacters(const Design &design) {
  QList<CharacterFit> clipped;
  for (int i = 0; i < CharacterCount; ++i) {
    const int size = characterPixelSize(design, i);
    const InkBox glyph = measureGlyphInk(design, i, size);
    const InkBox effects = measureEffectsInk(design, i, size);
    // Only characters with a positive loss on some side are kept, in table order.
    if (const CharacterFit fit = characterFit(design, i, glyph, effects); fit.clipped())
      clipped.append(fit);
  }
  return clipped;
}

QString fitReportLine(const CharacterFit &fit) {
  QStringList sides;
  // Sides that lose nothing are left out, so the order is always left, right, top, bottom among
  // those that remain.
  const auto side = [&](const char *name, qint64 pixels) {
    if (pixels > 0)
      sides << InspectTexts::text(InspectTexts::ClippedSide)
                   .arg(InspectTexts::text(name))
                   .arg(pixels);
  };
  side(InspectTexts::LeftSide, fit.left);
  side(InspectTexts::RightSide, fit.right);
  side(InspectTexts::TopSide, fit.top);
  side(InspectTexts::BottomSide, fit.bottom);
  // One arg() for both: the character may be "%", which a second arg() would read again.
  return InspectTexts::text(InspectTexts::ClippedCharacter)
      .arg(QString(QLatin1Char(CounterCharacters[fit.index])),
           sides.join(InspectTexts::text(InspectTexts::SideSeparator)));
}

QStringList fitReportLines(const QList<CharacterFit> &clipped) {
  if (clipped.isEmpty())
    return {InspectTexts::text(InspectTexts::NothingClipped)};
  QStringList lines;
  for (const CharacterFit &fit : clipped)
    lines << fitReportLine(fit);
  return lines;
}

QString fitMachineLine(const CharacterFit &fit) {
  // Only positive sides are added, as " name=pixels". For example, "char=4 right=3 bottom=1".
  QString line = QStringLiteral("char=%1").arg(QLatin1Char(CounterCharacters[fit.index]));
  const auto side = [&](const char *name, qint64 pixels) {
    if (pixels > 0)
      line += QStringLiteral(" %1=%2").arg(QLatin1String(name)).arg(pixels);
  };
  side("left", fit.left);
  side("right", fit.right);
  side("top", fit.top);
  side("bottom", fit.bottom);
  return line;
}

} // namespace tallymint
