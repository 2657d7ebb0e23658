#pragma once
/// A card (or plate) behind each character, as on flip clocks and odometers: a rounded
/// rectangle inset from the cell by a margin, in any fill the background takes, with an
/// optional split line across its middle, a light edge along its top and a shade along its
/// bottom. Off by default; a design that never turned it on has no card and its file no
/// "[Card]" section. Plain values: nothing clamps here. The renderer reads sizes below 0 as 0
/// and holds them to what the cell allows (a margin to half the cell, a radius to half the
/// card, a split line to the card), not to the tab's ranges, so a design drawn at --scale k
/// keeps its card k times as large; strengths are held to 0..100.

#include "settings/DesignFills.h"

namespace tallymint {

/// Ranges the 効果 tab offers and the renderer holds the card's values to.
namespace CardRange {
inline constexpr int MaxMargin = 16;
inline constexpr int MaxCornerRadius = 32;
inline constexpr int MaxSplitThickness = 4;
inline constexpr int MaxStrength = 100; // per cent
} // namespace CardRange

struct DesignCard {
  bool enabled = false;
  /// The two-colour fill of the card, as the background's: 0 solid, 1..4 gradients.
  qint32 fillMode = 0;
  ArgbColor baseColor = 0xFF2A2A2Au;
  ArgbColor addedColor = 0xFF101010u;
  /// A gradient or image fill of the card, laid over the card's own rectangle; Classic uses
  /// the mode and colours above.
  RichFill fill;
  /// Pixels between the cell's sides and the card, the same on each side.
  qint32 margin = 2;
  qint32 cornerRadius = 4;
  /// Rows of the line across the card's middle; 0 draws none.
  qint32 splitThickness = 0;
  ArgbColor splitColor = 0xFF000000u;
  /// How strongly the top edge is lit and the bottom shaded, in per cent.
  qint32 lightEdge = 0;
  qint32 shade = 0;

  bool operator==(const DesignCard &) const = default;
};

} // namespace tallymint
