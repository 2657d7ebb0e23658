#pragma once
/// The four effects a design may lay around and into its characters, each off by default, and
/// each at sizes that keep a character of the program's starting design (16x24 cells, size
/// 18, outline 1) inside its cell when switched on: a settings file that stores an effect's
/// values keeps them, a file without them reads these. The effects:
/// a drop shadow and an outer glow below the outline, a second, round outline around the
/// outline, and an inner shadow over the fill. Plain values like the rest of the design:
/// a colour is only a colour here, so a design that differs in an effect's colour alone (an
/// animation frame, a chooser drag) renders without drawing any shape anew. Nothing clamps;
/// the renderer reads what is stored (sizes below 0 as 0, above the ranges, times rangeScale,
/// as the limits).

#include <QString>
#include <QtGlobal>

namespace tallymint {

/// Ranges the effects tab offers and the renderer holds sizes to.
namespace EffectRange {
inline constexpr int MaxShadowOffset = 32;
inline constexpr int MaxShadowBlur = 32;
inline constexpr int MaxSpread = 16;
inline constexpr int MaxGlowRadius = 32;
inline constexpr int MaxSecondOutline = 16;
inline constexpr int MaxInnerOffset = 16;
inline constexpr int MaxInnerBlur = 16;
} // namespace EffectRange

/// The character's silhouette (glyph with its outline), grown by `spread`, blurred with
/// `blur`, moved by (offsetX, offsetY); under everything else.
struct DropShadowEffect {
  bool enabled = false;
  quint32 color = 0x99000000u; // ARGB
  qint32 offsetX = 1;
  qint32 offsetY = 1;
  qint32 blur = 2;
  qint32 spread = 0;
  bool operator==(const DropShadowEffect &) const = default;
};

/// The silhouette grown by `spread` and blurred with `radius`, centred; above the shadow. The
/// default size fades out within the margin a reset design's cell leaves around its digits:
/// a glow the cell cuts off shows each cell as a box.
struct OuterGlowEffect {
  bool enabled = false;
  quint32 color = 0xCCFFE066u;
  qint32 radius = 2;
  qint32 spread = 0;
  bool operator==(const OuterGlowEffect &) const = default;
};

/// Every pixel within `thickness` of the silhouette (round, anti-aliased), below the outline.
struct SecondOutlineEffect {
  bool enabled = false;
  quint32 color = 0xFFFFFFFFu;
  qint32 thickness = 2;
  bool operator==(const SecondOutlineEffect &) const = default;
};

/// The glyph's outside, blurred with `blur` and moved by (offsetX, offsetY), seen only inside
/// the glyph fill; above the fill.
struct InnerShadowEffect {
  bool enabled = false;
  quint32 color = 0x80000000u;
  qint32 offsetX = 1;
  qint32 offsetY = 1;
  qint32 blur = 2;
  bool operator==(const InnerShadowEffect &) const = default;
};

/// Unlit segments: `character` drawn in each digit's cell at the digit's own place and size in
/// `color`, under the character, so that the segments a seven- or fourteen-segment face leaves
/// dark still show faintly. Only the first character of the text is drawn; an empty text draws
/// nothing. It lies on the background (and the card), below every other effect.
struct GhostEffect {
  bool enabled = false;
  QString character = QStringLiteral("8");
  quint32 color = 0x33808080u;
  bool operator==(const GhostEffect &) const = default;
};

struct DesignEffects {
  DropShadowEffect shadow;
  OuterGlowEffect glow;
  SecondOutlineEffect secondOutline;
  InnerShadowEffect innerShadow;
  GhostEffect ghost;
  /// How many times larger than the design these sizes were made (scaledDesign()): the
  /// ranges grow by as much, so a design drawn k times larger draws its effects k times
  /// larger too. Not stored: a design as a file holds it is drawn at 1.
  qint32 rangeScale = 1;

  /// Whether one of the four effects laid around the character is on (the ghost is drawn
  /// with the background and is not one of them).
  bool anyEnabled() const {
    return shadow.enabled || glow.enabled || secondOutline.enabled || innerShadow.enabled;
  }
  bool operator==(const DesignEffects &) const = default;
};

} // namespace tallymint
