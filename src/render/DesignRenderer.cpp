#include "render/DesignRenderer.h"

#include "render/CardLayer.h"
#include "render/GlyphCoverage.h"
#include "render/GradientFill.h"
#include "render/ImageMemory.h"
#include "render/RichFillLayer.h"
#include "render/StripGeometry.h"
#include "render/TextStrip.h"
#include "render/VectorState.h"

#include <QRegion>

#include <algorithm>
#include <array>
#include <map>

namespace tallymint {

namespace {

/// The ghost lies on the background strip: with it on, the digits' fonts and places shape it.
bool sameGhost(const Design &a, const Design &b) {
  if (!a.effects.ghost.enabled && !b.effects.ghost.enabled)
    return true;
  return a.effects.ghost == b.effects.ghost && a.font == b.font && a.characters == b.characters;
}

bool sameBackground(const Design &a, const Design &b) {
  return a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight &&
         a.backgroundFillMode == b.backgroundFillMode &&
         a.backgroundBaseColor == b.backgroundBaseColor &&
         a.backgroundAddedColor == b.backgroundAddedColor &&
         a.fills.background == b.fills.background && a.card == b.card && sameGhost(a, b);
}

/// Everything but the background's own values shapes the text strip.
bool sameText(Design a, Design b) {
  for (Design *d : {&a, &b}) {
    d->backgroundFillMode = 0;
    d->backgroundBaseColor = 0;
    d->backgroundAddedColor = 0;
    d->fills.background = {};
    d->card = {}; // the card and the ghost are drawn with the background
    d->effects.ghost = {};
  }
  return a == b;
}

/// The outline thickness as the renderer reads it: the stored 32 bits as a signed number, so a
/// set top bit means no outline.
qint64 outlineThicknessOf(const Design &design) { return qint32(design.outlineThickness); }

/// `image` sized `size` in the renderer's format; false if it could not be allocated.
bool ensureImage(QImage &image, const QSize &size) {
  if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = QImage(); // the old image goes before the new one is allocated
    image = zeroedImage(size, QImage::Format_ARGB32_Premultiplied);
  }
  return !image.isNull();
}

} // namespace

DesignRenderer::DesignRenderer(QObject *parent) : QObject(parent) {}

DesignRenderer::~DesignRenderer() = default;

void DesignRenderer::setFillImageSizeLimit(const QSize &limit) {
  fillImages_.setSizeLimit(limit);
  clear();
}

void DesignRenderer::clear() {
  rendered_.reset();
  problem_.clear();
  backgroundStrip_ = QImage();
  pageCell_ = QImage();
  textStrip_ = QImage();
  cells_ = {};
}

QImage DesignRenderer::takeBackgroundStrip() {
  QImage strip = std::move(backgroundStrip_);
  backgroundStrip_ = QImage();
  rendered_.reset();
  if (!strip.isNull())
    emit backgroundStripChanged();
  return strip;
}

void DesignRenderer::render(const Design &design) { render(design, 255); }

void DesignRenderer::render(const Design &design, int outlineLevel) {
  const StripGeometry geometry = stripGeometryOf(design);
  outlineLevel = std::clamp(outlineLevel, 0, 255);
  // After a failed render nothing of the last design can be trusted: draw everything.
  const bool fresh = !rendered_ || !problem_.isEmpty();
  const bool background = fresh || !sameBackground(*rendered_, design);
  const bool text = fresh || !sameText(*rendered_, design) || outlineLevel != outlineLevel_;
  rendered_ = design;
  outlineLevel_ = outlineLevel;
  problem_ = designRenderProblem(design);

  if (problem_.isEmpty()) {
    // The characters first: the unlit segments on the background take their glyphs along.
    const bool drawn = (!text || renderText(design)) && (!background || renderBackground(design));
    if (!drawn) {
      problem_ = outOfMemoryMessage(geometry.stripWidth, geometry.cellHeight);
      cells_ = {};
    }
  }
  if (!problem_.isEmpty()) {
    // Leave no half-made strip behind: a null strip says there is nothing to show or export.
    const bool hadBackground = !backgroundStrip_.isNull(), hadText = !textStrip_.isNull();
    backgroundStrip_ = QImage();
    textStrip_ = QImage();
    if (hadBackground)
      emit backgroundStripChanged();
    if (hadText)
      emit textStripChanged();
    return;
  }
  if (background)
    emit backgroundStripChanged();
  if (text)
    emit textStripChanged();
}

