/*
 * Draws the ghost character into each of the ten digit cells of the strip. coverage() looks for a
 * glyph first in `kept`, this render's glyphs, then in `glyphs_`, which holds the previous
 * render's glyphs and any handed over by keep(). Only when neither has it does it draw the glyph
 * anew. At the end of lay(), `kept` replaces `glyphs_`, and wants() checks `glyphs_` to tell a
 * renderer whether to hand a glyph over.
 */
#include "render/GhostLayer.h"

#include "render/CardLayer.h"
#include "render/GlyphCoverage.h"
#include "render/TextStrip.h"

#include <algorithm>
#include <array>

namespace tallymint {

QString ghostCharacter(const QString &text) {
  if (text.isEmpty())
    return {};
  // A surrogate pair is taken as two code units only when a second unit follows; a lone high
  // surrogate at the end yields one unit.
  return text.left(text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

const CoverageImage *GhostLayer::coverage(const QString &text, const QFont &font,
                                          const QSize &cellSize, std::vector<Glyph> &kept,
                                          bool *outOfMemory) {
  const QString fontKey = font.toString();
  // Within one lay() every digit has the same text and cell size, so `kept` is searched by font
  // alone.
  for (const Glyph &glyph : kept)
    if (glyph.fontKey == fontKey)
      return &glyph.coverage;
  for (Glyph &glyph : glyphs_)
    if (glyph.text == text && glyph.fontKey == fontKey && glyph.cellSize == cellSize) {
      // The glyph is moved rather than copied, because `glyphs_` is replaced by `kept` once the
      // digits are laid.
      kept.push_back(std::move(glyph));
      return &kept.back().coverage;
    }
  std::vector<CoverageImage> drawn =
      drawGlyphCoverages({text}, font, cellSize, canvasMemory_, outOfMemory);
  // A null result stands for both no ink and no memory; the caller tells them apart by
  // `outOfMemory`.
  if (*outOfMemory || drawn.empty())
    return nullptr;
  kept.push_back({text, fontKey, cellSize, std::move(drawn.front())});
  return &kept.back().coverage;
}

bool GhostLayer::wants(const Design &design, const QFont &font, const QSize &cellSize) const {
  const GhostEffect &ghost = design.effects.ghost;
  const QString text = ghostCharacter(ghost.character);
  if (!ghost.enabled || text.trimmed().isEmpty() || qAlpha(ghost.color) == 0)
    return false;
  const QString fontKey = font.toString();
  return std::none_of(glyphs_.begin(), glyphs_.end(), [&](const Glyph &glyph) {
    return glyph.text == text && glyph.fontKey == fontKey && glyph.cellSize == cellSize;
  });
}

void GhostLayer::keep(const QString &text, const QFont &font, const QSize &cellSize,
                      CoverageImage coverage) {
  glyphs_.push_back({text, font.toString(), cellSize, std::move(coverage)});
}

bool GhostLayer::lay(QImage &strip, const Design &design) {
  const GhostEffect &ghost = design.effects.ghost;
  const QString text = ghostCharacter(ghost.character);
  if (!ghost.enabled || text.trimmed().isEmpty() || qAlpha(ghost.color) == 0) {
    // With the ghost off, nothing is worth keeping for a later render.
    glyphs_.clear();
    return true;
  }
  const QSize cellSize(design.cellWidth, design.cellHeight);
  std::vector<Glyph> kept;
  // Each of the ten digits adds at most one glyph, so no push reallocates.
  kept.reserve(10); // pointers into it stay valid while the digits are laid
  // The ghost's premultiplied pixel at each coverage.
  std::array<QRgb, 256> palette{};
  const QRgb colour = ghost.color;
  // Level 0 stays 0 and is skipped below. For example, opaque colour at level 128 gives alpha (255
  // × 128 + 127) / 255 = 128.
  for (int level = 1; level < 256; ++level)
    palette[size_t(level)] = qPremultiply(
        qRgba(qRed(colour), qGreen(colour), qBlue(colour), (qAlpha(colour) * level + 127) / 255));
  for (int i = 0; i <= 9; ++i) {
    bool outOfMemory = false;
    const CoverageImage *glyph =
        coverage(text, characterFont(design.font, characterPixelSize(design, i)), cellSize, kept,
                 &outOfMemory);
    if (outOfMemory)
      return false;
    if (!glyph)
      continue;
    const CharacterSettings &ch = design.characters[size_t(i)];
    const QRect placed = placedRect(*glyph, ch.offsetX, ch.offsetY, cellSize);
    if (placed.isEmpty())
      continue;
    // These shifts turn cell coordinates into the glyph image's coordinates.
    const int shiftX = int(ch.offsetX + glyph->origin.x()),
              shiftY = int(ch.offsetY + glyph->origin.y());
    const int left = i * design.cellWidth;
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
      const uchar *level = glyph->alpha.constScanLine(y - shiftY);
      auto *row = reinterpret_cast<QRgb *>(strip.scanLine(y)) + left;
      for (int x = placed.left(); x <= placed.right(); ++x) {
        const uint covered = level[x - shiftX];
        if (covered != 0)
          row[x] = premultipliedOver(palette[covered], row[x]);
      }
    }
  }
  // Glyphs that no digit used this time are dropped.
  glyphs_ = std::move(kept);
  return true;
}

} // namespace tallymint
