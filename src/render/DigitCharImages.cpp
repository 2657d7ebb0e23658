// The 30 cell images: for each character a coverage mask (white glyph on opaque black) and
// an outline image, both built from one coverage render of the character.

#include "render/DigitRender.h"
#include "render/GlyphCoverage.h"
#include "render/OutlineLayer.h"
#include "render/StripGeometry.h"

#include <algorithm>

namespace tallymint {

namespace {

void EnsureImage(std::unique_ptr<QImage> &image, const QSize &size) {
  if (!image)
    image = std::make_unique<QImage>();
  if (image->size() != size || image->format() != QImage::Format_ARGB32_Premultiplied)
    *image = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

/// Opaque black, with the coverage canvas laid at (offsetX, offsetY) as grey levels; what
/// falls outside the cell is lost.
void MakeMaskImage(QImage &mask, const QImage &coverage, qint64 offsetX, qint64 offsetY) {
  mask.fill(0xFF000000u);
  const qint64 width = mask.width();
  const qint64 height = mask.height();
  const qint64 left = std::max<qint64>(0, offsetX);
  const qint64 right = std::min<qint64>(width, offsetX + coverage.width());
  const qint64 top = std::max<qint64>(0, offsetY);
  const qint64 bottom = std::min<qint64>(height, offsetY + coverage.height());
  for (qint64 y = top; y < bottom; ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(coverage.constScanLine(int(y - offsetY)));
    auto *to = reinterpret_cast<QRgb *>(mask.scanLine(int(y)));
    for (qint64 x = left; x < right; ++x) {
      const int grey = qAlpha(from[x - offsetX]);
      to[x] = qRgb(grey, grey, grey);
    }
  }
}

} // namespace

void MakeDigitCharImages(TDigitDesign &design) {
  if (!design.IsLive())
    return;
  const TStripGeometry geometry = StripGeometryOf(design);
  if (!geometry.Renderable()) {
    for (TDigitCharSetting &ch : design.DigitTextSetting) {
      EnsureImage(ch.CharMaskImage, {});
      EnsureImage(ch.CharOuterLineImage, {});
    }
    return;
  }

  const QSize cellSize(int(geometry.cellWidth), int(geometry.cellHeight));
  // The outline reads the stored 32 bits as signed: a set top bit means no outline.
  const qint64 thickness = qint32(design.DigitBaseOuterLineTickness);
  // Glyphs drawn by one render are reused by the next while their font and cell stay the same.
  static thread_local TCoverageCache coverages;
  TOutlineBuilder outlines;
  for (int i = 0; i < DigitCharCount; ++i) {
    TDigitCharSetting &ch = design.DigitTextSetting[i];
    EnsureImage(ch.CharMaskImage, cellSize);
    EnsureImage(ch.CharOuterLineImage, cellSize);
    if (ch.CharMaskImage->isNull() || ch.CharOuterLineImage->isNull())
      continue;
    // The space is drawn as nothing at all, so that no underline or strike-out marks its cell.
    const QString text =
        i == DigitSpaceIndex ? QString() : QString(QLatin1Char(DigitCharacters[i]));
    const QImage &coverage = coverages.Coverage(
        i, text, CharacterFont(*design.DigitBaseFont, CharacterPixelSize(design, i)), cellSize);
    if (coverage.isNull()) { // out of memory: an empty cell rather than a stale one
      ch.CharMaskImage->fill(0xFF000000u);
      ch.CharOuterLineImage->fill(Qt::transparent);
      continue;
    }
    MakeMaskImage(*ch.CharMaskImage, coverage, ch.PosX, ch.PosY);
    outlines.Make(*ch.CharOuterLineImage, coverage, ch.PosX, ch.PosY, thickness,
                  design.DigitBaseOuterLineColor);
  }
}

} // namespace tallymint