bool DesignRenderer::renderBackground(const Design &design) {
  const QSize size(design.cellWidth * CharacterCount, design.cellHeight);
  if (!ensureImage(backgroundStrip_, size))
    return false;
  backgroundFillProblem_.clear();
  if (design.fills.background.kind != FillKind::Classic) {
    const QImage cell = richFillCell(design.fills.background, design.backgroundBaseColor,
                                     QSize(design.cellWidth, design.cellHeight), fillImages_,
                                     &backgroundFillProblem_);
    if (cell.isNull())
      return false;
    layBackgroundCells(backgroundStrip_, cell);
  } else {
    makeGradientFill(backgroundStrip_, design.backgroundFillMode, design.backgroundBaseColor,
                     design.backgroundAddedColor);
  }
  // The card and the unlit segments lie on the background, under the whole text strip.
  pageCell_ = design.card.enabled || design.effects.ghost.enabled
                  ? backgroundStrip_.copy(0, 0, design.cellWidth, design.cellHeight)
                  : QImage();
  cardFillProblem_.clear();
  if (design.card.enabled) {
    const QImage card = cardCell(design.card, QSize(design.cellWidth, design.cellHeight),
                                 fillImages_, &cardFillProblem_);
    layCardCells(backgroundStrip_, card);
  }
  return ghost_.lay(backgroundStrip_, design);
}

bool DesignRenderer::updateCoverages(const Design &design) {
  const QSize cellSize(design.cellWidth, design.cellHeight);
  // The characters to draw anew, by font: those that share one are drawn together.
  std::map<QString, std::pair<QFont, std::vector<int>>> stale;
  std::array<GlyphKey, CharacterCount> keys;
  for (int i = 0; i < CharacterCount; ++i) {
    Cell &cell = cells_[size_t(i)];
    // The space is drawn as nothing at all, so that no underline or strike-out marks its cell.
    const QString text = i == SpaceIndex ? QString() : QString(QLatin1Char(CounterCharacters[i]));
    const QFont font = characterFont(design.font, characterPixelSize(design, i));
    keys[size_t(i)] = GlyphKey{text, font.toString(), cellSize};
    if (cell.glyphKey == keys[size_t(i)])
      continue;
    cell.glyphKey.reset();
    cell.outlineKey.reset();
    cell.outline = {};
    cell.coverage = {};
    auto &[groupFont, indexes] = stale[keys[size_t(i)].fontKey];
    groupFont = font;
    indexes.push_back(i);
  }
  for (const auto &[fontKey, group] : stale) {
    const auto &[font, indexes] = group;
    QStringList texts;
    for (int i : indexes)
      texts.append(keys[size_t(i)].text);
    // The unlit segments' glyph in a digit's font is one more glyph of the same run.
    const bool ghost = ghost_.wants(design, font, cellSize) &&
                       std::any_of(indexes.begin(), indexes.end(), [](int i) { return i <= 9; });
    if (ghost)
      texts.append(ghostCharacter(design.effects.ghost.character));
    bool outOfMemory = false;
    std::vector<CoverageImage> coverages =
        drawGlyphCoverages(texts, font, cellSize, canvasMemory_, &outOfMemory);
    if (outOfMemory)
      return false;
    if (ghost && coverages.size() == size_t(texts.size()))
      ghost_.keep(texts.back(), font, cellSize, std::move(coverages.back()));
    for (size_t k = 0; k < indexes.size(); ++k) {
      Cell &cell = cells_[size_t(indexes[k])];
      cell.coverage = std::move(coverages[k]);
      cell.glyphKey = keys[size_t(indexes[k])];
    }
  }
  return true;
}

bool DesignRenderer::updateOutline(const Design &design, int index) {
  Cell &cell = cells_[size_t(index)];
  const QSize cellSize(design.cellWidth, design.cellHeight);
  bool outOfMemory = false;
  const CharacterSettings &ch = design.characters[size_t(index)];
  const qint64 thickness = outlineThicknessOf(design);
  // At t <= 0 no outline shows, so none is built; a transparent colour builds none either.
  const OutlineKey outlineKey{ch.offsetX, ch.offsetY, std::max<qint64>(thickness, 0),
                              thickness > 0 ? qAlpha(design.outlineColor) : 0};
  if (cell.outlineKey != outlineKey) {
    cell.outlineKey.reset();
    cell.outline = {};
    cell.outline = outlines_.make(cell.coverage, ch.offsetX, ch.offsetY, outlineKey.thickness,
                                  outlineKey.colourAlpha, cellSize, &outOfMemory);
    if (outOfMemory)
      return false;
    cell.outlineKey = outlineKey;
  }
  return true;
}

bool DesignRenderer::renderText(const Design &design) {
  const QSize size(design.cellWidth * CharacterCount, design.cellHeight);
  if (textStrip_.size() != size) {
    textStrip_ = QImage(); // the old strip goes before the new one is allocated
    textStrip_ = transparentStrip(size);
    for (Cell &cell : cells_)
      cell.drawn = {};
    if (textStrip_.isNull())
      return false;
  }
  if (!updateCoverages(design))
    return false;
  for (int i = 0; i < CharacterCount; ++i)
    if (!updateOutline(design, i) || !updateEffects(design, i))
      return false;
  composeText(design);
  return true;
}

