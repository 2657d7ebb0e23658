#include "render/GlyphCoverage.h"

#include "render/GlyphOutlines.h"
#include "render/VectorState.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

namespace tallymint {

namespace {

/// Pixels added around the ink that the font's metrics promise: anti-aliasing and rounding
/// of fractional positions reach a little beyond them.
constexpr int InkMargin = 3;

/// QPainter draws glyphs up to this pixel size from its glyph cache, larger ones as filled
/// outlines.
constexpr int MaxCachedGlyphPixelSize = 64;

/// A glyph that QPainter fills as an outline, the pen position at which its drawText() puts
/// it in the text rectangle, and the glyph's ink there.
struct PlacedGlyph {
  QRawFont font;
  quint32 glyph = 0;
  QPointF position;
  QRectF ink;
  /// The path QPainter fills for it there, when made beforehand with other glyphs'.
  QPainterPath outline;
};

/// The face of `font` for glyphs that drawText() fills as outlines; invalid where it draws them
/// otherwise (from its glyph cache, or with decorations).
QRawFont outlineFontOf(const QFont &font) {
  if (font.pixelSize() <= MaxCachedGlyphPixelSize || font.underline() || font.strikeOut())
    return {};
  return QRawFont::fromFont(font);
}

/// Where drawText() would fill `text` as one outlined glyph of `outlineFont`
/// (outlineFontOf()), worked out from the font engine's metrics without laying the text out;
/// nullopt where it would do more (an invalid face, a glyph from a fallback face or several
/// glyphs).
std::optional<PlacedGlyph> pathFilledGlyph(const QString &text, const QRawFont &outlineFont,
                                           const QSize &cellSize) {
  if (!outlineFont.isValid())
    return std::nullopt;
  PlacedGlyph placed;
  placed.font = outlineFont;
  const QList<quint32> glyphs = placed.font.glyphIndexesForString(text);
  if (glyphs.size() != 1 || glyphs.front() == 0)
    return std::nullopt;
  placed.glyph = glyphs.front();
  const QList<QPointF> advances = placed.font.advancesForGlyphIndexes(glyphs);
  if (advances.size() != 1)
    return std::nullopt;
  // drawText() centres by the advance and by ascent + descent and keeps positions in 64ths
  // of a pixel, cut toward zero.
  const auto in64ths = [](qreal v) { return std::trunc(v * 64) / 64; };
  const qreal ascent = placed.font.ascent(), descent = placed.font.descent();
  placed.position = QPointF(in64ths((cellSize.width() - advances.front().x()) / 2),
                            in64ths((cellSize.height() - ascent - descent) / 2) + ascent);
  placed.ink = placed.font.boundingRect(placed.glyph).translated(placed.position);
  return placed;
}

/// The part of the text rectangle that `ink` (grown by a margin) can reach.
QRect inkPart(const QRectF &ink, const QSize &cellSize) {
  return ink.toAlignedRect().adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin) &
         QRect(QPoint(0, 0), cellSize);
}

/// Where the ink of `text` can fall in the text rectangle, from the font's metrics and the
/// centring that QPainter applies; clipped to the rectangle.
QRect inkEstimate(const QString &text, const QFont &font, const QSize &cellSize) {
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(text);
  const qreal lineHeight = metrics.ascent() + metrics.descent();
  QRectF ink = metrics.tightBoundingRect(text); // relative to the pen on the baseline
  if (font.underline() || font.strikeOut()) {
    // Decorations run along the advance width; the underline may sit below the descent.
    const qreal below =
        std::max(metrics.descent(), metrics.underlinePos() + 2 * metrics.lineWidth());
    ink |= QRectF(0, -metrics.ascent(), advance, metrics.ascent() + below);
  }
  ink.translate((cellSize.width() - advance) / 2,
                (cellSize.height() - lineHeight) / 2 + metrics.ascent());
  return inkPart(ink, cellSize);
}

/// Draws `text` into the part `part` of the text rectangle (0, 0)-(cellSize) and returns its
/// coverage as an 8-bit image. The painter is shifted by whole pixels only, so every glyph
/// pixel is the one QPainter draws into a canvas of the whole rectangle. The canvas is
/// premultiplied ARGB, whose alpha is the coverage: QPainter fills it several times faster
/// than an 8-bit canvas. A glyph that drawText() fills as an outline is drawn as a glyph run
/// at drawText()'s position, the same pixels without the text layout, which costs more than
/// the filling; or, when its outline was made beforehand, that outline is filled. The canvas
/// lives in `scratch`, when given, which characters drawn one after another share: a fresh
/// canvas a character costs the system's page faults on every redraw.
QImage drawPart(const QString &text, const QFont &font, const QSize &cellSize, const QRect &part,
                const std::optional<PlacedGlyph> &placed, std::vector<uchar> *scratch = nullptr) {
  const size_t canvasBytes = size_t(part.width()) * size_t(part.height()) * sizeof(QRgb);
  if (scratch && scratch->size() < canvasBytes) {
    try {
      scratch->resize(canvasBytes);
    } catch (const std::bad_alloc &) {
      return {};
    }
  }
  QImage canvas = scratch ? QImage(scratch->data(), part.width(), part.height(),
                                   qsizetype(part.width()) * qsizetype(sizeof(QRgb)),
                                   QImage::Format_ARGB32_Premultiplied)
                          : QImage(part.size(), QImage::Format_ARGB32_Premultiplied);
  QImage coverage(part.size(), QImage::Format_Alpha8);
  if (canvas.isNull() || coverage.isNull())
    return {};
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.translate(-part.x(), -part.y());
    if (placed && !placed->outline.isEmpty()) {
      // What drawGlyphRun() does with the outline: fill it with the pen's brush, antialiased.
      painter.setRenderHint(QPainter::Antialiasing);
      painter.fillPath(placed->outline, painter.pen().brush());
    } else if (placed) {
      QGlyphRun run;
      run.setRawFont(placed->font);
      run.setGlyphIndexes({placed->glyph});
      run.setPositions({placed->position});
      painter.drawGlyphRun(QPointF(0, 0), run);
    } else {
      // Qt centres a single line by its natural width and by ascent + descent, and clips to
      // the rectangle.
      painter.drawText(QRectF(0, 0, cellSize.width(), cellSize.height()),
                       Qt::AlignCenter | Qt::TextSingleLine, text);
    }
  }
  clearUpperVectorState();
  const int width = canvas.width(), height = canvas.height();
  for (int y = 0; y < height; ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
    uchar *to = coverage.scanLine(y);
    for (int x = 0; x < width; ++x)
      to[x] = uchar(from[x] >> 24); // the alpha byte
  }
  return coverage;
}

