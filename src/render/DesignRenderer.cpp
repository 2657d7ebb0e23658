#include "render/DesignRenderer.h"

#include "render/GradientFill.h"
#include "render/StripGeometry.h"

#include <algorithm>
#include <cstring>

namespace tallymint {

namespace {

bool sameBackground(const Design &a, const Design &b) {
  return a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight &&
         a.backgroundFillMode == b.backgroundFillMode &&
         a.backgroundBaseColor == b.backgroundBaseColor &&
         a.backgroundAddedColor == b.backgroundAddedColor;
}

/// Everything but the background's own values shapes the text strip.
bool sameText(Design a, Design b) {
  for (Design *d : {&a, &b}) {
    d->backgroundFillMode = 0;
    d->backgroundBaseColor = 0;
    d->backgroundAddedColor = 0;
  }
  return a == b;
}

/// `image` sized `size` in the renderer's format; false if it could not be allocated.
bool ensureImage(QImage &image, const QSize &size) {
  if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
    image = QImage(size, QImage::Format_ARGB32_Premultiplied);
  return !image.isNull();
}

/// Opaque black, with the coverage canvas laid at (offsetX, offsetY) as grey levels; what
/// falls outside the cell is lost.
void makeMaskImage(QImage &mask, const QImage &coverage, qint64 offsetX, qint64 offsetY) {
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

/// The fill's colour at the mask's coverage, composited source-over onto the strip's cell.
/// The pixel is built premultiplied from the unpremultiplied fill colour and the mask grey,
/// so it is well-formed as it stands: outside the glyphs (grey 0) it adds nothing.
void layMaskedFill(const QImage &mask, const QImage &fill, QImage &strip, int left) {
  const int cellWidth = mask.width();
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

} // namespace

DesignRenderer::DesignRenderer(QObject *parent) : QObject(parent) {}

DesignRenderer::~DesignRenderer() = default;

void DesignRenderer::clear() {
  rendered_.reset();
  problem_.clear();
  backgroundStrip_ = QImage();
  textStrip_ = QImage();
  fillStrip_ = QImage();
  cells_ = {};
  coverages_ = CoverageCache();
}

void DesignRenderer::render(const Design &design) {
  const StripGeometry geometry = stripGeometryOf(design);
  // After a failed render nothing of the last design can be trusted: draw everything.
  const bool fresh = !rendered_ || !problem_.isEmpty();
  const bool background = fresh || !sameBackground(*rendered_, design);
  const bool text = fresh || !sameText(*rendered_, design);
  rendered_ = design;
  problem_ = designRenderProblem(design);

  if (problem_.isEmpty()) {
    const bool drawn = (!background || renderBackground(design)) && (!text || renderText(design));
    if (!drawn) {
      problem_ = outOfMemoryMessage(geometry.stripWidth, geometry.cellHeight);
      fillStrip_ = QImage();
      cells_ = {};
    }
  }
  if (!problem_.isEmpty()) {
    // Leave no half-made strip behind: a null strip says there is nothing to show or export.
    const bool hadBackground = !backgroundStrip_.isNull(), hadText = !textStrip_.isNull();
    backgroundStrip_ = QImage();
    textStrip_ = QImage();
    if (hadBackground)
      emit backgroundStripChanged();
    if (hadText)
      emit textStripChanged();
    return;
  }
  if (background)
    emit backgroundStripChanged();
  if (text)
    emit textStripChanged();
}

bool DesignRenderer::renderBackground(const Design &design) {
  const QSize size(design.cellWidth * CharacterCount, design.cellHeight);
  if (!ensureImage(backgroundStrip_, size))
    return false;
  makeGradientFill(backgroundStrip_, design.backgroundFillMode, design.backgroundBaseColor,
                   design.backgroundAddedColor);
  return true;
}

bool DesignRenderer::updateCell(const Design &design, int index) {
  Cell &cell = cells_[size_t(index)];
  const QSize cellSize(design.cellWidth, design.cellHeight);
  // The space is drawn as nothing at all, so that no underline or strike-out marks its cell.
  const QString text =
      index == SpaceIndex ? QString() : QString(QLatin1Char(CounterCharacters[index]));
  const QFont font = characterFont(design.font, characterPixelSize(design, index));
  const CharacterSettings &ch = design.characters[size_t(index)];
  const CellKey key{text, font.toString(), cellSize, ch.offsetX, ch.offsetY};
  // The outline reads the stored 32 bits as signed: a set top bit means no outline.
  const qint64 thickness = qint32(design.outlineThickness);

  const bool maskCurrent = cell.maskKey == key && cell.mask.size() == cellSize;
  const bool outlineCurrent = cell.outlineKey == key && cell.outline.size() == cellSize &&
                              cell.outlineThickness == thickness &&
                              cell.outlineColor == design.outlineColor;
  if (maskCurrent && outlineCurrent)
    return true;

  // An outline edit leaves the mask as it is, and a glyph edit redraws both.
  if (!maskCurrent)
    cell.maskKey.reset();
  cell.outlineKey.reset();
  if ((!maskCurrent && !ensureImage(cell.mask, cellSize)) || !ensureImage(cell.outline, cellSize))
    return false;
  const QImage &coverage = coverages_.coverage(index, text, font, cellSize);
  if (coverage.isNull())
    return false;
  if (!maskCurrent) {
    makeMaskImage(cell.mask, coverage, ch.offsetX, ch.offsetY);
    cell.maskKey = key;
  }
  outlines_.make(cell.outline, coverage, ch.offsetX, ch.offsetY, thickness, design.outlineColor);
  cell.outlineKey = key;
  cell.outlineThickness = thickness;
  cell.outlineColor = design.outlineColor;
  return true;
}

bool DesignRenderer::renderText(const Design &design) {
  const QSize size(design.cellWidth * CharacterCount, design.cellHeight);
  if (!ensureImage(textStrip_, size) || !ensureImage(fillStrip_, size))
    return false;
  for (int i = 0; i < CharacterCount; ++i)
    if (!updateCell(design, i))
      return false;
  composeText(design);
  return true;
}

void DesignRenderer::composeText(const Design &design) {
  const int cellWidth = design.cellWidth;
  textStrip_.fill(Qt::transparent);
  // A thickness of 0 leaves the layer out; a negative one has transparent outline images.
  if (design.outlineThickness != 0)
    for (int i = 0; i < CharacterCount; ++i) {
      const QImage &outline = cells_[size_t(i)].outline;
      for (int y = 0; y < textStrip_.height(); ++y)
        std::memcpy(textStrip_.scanLine(y) + size_t(i) * cellWidth * sizeof(QRgb),
                    outline.constScanLine(y), size_t(cellWidth) * sizeof(QRgb));
    }
  // The gradient spans the whole strip, so glyphs at the same height share a band of it.
  makeGradientFill(fillStrip_, design.textFillMode, design.textBaseColor, design.textAddedColor);
  for (int i = 0; i < CharacterCount; ++i)
    layMaskedFill(cells_[size_t(i)].mask, fillStrip_, textStrip_, i * cellWidth);
}

} // namespace tallymint
