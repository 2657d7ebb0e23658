#pragma once
/// One row of a counter image from one row of each strip (Format_ARGB32_Premultiplied). The
/// arithmetic is QPainter's source-over on premultiplied pixels and QImage's un-premultiply,
/// to the bit, so an image composed here equals one drawn with QPainter and converted.

#include <QRgb>

namespace tallymint {

/// `over` composited source-over onto `below`, both premultiplied, rounded as QPainter does.
QRgb sourceOverPremultiplied(QRgb over, QRgb below);

/// ZelkoN: text over background, written with straight alpha (Format_ARGB32).
void composeStraightRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width);

/// Zelko2: background, then text, over opaque white (Format_RGB32).
void composeOnWhiteRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width);

} // namespace tallymint
