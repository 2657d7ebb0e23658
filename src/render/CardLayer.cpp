#include "render/CardLayer.h"

#include "render/GradientFill.h"
#include "render/ImageMemory.h"
#include "render/RichFillLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tallymint {

namespace {

/// How much of pixel (x, y) of a w x h card with corner radius r the card covers.
double cardCoverage(int x, int y, int w, int h, double r) {
  if (r <= 0)
    return 1;
  const double px = x + 0.5, py = y + 0.5;
  // The nearest point of the rectangle the corners' centres span.
  const double cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
  const double d = std::hypot(px - cx, py - cy);
  return std::clamp(r - d + 0.5, 0.0, 1.0);
}

int cardChannel(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

/// A premultiplied pixel moved toward white (its own alpha kept) by `light`, then toward
/// black by `shade`, then scaled by `coverage`.
QRgb tonedPixel(QRgb pixel, double light, double shade, double coverage) {
  const double a = qAlpha(pixel);
  const auto tone = [&](double c) { return (c + (a - c) * light) * (1 - shade) * coverage; };
  return qRgba(cardChannel(tone(qRed(pixel))), cardChannel(tone(qGreen(pixel))),
               cardChannel(tone(qBlue(pixel))), cardChannel(a * coverage));
}

} // namespace

QImage cardCell(const DesignCard &card, const QSize &cellSize, FillImages &images,
                QString *problem) {
  if (!card.enabled)
    return {};
  const int cellW = cellSize.width(), cellH = cellSize.height();
  const int margin = std::clamp<qint64>(card.margin, 0, std::min(cellW, cellH) / 2);
  const int w = cellW - 2 * margin, h = cellH - 2 * margin;
  if (w <= 0 || h <= 0)
    return {};

  std::vector<QRgb> rows;
  QImage fill;
  if (card.fill.kind != FillKind::Classic) {
    fill = richFillCell(card.fill, card.baseColor, QSize(w, h), images, problem);
    if (fill.isNull())
      return {};
  } else {
    rows = gradientRowColours(card.fillMode, card.baseColor, card.addedColor, h);
  }
  const int band = std::max(1, h / 8);
  const double light = std::clamp<qint64>(card.lightEdge, 0, 100) / 100.0;
  const double shade = std::clamp<qint64>(card.shade, 0, 100) / 100.0;
  const int split = std::clamp<qint64>(card.splitThickness, 0, h);
  const int splitTop = (h - split) / 2;
  const QRgb splitColour = qPremultiply(card.splitColor);
  const double radius = std::clamp<qint64>(card.cornerRadius, 0, std::min(w, h) / 2);

  QImage cell = zeroedImage(cellSize, QImage::Format_ARGB32_Premultiplied);
  if (cell.isNull())
    return {};
  // Only the corners' squares hold pixels the card covers in part.
  const int corner = int(std::ceil(radius));
  for (int y = 0; y < h; ++y) {
    const double lit = y < band ? light * (band - y) / band : 0.0;
    const double shaded = y >= h - band ? shade * (y - (h - band) + 1) / band : 0.0;
    const bool onSplit = y >= splitTop && y < splitTop + split;
    const auto *fillRow =
        fill.isNull() ? nullptr : reinterpret_cast<const QRgb *>(fill.constScanLine(y));
    // The card's own pixel at x, before its corners cut it.
    const auto face = [&](int x) {
      const QRgb pixel = fillRow ? qPremultiply(fillRow[x]) : rows[size_t(y)];
      return onSplit ? premultipliedOver(splitColour, tonedPixel(pixel, lit, shaded, 1))
                     : tonedPixel(pixel, lit, shaded, 1);
    };
    const QRgb rowFace = fillRow ? 0 : face(0); // a two-colour fill has one colour a row
    const bool cornerRow = y < corner || y >= h - corner;
    auto *out = reinterpret_cast<QRgb *>(cell.scanLine(margin + y)) + margin;
    for (int x = 0; x < w; ++x) {
      const QRgb pixel = fillRow ? face(x) : rowFace;
      if (cornerRow && (x < corner || x >= w - corner))
        out[x] = tonedPixel(pixel, 0, 0, cardCoverage(x, y, w, h, radius));
      else
        out[x] = pixel;
    }
  }
  return cell;
}

void layCardCells(QImage &strip, const QImage &card) {
  if (card.isNull() || strip.isNull())
    return;
  const int cellW = card.width();
  for (int y = 0; y < std::min(card.height(), strip.height()); ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(card.constScanLine(y));
    auto *row = reinterpret_cast<QRgb *>(strip.scanLine(y));
    for (int left = 0; left + cellW <= strip.width(); left += cellW)
      for (int x = 0; x < cellW; ++x) {
        const uint alpha = qAlpha(from[x]);
        if (alpha == 255)
          row[left + x] = from[x];
        else if (alpha != 0)
          row[left + x] = premultipliedOver(from[x], row[left + x]);
      }
  }
}

} // namespace tallymint
