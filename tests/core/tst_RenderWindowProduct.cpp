// The sliding window product behind the outline, against the product taken factor by factor:
// windows that start before the rows, jump past them, cover them whole, and factors of 0.

#include "render/WindowProduct.h"

#include <QRandomGenerator>
#include <QTest>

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
    QTest::newRow("radius 0 copies the rows") << 12 << 12 << qint64(0) << qint64(0);
    QTest::newRow("radius 2, aligned") << 20 << 20 << qint64(0) << qint64(2);
    QTest::newRow("radius 20, windows clipped at both ends") << 30 << 30 << qint64(0) << qint64(20);
    QTest::newRow("windows starting before the rows") << 15 << 25 << qint64(-12) << qint64(3);
    QTest::newRow("windows running past the rows") << 15 << 25 << qint64(8) << qint64(3);
    QTest::newRow("more outputs than rows, shifted") << 10 << 40 << qint64(-20) << qint64(4);
    QTest::newRow("windows wholly before the rows") << 10 << 5 << qint64(-100) << qint64(3);
    QTest::newRow("windows wholly after the rows") << 10 << 5 << qint64(100) << qint64(3);
    QTest::newRow("huge radius covers every row")
        << 17 << 9 << qint64(0) << qint64(std::numeric_limits<qint32>::max());
    QTest::newRow("most negative centre with huge radius")
        << 17 << 9 << qint64(std::numeric_limits<qint32>::min())
        << qint64(std::numeric_limits<qint32>::max());
  }
  void matchesTheDirectProduct() {
    QFETCH(int, count);
    QFETCH(int, outCount);
    QFETCH(qint64, firstCentre);
    QFETCH(qint64, radius);
    const int lanes = PaddedLaneCount(11); // 16, with lanes of every kind of factor
    QRandomGenerator random(7);
    std::vector<float> rows(size_t(count) * lanes);
    for (float &f : rows) {
      const int pick = random.bounded(10);
      f = pick == 0 ? 0.0f : pick == 1 ? 1.0f : float(random.generateDouble());
    }
    std::vector<float> out(size_t(outCount) * lanes, -1.0f);
    SlidingWindowProduct product;
    product.run(rows.data(), count, lanes, firstCentre, outCount, radius, out.data());
    product.run(rows.data(), count, lanes, firstCentre, outCount, radius, out.data()); // reused

    for (int k = 0; k < outCount; ++k)
      for (int lane = 0; lane < lanes; ++lane) {
        double expected = 1.0;
        for (qint64 i = std::max<qint64>(0, firstCentre + k - radius);
             i <= std::min<qint64>(count - 1, firstCentre + k + radius); ++i)
          expected *= rows[size_t(i) * lanes + lane];
        const float got = out[size_t(k) * lanes + lane];
        QVERIFY2(std::abs(got - expected) <= 1e-5 * std::max(1.0, expected),
                 qPrintable(QStringLiteral("output %1 lane %2: %3, expected %4")
                                .arg(k)
                                .arg(lane)
                                .arg(got)
                                .arg(expected)));
      }
  }
};

QTEST_GUILESS_MAIN(TestRenderWindowProduct)
#include "tst_RenderWindowProduct.moc"
