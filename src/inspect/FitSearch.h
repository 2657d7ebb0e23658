#pragma once
/// The two fitting commands' arithmetic, from ink measured on coverage alone (no strip is
/// rendered): the largest base font size at which nothing is cut off, and the offset that
/// centres a character's ink in its cell. Core only (QtGui).

#include "settings/Design.h"

#include <QList>
#include <QPoint>

#include <optional>

namespace tallymint {

/// The font panel's range of base sizes, searched by largestFittingFontSize().
inline constexpr int MinFittingFontSize = 8;
inline constexpr int MaxFittingFontSize = 128;
/// The per-character panel's range of offsets, held to by centringOffset().
inline constexpr int MinCharacterOffset = -16;
inline constexpr int MaxCharacterOffset = 16;

/// Whether no character that follows the base size loses ink at base size `size`. Characters
/// with their own size do not change with the base size and are left out.
bool baseSizeFits(const Design &design, int size);

/// The largest base size in 8..128 that fits (baseSizeFits), found by bisection between a
/// size that fits and one that does not: the result fits and the next size up does not (or is
/// 128). None when even 8 does not fit (an offset or an outline too large for the cell) or
/// the cell is not 1 pixel or more each way. The design's own sizes, offsets and outline stay.
std::optional<int> largestFittingFontSize(const Design &design);

/// 文字ごとに合わせる for one character: the size it gets.
struct CharacterSizeFit {
  int index = 0;
  /// The largest size below the one it is cut off at (8 at least) at which character `index`
  /// fits its cell; none when even 8 does not (an offset or an outline too large for it).
  std::optional<int> size;
  bool operator==(const CharacterSizeFit &) const = default;
};

/// The characters the cell cuts off at their present size (the base size or their own), each
/// with the largest size that fits it (see CharacterSizeFit), in table order. Characters that
/// fit are not listed: they keep their size. Empty when nothing is cut off or the cell is not
/// 1 pixel or more each way.
QList<CharacterSizeFit> fittingCharacterSizes(const Design &design);

/// The offset, each part within -16..16, that brings the centre of character `index`'s ink
/// box nearest to its cell's centre (to half a pixel, where the range allows). None for a
/// character without ink (the space) or a cell not 1 pixel or more each way.
std::optional<QPoint> centringOffset(const Design &design, int index);

} // namespace tallymint
