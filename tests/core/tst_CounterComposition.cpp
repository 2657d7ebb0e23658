// The export's row composition against QPainter and QImage doing the same work: the counter
// image must be the very bytes that drawing the text strip over the background strip and
// converting to the file's format gives.

#include "export/CounterComposition.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

using namespace tallymint;

namespace {

/// A premultiplied strip of random well-formed pixels, with runs of the values that take
/// shortcuts (transparent, opaque) mixed in.
QImage randomStrip(QRandomGenerator &random, const QSize &size) {
  // Each pixel is drawn as one 32-bit word written straight into the scan line, so the loop relies
  // on the premultiplied ARGB32 format having four bytes per pixel.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // Kind 0 gives a fully transparent pixel, kind 1 an opaque one, and kinds 2 and 3 a random
      // alpha, so about half the pixels hit the shortcut values.
      const uint kind = random.bounded(4);
      const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : int(random.bounded(256));
      // qPremultiply scales each colour channel by alpha, so no channel exceeds its alpha and
      // every pixel is valid premultiplied data.
      row[x] = qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                                  int(random.bounded(256)), alpha));
    }
  }
  return image;
}

} // namespace

class TestCounterComposition : public QObject {
  Q_OBJECT
private slots:
  // Each row gives a generator seed, which makes the random strips repeatable, and the strip size.
  void rowsEqualQPaintersComposition_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << 1u << QSize(1, 1);
    QTest::newRow("odd width, so vector code meets a remainder") << 2u << QSize(37, 5);
    QTest::newRow("a strip of 64 x 96 cells") << 3u << QSize(960, 96);
  }
  void rowsEqualQPaintersComposition() {
    QFETCH(quint32, seed);
    QFETCH(QSize, size);
    // Both strips come from one generator in a fixed order, so a given seed always yields the same
    // pair.
    QRandomGenerator random(seed);
    const QImage base = randomStrip(random, size);
    const QImage text = randomStrip(random, size);

    // The copy is painted on, so base stays unchanged for the row functions below.
    QImage painted = base.copy();
    {
      QPainter painter(&painted);
      painter.drawImage(0, 0, text);
    }
    // QPainter's source-over result is converted to straight alpha to serve as the reference for
    // composeStraightRow.
    const QImage straight = painted.convertToFormat(QImage::Format_ARGB32);
    // The second reference lays base and then text over opaque white, the same order
    // composeOnWhiteRow is expected to follow.
    QImage onWhite(size, QImage::Format_ARGB32_Premultiplied);
    onWhite.fill(Qt::white);
    {
      QPainter painter(&onWhite);
      painter.drawImage(0, 0, base);
      painter.drawImage(0, 0, text);
    }
    // RGB32 drops the alpha channel, which is all opaque after the white fill.
    const QImage opaque = onWhite.convertToFormat(QImage::Format_RGB32);

    QImage composedStraight(size, QImage::Format_ARGB32);
    QImage composedOnWhite(size, QImage::Format_RGB32);
    // The table is built once and shared by every row.
    const UnpremultiplyTable unpremultiply;
    for (int y = 0; y < size.height(); ++y) {
      composeStraightRow(reinterpret_cast<QRgb *>(composedStraight.scanLine(y)),
                         base.constScanLine(y), text.constScanLine(y), size.width(), unpremultiply);
      composeOnWhiteRow(reinterpret_cast<QRgb *>(composedOnWhite.scanLine(y)),
                        base.constScanLine(y), text.constScanLine(y), size.width());
    }
    // QImage comparison demands identical pixels, not near ones, so any rounding difference from
    // QPainter fails.
    QCOMPARE(composedStraight, straight);
    QCOMPARE(composedOnWhite, opaque);
  }

  // The one-shot export composes into the renderer's own background strip: the same image,
  // and a renderer that shows nothing afterwards.
  void exportIntoTheRenderersMemoryGivesTheSameImage_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("ZelkoN") << int(CounterFormat::ZelkoN);
    QTest::newRow("Zelko2: twelve of the fifteen cells") << int(CounterFormat::Zelko2);
  }
  void exportIntoTheRenderersMemoryGivesTheSameImage() {
    QFETCH(int, format);
    Design design = resetDesign(QStringLiteral("DejaVu Sans"));
    // These settings differ from the reset design and include a half-transparent background, so
    // the composed image carries partial alpha.
    design.backgroundFillMode = 3;
    design.backgroundBaseColor = 0x80FF0000;
    design.textFillMode = 1;
    design.outlineThickness = 2;
    // Two renderers get the same design, so one can be consumed by the rvalue overload while the
    // other gives the reference through the const overload.
    DesignRenderer kept, consumed;
    kept.render(design);
    consumed.render(design);
    const QImage expected = composeCounterImage(kept, CounterFormat(format));
    const QImage image = composeCounterImage(std::move(consumed), CounterFormat(format));
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(image.format(), expected.format());
    // Only width * 4 bytes per row are compared, so any padding at the end of a scan line is
    // ignored.
    for (int y = 0; y < image.height(); ++y)
      QVERIFY(std::equal(image.constScanLine(y), image.constScanLine(y) + image.width() * 4,
                         expected.constScanLine(y)));
    // After the consuming export the renderer holds no strips and no rendered design.
    QVERIFY(consumed.backgroundStrip().isNull());
    QVERIFY(consumed.textStrip().isNull());
    QVERIFY(!consumed.renderedDesign());
    // A second consuming export from the emptied renderer must throw.
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             composeCounterImage(std::move(consumed), CounterFormat(format)));
  }
};

QTEST_MAIN(TestCounterComposition)
#include "tst_CounterComposition.moc"
