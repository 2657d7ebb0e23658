// The two-colour fill, checked against values worked out by hand from the rules: row-centre
// sampling, premultiplied interpolation, the half-covered seam row of odd heights.

#include "render/GradientFill.h"

#include <QTest>

using namespace tallymint;

namespace {
/// The stored premultiplied pixel, without QImage::pixel()'s unpremultiplying.
QRgb rawPixel(const QImage &image, int x, int y) {
  // Reading a 32-bit word straight from the scan line only makes sense for 32-bit formats; every
  // image read here is ARGB32_Premultiplied.
  return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

// The colours are written as 0xAARRGGBB.
constexpr ArgbColor Black = 0xFF000000;
constexpr ArgbColor White = 0xFFFFFFFF;
constexpr ArgbColor Red = 0xFFFF0000;
constexpr ArgbColor Blue = 0xFF0000FF;
} // namespace

class TestGradientFill : public QObject {
  Q_OBJECT
private slots:
  void rowsTakeTheirHandWorkedColours_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    QTest::addColumn<ArgbColor>("base");
    QTest::addColumn<ArgbColor>("added");
    // Premultiplied pixels, top row first.
    QTest::addColumn<QList<QRgb>>("rows");

    QTest::newRow("mode 0 translucent red is that colour whatever the added colour")
        << 0 << 2 << ArgbColor(0x80FF0000) << Blue << QList<QRgb>{0x80800000, 0x80800000};
    // A negative mode behaves as mode 0, and modes 5 and above give a fully transparent fill.
    QTest::newRow("mode -3 is mode 0")
        << -3 << 2 << Red << Blue << QList<QRgb>{0xFFFF0000, 0xFFFF0000};
    QTest::newRow("mode 5 is fully transparent") << 5 << 2 << Red << Blue << QList<QRgb>{0, 0};
    QTest::newRow("mode 99 is fully transparent") << 99 << 2 << Red << Blue << QList<QRgb>{0, 0};
    // s = 1/8, 3/8, 5/8, 7/8 of 255: 31.9, 95.6, 159.4, 223.1.
    QTest::newRow("mode 1 ramps base to added at row centres")
        << 1 << 4 << Black << White << QList<QRgb>{0xFF202020, 0xFF606060, 0xFF9F9F9F, 0xFFDFDFDF};
    // Mode 2 is mode 1 upside down, with the same four values in reverse order.
    QTest::newRow("mode 2 ramps added to base")
        << 2 << 4 << Black << White << QList<QRgb>{0xFFDFDFDF, 0xFF9F9F9F, 0xFF606060, 0xFF202020};
    // Equal end colours give the same premultiplied pixel in every row.
    QTest::newRow("mode 1 with equal colours is uniform")
        << 1 << 3 << ArgbColor(0x80FF0000) << ArgbColor(0x80FF0000)
        << QList<QRgb>{0x80800000, 0x80800000, 0x80800000};
    // Each half of height 2 ramps over its own bounds: s = 1/4, 3/4.
    QTest::newRow("mode 3 even height mirrors about the seam")
        << 3 << 4 << Black << White << QList<QRgb>{0xFF404040, 0xFFBFBFBF, 0xFFBFBFBF, 0xFF404040};
    QTest::newRow("mode 4 even height mirrors with the colours exchanged")
        << 4 << 4 << Black << White << QList<QRgb>{0xFFBFBFBF, 0xFF404040, 0xFF404040, 0xFFBFBFBF};
    // Odd height 3, seam at 1.5: row 1 is half covered by each band, both in the middle
    // colour; 1/2 + 1/2 * (1 - 1/2) = 3/4 of 255 = 191. Outer rows: s = 1/3 of each half.
    QTest::newRow("mode 3 odd height: seam row at alpha 191 of the added colour")
        << 3 << 3 << Black << White << QList<QRgb>{0xFF555555, 0xBFBFBFBF, 0xFF555555};
    QTest::newRow("mode 4 odd height: seam row at alpha 191 of the base colour")
        << 4 << 3 << Red << White << QList<QRgb>{0xFFFFAAAA, 0xBFBF0000, 0xFFFFAAAA};
    QTest::newRow("mode 3 height 1 is one seam row")
        << 3 << 1 << Black << White << QList<QRgb>{0xBFBFBFBF};
    QTest::newRow("mode 4 height 1 is one seam row")
        << 4 << 1 << Red << White << QList<QRgb>{0xBFBF0000};
    // Premultiplied interpolation: transparent to white fades without darkening.
    QTest::newRow("mode 1 from transparent to white")
        << 1 << 2 << ArgbColor(0) << White << QList<QRgb>{0x40404040, 0xBFBFBFBF};
    // (128,128,0,0) to (128,0,0,128) premultiplied, s = 1/4 and 3/4.
    QTest::newRow("mode 1 between two translucent colours")
        << 1 << 2 << ArgbColor(0x80FF0000) << ArgbColor(0x800000FF)
        << QList<QRgb>{0x80600020, 0x80200060};
  }
  void rowsTakeTheirHandWorkedColours() {
    QFETCH(int, mode);
    QFETCH(int, height);
    QFETCH(ArgbColor, base);
    QFETCH(ArgbColor, added);
    QFETCH(QList<QRgb>, rows);

    // Five columns show that each row is filled across its whole width, not just at x = 0.
    QImage image(5, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFF123456); // whatever the image held is replaced
    // The fill must work on a non-empty image; the test also checks that the size and format come
    // out unchanged.
    makeGradientFill(image, mode, base, added);

    QCOMPARE(image.size(), QSize(5, height));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < image.width(); ++x)
        QVERIFY2(rawPixel(image, x, y) == rows[y],
                 qPrintable(QStringLiteral("row %1 col %2: %3, expected %4")
                                .arg(y)
                                .arg(x)
                                .arg(rawPixel(image, x, y), 8, 16, QLatin1Char('0'))
                                .arg(rows[y], 8, 16, QLatin1Char('0'))));
  }

  void everyRowIsUniformAcrossAWideStrip_data() {
    QTest::addColumn<int>("mode");
    for (int mode = 1; mode <= 4; ++mode)
      QTest::addRow("mode %d", mode) << mode;
  }
  void everyRowIsUniformAcrossAWideStrip() {
    QFETCH(int, mode);
    // The strip is 240 × 16, so each of the 16 rows must be the same across many columns.
    QImage strip(15 * 16, 16, QImage::Format_ARGB32_Premultiplied);
    makeGradientFill(strip, mode, Red, Blue);
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 1; x < strip.width(); ++x)
        QCOMPARE(rawPixel(strip, x, y), rawPixel(strip, 0, y));
    if (mode == 1) { // top close to base, bottom close to added
      // With 16 rows, row 0 samples s = 1/32: red is 255 × 31/32 ≈ 247 and blue ≈ 8; row 15 at s =
      // 31/32 is the reverse.
      QVERIFY(qRed(rawPixel(strip, 0, 0)) > 240 && qBlue(rawPixel(strip, 0, 0)) < 15);
      QVERIFY(qBlue(rawPixel(strip, 0, 15)) > 240 && qRed(rawPixel(strip, 0, 15)) < 15);
    }
  }

  void otherFormatsAndNullImagesAreHandled() {
    QImage rgb(3, 2, QImage::Format_RGB888);
    // The RGB888 image is converted in place to ARGB32_Premultiplied at the same size, so a
    // translucent base can be stored even though the source format had no alpha.
    makeGradientFill(rgb, 0, 0x80FF0000, Blue);
    QCOMPARE(rgb.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(rgb.size(), QSize(3, 2));
    QCOMPARE(rawPixel(rgb, 2, 1), QRgb(0x80800000));

    QImage null;
    // A null image stays null instead of being given a size.
    makeGradientFill(null, 3, Red, Blue);
    QVERIFY(null.isNull());
  }
};

QTEST_GUILESS_MAIN(TestGradientFill)
#include "tst_GradientFill.moc"
