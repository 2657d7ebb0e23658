// The counter check's measurements against real renders: the fit report, the fit search and
// centring. Ink "as rendered" comes from tests/support/InkRender.h: a render into grown cells
// (nothing clipped) and the design's own render (what survives).

#include "InkRender.h"

#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/FitCommands.h"
#include "inspect/FitSearch.h"
#include "inspect/InkBox.h"
#include "inspect/InspectTexts.h"
#include "render/GlyphCoverage.h"
#include "settings/DesignKeys.h"

#include <QFontInfo>
#include <QTest>

// Checks the counter's fit measurements against real renders of the same designs. Each data
// function builds designs from the size, outline and offset helpers below. The report tests set
// measureCharacterInk and clippedCharacters beside inkrender's rendered boxes. The search test
// renders at the size largestFittingFontSize returns and at one size above it. The command tests
// run fitFontSizeToCells and centreCharacterInCell on a DesignDocument and check the undo stack.
// The two metatype declarations let Design and CharacterFit be QTest data columns.
Q_DECLARE_METATYPE(tallymint::Design)
Q_DECLARE_METATYPE(tallymint::CharacterFit)

using namespace tallymint;

namespace {

// Every expectation here comes from rendering, so initTestCase stops the run unless this face is
// really the one Qt resolves.
const QString TestFace = QStringLiteral("DejaVu Sans");

// Keeps the cells resetDesign gives and changes only the base font size and the outline thickness.
Design design16x24(double size, quint32 thickness) {
  Design design = resetDesign(TestFace);
  design.font.setSize(size);
  design.outlineThickness = thickness;
  return design;
}

// The same design with cells widened to 64x96, the largest cells the rows below use except the
// 200-wide row.
Design design64x96(double size, quint32 thickness) {
  Design design = design16x24(size, thickness);
  design.cellWidth = 64;
  design.cellHeight = 96;
  return design;
}

// Takes the design by value, so the caller's copy is untouched, and sets one offset on every
// character, own-sized ones included.
Design withOffset(Design design, qint32 x, qint32 y) {
  for (CharacterSettings &ch : design.characters) {
    ch.offsetX = x;
    ch.offsetY = y;
  }
  return design;
}

/// The sides a fit loses ink on, as "left right top bottom" in that order.
QString sidesOf(const CharacterFit &fit) {
  // The order matches the expected strings in the data rows, and a fit with no loss gives an empty
  // string, which is compared against QString().
  QStringList sides;
  if (fit.left > 0)
    sides << QStringLiteral("left");
  if (fit.right > 0)
    sides << QStringLiteral("right");
  if (fit.top > 0)
    sides << QStringLiteral("top");
  if (fit.bottom > 0)
    sides << QStringLiteral("bottom");
  return sides.join(u' ');
}

QString describe(const InkBox &box) {
  return QStringLiteral("(%1,%2)-(%3,%4)")
      .arg(box.left)
      .arg(box.top)
      .arg(box.right)
      .arg(box.bottom);
}

// Maps a counter character to its index in CounterCharacters, which is also its index in
// design.characters and in the rendered ink vectors.
int indexOf(char c) { return int(std::string_view(CounterCharacters).find(c)); }

} // namespace

