// Composed samples: the cells of the exported counter image side by side, as a counter
// program puts them on a page.

#include "export/CounterExport.h"
#include "inspect/CounterSample.h"
#include "inspect/InspectTexts.h"
#include "render/DesignRenderer.h"
#include "render/StripGeometry.h"
#include "settings/DesignKeys.h"
#include "settings/TallymintError.h"

#include "ThrownMessage.h"

#include <QTest>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

/// A design whose cells all differ and carry partial transparency along the glyph edges and in
/// the background, so that a wrong cell or a wrong blend shows.
Design sampleDesign() {
  Design design = resetDesign(TestFace);
  design.backgroundFillMode = 1;
  design.backgroundBaseColor = 0x80FF0000;
  design.backgroundAddedColor = 0x000000FF;
  design.outlineThickness = 2;
  design.outlineColor = 0xC0008000;
  return design;
}

// Finds a character's cell by its byte position in CounterCharacters. The QChar is narrowed to a
// single char, so this suits only the table's own characters; a character absent from the table
// gives -1.
int indexOf(QChar c) { return int(QByteArrayView(CounterCharacters).indexOf(char(c.unicode()))); }

} // namespace

// Every sample is checked against cells cut from one counter image. That image and all the samples
// come from renderer_, which renders the design once in initTestCase, so a sample cell and a
// counter cell can differ only through how composeSample assembles them.
class TestCounterSample : public QObject {
  Q_OBJECT

  DesignRenderer renderer_;
  QImage counter_; // the ZelkoN composition of sampleDesign()
  // One width serves every cell, since all cells of the counter image lie on one row at equal
  // spacing.
  int cellWidth_ = 0;

  // Cuts the cell for c as a column the full height of the counter image, starting at table index
  // times cell width. With a width of 16, the character at table index 5 is the 16-pixel column
  // starting at x = 80.
  QImage counterCell(QChar c) const {
    return counter_.copy(indexOf(c) * cellWidth_, 0, cellWidth_, counter_.height());
  }

private slots:
  // Rendering must come before composeCounterImage, which reads the renderer's strips. The format
  // check makes the later pixel() reads straight ARGB values rather than some other layout.
  void initTestCase() {
    renderer_.render(sampleDesign());
    counter_ = composeCounterImage(renderer_, CounterFormat::ZelkoN);
    // sampleDesign() builds the same design on every call, so this width matches the one just
    // rendered.
    cellWidth_ = sampleDesign().cellWidth;
    QCOMPARE(counter_.format(), QImage::Format_ARGB32);
  }

  void sampleIsTheCountersCellsSideBySide_data() {
    QTest::addColumn<QString>("text");
    // Rows cover repeated characters, the whole table once, a leading space with a point and a
    // sign, and a single cell.
    QTest::newRow("the default sample") << QStringLiteral("0001234");
    QTest::newRow("every character once") << QStringLiteral("0123456789- .%/");
    QTest::newRow("a percentage with a point and a space") << QStringLiteral(" -12.5%");
    QTest::newRow("one character") << QStringLiteral("/");
  }
  // With no page colour, the sample must be exactly the counter's cells in the order of the text.
  // Its width is the character count times the cell width; for example, "0001234" at width 16 is
  // 112 pixels wide.
  void sampleIsTheCountersCellsSideBySide() {
    QFETCH(QString, text);
    SampleOptions options;
    options.text = text;
    // Emptying the optional page leaves nothing under the cells, so the cell pixels, transparency
    // included, can be compared unchanged.
    options.page.reset();
    const QImage sample = composeSample(renderer_, options);
    QCOMPARE(sample.format(), QImage::Format_ARGB32);
    QCOMPARE(sample.size(), QSize(int(text.size()) * cellWidth_, counter_.height()));
    for (int k = 0; k < text.size(); ++k)
      QCOMPARE(sample.copy(k * cellWidth_, 0, cellWidth_, sample.height()), counterCell(text[k]));
  }

