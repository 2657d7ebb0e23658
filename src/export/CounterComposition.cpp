#include "export/CounterComposition.h"

namespace tallymint {

namespace {

/// Each 8-bit channel of `x` times `a` / 255, rounded as Qt's raster engine does it (the same
/// in its plain and its vector code), two channels per 32-bit lane.
inline QRgb byteMultiply(QRgb x, uint a) {
  uint redBlue = (x & 0x00FF00FFu) * a;
  redBlue = (redBlue + ((redBlue >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8;
  uint alphaGreen = ((x >> 8) & 0x00FF00FFu) * a;
  alphaGreen = alphaGreen + ((alphaGreen >> 8) & 0x00FF00FFu) + 0x00800080u;
  return (redBlue & 0x00FF00FFu) | (alphaGreen & 0xFF00FF00u);
}

} // namespace

QRgb sourceOverPremultiplied(QRgb over, QRgb below) {
  const uint alpha = qAlpha(over);
  if (alpha == 255)
    return over;
  if (over == 0)
    return below;
  return over + byteMultiply(below, 255 - alpha);
}

void composeStraightRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width) {
  const auto *base = reinterpret_cast<const QRgb *>(baseRow);
  const auto *text = reinterpret_cast<const QRgb *>(textRow);
  for (int x = 0; x < width; ++x)
    out[x] = qUnpremultiply(sourceOverPremultiplied(text[x], base[x]));
}

void composeOnWhiteRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width) {
  const auto *base = reinterpret_cast<const QRgb *>(baseRow);
  const auto *text = reinterpret_cast<const QRgb *>(textRow);
  // Over opaque white every result is opaque, so premultiplied and straight agree.
  for (int x = 0; x < width; ++x)
    out[x] = sourceOverPremultiplied(text[x], sourceOverPremultiplied(base[x], 0xFFFFFFFFu));
}

} // namespace tallymint