class TestCellFit : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY2(QFontInfo(QFont(TestFace)).family() == TestFace, "DejaVu Sans must be installed");
  }

  // --- ink boxes and the fit report --------------------------------------------------------

  void reportAgreesWithRenderedInk_data() {
    QTest::addColumn<Design>("design");
    QTest::addColumn<char>("character");
    QTest::addColumn<QString>("sides"); // what `character` must lose ink on

    Design wide = design16x24(40, 0);
    wide.font.bold = true;
    QTest::newRow("a wide face at size 40 in 16x24 cells is cut on all four sides")
        << wide << '0' << QStringLiteral("left right top bottom");

    // Its text rectangle, the cell moved 16 pixels right, cuts it on the left, inside the cell.
    Design wideMoved = withOffset(wide, 16, 0);
    // The taller cells leave vertical room, so only the horizontal cuts remain expected.
    wideMoved.cellHeight = 96;
    QTest::newRow("a glyph wider than its cell, moved right, is still cut on the left")
        << wideMoved << '0' << QStringLiteral("left right");

    Design italic = withOffset(design16x24(18, 0), 3, 0);
    italic.font.italic = true;
    QTest::newRow("italic moved to the right edge loses its overhang on the right")
        << italic << '7' << QStringLiteral("right");

    QTest::newRow("t = 2 moved to the top loses the outline on the top")
        << withOffset(design16x24(14, 2), 0, -5) << '8' << QStringLiteral("top");

    QTest::newRow("an offset of +16 pushes the glyph out on the right")
        << withOffset(design16x24(12, 1), 16, 0) << '4' << QStringLiteral("right");

    Design underlined = withOffset(design16x24(14, 0), 0, 6);
    underlined.font.underline = true;
    QTest::newRow("an underline moved down is cut at the bottom")
        << underlined << '1' << QStringLiteral("bottom");

    Design dot = design16x24(18, 1);
    // A one-pixel cell cannot hold any visible ink, so every side must lose some.
    dot.cellWidth = 1;
    dot.cellHeight = 1;
    QTest::newRow("a cell of one pixel cuts an eight on all four sides")
        << dot << '8' << QStringLiteral("left right top bottom");

    // An empty expected string also demands that nothing at all is clipped, as checked at the end
    // of the test.
    QTest::newRow("a fitting design reports nothing") << design16x24(12, 1) << '0' << QString();
    QTest::newRow("the largest cells at size 60 with t = 2 fit")
        << design64x96(60, 2) << '%' << QString();
  }
  void reportAgreesWithRenderedInk() {
    QFETCH(Design, design);
    QFETCH(char, character);
    QFETCH(QString, sides);

    // The ink of each character, and of its glyph alone at offset (0, 0), as rendered.
    const std::vector<InkBox> rendered = inkrender::renderedInk(design);
    // The glyph without outline and at offset 0 stands for the text rectangle, so ink its own
    // render puts past the cell is ink lost inside the text rectangle.
    Design bare = withOffset(design, 0, 0);
    bare.outlineThickness = 0;
    const std::vector<InkBox> renderedGlyph = inkrender::renderedInk(bare);

    const QList<CharacterFit> clipped = clippedCharacters(design);
    QList<int> clippedIndexes;
    for (int i = 0; i < CharacterCount; ++i) {
      const CharacterInk measured = measureCharacterInk(design, i);
      QVERIFY2(measured.ink == rendered[size_t(i)],
               qPrintable(QStringLiteral("%1: measured %2, rendered %3")
                              .arg(CounterCharacters[i])
                              .arg(describe(measured.ink), describe(rendered[size_t(i)]))));
      // What is lost past the cell, and past the text rectangle (the glyph at offset 0
      // past the cell), from the rendered boxes.
      const InkBox &ink = rendered[size_t(i)];
      const InkBox &own = renderedGlyph[size_t(i)];
      CharacterFit expected{i};
      if (!ink.isEmpty()) {
        // Each side takes the larger loss of the two boxes. For example, with ink.left = 2 after a
        // move right but own.left = -4 for a glyph wider than the cell, left = max(0, -2, 4) = 4,
        // which is the wideMoved row.
        expected.left = std::max<qint64>({0, -ink.left, -own.left});
        expected.right =
            std::max<qint64>({0, ink.right - design.cellWidth, own.right - design.cellWidth});
        expected.top = std::max<qint64>({0, -ink.top, -own.top});
        expected.bottom =
            std::max<qint64>({0, ink.bottom - design.cellHeight, own.bottom - design.cellHeight});
      }
      const auto found = std::find_if(clipped.cbegin(), clipped.cend(),
                                      [i](const CharacterFit &f) { return f.index == i; });
      // A character missing from the report must equal the all-zero CharacterFit{i}, so the
      // expected loss must also be zero on every side.
      QCOMPARE(found == clipped.cend() ? CharacterFit{i} : *found, expected);
      if (found != clipped.cend())
        clippedIndexes << i;
    }
    // A character is reported exactly when the design's own render loses some of its ink.
    QCOMPARE(clippedIndexes, inkrender::charactersLosingInk(design));

    const int index = indexOf(character);
    const auto fit = std::find_if(clipped.cbegin(), clipped.cend(),
                                  [index](const CharacterFit &f) { return f.index == index; });
    // Sides are read from the report entry for the row's character only; other characters may be
    // clipped as well.
    QCOMPARE(fit == clipped.cend() ? QString() : sidesOf(*fit), sides);
    if (sides.isEmpty())
      QVERIFY(clipped.isEmpty());
  }

  void spaceHasNoInkEvenUnderlined() {
    Design design = design16x24(40, 2);
    design.font.underline = true;
    design.font.strikeOut = true;
    // Underline and strike-out lines must not give the space any ink, and a character without ink
    // yields no centring offset.
    QVERIFY(measureCharacterInk(design, SpaceIndex).ink.isEmpty());
    QVERIFY(!centringOffset(design, SpaceIndex));
  }

  void invisibleOutlineAddsNoInk_data() {
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<ArgbColor>("colour");
    QTest::newRow("t = 0") << 0u << ArgbColor(0xFF000000);
    // quint32(-1) wraps to 4294967295, the value a negative thickness read from a settings file
    // becomes, and it must count as no outline.
    QTest::newRow("a negative t from a settings file") << quint32(-1) << ArgbColor(0xFF000000);
    QTest::newRow("a fully transparent outline colour") << 2u << ArgbColor(0x00000000);
  }
  void invisibleOutlineAddsNoInk() {
    QFETCH(quint32, thickness);
    QFETCH(ArgbColor, colour);
    Design design = design16x24(18, thickness);
    design.outlineColor = colour;
    const CharacterInk ink = measureCharacterInk(design, 0);
    QVERIFY(!ink.glyph.isEmpty());
    // The ink box equal to the glyph box shows that the outline added nothing, and the third check
    // shows that the render agrees.
    QCOMPARE(ink.ink, ink.glyph);
    QCOMPARE(ink.ink, inkrender::renderedInk(design)[0]);
  }

  void hugeOffsetsDoNotOverflow() {
    Design design = design16x24(18, 1);
    design.characters[0].offsetX = std::numeric_limits<qint32>::max();
    design.characters[0].offsetY = std::numeric_limits<qint32>::min();
    // Offsets at the qint32 limits are measured in qint64. Right and top then come out near 2^31
    // instead of wrapping, and the opposite sides lose nothing.
    const CharacterFit fit = characterFit(design, 0, measureGlyphInk(design, 0, 18));
    QVERIFY(fit.right > qint64(std::numeric_limits<qint32>::max()) - 100);
    QVERIFY(fit.top > qint64(std::numeric_limits<qint32>::max()) - 100);
    QCOMPARE(fit.left, 0);
    QCOMPARE(fit.bottom, 0);
  }

  void emptyCellsReportNothing() {
    Design design = design16x24(18, 1);
    // A zero-width cell makes every query answer with nothing rather than divide or search over an
    // empty range.
    design.cellWidth = 0;
    QVERIFY(clippedCharacters(design).isEmpty());
    QVERIFY(!largestFittingFontSize(design));
    QVERIFY(!centringOffset(design, 0));
  }

  void reportTexts_data() {
    QTest::addColumn<CharacterFit>("fit");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("machine");
    // The braces give index, left, right, top and bottom, so {4, 0, 3, 0, 1} is character 4 losing
    // 3 pixels on the right and 1 at the bottom.
    QTest::newRow("right and bottom")
        << CharacterFit{4, 0, 3, 0, 1} << QStringLiteral("4: 右 3px、下 1px")
        << QStringLiteral("char=4 right=3 bottom=1");
    QTest::newRow("all four sides, in the order left right top bottom")
        << CharacterFit{13, 2, 5, 1, 4} << QStringLiteral("%: 左 2px、右 5px、上 1px、下 4px")
        << QStringLiteral("char=% left=2 right=5 top=1 bottom=4");
    QTest::newRow("the minus") << CharacterFit{10, 0, 0, 7, 0} << QStringLiteral("-: 上 7px")
                               << QStringLiteral("char=- top=7");
  }
  void reportTexts() {
    QFETCH(CharacterFit, fit);
    QFETCH(QString, user);
    QFETCH(QString, machine);
    QCOMPARE(fitReportLine(fit), user);
    QCOMPARE(fitMachineLine(fit), machine);
    // The list form gives one line per fit, in the order given.
    QCOMPARE(fitReportLines({fit, fit}), QStringList({user, user}));
  }

  void emptyReportSaysNothingIsClipped() {
    // An empty report is not an empty list but the single NothingClipped line.
    QCOMPARE(fitReportLines({}), QStringList{QString::fromUtf8(InspectTexts::NothingClipped)});
  }

  // --- fit search --------------------------------------------------------------------------

  void fitSearchGivesTheSizeAtTheEdge_data() {
    QTest::addColumn<Design>("design");
    QTest::newRow("reset design, 16x24, t = 1") << design16x24(18, 1);
    Design largest = design64x96(128, 2);
    largest.font.bold = true;
    QTest::newRow("64x96, bold, t = 2") << largest;
    Design italic = design16x24(30, 1);
    italic.font.italic = true;
    italic.font.underline = true;
    QTest::newRow("italic and underlined") << italic;
    QTest::newRow("every character 2 pixels right") << withOffset(design16x24(18, 1), 2, 0);
    Design ownSize = design16x24(18, 1);
    ownSize.characters[0].ownSizeEnabled = true;
    ownSize.characters[0].ownSize = 60;
    QTest::newRow("an own size that is cut off is left alone") << ownSize;
    Design wideCells = design64x96(18, 0);
    wideCells.cellWidth = 200;
    QTest::newRow("cells that hold size 128") << wideCells;
  }
  void fitSearchGivesTheSizeAtTheEdge() {
    QFETCH(Design, design);
    const std::optional<int> size = largestFittingFontSize(design);
    QVERIFY(size);
    // The result must lie inside the searched range before it is checked by rendering.
    QVERIFY(*size >= MinFittingFontSize && *size <= MaxFittingFontSize);

    // Checked by rendering: at the size nothing that follows the base size loses ink...
    const auto losingBaseSized = [](Design d, int s) {
      d.font.setSize(s);
      QList<int> losing = inkrender::charactersLosingInk(d);
      losing.removeIf([&](int i) { return d.characters[size_t(i)].ownSizeEnabled; });
      return losing;
    };
    // No base-sized character may lose ink at the found size; the next check requires a loss one
    // size up, which makes the size the edge of the range that fits.
    QCOMPARE(losingBaseSized(design, *size), QList<int>());
    // ... and one size up something does (unless the range ends there).
    if (*size < MaxFittingFontSize)
      QVERIFY(!losingBaseSized(design, *size + 1).isEmpty());
    else
      QVERIFY(design.cellWidth >= 128); // only the row built to hold 128
  }

  void fitSearchFindsNothingWhenEvenTheSmallestSizeIsCut() {
    Design design = design16x24(18, 1);
    // Moving only the 4 by a cell's width pushes it out at any size, so no size fits. The render
    // at the smallest size confirms that the 4 is cut there too.
    design.characters[indexOf('4')].offsetX = 16;
    QVERIFY(!largestFittingFontSize(design));
    design.font.setSize(MinFittingFontSize);
    QVERIFY(inkrender::charactersLosingInk(design).contains(indexOf('4')));
  }

  void fitCommandIsOneUndoableStep() {
    // Size 128 with outline 2 does not fit these cells, so the command must lower the size and
    // push exactly one step.
    DesignDocument document(design64x96(128, 2));
    const std::optional<int> size = fitFontSizeToCells(document);
    QVERIFY(size && *size < 128);
    QCOMPARE(document.design().font.size(), double(*size));
    QCOMPARE(document.undoStack()->count(), 1);
    QCOMPARE(document.undoStack()->undoText(), QString::fromUtf8(InspectTexts::FitFontSizeStep));
    document.undo();
    // Undo restores the design exactly, equal to a fresh build of the starting design.
    QCOMPARE(document.design(), design64x96(128, 2));

    Design hopeless = design16x24(18, 1);
    // Moving character 0 up by 16 cuts it at every size, so the command fails and leaves both the
    // stack and the design as they were.
    hopeless.characters[0].offsetY = -16;
    DesignDocument unchanged(hopeless);
    QVERIFY(!fitFontSizeToCells(unchanged));
    QCOMPARE(unchanged.undoStack()->count(), 0);
    QCOMPARE(unchanged.design(), hopeless);
  }

  void effectDefaultsKeepTheStartingDesignInItsCells_data() {
    // Switching on one effect at its defaults cuts off no character that fitted without it
    // (the starting design's "%" is cut off already, by the face alone).
    QTest::addColumn<QString>("effect");
    for (const char *effect : {"drop shadow", "outer glow", "second outline", "inner shadow"})
      QTest::newRow(effect) << QString::fromLatin1(effect);
  }
  void effectDefaultsKeepTheStartingDesignInItsCells() {
    QFETCH(QString, effect);
    const Design start = resetDesign(TestFace);
    Design on = start;
    // The chained conditional picks which enabled flag to use as the assignment target, and that
    // flag alone is set to true.
    DesignEffects &e = on.effects;
    (effect == QLatin1String("drop shadow")      ? e.shadow.enabled
     : effect == QLatin1String("outer glow")     ? e.glow.enabled
     : effect == QLatin1String("second outline") ? e.secondOutline.enabled
                                                 : e.innerShadow.enabled) = true;
    QVERIFY(on.effects.anyEnabled());
    const auto clippedSet = [](const Design &d) {
      QList<int> indices;
      for (const CharacterFit &fit : clippedCharacters(d))
        indices << fit.index;
      return indices;
    };
    QCOMPARE(clippedSet(on), clippedSet(start));
    // The starting design may already lose its "%", so the comparison is against that set, not
    // against an empty one.
    QVERIFY(clippedSet(start).size() <= 1);
  }

  // --- centring ----------------------------------------------------------------------------

  void centringCentresTheInk_data() {
    QTest::addColumn<Design>("design");
    QTest::addColumn<char>("character");
    QTest::newRow("a one at the reset size") << design16x24(18, 1) << '1';
    QTest::newRow("a slash moved away") << withOffset(design16x24(18, 1), -5, 7) << '/';
    QTest::newRow("a minus in the largest cells, t = 2") << design64x96(128, 2) << '-';
    Design italic = design64x96(90, 0);
    italic.font.italic = true;
    italic.cellWidth = 63;
    QTest::newRow("an italic seven in an odd cell") << italic << '7';
    QTest::newRow("a point at size 128 lies lower than the range reaches")
        << design64x96(128, 2) << '.';
  }
  void centringCentresTheInk() {
    QFETCH(Design, design);
    QFETCH(char, character);
    const int index = indexOf(character);
    DesignDocument document(design);
    // The returned offset must be the one written into the design, through a step named
    // CentreCharacterStep.
    const std::optional<QPoint> offset = centreCharacterInCell(document, index);
    QVERIFY(offset);
    QCOMPARE(QPoint(document.design().characters[size_t(index)].offsetX,
                    document.design().characters[size_t(index)].offsetY),
             *offset);
    QCOMPARE(document.undoStack()->undoText(),
             QString::fromUtf8(InspectTexts::CentreCharacterStep));

    const InkBox ink = inkrender::renderedInk(document.design())[size_t(index)];
    // Distance of the ink box's centre from the cell's centre, in half pixels.
    const qint64 offX = ink.left + ink.right - design.cellWidth;
    const qint64 offY = ink.top + ink.bottom - design.cellHeight;
    const auto centred = [](qint64 halfPixels, int shift) {
      // Within the offset range the ink must be centred to a half pixel. At the range limit it may
      // stay off-centre, but only on the side opposite the shift: a shift up (negative) leaves the
      // ink's centre below (positive).
      if (std::abs(shift) < MaxCharacterOffset)
        return std::abs(halfPixels) <= 1;
      // At the end of the range: still off-centre, on the side the range could not reach.
      return halfPixels == 0 || (halfPixels > 0) == (shift < 0);
    };
    QVERIFY2(
        centred(offX, offset->x()),
        qPrintable(
            QStringLiteral("x offset %1, centre %2 half pixels off").arg(offset->x()).arg(offX)));
    QVERIFY2(
        centred(offY, offset->y()),
        qPrintable(
            QStringLiteral("y offset %1, centre %2 half pixels off").arg(offset->y()).arg(offY)));
  }
};

// QTEST_MAIN builds the application object the font and render checks need before running the
// slots.
QTEST_MAIN(TestCellFit)
#include "tst_CellFit.moc"
