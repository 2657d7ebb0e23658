#pragma once
/// The effects of one character as 8-bit alphas in cell coordinates, made from the coverages
/// the renderer keeps (the glyph's and the outline's), and the steps that lay them into the
/// text strip. An alpha here is the effect's shape only: its colour, opacity included, is
/// applied when the strip is composed, so a colour change draws nothing anew.
///
/// The silhouette is what the outline and the fill cover together, g + o (1 - g).
/// - drop shadow: the silhouette grown by its spread, blurred, moved by its offset;
/// - outer glow: the silhouette grown by its spread, blurred;
/// - second outline: the silhouette grown by its thickness d, round: a pixel whose centre
///   lies within d of a covered pixel's centre is covered as much, fading to nothing at d + 1;
/// - inner shadow: the glyph's outside (1 - g) blurred and moved by its offset, seen through
///   the glyph coverage g.
/// Sizes below 0 count as 0 and sizes past the ranges of DesignEffects.h (times the effects'
/// rangeScale) as their limits.

#include "render/CoverageImage.h"
#include "render/GaussianBlur.h"
#include "render/TextStrip.h"
#include "settings/Design.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <optional>

namespace tallymint {

/// Grows planes (see above), keeping the disc of the last distance and its working
/// memory from call to call (a cell's effects grow several planes, a strip's cells alike).
class PlaneGrower {
public:
  PlaneGrower();
  ~PlaneGrower();
  PlaneGrower(const PlaneGrower &) = delete;
  PlaneGrower &operator=(const PlaneGrower &) = delete;

  /// `in` grown by `distance` (see above), over in.rect grown by `distance` on every side and
  /// kept within `keep` when it is given (what lies outside it is not worked out).
  void grow(const FloatPlane &in, int distance, FloatPlane &out,
            const std::optional<QRect> &keep = std::nullopt);

private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The effects' sizes as the renderer draws them, held to their ranges times rangeScale.
struct EffectSizes {
  int shadowOffsetX = 0, shadowOffsetY = 0, shadowBlur = 0, shadowSpread = 0;
  int glowRadius = 0, glowSpread = 0;
  int secondOutline = 0;
  int innerOffsetX = 0, innerOffsetY = 0, innerBlur = 0;
  /// Which layers show: enabled, with some opacity (and a thickness for the second outline).
  bool shadow = false, glow = false, outline = false, inner = false;

  explicit EffectSizes(const DesignEffects &effects);
  bool any() const { return shadow || glow || outline || inner; }
  bool operator==(const EffectSizes &) const = default;
};

struct EffectAlphas {
  CoverageImage shadow;
  CoverageImage glow;
  CoverageImage secondOutline;
  CoverageImage innerShadow;

  /// Where any of them lies.
  QRect rect() const;
};

/// Makes the effect alphas of one character after another, keeping its working memory.
class EffectBuilder {
public:
  /// The effects of a glyph whose coverage (text-rectangle coordinates, GlyphCoverage.h) lies
  /// at (offsetX, offsetY) with `outline` around it (cell coordinates, OutlineLayer.h; empty
  /// when no outline shows), kept within `clip` (the cell). `outOfMemory` is set when an
  /// image could not be allocated.
  EffectAlphas make(const CoverageImage &glyph, qint64 offsetX, qint64 offsetY,
                    const CoverageImage &outline, const EffectSizes &sizes, const QRect &clip,
                    bool *outOfMemory = nullptr);

private:
  /// `source` grown by `spread`, blurred with `radius`, moved by (dx, dy), within `clip`.
  CoverageImage blurredShape(GaussianBlur &blur, const FloatPlane &source, int spread, int radius,
                             int dx, int dy, const QRect &clip, bool *outOfMemory);

  /// When the shadow and the glow are one shape blurred alike, blurs it once into blurred_ over
  /// both their areas and says true; false when two blurs cost less.
  bool sharedShape(int spread, int radius, int dx, int dy, const QRect &clip);

  FloatPlane glyph_, silhouette_, grown_, blurred_;
  PlaneGrower grower_;
  // One blur for each effect, so that each keeps its kernel from cell to cell.
  GaussianBlur shadowBlur_, glowBlur_, innerBlur_;
};

/// The character's fill as layMaskedFill() of TextStrip.h lays it: its coverage in cell
/// coordinates, within `placed` (placedRect()), in the colour of its row; or, where `cellFill`
/// is not null (a gradient or image fill, Format_ARGB32 straight, one cell), in the colour of
/// each pixel of it, as layMaskedCellFill() of RichFillLayer.h lays it.
struct CellFill {
  CoverageImage coverage;
  QRect placed;
  const std::vector<QRgb> &rowColours;
  const QImage &cellFill;
};

/// Composes one character's layers into the cell whose left edge is at `cellLeft`, over `area`
/// (cell coordinates; it holds the fill's and the inner shadow's parts), replacing what the
/// strip holds there: the shadow, glow and second outline of `alphas`, `outline` in the
/// outline colour (`palette`), the fill, then the inner shadow.
void layCellWithEffects(QImage &strip, int cellLeft, const QRect &area, const EffectAlphas &alphas,
                        const DesignEffects &effects, const CoverageImage &outline,
                        const OutlinePalette &palette, const CellFill &fill);

} // namespace tallymint