bool rowInked(const QImage &canvas, int y) {
  const uchar *row = canvas.constScanLine(y);
  return std::any_of(row, row + canvas.width(), [](uchar v) { return v != 0; });
}

bool columnInked(const QImage &canvas, int x) {
  const int height = canvas.height();
  for (int y = 0; y < height; ++y)
    if (canvas.constScanLine(y)[x] != 0)
      return true;
  return false;
}

/// True when ink touches a side of `part` that lies inside the rectangle: the estimate was
/// short there and the glyph may go on beyond it.
bool inkReachesAnInnerSide(const QImage &canvas, const QRect &part, const QSize &cellSize) {
  return (part.left() > 0 && columnInked(canvas, 0)) || (part.top() > 0 && rowInked(canvas, 0)) ||
         (part.right() < cellSize.width() - 1 && columnInked(canvas, canvas.width() - 1)) ||
         (part.bottom() < cellSize.height() - 1 && rowInked(canvas, canvas.height() - 1));
}

/// The smallest rectangle of `canvas` that holds every non-zero pixel; null if none.
QRect inkedBounds(const QImage &canvas) {
  int top = 0, bottom = canvas.height() - 1;
  while (top <= bottom && !rowInked(canvas, top))
    ++top;
  if (top > bottom)
    return {};
  while (!rowInked(canvas, bottom))
    --bottom;
  int left = canvas.width(), right = -1;
  for (int y = top; y <= bottom; ++y) {
    const uchar *row = canvas.constScanLine(y);
    for (int x = 0; x < left; ++x)
      if (row[x]) {
        left = x;
        break;
      }
    for (int x = canvas.width() - 1; x > right; --x)
      if (row[x]) {
        right = x;
        break;
      }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

int characterPixelSize(const Design &design, int index) {
  const CharacterSettings &ch = design.characters[size_t(index)];
  const double size = ch.ownSizeEnabled ? double(ch.ownSize) : design.font.size();
  if (!(size >= MinFontPixelSize)) // also NaN
    return MinFontPixelSize;
  return int(std::lround(std::min(size, double(MaxFontPixelSize))));
}

QFont characterFont(const DesignFont &baseFont, int pixelSize) {
  QFont font(baseFont.family);
  font.setPixelSize(std::clamp(pixelSize, MinFontPixelSize, MaxFontPixelSize));
  font.setBold(baseFont.bold);
  font.setItalic(baseFont.italic);
  font.setUnderline(baseFont.underline);
  font.setStrikeOut(baseFont.strikeOut);
  // The mask is read by brightness: colour fringes of sub-pixel rendering would be noise.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  // Unhinted outlines look the same whatever hinting the desktop asks for, so the program
  // and the command-line tool draw identical glyphs.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

namespace {

/// drawGlyphCoverage() for a glyph placed beforehand (nullopt: drawn by drawText()), on a
/// canvas in `scratch` when given.
CoverageImage coverageOf(const QString &text, const QFont &font, const QSize &cellSize,
                         const std::optional<PlacedGlyph> &placed, bool *outOfMemory,
                         std::vector<uchar> *scratch = nullptr) {
  if (outOfMemory)
    *outOfMemory = false;
  const QRect cell(QPoint(0, 0), cellSize);
  if (text.isEmpty() || cell.isEmpty())
    return {};
  QRect part = placed ? inkPart(placed->ink, cellSize) : inkEstimate(text, font, cellSize);
  QImage canvas = part.isEmpty() ? QImage() : drawPart(text, font, cellSize, part, placed, scratch);
  // Metrics that understate the ink (a face without them, a decoration far off): draw the
  // whole rectangle rather than lose a pixel.
  if (part.isEmpty() || (!canvas.isNull() && inkReachesAnInnerSide(canvas, part, cellSize))) {
    part = cell;
    canvas = drawPart(text, font, cellSize, part, placed, scratch);
  }
  if (canvas.isNull()) {
    if (outOfMemory)
      *outOfMemory = true;
    return {};
  }
  const QRect inked = inkedBounds(canvas);
  if (inked.isNull())
    return {};
  CoverageImage coverage;
  coverage.alpha = inked.size() == canvas.size() ? canvas : canvas.copy(inked);
  coverage.origin = part.topLeft() + inked.topLeft();
  if (coverage.alpha.isNull() && outOfMemory)
    *outOfMemory = true;
  return coverage;
}

} // namespace

CoverageImage drawGlyphCoverage(const QString &text, const QFont &font, const QSize &cellSize,
                                bool *outOfMemory) {
  const bool drawable = !text.isEmpty() && !cellSize.isEmpty();
  return coverageOf(text, font, cellSize,
                    drawable ? pathFilledGlyph(text, outlineFontOf(font), cellSize) : std::nullopt,
                    outOfMemory);
}

std::vector<CoverageImage> drawGlyphCoverages(const QStringList &texts, const QFont &font,
                                              const QSize &cellSize,
                                              std::vector<uchar> &canvasMemory, bool *outOfMemory) {
  if (outOfMemory)
    *outOfMemory = false;
  std::vector<std::optional<PlacedGlyph>> placed(size_t(texts.size()));
  QList<quint32> glyphs;
  QList<QPointF> positions;
  QList<qsizetype> outlined; // the texts whose outlines are made together
  const QRawFont outlineFont = cellSize.isEmpty() ? QRawFont() : outlineFontOf(font);
  if (outlineFont.isValid())
    for (qsizetype i = 0; i < texts.size(); ++i) {
      if (texts[i].isEmpty())
        continue;
      placed[size_t(i)] = pathFilledGlyph(texts[i], outlineFont, cellSize);
      if (!placed[size_t(i)])
        continue;
      glyphs.append(placed[size_t(i)]->glyph);
      positions.append(placed[size_t(i)]->position);
      outlined.append(i);
    }
  if (outlined.size() > 1) {
    const QList<QPainterPath> outlines = glyphOutlines(outlineFont, glyphs, positions);
    if (outlines.size() == outlined.size()) // else each glyph is drawn as a run of its own
      for (qsizetype k = 0; k < outlined.size(); ++k)
        placed[size_t(outlined[k])]->outline = outlines[k];
  }
  std::vector<CoverageImage> coverages(size_t(texts.size()));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    bool noMemory = false;
    coverages[size_t(i)] =
        coverageOf(texts[i], font, cellSize, placed[size_t(i)], &noMemory, &canvasMemory);
    if (noMemory) {
      if (outOfMemory)
        *outOfMemory = true;
      return {};
    }
  }
  return coverages;
}

} // namespace tallymint
