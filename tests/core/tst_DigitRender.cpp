// The renderer on real designs: glyph coverage, outline, text strip, background strip, the
// reuse of cached parts from one render to the next, and the sizes and values only a settings
// file can bring. Coverage and outline are checked against their literal definitions: the
// character drawn by QPainter into its whole cell, and stamped at every offset of the square.

#include "CellImages.h"
#include "render/DesignRenderer.h"
#include "render/GlyphCoverage.h"
#include "render/GradientFill.h"
#include "render/StripGeometry.h"
#include "settings/DesignKeys.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

QRgb rawPixel(const QImage &image, int x, int y) {
  return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

/// The reset design (16 x 24 cells, size 18, t = 1, black outline, white fill) in DejaVu Sans.
Design testDesign() { return resetDesign(TestFace); }

QString characterText(int index) { return QString(QLatin1Char(CounterCharacters[index])); }

/// Character `index` drawn by QPainter in `colour` into its text rectangle shifted by
/// (dx, dy) for every offset of the square of radius `t` (one copy at t = 0), each copy
/// clipped to its own rectangle, onto a transparent cell: the outline by definition. The
/// shift moves the painter by whole pixels, so the copies land exactly whole pixels apart
/// (QPainter lays out a rectangle with a negative left edge a 64th of a pixel differently).
QImage stampedCell(const Design &design, int index, int t, QRgb colour) {
  const CharacterSettings &ch = design.characters[size_t(index)];
  QImage image(design.cellWidth, design.cellHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(characterFont(design.font, characterPixelSize(design, index)));
  painter.setPen(QColor::fromRgba(colour));
  const QRectF rect(0, 0, design.cellWidth, design.cellHeight);
  for (int dx = -t; dx <= t; ++dx)
    for (int dy = -t; dy <= t; ++dy) {
      painter.resetTransform();
      painter.translate(ch.offsetX + dx, ch.offsetY + dy);
      painter.setClipRect(rect);
      painter.drawText(rect, Qt::AlignCenter, characterText(index));
    }
  return image;
}

/// The glyph's coverage by definition: white text drawn into the whole text rectangle.
QImage directCoverage(const Design &design, int index) {
  return stampedCell(design, index, 0, 0xFFFFFFFF);
}

/// The cell of the text strip by definition: the stamped outline (none at t <= 0), then the
/// fill colour of each row at the glyph's coverage, composited over it.
QImage expectedTextCell(const Design &design, int index) {
  const int t = qint32(design.outlineThickness);
  QImage cell =
      t > 0 ? stampedCell(design, index, t, design.outlineColor)
            : QImage(design.cellWidth, design.cellHeight, QImage::Format_ARGB32_Premultiplied);
  if (t <= 0)
    cell.fill(Qt::transparent);
  const QImage coverage = directCoverage(design, index);
  const std::vector<QRgb> rows = gradientRowColours(design.textFillMode, design.textBaseColor,
                                                    design.textAddedColor, design.cellHeight);
  for (int y = 0; y < cell.height(); ++y) {
    const QRgb fill = qUnpremultiply(rows[size_t(y)]);
    for (int x = 0; x < cell.width(); ++x) {
      const int level = qAlpha(rawPixel(coverage, x, y));
      const QRgb glyph = qPremultiply(qRgba(qRed(fill), qGreen(fill), qBlue(fill), level));
      const QRgb below = rawPixel(cell, x, y);
      const auto over = [&](int g, int b) { return g + (b * (255 - level) + 127) / 255; };
      reinterpret_cast<QRgb *>(cell.scanLine(y))[x] =
          qRgba(over(qRed(glyph), qRed(below)), over(qGreen(glyph), qGreen(below)),
                over(qBlue(glyph), qBlue(below)), over(qAlpha(glyph), qAlpha(below)));
    }
  }
  return cell;
}

QImage stripCell(const QImage &strip, int index, int cellWidth) {
  return strip.copy(index * cellWidth, 0, cellWidth, strip.height());
}

/// Largest difference of any channel of any pixel; images must be the same size.
int largestChannelDifference(const QImage &a, const QImage &b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = rawPixel(a, x, y), q = rawPixel(b, x, y);
      largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

int countPixels(const QImage &image, const std::function<bool(QRgb)> &test) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += test(image.pixel(x, y));
  return count;
}

/// Grey level of the mask at cell pixel (x, y) of character i, 0 outside the cell.
int maskGrey(const QImage &mask, int x, int y) {
  if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
    return 0;
  return qGray(mask.pixel(x, y));
}

/// The glyph's coverage as the mask's grey levels, 0 outside.
QImage coverageAsAlpha(const QImage &coverage) {
  QImage grey(coverage.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < coverage.height(); ++y)
    for (int x = 0; x < coverage.width(); ++x)
      grey.scanLine(y)[x] = uchar(qAlpha(rawPixel(coverage, x, y)));
  return grey;
}

struct StyleCase {
  const char *name;
  int bits;
};

} // namespace

class TestDigitRender : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QVERIFY2(QFontInfo(QFont(TestFace)).family() == TestFace, "DejaVu Sans must be installed");
  }

  void backgroundStripIsFilledAndLeavesTheTextStripAlone() {
    Design design = testDesign();
    design.cellWidth = 8;
    design.cellHeight = 16;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage &strip = renderer.backgroundStrip();
    QCOMPARE(strip.size(), QSize(120, 16));
    QCOMPARE(strip.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(countPixels(strip, [](QRgb p) { return p != 0xFFFFFFFF; }), 0);

    QSignalSpy background(&renderer, &DesignRenderer::backgroundStripChanged);
    QSignalSpy text(&renderer, &DesignRenderer::textStripChanged);
    const QImage textBefore = renderer.textStrip().copy();
    design.backgroundFillMode = 1;
    design.backgroundAddedColor = 0xFF00FF00;
    renderer.render(design);
    QCOMPARE(background.count(), 1);
    QCOMPARE(text.count(), 0);
    QCOMPARE(renderer.textStrip(), textBefore);
    QVERIFY(renderer.backgroundStrip().pixel(0, 15) != 0xFFFFFFFF);
  }

  // The whole text cell against its definition, over cell sizes, thicknesses, styles, colours
  // and offsets; small glyphs come from Qt's glyph cache, glyphs above 64 pixels are filled
  // as paths. The coverage is QPainter's to the bit, the outline within rounding.
  void textCellsEqualTheStampedUnionUnderTheFill_data() {
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<ArgbColor>("outline");
    QTest::addColumn<int>("styleBits");
    QTest::addColumn<QPoint>("offset");
    const QSize reset(16, 24), panelMax(64, 96), tiny(8, 8), large(300, 200);
    for (quint32 t : {0u, 1u, 2u})
      for (ArgbColor colour : {0xFF000000u, 0x80FF8000u}) {
        const char *kind = qAlpha(colour) == 255 ? "opaque" : "translucent";
        QTest::addRow("16x24 '8' t=%u %s centred", t, kind)
            << reset << 18 << 8 << t << colour << 0 << QPoint(0, 0);
        QTest::addRow("16x24 '%%' t=%u %s pushed against the left edge", t, kind)
            << reset << 18 << 13 << t << colour << 0 << QPoint(-7, 0);
        QTest::addRow("16x24 '4' t=%u %s pushed over the bottom edge", t, kind)
            << reset << 18 << 4 << t << colour << 0 << QPoint(0, 9);
        QTest::addRow("64x96 size 128 '0' t=%u %s, glyph wider than the cell", t, kind)
            << panelMax << 128 << 0 << t << colour << 0 << QPoint(0, 0);
      }
    QTest::newRow("16x24 '0' at PosX 3, PosY -2, t=1")
        << reset << 18 << 0 << 1u << ArgbColor(0xFF000000) << 0 << QPoint(3, -2);
    QTest::newRow("16x24 '8' t=20 translucent: a window wider than the cell")
        << reset << 18 << 8 << 20u << ArgbColor(0x60FF8000) << 0 << QPoint(1, -1);
    QTest::newRow("64x96 size 64 '5' t=2: the largest size from the glyph cache")
        << panelMax << 64 << 5 << 2u << ArgbColor(0xFF102030) << 0 << QPoint(0, 0);
    QTest::newRow("64x96 size 65 '5' t=2: the smallest size filled as a path")
        << panelMax << 65 << 5 << 2u << ArgbColor(0xFF102030) << 0 << QPoint(0, 0);
    QTest::newRow("8x8 size 30 '%' t=1: the cell cuts the glyph on every side")
        << tiny << 30 << 13 << 1u << ArgbColor(0xFF000000) << 0 << QPoint(0, 0);
    QTest::newRow("300x200 size 200 '2' t=2 offset into a corner")
        << large << 200 << 2 << 2u << ArgbColor(0xFF000000) << 0 << QPoint(-120, 90);
    for (const StyleCase &style :
         {StyleCase{"bold", StyleBold}, StyleCase{"italic", StyleItalic},
          StyleCase{"underlined", StyleUnderline}, StyleCase{"struck out", StyleStrikeOut},
          StyleCase{"bold italic underlined struck out", 15}}) {
      QTest::addRow("16x24 '7' %s t=2 against the right edge", style.name)
          << reset << 18 << 7 << 2u << ArgbColor(0xC0203040) << style.bits << QPoint(6, 1);
      QTest::addRow("64x96 size 100 '1' %s t=1", style.name)
          << panelMax << 100 << 1 << 1u << ArgbColor(0xFF000000) << style.bits << QPoint(0, 0);
    }
  }
  void textCellsEqualTheStampedUnionUnderTheFill() {
    QFETCH(QSize, cell);
    QFETCH(int, fontSize);
    QFETCH(int, index);
    QFETCH(quint32, thickness);
    QFETCH(ArgbColor, outline);
    QFETCH(int, styleBits);
    QFETCH(QPoint, offset);
    Design design = testDesign();
    design.cellWidth = cell.width();
    design.cellHeight = cell.height();
    design.font.setSize(fontSize);
    design.font.setStyleBits(styleBits);
    design.outlineThickness = thickness;
    design.outlineColor = outline;
    design.textFillMode = 1;
    design.textBaseColor = 0xFFFF0000;
    design.textAddedColor = 0xFF0000FF;
    design.characters[size_t(index)].offsetX = offset.x();
    design.characters[size_t(index)].offsetY = offset.y();
    DesignRenderer renderer;
    renderer.render(design);
    QVERIFY2(renderer.problem().isEmpty(), qPrintable(renderer.problem()));

    const QImage coverage = directCoverage(design, index);
    QVERIFY(countPixels(coverage, [](QRgb p) { return qAlpha(p) > 0; }) > 20);
    QCOMPARE(cellimages::characterMask(renderer, index), coverageAsAlpha(coverage));
    const QImage expected = expectedTextCell(design, index);
    const QImage actual = stripCell(renderer.textStrip(), index, cell.width());
    QCOMPARE_LE(largestChannelDifference(actual, expected), 2);
    // Inside the glyph the fill alone shows, to the bit.
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x)
        if (qAlpha(rawPixel(coverage, x, y)) == 255)
          QCOMPARE(rawPixel(actual, x, y), rawPixel(expected, x, y));
    if (thickness == 0)
      QCOMPARE(
          countPixels(cellimages::characterOutline(renderer, index), [](QRgb p) { return p != 0; }),
          0);
  }

  // One renderer taken through a sequence of edits reuses what it can; after every edit its
  // strips must be exactly those of a renderer that draws the design from nothing.
  void everyEditRendersAsAFreshRenderer() {
    struct Edit {
      const char *name;
      std::function<void(Design &)> apply;
    };
    const std::vector<Edit> edits = {
        {"fill colour", [](Design &d) { d.textBaseColor = 0xFF2080FF; }},
        {"fill mode", [](Design &d) { d.textFillMode = 3; }},
        {"outline colour, same alpha", [](Design &d) { d.outlineColor = 0xFF00A000; }},
        {"outline colour, other alpha", [](Design &d) { d.outlineColor = 0x8000A000; }},
        {"thickness 0", [](Design &d) { d.outlineThickness = 0; }},
        {"thickness 2", [](Design &d) { d.outlineThickness = 2; }},
        {"offset", [](Design &d) { d.characters[3].offsetX = 5; }},
        {"offset back", [](Design &d) { d.characters[3].offsetX = 0; }},
        {"larger size", [](Design &d) { d.font.setSize(40); }},
        {"smaller size leaves no trace of the larger", [](Design &d) { d.font.setSize(9); }},
        {"own size",
         [](Design &d) {
           d.characters[8].ownSizeEnabled = true;
           d.characters[8].ownSize = 30;
         }},
        {"bold", [](Design &d) { d.font.bold = true; }},
        {"underline", [](Design &d) { d.font.underline = true; }},
        {"face", [](Design &d) { d.font.family = QStringLiteral("DejaVu Serif"); }},
        {"cell width", [](Design &d) { d.cellWidth = 21; }},
        {"cell height", [](Design &d) { d.cellHeight = 30; }},
        {"background", [](Design &d) { d.backgroundFillMode = 2; }},
        {"thickness -1", [](Design &d) { d.outlineThickness = 0xFFFFFFFFu; }},
        {"empty cells", [](Design &d) { d.cellWidth = 0; }},
        {"cells again", [](Design &d) { d.cellWidth = 18; }},
    };
    Design design = testDesign();
    DesignRenderer renderer;
    renderer.render(design);
    for (const Edit &edit : edits) {
      edit.apply(design);
      renderer.render(design);
      DesignRenderer fresh;
      fresh.render(design);
      QVERIFY2(renderer.textStrip() == fresh.textStrip(), edit.name);
      QVERIFY2(renderer.backgroundStrip() == fresh.backgroundStrip(), edit.name);
      QVERIFY2(renderer.problem() == fresh.problem(), edit.name);
      // The export reads the text strip only inside its ink: outside it must be transparent.
      const QList<QRect> ink = renderer.textStripInk();
      const QImage &strip = renderer.textStrip();
      int inkedOutside = 0;
      for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
          if (rawPixel(strip, x, y) != 0 &&
              std::none_of(ink.begin(), ink.end(),
                           [&](const QRect &r) { return r.contains(x, y); }))
            ++inkedOutside;
      QVERIFY2(inkedOutside == 0, edit.name);
      QVERIFY2(strip.isNull() || !ink.isEmpty(), edit.name);
    }
  }

  void offsetsClipTheGlyphToItsRectangle_data() {
    QTest::addColumn<int>("posX");
    QTest::addColumn<int>("posY");
    QTest::newRow("PosX 3 leaves columns 0 to 2 empty") << 3 << 0;
    QTest::newRow("PosY -2 leaves the bottom two rows empty") << 0 << -2;
    QTest::newRow("PosX -4 leaves the right four columns empty") << -4 << 0;
  }
  void offsetsClipTheGlyphToItsRectangle() {
    QFETCH(int, posX);
    QFETCH(int, posY);
    Design design = testDesign();
    design.font.setSize(40); // "8" then overfills the 16 x 24 cell
    design.outlineThickness = 0;
    design.characters[8].offsetX = posX;
    design.characters[8].offsetY = posY;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage mask = cellimages::characterMask(renderer, 8);
    const int w = design.cellWidth, h = design.cellHeight;
    QCOMPARE(mask.size(), QSize(w, h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool insideR = x >= posX && x < w + posX && y >= posY && y < h + posY;
        if (!insideR)
          QCOMPARE(maskGrey(mask, x, y), 0);
      }
    // The glyph does reach the rectangle's edge that lies inside the cell.
    const int edgeX = posX > 0 ? posX : (posX < 0 ? w + posX - 1 : -1);
    const int edgeY = posY < 0 ? h + posY - 1 : -1;
    int edgeInk = 0;
    for (int i = 0; i < std::max(w, h); ++i)
      edgeInk +=
          (edgeX >= 0 ? maskGrey(mask, edgeX, i) : 0) + (edgeY >= 0 ? maskGrey(mask, i, edgeY) : 0);
    QVERIFY(edgeInk > 0);
  }

  void ringReachesOnePixelBeyondTheGlyph() {
    Design design = testDesign(); // t = 1, black outline, white solid fill
    design.textAddedColor = 0xFF0000FF;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage &strip = renderer.textStrip();
    const int w = design.cellWidth;
    QCOMPARE(strip.size(), QSize(15 * w, design.cellHeight));
    int ringPixels = 0;
    for (int i = 0; i < CharacterCount; ++i) {
      const QImage mask = cellimages::characterMask(renderer, i);
      for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < w; ++x) {
          const QRgb pixel = rawPixel(strip, i * w + x, y);
          int nearestInk = 0; // the strongest glyph coverage in the 3 x 3 square, diagonals too
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              nearestInk = std::max(nearestInk, maskGrey(mask, x + dx, y + dy));
          const int grey = maskGrey(mask, x, y);
          if (grey == 255)
            QCOMPARE(pixel, QRgb(0xFFFFFFFF)); // inside the glyph: the fill
          if (grey == 0) {
            // Off the glyph only the black ring shows, at least as opaque as the strongest
            // copy reaching the pixel, and nothing at all beyond one pixel.
            QCOMPARE(pixel & 0x00FFFFFF, QRgb(0));
            QCOMPARE_GE(qAlpha(pixel), nearestInk);
            QCOMPARE(qAlpha(pixel) == 0, nearestInk == 0);
            ringPixels += nearestInk > 0;
          }
        }
    }
    QVERIFY(ringPixels > 200);
  }

  void spaceCellIsTransparentInEveryCase() {
    Design design = testDesign();
    design.font.setStyleBits(StyleUnderline | StyleStrikeOut | StyleBold);
    design.outlineThickness = 2;
    design.textFillMode = 3;
    design.characters[SpaceIndex].offsetX = 2;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage &strip = renderer.textStrip();
    const int w = design.cellWidth;
    QCOMPARE(countPixels(stripCell(strip, SpaceIndex, w), [](QRgb p) { return p != 0; }), 0);
    QCOMPARE(countPixels(cellimages::characterMask(renderer, SpaceIndex),
                         [](QRgb p) { return qGray(p) != 0; }),
             0);
    QCOMPARE(countPixels(cellimages::characterOutline(renderer, SpaceIndex),
                         [](QRgb p) { return p != 0; }),
             0);
    // The neighbours are drawn, with their underline.
    QVERIFY(countPixels(stripCell(strip, SpaceIndex - 1, w), [](QRgb p) { return p != 0; }) > 0);
  }

  void glyphsTakeTheStripWideFillAtTheMasksCoverage_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<ArgbColor>("base");
    QTest::addColumn<ArgbColor>("added");
    QTest::addColumn<int>("posY");
    QTest::newRow("solid white") << 0 << ArgbColor(0xFFFFFFFF) << ArgbColor(0xFFFF0000) << 0;
    QTest::newRow("red to blue ramp") << 1 << ArgbColor(0xFFFF0000) << ArgbColor(0xFF0000FF) << 0;
    QTest::newRow("red to blue ramp, glyphs shifted down")
        << 1 << ArgbColor(0xFFFF0000) << ArgbColor(0xFF0000FF) << 5;
    QTest::newRow("translucent fill keeps its colour, opaque inside glyphs")
        << 3 << ArgbColor(0x40FF0000) << ArgbColor(0x8000FF00) << 0;
    QTest::newRow("mode 5 gives black glyphs")
        << 5 << ArgbColor(0xFFFFFFFF) << ArgbColor(0xFFFF0000) << 0;
    QTest::newRow("mode 99 gives black glyphs")
        << 99 << ArgbColor(0xFFFFFFFF) << ArgbColor(0xFFFF0000) << 0;
  }
  void glyphsTakeTheStripWideFillAtTheMasksCoverage() {
    QFETCH(int, mode);
    QFETCH(ArgbColor, base);
    QFETCH(ArgbColor, added);
    QFETCH(int, posY);
    Design design = testDesign();
    design.outlineThickness = 0; // no outline: alpha is the mask's alone
    design.outlineColor = 0xFF00FF00;
    design.textFillMode = mode;
    design.textBaseColor = base;
    design.textAddedColor = added;
    for (CharacterSettings &ch : design.characters)
      ch.offsetY = posY;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage &strip = renderer.textStrip();
    QImage fill(strip.size(), QImage::Format_ARGB32_Premultiplied);
    makeGradientFill(fill, mode, base, added);

    const int w = design.cellWidth;
    std::vector<QImage> masks;
    for (int i = 0; i < CharacterCount; ++i)
      masks.push_back(cellimages::characterMask(renderer, i));
    int solidPixels = 0;
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 0; x < strip.width(); ++x) {
        const int grey = maskGrey(masks[size_t(x / w)], x % w, y);
        const QRgb pixel = rawPixel(strip, x, y);
        QCOMPARE(qAlpha(pixel), grey);
        if (grey == 255) {
          const QRgb fillColour = qUnpremultiply(rawPixel(fill, x, y));
          QCOMPARE(pixel, fillColour | 0xFF000000);
          ++solidPixels;
        }
      }
    QVERIFY(solidPixels > 100);
    if (mode >= 5)
      QCOMPARE(countPixels(strip, [](QRgb p) { return (p & 0x00FFFFFF) != 0; }), 0);
  }

  void individualSizeAffectsOnlyItsCharacter_data() {
    QTest::addColumn<int>("individualSize");
    QTest::addColumn<int>("sameAsSize");
    QTest::newRow("30 for the digit 1") << 30 << 30;
    QTest::newRow("above 512 is held to 512") << 100000 << 512;
    QTest::newRow("below 1 is held to 1") << -7 << 1;
  }
  void individualSizeAffectsOnlyItsCharacter() {
    QFETCH(int, individualSize);
    QFETCH(int, sameAsSize);
    DesignRenderer reference;
    reference.render(testDesign());
    Design design = testDesign();
    design.characters[1].ownSizeEnabled = true;
    design.characters[1].ownSize = individualSize;
    design.characters[2].ownSize = 50; // kept but not enabled
    DesignRenderer renderer;
    renderer.render(design);

    for (int i = 0; i < CharacterCount; ++i)
      QCOMPARE(cellimages::characterMask(renderer, i) == cellimages::characterMask(reference, i),
               i != 1);
    Design sized = design;
    sized.characters[1].ownSize = sameAsSize;
    QCOMPARE(cellimages::characterMask(renderer, 1), coverageAsAlpha(directCoverage(sized, 1)));
  }

  void unrenderableSizesLeaveNullImages_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("zero width") << 0 << 24 << QStringLiteral("幅 0");
    QTest::newRow("negative height") << 16 << -5 << QStringLiteral("高さ -5");
    QTest::newRow("most negative sizes")
        << std::numeric_limits<int>::min() << -1 << QStringLiteral("-2147483648");
    QTest::newRow("strip wider than 16384") << 1093 << 16 << QStringLiteral("16395 × 16");
    QTest::newRow("strip taller than 16384") << 8 << 16385 << QStringLiteral("120 × 16385");
    QTest::newRow("over 64 Mi pixels") << 1000 << 5000 << QStringLiteral("15000 × 5000");
    QTest::newRow("largest sizes")
        << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
        << QStringLiteral("32212254705 × 2147483647");
  }
  void unrenderableSizesLeaveNullImages() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, mentions);
    Design design = testDesign();
    DesignRenderer renderer;
    renderer.render(design); // a good render first: nothing stale may remain
    QVERIFY(renderer.problem().isEmpty());
    design.cellWidth = width;
    design.cellHeight = height;
    renderer.render(design);

    QVERIFY(renderer.backgroundStrip().isNull());
    QVERIFY(renderer.textStrip().isNull());
    QVERIFY(cellimages::characterMask(renderer, 0).isNull());
    QVERIFY(cellimages::characterOutline(renderer, 0).isNull());
    QVERIFY2(renderer.problem().contains(mentions), qPrintable(renderer.problem()));

    design.cellWidth = 10; // and the design renders again once the size is sound
    design.cellHeight = 12;
    renderer.render(design);
    QCOMPARE(renderer.textStrip().size(), QSize(150, 12));
    QCOMPARE(renderer.backgroundStrip().size(), QSize(150, 12));
    QVERIFY(renderer.problem().isEmpty());
  }

  void extremeThicknessAndOffsetsGiveSoundImages_data() {
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<int>("posX");
    QTest::addColumn<int>("posY");
    QTest::addColumn<QString>("outline"); // "full", "partial" or "clear" in glyph cells
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    QTest::newRow("t 2147483647 covers the whole cell") << 2147483647u << 0 << 0 << "full";
    QTest::newRow("t 2147483647 reaches a glyph far away") << 2147483647u << -100000 << 5 << "full";
    QTest::newRow("t -1 gives no outline") << 0xFFFFFFFFu << 0 << 0 << "clear";
    QTest::newRow("t -2147483648 gives no outline") << 0x80000000u << 0 << 0 << "clear";
    QTest::newRow("offsets -2147483648 draw nothing") << 1u << lowest << lowest << "clear";
    QTest::newRow("offsets 2147483647 draw nothing") << 1u << highest << highest << "clear";
    // The copies' rectangles start at -2^32 + 1 .. -1: the cell's last column stays uncovered.
    QTest::newRow("offset -2147483648 with t 2147483647 reaches into the cell")
        << 2147483647u << lowest << 0 << "partial";
  }
  void extremeThicknessAndOffsetsGiveSoundImages() {
    QFETCH(quint32, thickness);
    QFETCH(int, posX);
    QFETCH(int, posY);
    QFETCH(QString, outline);
    Design design = testDesign();
    design.outlineThickness = thickness;
    for (CharacterSettings &ch : design.characters) {
      ch.offsetX = posX;
      ch.offsetY = posY;
    }
    DesignRenderer renderer;
    renderer.render(design);
    QVERIFY(renderer.problem().isEmpty());

    const int w = design.cellWidth, h = design.cellHeight;
    const QImage &strip = renderer.textStrip();
    for (int i = 0; i < CharacterCount; ++i) {
      const QImage image = cellimages::characterOutline(renderer, i);
      QCOMPARE(image.size(), QSize(w, h));
      const int opaque = countPixels(image, [](QRgb p) { return qAlpha(p) == 255; });
      const int clear = countPixels(image, [](QRgb p) { return qAlpha(p) == 0; });
      if (outline == QLatin1String("clear") || i == SpaceIndex) {
        QCOMPARE(clear, w * h);
      } else if (outline == QLatin1String("full")) {
        QCOMPARE(opaque, w * h);
        // Where the glyph does not lie, the strip shows the opaque black outline.
        QCOMPARE(rawPixel(strip, i * w, h - 1), QRgb(0xFF000000));
      } else {
        QVERIFY(opaque > 0 && clear > 0);
        for (int y = 0; y < h; ++y)
          QCOMPARE(qAlpha(image.pixel(w - 1, y)), 0);
      }
    }
    if (outline == QLatin1String("clear") && posX != 0) // glyphs far outside their cells
      QCOMPARE(countPixels(strip, [](QRgb p) { return p != 0; }), 0);
  }

  // Characters drawn together (their outlines made in one go) are the characters drawn one by
  // one, to the bit: every size filled as a path, synthetic styles, glyphs cut by the cell,
  // and texts that cannot join (blank, two glyphs) among them.
  void coveragesDrawnTogetherEqualThoseDrawnAlone_data() {
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("styleBits");
    QTest::addColumn<QSize>("cell");
    for (int size : {65, 100, 128, 300})
      for (int style : {0, int(StyleBold), int(StyleItalic), int(StyleBold | StyleItalic)})
        QTest::addRow("size %d style %d in 64x96", size, style) << size << style << QSize(64, 96);
    QTest::newRow("size 512 in 512x768") << 512 << 0 << QSize(512, 768);
  }
  void coveragesDrawnTogetherEqualThoseDrawnAlone() {
    QFETCH(int, fontSize);
    QFETCH(int, styleBits);
    QFETCH(QSize, cell);
    Design design = testDesign();
    design.font.setStyleBits(styleBits);
    const QFont font = characterFont(design.font, fontSize);
    QStringList texts;
    for (int i = 0; i < CharacterCount; ++i)
      texts.append(i == SpaceIndex ? QString() : QString(QLatin1Char(CounterCharacters[i])));
    texts.append(QStringLiteral("10"));
    bool outOfMemory = true;
    std::vector<uchar> canvasMemory;
    const std::vector<CoverageImage> together =
        drawGlyphCoverages(texts, font, cell, canvasMemory, &outOfMemory);
    QVERIFY(!outOfMemory);
    QCOMPARE(together.size(), size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const CoverageImage alone = drawGlyphCoverage(texts[i], font, cell);
      QCOMPARE(together[size_t(i)].origin, alone.origin);
      QCOMPARE(together[size_t(i)].alpha, alone.alpha);
    }
  }

  // A large cell holds a small glyph: the coverage is kept for the glyph's ink only, and the
  // strip far from the glyphs stays transparent.
  void coverageSpansTheInkNotTheCell() {
    Design design = testDesign();
    design.cellWidth = 1000;
    design.cellHeight = 1500;
    design.font.setSize(40);
    const QFont font = characterFont(design.font, 40);
    const CoverageImage coverage = drawGlyphCoverage(QStringLiteral("8"), font, QSize(1000, 1500));
    QVERIFY(!coverage.isEmpty());
    QCOMPARE_LE(coverage.alpha.width(), 40);
    QCOMPARE_LE(coverage.alpha.height(), 50);
    QVERIFY(QRect(480, 700, 40, 100).contains(coverage.rect()));
    // Its rows and columns at the border hold ink: trimmed, nothing lost.
    int top = 0, left = 0;
    for (int x = 0; x < coverage.alpha.width(); ++x)
      top += coverage.alpha.constScanLine(0)[x];
    for (int y = 0; y < coverage.alpha.height(); ++y)
      left += coverage.alpha.constScanLine(y)[0];
    QVERIFY(top > 0 && left > 0);

    DesignRenderer renderer;
    renderer.render(design);
    QCOMPARE(rawPixel(renderer.textStrip(), 1000 * 8, 0), QRgb(0));
    QCOMPARE(cellimages::characterMask(renderer, 8).size(), QSize(1000, 1500));
    QCOMPARE(maskGrey(cellimages::characterMask(renderer, 8), coverage.origin.x() + 5, 0), 0);
  }
};

QTEST_MAIN(TestDigitRender)
#include "tst_DigitRender.moc"
