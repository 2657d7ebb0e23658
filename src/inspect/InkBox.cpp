#include "inspect/InkBox.h"

#include "render/GlyphCoverage.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace tallymint {

namespace {

/// The box of covered pixels of `coverage`, empty if there are none. The coverage is stored
/// trimmed to its ink, so its rectangle is the box; a trimmed edge row or column may still be
/// all zero, so the stored part is scanned for its outermost covered pixels.
InkBox coveredBox(const CoverageImage &coverage) {
  if (coverage.isEmpty())
    return {};
  const QImage &alpha = coverage.alpha;
  const int width = alpha.width(), height = alpha.height();
  InkBox box{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const uchar *row = alpha.constScanLine(y);
    int first = 0;
    while (first < width && row[first] == 0)
      ++first;
    if (first == width)
      continue;
    int last = width - 1;
    while (row[last] == 0)
      --last;
    box.left = std::min<qint64>(box.left, first);
    box.right = std::max<qint64>(box.right, last + 1);
    box.top = std::min<qint64>(box.top, y);
    box.bottom = y + 1;
  }
  return box.isEmpty() ? InkBox() : box.translated(coverage.origin.x(), coverage.origin.y());
}

/// How far from the text rectangle's centre the ink may reach: half the advance and half the
/// line box, with half an em to spare for side bearings, slant and the lines of underline and
/// strike-out. Only a first guess from the font's metrics (reading a glyph's own outline costs
/// as much as drawing it): a canvas whose edge the ink touches is drawn again, larger.
QSize inkReachGuess(const QFont &font, const QString &text) {
  const QFontMetricsF metrics(font);
  const qreal spare = font.pixelSize() / 2.0 + 2;
  return QSize(int(std::ceil(metrics.horizontalAdvance(text) / 2 + spare)),
               int(std::ceil((metrics.ascent() + metrics.descent()) / 2 + spare)));
}

} // namespace

qint64 visibleOutlineThickness(const Design &design) {
  const qint64 thickness = qint32(design.outlineThickness);
  return thickness > 0 && qAlpha(design.outlineColor) > 0 ? thickness : 0;
}

CoverageImage drawWholeGlyph(const Design &design, int index, int pixelSize, QPoint *canvasToCell) {
  // The renderer draws the space as nothing, so that no underline marks its cell.
  if (index < 0 || index >= CharacterCount || index == SpaceIndex || design.cellWidth <= 0 ||
      design.cellHeight <= 0)
    return {};
  const QString text(QLatin1Char(CounterCharacters[index]));
  const QFont font = characterFont(design.font, pixelSize);
  QSize reach = inkReachGuess(font, text);
  // The renderer centres the glyph in a cell-sized rectangle. A canvas whose sides differ from
  // the cell's by even numbers has its centre a whole number of pixels from the cell's, so the
  // glyph lands on the same fraction of a pixel and draws identically, merely shifted.
  const int oddX = design.cellWidth & 1, oddY = design.cellHeight & 1;
  constexpr int MaxReach = 2048; // a glyph of 512 pixels reaches far less
  for (;;) {
    const QSize size(2 * reach.width() + oddX, 2 * reach.height() + oddY);
    bool outOfMemory = false;
    CoverageImage coverage = drawGlyphCoverage(text, font, size, &outOfMemory);
    if (outOfMemory)
      return {};
    const InkBox box = coveredBox(coverage);
    if (box.isEmpty())
      return {};
    const bool touchesEdge =
        box.left == 0 || box.top == 0 || box.right == size.width() || box.bottom == size.height();
    if (touchesEdge && reach.width() < MaxReach && reach.height() < MaxReach) {
      reach *= 2;
      continue;
    }
    // Canvas to cell: the centres lie (size - cell) / 2 apart, a whole number (see above).
    *canvasToCell = QPoint(-int((qint64(size.width()) - design.cellWidth) / 2),
                           -int((qint64(size.height()) - design.cellHeight) / 2));
    return coverage;
  }
}

InkBox measureGlyphInk(const Design &design, int index, int pixelSize) {
  QPoint canvasToCell;
  const CoverageImage coverage = drawWholeGlyph(design, index, pixelSize, &canvasToCell);
  const InkBox box = coveredBox(coverage);
  return box.isEmpty() ? box : box.translated(canvasToCell.x(), canvasToCell.y());
}

CharacterInk placeCharacterInk(const Design &design, int index, const InkBox &glyphAtOrigin) {
  if (glyphAtOrigin.isEmpty())
    return {};
  const CharacterSettings &ch = design.characters[size_t(index)];
  CharacterInk ink;
  ink.glyph = glyphAtOrigin.translated(ch.offsetX, ch.offsetY);
  ink.ink = ink.glyph.grown(visibleOutlineThickness(design));
  return ink;
}

CharacterInk measureCharacterInk(const Design &design, int index) {
  return placeCharacterInk(design, index,
                           measureGlyphInk(design, index, characterPixelSize(design, index)));
}

} // namespace tallymint
