#pragma once
/// The renderer of a design: turns a Design into its two strips, the background strip (the
/// background fill over all 15 cells) and the text strip (outlined, filled glyphs over
/// transparency). It owns every cache and image of rendering: each character's 8-bit glyph
/// coverage and outline (over the glyph's ink only, not the whole cell), the outline builder's
/// buffers and the two strips; nothing else holds render state. Each render() compares the
/// design with the one rendered last and redraws only what differs: a colour change composes
/// from the coverages and outlines it has, an offset or thickness rebuilds that outline from
/// the cached coverage, a face, size, style or cell size draws the glyphs it touches anew.
/// Strips are QImage::Format_ARGB32_Premultiplied. Core only (QtGui).

#include "render/CoverageImage.h"
#include "render/EffectLayers.h"
#include "render/GhostLayer.h"
#include "render/ImageFill.h"
#include "render/OutlineLayer.h"
#include "settings/Design.h"

#include <QImage>
#include <QObject>

#include <array>
#include <optional>

namespace tallymint {

class DesignRenderer : public QObject {
  Q_OBJECT
public:
  explicit DesignRenderer(QObject *parent = nullptr);
  ~DesignRenderer() override;

  /// Brings both strips up to `design`. A strip that differs is redrawn and announced by its
  /// signal; a design that cannot be rendered (empty, too large, or out of memory) leaves
  /// null strips and says why in problem().
  void render(const Design &design);
  /// The same, the finished outline layer shown at `outlineLevel` / 255 of its alpha (the
  /// pulse): the outline keeps its shape, its overlapping copies are not made fainter each.
  void render(const Design &design, int outlineLevel);
  /// Forgets everything rendered, so the next render() draws every part afresh.
  void clear();
  /// Decodes image fills scaled down to about `limit` (FillImages::setSizeLimit()): for a
  /// renderer that draws a small picture of a design, whose memory must stay small.
  void setFillImageSizeLimit(const QSize &limit);
  /// Hands the background strip over to the caller, for a one-shot export that composes the
  /// counter image into the strip's own memory. The renderer then shows no design (the next
  /// render() draws everything afresh); its text strip stays readable until then or clear().
  QImage takeBackgroundStrip();

  const QImage &backgroundStrip() const { return backgroundStrip_; }
  /// The page: the background strip without the cards and the unlit segments laid on it (one
  /// cell of it when the design has either, else the strip itself). What the caps of a theme,
  /// half a cell of background, are cut from.
  const QImage &pageBackground() const { return pageCell_.isNull() ? backgroundStrip_ : pageCell_; }
  const QImage &textStrip() const { return textStrip_; }
  /// Rectangles of the text strip, at most one per cell, outside which it is fully
  /// transparent. A large strip's untouched memory is only reserved, not yet handed out by the
  /// system: readers that skip these parts (the export) keep it so.
  QList<QRect> textStripInk() const;
  /// The 8-bit glyph coverage and outline the renderer keeps for character `index`: the very
  /// images stay (same cacheKey()) for as long as nothing redraws them.
  const CoverageImage &characterCoverage(int index) const { return cells_[size_t(index)].coverage; }
  const CoverageImage &characterOutlineCoverage(int index) const {
    return cells_[size_t(index)].outline;
  }

  /// The one cell of the characters' gradient or image fill (Format_ARGB32, straight) the text
  /// strip was composed with; null for a two-colour fill.
  const QImage &textFillCell() const { return textFillCell_; }

  /// The design the strips show, once render() has run.
  const std::optional<Design> &renderedDesign() const { return rendered_; }
  /// Why the strips of the last render are null, or empty when they are not.
  const QString &problem() const { return problem_; }
  /// Why an image fill of the last render shows its base colour instead (the strips are
  /// drawn all the same); empty when every image could be read.
  QStringList fillProblems() const;

signals:
  /// The background strip was redrawn.
  void backgroundStripChanged();
  /// The text strip was redrawn.
  void textStripChanged();

private:
  /// What a character's coverage was drawn from.
  struct GlyphKey {
    QString text;
    QString fontKey;
    QSize cellSize;
    bool operator==(const GlyphKey &) const = default;
  };
  /// What a character's outline was built from, besides its coverage.
  struct OutlineKey {
    qint64 offsetX = 0, offsetY = 0;
    qint64 thickness = 0;
    int colourAlpha = 0;
    bool operator==(const OutlineKey &) const = default;
  };
  /// What a character's effect alphas were made from: the very coverages (by cacheKey()),
  /// the offset, the cell and the effects' sizes.
  struct EffectsKey {
    qint64 coverage = 0, outline = 0;
    qint64 offsetX = 0, offsetY = 0;
    QSize cellSize;
    EffectSizes sizes{DesignEffects{}};
    bool operator==(const EffectsKey &) const = default;
  };
  struct Cell {
    CoverageImage coverage; // text-rectangle coordinates
    std::optional<GlyphKey> glyphKey;
    CoverageImage outline; // cell coordinates
    std::optional<OutlineKey> outlineKey;
    EffectAlphas effects; // cell coordinates
    std::optional<EffectsKey> effectsKey;
    QRect drawn; // what the last composition wrote into the text strip, strip coordinates
  };

  bool renderBackground(const Design &design);
  bool renderText(const Design &design);
  /// Brings every character's coverage up to date, drawing those that share a font together;
  /// false if out of memory.
  bool updateCoverages(const Design &design);
  /// Brings the outline of character `index` up to date; false if out of memory.
  bool updateOutline(const Design &design, int index);
  /// Brings the effect alphas of character `index` up to date; false if out of memory.
  bool updateEffects(const Design &design, int index);
  void composeText(const Design &design);
  /// Lays character `index` with its effects into the text strip at `left`, filled in the
  /// colours of `rowColours` or, when not null, of `cellFill` (a gradient or image fill's
  /// cell); returns the part of the cell it wrote (cell coordinates).
  QRect composeWithEffects(const Design &design, int index, int left,
                           const std::vector<QRgb> &rowColours, const QImage &cellFill,
                           const OutlinePalette &palette);

  std::optional<Design> rendered_;
  int outlineLevel_ = 255; // the outline layer's opacity the text strip was composed with
  QString problem_;
  QImage backgroundStrip_;
  QImage pageCell_; // the first cell of the background before cards and unlit segments
  QImage textStrip_;
  std::array<Cell, CharacterCount> cells_;
  OutlineBuilder outlines_;
  EffectBuilder effects_;
  std::vector<uchar> canvasMemory_; // the canvas characters are drawn on, kept between renders
  FillImages fillImages_;           // decoded images of image fills
  QImage textFillCell_;             // see textFillCell()
  GhostLayer ghost_;                // the unlit segments' glyphs
  QString backgroundFillProblem_, textFillProblem_, cardFillProblem_;
};

} // namespace tallymint
