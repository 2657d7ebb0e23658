#pragma once
/// One row of a counter image from one row of each strip (Format_ARGB32_Premultiplied). The
/// arithmetic is QPainter's source-over on premultiplied pixels and QImage's un-premultiply,
/// to the bit, so an image composed here equals one drawn with QPainter and converted.

#include <QRgb>

#include <array>

namespace tallymint {

/// `over` composited source-over onto `below`, both premultiplied, rounded as QPainter does.
QRgb sourceOverPremultiplied(QRgb over, QRgb below);

/// Straight channel values of every premultiplied channel at every alpha, as QImage's
/// conversion to Format_ARGB32 computes them on this machine (Qt picks vector code by the
/// processor, and its rounding differs from qUnpremultiply()'s), learnt from Qt itself.
class UnpremultiplyTable {
public:
  UnpremultiplyTable();
  QRgb straight(QRgb premultiplied) const {
    const uint alpha = qAlpha(premultiplied);
    if (alpha == 255 || alpha == 0)
      return alpha == 0 ? 0 : premultiplied;
    const uchar *byChannel = channels_.data() + alpha * 256;
    return qRgba(byChannel[qRed(premultiplied)], byChannel[qGreen(premultiplied)],
                 byChannel[qBlue(premultiplied)], int(alpha));
  }

private:
  std::array<uchar, 256 * 256> channels_; // [alpha * 256 + channel]
};

/// ZelkoN: text over background, written with straight alpha (Format_ARGB32). A null
/// `textRow` stands for transparent text.
void composeStraightRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width,
                        const UnpremultiplyTable &unpremultiply);

/// Zelko2: background, then text, over opaque white (Format_RGB32). A null `textRow` stands
/// for transparent text.
void composeOnWhiteRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width);

} // namespace tallymint
