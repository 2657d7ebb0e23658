#include "export/CounterComposition.h"

#include <QImage>

#include <algorithm>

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

UnpremultiplyTable::UnpremultiplyTable() : channels_{} {
  // One pixel per (channel, alpha) pair, channel <= alpha, converted by Qt at once.
  QImage pairs(256, 256, QImage::Format_ARGB32_Premultiplied);
  if (pairs.isNull())
    return;
  for (int alpha = 0; alpha < 256; ++alpha) {
    auto *row = reinterpret_cast<QRgb *>(pairs.scanLine(alpha));
    for (int channel = 0; channel < 256; ++channel) {
      const int c = std::min(channel, alpha);
      row[channel] = qRgba(c, c, c, alpha);
    }
  }
  const QImage straight = pairs.convertToFormat(QImage::Format_ARGB32);
  for (int alpha = 0; alpha < 256; ++alpha) {
    const auto *row = reinterpret_cast<const QRgb *>(straight.constScanLine(alpha));
    for (int channel = 0; channel < 256; ++channel)
      channels_[size_t(alpha * 256 + channel)] = uchar(qRed(row[channel]));
  }
}

void composeStraightRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width,
                        const UnpremultiplyTable &unpremultiply) {
  const auto *base = reinterpret_cast<const QRgb *>(baseRow);
  const auto *text = reinterpret_cast<const QRgb *>(textRow);
  // A background row is mostly one colour: convert each run of it once.
  QRgb lastBase = base[0], lastStraight = unpremultiply.straight(base[0]);
  for (int x = 0; x < width; ++x) {
    const QRgb textPixel = text ? text[x] : 0;
    if (textPixel == 0) {
      if (base[x] != lastBase) {
        lastBase = base[x];
        lastStraight = unpremultiply.straight(lastBase);
      }
      out[x] = lastStraight;
    } else {
      out[x] = unpremultiply.straight(sourceOverPremultiplied(textPixel, base[x]));
    }
  }
}

void composeOnWhiteRow(QRgb *out, const uchar *baseRow, const uchar *textRow, int width) {
  const auto *base = reinterpret_cast<const QRgb *>(baseRow);
  const auto *text = reinterpret_cast<const QRgb *>(textRow);
  // Over opaque white every result is opaque, so premultiplied and straight agree.
  QRgb lastBase = base[0], lastOnWhite = sourceOverPremultiplied(base[0], 0xFFFFFFFFu);
  for (int x = 0; x < width; ++x) {
    if (base[x] != lastBase) {
      lastBase = base[x];
      lastOnWhite = sourceOverPremultiplied(lastBase, 0xFFFFFFFFu);
    }
    out[x] = text ? sourceOverPremultiplied(text[x], lastOnWhite) : lastOnWhite;
  }
}

} // namespace tallymint
