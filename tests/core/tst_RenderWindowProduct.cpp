// The window products behind the outline, against products taken factor by factor: the
// sliding product (windows that start before the rows, jump past them, cover them whole, and
// factors of 0), and whole outlines, short windows multiplied out and long ones sliding.

#include "render/OutlineLayer.h"
#include "render/WindowProduct.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace tallymint;

class TestRenderWindowProduct : public QObject {
  Q_OBJECT
private slots:
  void matchesTheDirectProduct_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("outCount");
    QTest::addColumn<qint64>("firstCentre");
    QTest::addColumn<qint64>("radius");
    // Each window covers centres firstCentre + k - radius to firstCentre + k + radius, clipped to
    // rows 0 to count - 1.
    QTest::newRow("radius 0 copies the rows") << 12 << 12 << qint64(0) << qint64(0);
    QTest::newRow("radius 2, aligned") << 20 << 20 << qint64(0) << qint64(2);
    QTest::newRow("radius 20, windows clipped at both ends") << 30 << 30 << qint64(0) << qint64(20);
    QTest::newRow("windows starting before the rows") << 15 << 25 << qint64(-12) << qint64(3);
    QTest::newRow("windows running past the rows") << 15 << 25 << qint64(8) << qint64(3);
    QTest::newRow("more outputs than rows, shifted") << 10 << 40 << qint64(-20) << qint64(4);
    QTest::newRow("windows wholly before the rows") << 10 << 5 << qint64(-100) << qint64(3);
    QTest::newRow("windows wholly after the rows") << 10 << 5 << qint64(100) << qint64(3);
    // The bounds are computed in qint64, so a radius of the largest qint32 cannot overflow the
    // window ends.
    QTest::newRow("huge radius covers every row")
        << 17 << 9 << qint64(0) << qint64(std::numeric_limits<qint32>::max());
    // The first window ends at firstCentre + radius = -1, an empty window whose product is 1.
    // Output 1 covers row 0 alone, and output 8 covers rows 0 to 7.
    QTest::newRow("most negative centre with huge radius")
        << 17 << 9 << qint64(std::numeric_limits<qint32>::min())
        << qint64(std::numeric_limits<qint32>::max());
  }
  void matchesTheDirectProduct() {
    QFETCH(int, count);
    QFETCH(int, outCount);
    QFETCH(qint64, firstCentre);
    QFETCH(qint64, radius);
    const int lanes = paddedLaneCount(11); // 16, with lanes of every kind of factor
    // A fixed seed keeps the rows the same on every run. About a tenth of the factors are 0 and a
    // tenth are 1; the rest lie in [0, 1).
    QRandomGenerator random(7);
    std::vector<float> rows(size_t(count) * lanes);
    for (float &f : rows) {
      const int pick = random.bounded(10);
      f = pick == 0 ? 0.0f : pick == 1 ? 1.0f : float(random.generateDouble());
    }
    // Filled with -1 first, so an output the run leaves unwritten fails the comparison.
    std::vector<float> out(size_t(outCount) * lanes, -1.0f);
    SlidingWindowProduct product;
    product.run(rows.data(), count, lanes, firstCentre, outCount, radius, out.data());
    // The second run on the same object checks that whatever it keeps from the first run does not
    // change the result.
    product.run(rows.data(), count, lanes, firstCentre, outCount, radius, out.data()); // reused

    for (int k = 0; k < outCount; ++k)
      for (int lane = 0; lane < lanes; ++lane) {
        // The direct product over the clipped window, in double; a window wholly outside the rows
        // leaves it at 1.
        double expected = 1.0;
        for (qint64 i = std::max<qint64>(0, firstCentre + k - radius);
             i <= std::min<qint64>(count - 1, firstCentre + k + radius); ++i)
          expected *= rows[size_t(i) * lanes + lane];
        const float got = out[size_t(k) * lanes + lane];
        // Every factor lies in [0, 1], so products never exceed 1 and the tolerance is in effect
        // an absolute 1e-5.
        QVERIFY2(std::abs(got - expected) <= 1e-5 * std::max(1.0, expected),
                 qPrintable(QStringLiteral("output %1 lane %2: %3, expected %4")
                                .arg(k)
                                .arg(lane)
                                .arg(got)
                                .arg(expected)));
      }
  }

  // The outline against its definition, 1 - the product over the (2t + 1)^2 copies of
  // (1 - alpha * coverage), worked out in double pixel by pixel.
  void outlineIsTheUnionOfTheShiftedCopies_data() {
    QTest::addColumn<qint64>("thickness");
    QTest::addColumn<int>("colourAlpha");
    QTest::addColumn<QPoint>("offset");
    for (qint64 t : {1, 2, 5, 6, 7, 20})
      for (int alpha : {255, 128, 3}) {
        QTest::addRow("t=%lld alpha %d inside the cell", t, alpha) << t << alpha << QPoint(0, 0);
        QTest::addRow("t=%lld alpha %d cut by the top left corner", t, alpha)
            << t << alpha << QPoint(-30, -12);
      }
    // The offset is -(9 + 37 + 2) = -48, so the coverage sits at x = -39 to -3. Only its last
    // column, shifted right by 3, reaches column 0 of the cell.
    QTest::newRow("t=3 copies reach the cell from outside only")
        << qint64(3) << 255 << QPoint(-(CoverageOrigin.x() + CoverageSize.width() + 2), 0);
  }
  void outlineIsTheUnionOfTheShiftedCopies() {
    QFETCH(qint64, thickness);
    QFETCH(int, colourAlpha);
    QFETCH(QPoint, offset);
    // Runs of nothing and of full coverage, as in glyphs, with edges of every level.
    CoverageImage coverage;
    coverage.alpha = QImage(CoverageSize, QImage::Format_Alpha8);
    coverage.origin = CoverageOrigin;
    QRandomGenerator random(11);
    for (int y = 0; y < CoverageSize.height(); ++y)
      for (int x = 0; x < CoverageSize.width(); ++x) {
        const int pick = random.bounded(10);
        // About 40 % of pixels are empty and 30 % full; the rest take a level from 1 to 254.
        coverage.alpha.scanLine(y)[x] = uchar(pick < 4   ? 0
                                              : pick < 7 ? 255
                                                         : random.bounded(1, 255));
      }
    const QSize cell(60, 44);
    OutlineBuilder builder;
    // This first call only sets up state that the second call, whose result is checked, reuses.
    builder.make(coverage, offset.x(), offset.y(), thickness, colourAlpha, cell); // reused
    const CoverageImage outline =
        builder.make(coverage, offset.x(), offset.y(), thickness, colourAlpha, cell);

    const QPoint placed = coverage.origin + offset;
    const auto expectedAt = [&](int x, int y) {
      double uncovered = 1.0;
      for (qint64 dy = -thickness; dy <= thickness; ++dy)
        for (qint64 dx = -thickness; dx <= thickness; ++dx) {
          // The coverage pixel whose copy, shifted by (dx, dy), lands on (x, y); copies that fall
          // outside the coverage contribute nothing.
          const qint64 cx = x - placed.x() - dx, cy = y - placed.y() - dy;
          if (cx < 0 || cy < 0 || cx >= CoverageSize.width() || cy >= CoverageSize.height())
            continue;
          uncovered *=
              1.0 - colourAlpha / 255.0 * coverage.alpha.constScanLine(int(cy))[int(cx)] / 255.0;
        }
      return int(std::lround(255.0 * (1.0 - uncovered)));
    };
    int largest = 0, inked = 0;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        const int expected = expectedAt(x, y);
        const int got = outline.at(x, y);
        inked += expected > 0;
        // A row fails only when a new largest difference exceeds 1, so the message names the first
        // pixel that is off by 2 or more.
        if (std::abs(got - expected) > largest) {
          largest = std::abs(got - expected);
          QVERIFY2(largest <= 1, qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                                .arg(x)
                                                .arg(y)
                                                .arg(got)
                                                .arg(expected)));
        }
      }
    // The test must have compared at least one inked pixel, or it would prove nothing.
    QVERIFY(inked > 0);
    // Nothing is stored beyond the copies' reach or the cell.
    const QRect reach =
        QRect(placed, CoverageSize)
            .adjusted(-int(thickness), -int(thickness), int(thickness), int(thickness)) &
        QRect(QPoint(0, 0), cell);
    QVERIFY(reach.contains(outline.rect()));
  }

private:
  static constexpr QSize CoverageSize{37, 23};
  static constexpr QPoint CoverageOrigin{9, 5};
};

QTEST_GUILESS_MAIN(TestRenderWindowProduct)
#include "tst_RenderWindowProduct.moc"
