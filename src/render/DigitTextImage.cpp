// The text strip: the outline layer, with the glyphs filled by the character fill over it.

#include "render/DigitRender.h"
#include "render/StripGeometry.h"

#include <cstring>

namespace tallymint {

namespace {

/// Copies each character's outline image into its cell of the transparent strip.
void LayOutlineLayer(const TDigitDesign &design, QImage &strip, int cellWidth) {
  for (int i = 0; i < DigitCharCount; ++i) {
    const QImage &outline = *design.DigitTextSetting[i].CharOuterLineImage;
    for (int y = 0; y < strip.height(); ++y)
      std::memcpy(strip.scanLine(y) + size_t(i) * cellWidth * sizeof(QRgb),
                  outline.constScanLine(y), size_t(cellWidth) * sizeof(QRgb));
  }
}

/// The fill's colour at the mask's coverage, composited source-over onto the strip. The
/// pixel is built premultiplied from the unpremultiplied fill colour and the mask grey, so
/// it is well-formed as it stands: outside the glyphs (grey 0) it adds nothing.
void LayMaskedFill(const TDigitDesign &design, const QImage &fill, QImage &strip, int cellWidth) {
  for (int i = 0; i < DigitCharCount; ++i) {
    const QImage &mask = *design.DigitTextSetting[i].CharMaskImage;
    const int left = i * cellWidth;
    for (int y = 0; y < strip.height(); ++y) {
      const auto *maskRow = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
      const auto *fillRow = reinterpret_cast<const QRgb *>(fill.constScanLine(y)) + left;
      auto *stripRow = reinterpret_cast<QRgb *>(strip.scanLine(y)) + left;
      QRgb lastFill = 0;
      QRgb fillColour = 0; // unpremultiplied; fills repeat along a row
      for (int x = 0; x < cellWidth; ++x) {
        const uint coverage = qGray(maskRow[x]);
        if (coverage == 0)
          continue;
        if (fillRow[x] != lastFill) {
          lastFill = fillRow[x];
          fillColour = qUnpremultiply(lastFill);
        }
        if (coverage == 255) { // the glyph's inside hides what lies below
          stripRow[x] = fillColour | 0xFF000000u;
          continue;
        }
        const QRgb glyph = qPremultiply(
            qRgba(qRed(fillColour), qGreen(fillColour), qBlue(fillColour), int(coverage)));
        const uint keep = 255 - coverage;
        const QRgb below = stripRow[x];
        const auto over = [&](uint g, uint b) { return g + (b * keep + 127) / 255; };
        stripRow[x] = qRgba(over(qRed(glyph), qRed(below)), over(qGreen(glyph), qGreen(below)),
                            over(qBlue(glyph), qBlue(below)), over(qAlpha(glyph), qAlpha(below)));
      }
    }
  }
}

} // namespace

void ComposeDigitTextImage(TDigitDesign &design, QImage &target) {
  if (!design.IsLive())
    return;
  MakeDigitCharImages(design);

  const TStripGeometry geometry = StripGeometryOf(design);
  if (!geometry.Renderable()) {
    target = QImage();
    return;
  }
  const int cellWidth = int(geometry.cellWidth);
  const QSize size(int(geometry.stripWidth), int(geometry.cellHeight));
  if (target.size() != size || target.format() != QImage::Format_ARGB32_Premultiplied)
    target = QImage(size, QImage::Format_ARGB32_Premultiplied);
  QImage fill(size, QImage::Format_ARGB32_Premultiplied);
  if (target.isNull() || fill.isNull()) { // out of memory: leave no half-made strip
    target = QImage();
    return;
  }
  // Cell images of the wrong size mean their allocation failed.
  const QSize cellSize(cellWidth, size.height());
  for (const TDigitCharSetting &ch : design.DigitTextSetting)
    if (ch.CharMaskImage->size() != cellSize || ch.CharOuterLineImage->size() != cellSize) {
      target = QImage();
      return;
    }

  target.fill(Qt::transparent);
  // A thickness of 0 leaves the layer out; a negative one has transparent outline images.
  if (design.DigitBaseOuterLineTickness != 0)
    LayOutlineLayer(design, target, cellWidth);
  // The gradient spans the whole strip, so glyphs at the same height share a band of it.
  MakeGradientFill(fill, design.DigitBaseFontGradientTypeIndex, design.DigitBaseFontColor,
                   design.DigitBaseFontAddColor);
  LayMaskedFill(design, fill, target, cellWidth);
}

void MakeDigitTextImage(TDigitDesign &design) {
  if (!design.IsLive())
    return;
  if (!design.workDigitTextImage)
    design.workDigitTextImage = std::make_unique<QImage>();
  ComposeDigitTextImage(design, *design.workDigitTextImage);
}

void GenerateDigitImage(TDigitDesign &design) {
  if (!design.IsLive())
    return;
  MakeDigitImageBase(design);
  MakeDigitTextImage(design);
}

} // namespace tallymint