bool DesignRenderer::updateEffects(const Design &design, int index) {
  const EffectSizes sizes(design.effects);
  if (!sizes.any())
    return true; // what was made stays for when the effects come back
  Cell &cell = cells_[size_t(index)];
  const CharacterSettings &ch = design.characters[size_t(index)];
  const QSize cellSize(design.cellWidth, design.cellHeight);
  const EffectsKey key{cell.coverage.alpha.cacheKey(),
                       cell.outline.alpha.cacheKey(),
                       ch.offsetX,
                       ch.offsetY,
                       cellSize,
                       sizes};
  if (cell.effectsKey == key)
    return true;
  cell.effectsKey.reset();
  cell.effects = {};
  bool outOfMemory = false;
  cell.effects = effects_.make(cell.coverage, ch.offsetX, ch.offsetY, cell.outline, sizes,
                               QRect(QPoint(0, 0), cellSize), &outOfMemory);
  if (outOfMemory)
    return false;
  cell.effectsKey = key;
  return true;
}

QRect DesignRenderer::composeWithEffects(const Design &design, int index, int left,
                                         const std::vector<QRgb> &rowColours,
                                         const QImage &cellFill, const OutlinePalette &palette) {
  Cell &cell = cells_[size_t(index)];
  const CharacterSettings &ch = design.characters[size_t(index)];
  const QSize cellSize(design.cellWidth, design.cellHeight);
  const CoverageImage &outline = outlineThicknessOf(design) > 0 ? cell.outline : CoverageImage();
  const QRect glyph = placedRect(cell.coverage, ch.offsetX, ch.offsetY, cellSize);
  const QRect below = cell.effects.shadow.rect() | cell.effects.glow.rect() |
                      cell.effects.secondOutline.rect() | outline.rect();
  const QRect drawn = below | glyph;
  for (const QRect &stale : QRegion(cell.drawn).subtracted(QRegion(drawn.translated(left, 0))))
    clearStripRect(textStrip_, stale);
  // The layers replace the whole drawn area, so no older pixel survives there. The glyph's
  // coverage is handed over where it lies in the cell; it is read only within `glyph`.
  const QPoint fillAt(int(ch.offsetX + cell.coverage.origin.x()),
                      int(ch.offsetY + cell.coverage.origin.y()));
  layCellWithEffects(textStrip_, left, drawn, cell.effects, design.effects, outline, palette,
                     {{cell.coverage.alpha, fillAt}, glyph, rowColours, cellFill});
  return drawn;
}

void DesignRenderer::composeText(const Design &design) {
  clearUpperVectorState();
  const QSize cellSize(design.cellWidth, design.cellHeight);
  const bool withEffects = EffectSizes(design.effects).any();
  const bool withOutline = outlineThicknessOf(design) > 0;
  const OutlinePalette palette = outlinePalette(design.outlineColor, outlineLevel_);
  // The gradient spans the whole strip, so glyphs at the same height share a band of it.
  const std::vector<QRgb> rowColours = gradientRowColours(design.textFillMode, design.textBaseColor,
                                                          design.textAddedColor, design.cellHeight);
  // A gradient or image fill: one cell of it, laid under every character alike.
  textFillProblem_.clear();
  textFillCell_ = QImage();
  textFillCell_ = design.fills.text.kind == FillKind::Classic
                      ? QImage()
                      : richFillCell(design.fills.text, design.textBaseColor, cellSize, fillImages_,
                                     &textFillProblem_);
  const QImage &cellFill = textFillCell_;
  for (int i = 0; i < CharacterCount; ++i) {
    Cell &cell = cells_[size_t(i)];
    const CharacterSettings &ch = design.characters[size_t(i)];
    const int left = i * design.cellWidth;
    if (withEffects) {
      cell.drawn =
          composeWithEffects(design, i, left, rowColours, cellFill, palette).translated(left, 0);
      continue;
    }
    // Only what the last composition wrote needs clearing, the rest is still transparent; and
    // of that, not what the outline is about to overwrite.
    const QRect outlineRect = withOutline ? cell.outline.rect().translated(left, 0) : QRect();
    for (const QRect &stale : QRegion(cell.drawn).subtracted(QRegion(outlineRect)))
      clearStripRect(textStrip_, stale);
    QRect drawn = placedRect(cell.coverage, ch.offsetX, ch.offsetY, cellSize);
    if (withOutline) {
      layOutline(textStrip_, left, cell.outline, palette);
      drawn |= cell.outline.rect();
    }
    if (cellFill.isNull())
      layMaskedFill(textStrip_, left, cellSize, cell.coverage, ch.offsetX, ch.offsetY, rowColours);
    else
      layMaskedCellFill(textStrip_, left, cellFill, cell.coverage, ch.offsetX, ch.offsetY);
    cell.drawn = drawn.translated(left, 0);
  }
}

QStringList DesignRenderer::fillProblems() const {
  QStringList problems;
  for (const QString &problem : {backgroundFillProblem_, textFillProblem_, cardFillProblem_})
    if (!problem.isEmpty() && !problems.contains(problem))
      problems.append(problem);
  return problems;
}

QList<QRect> DesignRenderer::textStripInk() const {
  QList<QRect> ink;
  if (textStrip_.isNull())
    return ink;
  for (const Cell &cell : cells_)
    if (!cell.drawn.isEmpty())
      ink.append(cell.drawn);
  return ink;
}

} // namespace tallymint