  // The same text is composed twice, once over an opaque page and once bare. Each shown pixel must
  // be the bare pixel blended over the page, and fully opaque.
  void pageColourLiesUnderTheCells() {
    SampleOptions options;
    options.text = QStringLiteral("10%");
    options.page = 0xFF336699;
    const QImage sample = composeSample(renderer_, options);
    // Only the page differs between the two compositions; the text and every other option are the
    // same.
    options.page.reset();
    const QImage bare = composeSample(renderer_, options);
    const QColor page = QColor::fromRgba(0xFF336699);
    for (int y = 0; y < sample.height(); ++y)
      for (int x = 0; x < sample.width(); ++x) {
        const QRgb cell = bare.pixel(x, y), shown = sample.pixel(x, y);
        const int a = qAlpha(cell);
        // Straight alpha blend per channel. With a = 128, cell channel 200 and page channel 50,
        // the result is (200*128 + 50*127)/255 ≈ 125.3. The check allows 1 either way for
        // rounding, so 124 to 126 pass.
        const auto over = [a](int c, int p) { return (c * a + p * (255 - a)) / 255.0; };
        QCOMPARE(qAlpha(shown), 255);
        QVERIFY2(std::abs(qRed(shown) - over(qRed(cell), page.red())) <= 1 &&
                     std::abs(qGreen(shown) - over(qGreen(cell), page.green())) <= 1 &&
                     std::abs(qBlue(shown) - over(qBlue(cell), page.blue())) <= 1,
                 qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
      }
  }

  // Both images keep the default page, so only the scale differs between them.
  void scaleTwoShowsEveryPixelAsTwoByTwo() {
    SampleOptions options;
    options.text = QStringLiteral("42");
    const QImage single = composeSample(renderer_, options);
    options.scale = 2;
    const QImage doubled = composeSample(renderer_, options);
    QCOMPARE(doubled.size(), single.size() * 2);
    for (int y = 0; y < doubled.height(); ++y)
      for (int x = 0; x < doubled.width(); ++x)
        QCOMPARE(doubled.pixel(x, y), single.pixel(x / 2, y / 2));
  }

  void padding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QString>("padded");
    // Zeros go in front until the length reaches padding. A text already at or past that length is
    // kept whole, and a sign gets zeros in front of it too.
    QTest::newRow("short text gets zeros in front") << "42" << 5 << "00042";
    QTest::newRow("no padding") << "42" << 0 << "42";
    QTest::newRow("a text as long as the padding stays") << "12345" << 5 << "12345";
    QTest::newRow("a longer text is not cut") << "1234567" << 3 << "1234567";
    QTest::newRow("an empty text becomes zeros") << "" << 3 << "000";
    QTest::newRow("zeros go in front of a sign too") << "-5" << 4 << "00-5";
  }
  // The helper's result and the composed image must agree: the image has one cell per character of
  // the padded text, so "" with padding 3 gives three '0' cells.
  void padding() {
    QFETCH(QString, text);
    QFETCH(int, padding);
    QFETCH(QString, padded);
    QCOMPARE(paddedSampleText(text, padding), padded);
    SampleOptions options;
    options.text = text;
    options.padding = padding;
    options.page.reset();
    const QImage sample = composeSample(renderer_, options);
    QCOMPARE(sample.width(), int(padded.size()) * cellWidth_);
    for (int k = 0; k < padded.size(); ++k)
      QCOMPARE(sample.copy(k * cellWidth_, 0, cellWidth_, sample.height()), counterCell(padded[k]));
  }

  void otherCharactersAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("the whole table") << "0123456789- .%/" << true;
    QTest::newRow("an empty text") << "" << true;
    // Each refused row holds one character that is not in the table; the full-width digits are
    // distinct characters from the table's digits.
    QTest::newRow("a letter") << "12a4" << false;
    QTest::newRow("a comma") << "1,000" << false;
    QTest::newRow("full-width digits") << QStringLiteral("１２３") << false;
    QTest::newRow("a plus") << "+5" << false;
    QTest::newRow("a tab") << "1\t2" << false;
  }
  void otherCharactersAreRefused() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isSampleText(text), valid);
    SampleOptions options;
    options.text = text;
    if (valid) {
      // A valid empty text gives a null image, and any other valid text a non-null one.
      QCOMPARE(composeSample(renderer_, options).isNull(), text.isEmpty());
    } else {
      // An invalid text makes composeSample throw, and the message must be exactly
      // InvalidSampleText.
      QCOMPARE(thrownMessage([&] { composeSample(renderer_, options); }),
               QString::fromUtf8(InspectTexts::InvalidSampleText));
    }
  }

  // A local renderer keeps the shared renderer_ intact for the other tests. A cell height of 0
  // makes the render report a problem, and composeSample must throw that same text.
  void designThatCannotRenderIsRefused() {
    DesignRenderer renderer;
    Design empty = sampleDesign();
    empty.cellHeight = 0;
    renderer.render(empty);
    QVERIFY(!renderer.problem().isEmpty());
    QCOMPARE(thrownMessage([&] { composeSample(renderer, SampleOptions()); }), renderer.problem());
  }

  // 2000 cells at scale 2 make a very wide image, 64000 pixels at a cell width of 16, which
  // composeSample refuses.
  void sampleWiderThanTheLimitsIsRefused() {
    SampleOptions options;
    options.text = QString(2000, u'8');
    options.scale = 2;
    const QString tooLarge = QString::fromUtf8(RenderMessages::DesignTooLarge);
    // Only the fixed part of DesignTooLarge, before its first '%', is compared, since the text
    // after it depends on what is substituted there.
    QVERIFY(thrownMessage([&] {
              composeSample(renderer_, options);
            }).startsWith(tooLarge.left(tooLarge.indexOf(u'%'))));
  }
};

QTEST_MAIN(TestCounterSample)
#include "tst_CounterSample.moc"
