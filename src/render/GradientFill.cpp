// The two-colour fill: one colour per pixel row, so each row is worked out once and then
// repeated across the image's width.

#include "render/GradientFill.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tallymint {

namespace {

/// A premultiplied colour with channels in 0..255 as real numbers, so that interpolation and
/// the compositing of partly covered rows round only once, at the end.
struct PremultipliedColour {
  double a = 0, r = 0, g = 0, b = 0;

  static PremultipliedColour fromArgb(ArgbColor argb) {
    const double alpha = qAlpha(argb);
    return {alpha, qRed(argb) * alpha / 255.0, qGreen(argb) * alpha / 255.0,
            qBlue(argb) * alpha / 255.0};
  }
  PremultipliedColour scaled(double k) const { return {a * k, r * k, g * k, b * k}; }
  PremultipliedColour towards(const PremultipliedColour &to, double s) const {
    return {a + (to.a - a) * s, r + (to.r - r) * s, g + (to.g - g) * s, b + (to.b - b) * s};
  }
  /// This colour composited source-over onto `below`.
  PremultipliedColour over(const PremultipliedColour &below) const {
    const double keep = 1.0 - a / 255.0;
    return {a + below.a * keep, r + below.r * keep, g + below.g * keep, b + below.b * keep};
  }
  QRgb toPixel() const {
    // Rounding each channel keeps colour <= alpha, so the pixel stays well-formed.
    const auto channel = [](double v) { return std::clamp(qRound(v), 0, 255); };
    return qRgba(channel(r), channel(g), channel(b), channel(a));
  }
};

/// One gradient rectangle spanning the full width, rows top..bottom (real numbers).
struct GradientBand {
  double top;
  double bottom;
  PremultipliedColour first;
  PremultipliedColour second;
};

/// The colour the band leaves on pixel row y, scaled by how much of the row it covers.
PremultipliedColour bandColourOnRow(const GradientBand &band, int y) {
  const double covered = std::min(y + 1.0, band.bottom) - std::max(double(y), band.top);
  if (covered <= 0)
    return {};
  const double s = std::clamp((y + 0.5 - band.top) / (band.bottom - band.top), 0.0, 1.0);
  return band.first.towards(band.second, s).scaled(std::min(covered, 1.0));
}

void fillRow(QImage &image, int y, QRgb pixel) {
  auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
  std::fill(row, row + image.width(), pixel);
}

} // namespace

std::vector<QRgb> gradientRowColours(qint32 mode, ArgbColor baseColor, ArgbColor addedColor,
                                     int height) {
  const PremultipliedColour base = PremultipliedColour::fromArgb(baseColor);
  const PremultipliedColour added = PremultipliedColour::fromArgb(addedColor);
  if (mode <= 0)
    return std::vector<QRgb>(size_t(std::max(height, 0)), base.toPixel());
  if (mode >= 5)
    return std::vector<QRgb>(size_t(std::max(height, 0)), 0);

  const double full = height;
  const double middle = full / 2; // never rounded: an odd height puts the seam mid-row
  std::vector<GradientBand> bands;
  switch (mode) {
  case 1:
    bands = {{0, full, base, added}};
    break;
  case 2:
    bands = {{0, full, added, base}};
    break;
  case 3:
    bands = {{0, middle, base, added}, {middle, full, added, base}};
    break;
  default: // 4
    bands = {{0, middle, added, base}, {middle, full, base, added}};
    break;
  }

  std::vector<QRgb> rows(size_t(std::max(height, 0)));
  for (int y = 0; y < height; ++y) {
    PremultipliedColour row; // transparent, then each band over it in order
    for (const GradientBand &band : bands)
      row = bandColourOnRow(band, y).over(row);
    rows[size_t(y)] = row.toPixel();
  }
  return rows;
}

void makeGradientFill(QImage &image, qint32 mode, ArgbColor baseColor, ArgbColor addedColor) {
  if (image.isNull())
    return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
  if (mode <= 0 || mode >= 5) { // one colour: QImage fills it fastest
    image.fill(gradientRowColours(mode, baseColor, addedColor, 1).front());
    return;
  }
  const std::vector<QRgb> rows = gradientRowColours(mode, baseColor, addedColor, image.height());
  for (int y = 0; y < image.height(); ++y)
    fillRow(image, y, rows[size_t(y)]);
}

} // namespace tallymint
