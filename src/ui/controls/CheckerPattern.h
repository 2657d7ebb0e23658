#pragma once
/// Checker patterns drawn behind translucent colours, so that their transparency shows.

#include <QBrush>
#include <QColor>

/// The colour button's checkerboard: an 8 x 8 tile of 4 x 4 squares, grey at top-left and
/// bottom-right, white elsewhere.
inline constexpr int ColorButtonCheckerSquare = 4;
inline constexpr QRgb ColorButtonCheckerGrey = 0xFFC3C3C3;
inline constexpr QRgb CheckerWhite = 0xFFFFFFFF;

/// A brush tiled with squares of `square` pixels, `dark` at the tile's top-left and
/// bottom-right. Set the painter's brush origin to where the pattern should start.
QBrush checkerBrush(int square, QRgb dark = ColorButtonCheckerGrey, QRgb light = CheckerWhite);
