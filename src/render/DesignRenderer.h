#pragma once
/// The renderer of a design: turns a Design into its two strips, the background strip (the
/// background fill over all 15 cells) and the text strip (outlined, filled glyphs over
/// transparency). It owns every cache and image of rendering: the glyph coverages, the
/// outline builder's buffers, the 30 cell images and the two strips; nothing else holds render
/// state. Each render() compares the design with the one rendered last and redraws only what
/// differs: a colour change composes from the cell images it has, an offset redraws that
/// character's cell images from its cached coverage, a face or size draws new glyphs.
/// Images are QImage::Format_ARGB32_Premultiplied. Core only (QtGui).

#include "render/GlyphCoverage.h"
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
  /// Forgets everything rendered, so the next render() draws every part afresh.
  void clear();

  const QImage &backgroundStrip() const { return backgroundStrip_; }
  const QImage &textStrip() const { return textStrip_; }
  /// Cell images of character `index` (0..14): the coverage mask (white glyph on opaque
  /// black) and the outline (outline-coloured glyph copies on transparent).
  const QImage &characterMask(int index) const { return cells_[size_t(index)].mask; }
  const QImage &characterOutline(int index) const { return cells_[size_t(index)].outline; }

  /// The design the strips show, once render() has run.
  const std::optional<Design> &renderedDesign() const { return rendered_; }
  /// Why the strips of the last render are null, or empty when they are not.
  const QString &problem() const { return problem_; }

signals:
  /// The background strip was redrawn.
  void backgroundStripChanged();
  /// The text strip was redrawn.
  void textStripChanged();

private:
  /// What one character's cell images were last drawn from.
  struct CellKey {
    QString text;
    QString fontKey;
    QSize cellSize;
    qint64 offsetX = 0, offsetY = 0;
    bool operator==(const CellKey &) const = default;
  };
  struct Cell {
    QImage mask;
    QImage outline;
    std::optional<CellKey> maskKey;
    std::optional<CellKey> outlineKey;
    qint64 outlineThickness = 0;
    ArgbColor outlineColor = 0;
  };

  bool renderBackground(const Design &design);
  bool renderText(const Design &design);
  /// Brings the cell images of character `index` up to date; false if out of memory.
  bool updateCell(const Design &design, int index);
  void composeText(const Design &design);

  std::optional<Design> rendered_;
  QString problem_;
  QImage backgroundStrip_;
  QImage textStrip_;
  QImage fillStrip_;
  std::array<Cell, CharacterCount> cells_;
  CoverageCache coverages_;
  OutlineBuilder outlines_;
};

} // namespace tallymint
