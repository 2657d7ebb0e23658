// Gradient fills of several stops and image fills: each cell checked against colours worked
// out here from the rules (pixel centres, straight ARGB between the stops around a pixel),
// against the two-colour fills where both describe one fill, and against the image itself.

#include "render/DesignRenderer.h"
#include "render/FillMessages.h"
#include "render/ImageFill.h"
#include "render/MultiStopGradient.h"
#include "settings/DesignKeys.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <sys/stat.h>

using namespace tallymint;

// Lets RichFill serve as the type of a QTest data column.
Q_DECLARE_METATYPE(tallymint::RichFill)

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

RichFill gradient(QList<GradientStop> stops, int angle) {
  RichFill fill;
  fill.kind = FillKind::Gradient;
  fill.stops = stops;
  fill.angle = angle;
  return fill;
}

// Built on a linear fill with angle 0. Centre and radius are percentages, read as referenceColour
// reads them: of the cell's sides and of its diagonal.
RichFill radial(QList<GradientStop> stops, int cx, int cy, int radius) {
  RichFill fill = gradient(stops, 0);
  fill.shape = GradientShape::Radial;
  fill.centerX = cx;
  fill.centerY = cy;
  fill.radius = radius;
  return fill;
}

/// The expected colour, worked out independently of the renderer's code: the position along
/// the gradient from the geometry, then straight interpolation between the stops around it.
QRgb referenceColour(const RichFill &fill, int w, int h, int x, int y) {
  // Colours are taken at pixel centres, so pixel (0, 0) is sampled at (0.5, 0.5).
  const double px = x + 0.5, py = y + 0.5;
  double t;
  if (fill.shape == GradientShape::Radial) {
    // On a 16 x 24 cell with radius 50, the diagonal is sqrt(256 + 576) ≈ 28.84, so t reaches 1 at
    // about 14.42 pixels from the centre.
    const double cx = w * fill.centerX / 100.0, cy = h * fill.centerY / 100.0;
    t = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) /
        (fill.radius / 100.0 * std::sqrt(double(w * w + h * h)));
  } else {
    // The angle is in degrees. At 0 on a 16-wide cell the corners project to lo = 0 and hi = 16,
    // so pixel x = 0 gets t = 0.5 / 16.
    const double a = fill.angle * M_PI / 180.0;
    // The corners of the cell, projected on the direction, give the ends of the gradient.
    double lo = 1e9, hi = -1e9;
    for (const auto &[cx, cy] :
         {std::pair{0.0, 0.0}, {double(w), 0.0}, {0.0, double(h)}, {double(w), double(h)}}) {
      const double p = cx * std::cos(a) + cy * std::sin(a);
      lo = std::min(lo, p);
      hi = std::max(hi, p);
    }
    t = (px * std::cos(a) + py * std::sin(a) - lo) / (hi - lo);
  }
  // Stop positions are percentages, so t is scaled to match them.
  const double at = t * 100;
  const QList<GradientStop> &s = fill.stops;
  // Before the first stop and after the last, the end colours hold, as the row with stops at 20
  // and 70 checks.
  if (at <= s.front().position)
    return s.front().color;
  if (at >= s.back().position)
    return s.back().color;
  int i = 1;
  // This stops at the first stop past the position. With two stops at 41, a position of exactly 41
  // passes both and mixes from the second one (blue) onward.
  while (at >= s[i].position)
    ++i;
  // Each channel, alpha included, is mixed straight between the two stops, not premultiplied.
  const double k = (at - s[i - 1].position) / (s[i].position - s[i - 1].position);
  const auto mix = [k](int a, int b) { return int(std::lround(a + (b - a) * k)); };
  const QRgb c0 = s[i - 1].color, c1 = s[i].color;
  return qRgba(mix(qRed(c0), qRed(c1)), mix(qGreen(c0), qGreen(c1)), mix(qBlue(c0), qBlue(c1)),
               mix(qAlpha(c0), qAlpha(c1)));
}

/// The first pixel of `image` (straight ARGB32) that differs from the reference by more than
/// one in a channel, as text; empty when none does.
QString firstMismatch(const QImage &image, const RichFill &fill) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb got = image.pixel(x, y),
                 want = referenceColour(fill, image.width(), image.height(), x, y);
      // Checks all four 8-bit channels; a difference of 1 is allowed for rounding.
      for (int shift : {0, 8, 16, 24})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 1)
          return QStringLiteral("(%1,%2) got %3 want %4")
              .arg(x)
              .arg(y)
              .arg(got, 8, 16, QLatin1Char('0'))
              .arg(want, 8, 16, QLatin1Char('0'));
    }
  return QString();
}

Design baseDesign() {
  Design d = resetDesign(TestFace);
  d.cellWidth = 12;
  d.cellHeight = 20;
  return d;
}

QRgb rawPixel(const QImage &image, int x, int y) {
  // Reads the stored word without conversion, so a premultiplied strip gives its premultiplied
  // value, which QImage::pixel would turn back into straight ARGB.
  return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

} // namespace

namespace {
/// The CRC-32 of PNG chunks (ISO 3309), bit by bit: a test's few bytes need no table.
quint32 crc32(const QByteArray &bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}
} // namespace

class TestRichFills : public QObject {
  Q_OBJECT
private slots:
  void gradientCellMatchesTheReference_data() {
    QTest::addColumn<RichFill>("fill");
    QTest::addColumn<QSize>("cell");
    // The middle stop is half-transparent, so the alpha mixing is checked along with the colour.
    const QList<GradientStop> three{{0, 0xFFFF0000}, {50, 0x8000FF00}, {100, 0xFF0000FF}};
    QTest::newRow("0 degrees runs left to right") << gradient(three, 0) << QSize(16, 24);
    QTest::newRow("90 degrees runs top to bottom") << gradient(three, 90) << QSize(16, 24);
    QTest::newRow("45 degrees on a tall cell") << gradient(three, 45) << QSize(16, 24);
    QTest::newRow("200 degrees on a wide cell") << gradient(three, 200) << QSize(40, 9);
    QTest::newRow("radial from the centre") << radial(three, 50, 50, 50) << QSize(16, 24);
    QTest::newRow("radial off centre, small radius") << radial(three, 20, 80, 25) << QSize(20, 20);
    QTest::newRow("8 stops at 135 degrees, a hard edge at 41 %") << gradient({{0, 0xFF000000},
                                                                              {10, 0xFFFFFFFF},
                                                                              {25, 0x00FF0000},
                                                                              {41, 0xFF00FF00},
                                                                              {41, 0xFF0000FF},
                                                                              {60, 0xFFFFFF00},
                                                                              {80, 0x80FF00FF},
                                                                              {100, 0xFF00FFFF}},
                                                                             135)
                                                                 << QSize(64, 96);
    QTest::newRow("stops inside 20..70 hold their colours outside")
        << gradient({{20, 0xFFFF0000}, {70, 0xFF0000FF}}, 90) << QSize(8, 30);
  }
  void gradientCellMatchesTheReference() {
    QFETCH(RichFill, fill);
    QFETCH(QSize, cell);
    const QImage image = multiStopGradientCell(fill, cell);
    QCOMPARE(image.size(), cell);
    QCOMPARE(firstMismatch(image, fill), QString());
  }

  void twoStopsAt90DegreesEqualTheTwoColourGradient_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("even height") << 24;
    QTest::newRow("odd height") << 25;
    QTest::newRow("height 1") << 1;
  }
  // A classic two-colour vertical gradient and a two-stop rich fill at 90 degrees must give
  // identical strips. Heights of 24, 25 and 1 each take part.
  void twoStopsAt90DegreesEqualTheTwoColourGradient() {
    QFETCH(int, height);
    Design classic = baseDesign();
    classic.cellHeight = height;
    classic.cellWidth = 20;
    classic.font.setSize(height);
    classic.backgroundFillMode = 1;
    classic.backgroundBaseColor = 0xFF123456;
    classic.backgroundAddedColor = 0xFFFEDCBA;
    classic.textFillMode = 1;
    classic.textBaseColor = 0xFFFF0000;
    classic.textAddedColor = 0xFF00FF80;
    Design rich = classic;
    rich.fills.background = gradient({{0, 0xFF123456}, {100, 0xFFFEDCBA}}, 90);
    rich.fills.text = gradient({{0, 0xFFFF0000}, {100, 0xFF00FF80}}, 90);
    DesignRenderer a, b;
    a.render(classic);
    b.render(rich);
    QCOMPARE(b.backgroundStrip(), a.backgroundStrip());
    QCOMPARE(b.textStrip(), a.textStrip());
  }

  void backgroundGradientIsLaidOnEveryCell() {
    Design d = baseDesign();
    d.fills.background = gradient({{0, 0x80FF0000}, {100, 0xFF0000FF}}, 30);
    DesignRenderer renderer;
    renderer.render(d);
    // Converted to the premultiplied format so that it can be compared with each cell cut from the
    // strip.
    const QImage cell = multiStopGradientCell(d.fills.background, QSize(12, 20))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each of the CharacterCount cells, at x = i * 12, must equal the one gradient cell.
    for (int i = 0; i < CharacterCount; ++i)
      QCOMPARE(renderer.backgroundStrip().copy(i * 12, 0, 12, 20), cell);
  }

  void textGradientColoursTheGlyphsPerCell_data() {
    QTest::addColumn<bool>("shadow");
    QTest::newRow("plain") << false;
    // The effects' composition lays the same fill over them.
    QTest::newRow("over a drop shadow") << true;
  }

  void textGradientColoursTheGlyphsPerCell() {
    // A glyph's fully covered pixel takes the fill's colour at its place in the cell, opaque.
    QFETCH(bool, shadow);
    Design d = baseDesign();
    d.cellWidth = 40;
    d.cellHeight = 40;
    d.font.setSize(40);
    d.font.bold = true;
    d.outlineThickness = 0;
    d.fills.text = gradient({{0, 0xFFFF0000}, {100, 0x800000FF}}, 0);
    // Faint enough that only the glyph's inside is opaque.
    if (shadow)
      d.effects.shadow = {true, 0x60000000u, 2, 3, 2, 0};
    DesignRenderer renderer;
    renderer.render(d);
    const QImage cell = multiStopGradientCell(d.fills.text, QSize(40, 40));
    int inside = 0;
    for (int i = 0; i < CharacterCount; ++i)
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          const QRgb pixel = rawPixel(renderer.textStrip(), i * 40 + x, y);
          // Only fully opaque pixels are checked, since partly covered edges blend the fill with
          // what lies under it.
          if (qAlpha(pixel) != 255)
            continue;
          ++inside;
          // Whatever the fill's own alpha (0x80 at its right end), a fully covered glyph pixel
          // comes out opaque.
          QCOMPARE(pixel, cell.pixel(x, y) | 0xFF000000u);
        }
    QVERIFY(inside > 200);
  }

  void aFillChangeRedrawsOnlyItsStrip() {
    Design d = baseDesign();
    DesignRenderer renderer;
    renderer.render(d);
    // The spies start after the first render, so they count only the signals of the later renders.
    QSignalSpy background(&renderer, &DesignRenderer::backgroundStripChanged);
    QSignalSpy text(&renderer, &DesignRenderer::textStripChanged);
    d.fills.background = gradient({{0, 0xFF000000}, {100, 0xFFFFFFFF}}, 45);
    renderer.render(d);
    // A background change emits only backgroundStripChanged; the following text change adds one
    // textStripChanged and no background signal.
    QCOMPARE(background.size(), 1);
    QCOMPARE(text.size(), 0);
    d.fills.text = gradient({{0, 0xFF000000}, {100, 0xFFFFFFFF}}, 45);
    renderer.render(d);
    QCOMPARE(background.size(), 1);
    QCOMPARE(text.size(), 1);
  }

  void imageFillStretchesOrTiles() {
    QTemporaryDir dir;
    QImage image(3, 2, QImage::Format_ARGB32);
    const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0xFF000000, 0xFF808000};
    for (int i = 0; i < 6; ++i)
      image.setPixel(i % 3, i / 3, colours[i]);
    const QString path = dir.filePath(QStringLiteral("tile.png"));
    QVERIFY(image.save(path));

    Design d = baseDesign();
    d.cellWidth = 7;
    d.cellHeight = 5;
    d.fills.background.kind = FillKind::Image;
    d.fills.background.image = path;
    d.fills.background.placement = ImagePlacement::Tile;
    DesignRenderer renderer;
    renderer.render(d);
    QVERIFY(renderer.fillProblems().isEmpty());
    const QImage strip = renderer.backgroundStrip().convertToFormat(QImage::Format_ARGB32);
    // Cells 0 and 14 each repeat the image from the cell's own corner, so pixel (4, 3) shows image
    // pixel (1, 1).
    for (int i : {0, 14})
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
          QCOMPARE(strip.pixel(i * 7 + x, y), image.pixel(x % 3, y % 2));

    // Stretched, an image of the cell's own size is the cell; a larger cell keeps each
    // corner's colour at its corner.
    d.fills.background.placement = ImagePlacement::Stretch;
    // With the cell the image's own size, stretching must reproduce the image exactly.
    d.cellWidth = 3;
    d.cellHeight = 2;
    renderer.render(d);
    QCOMPARE(renderer.backgroundStrip().copy(0, 0, 3, 2).convertToFormat(QImage::Format_ARGB32),
             image);
    d.cellWidth = 30;
    d.cellHeight = 40;
    renderer.render(d);
    const QImage big = renderer.backgroundStrip().convertToFormat(QImage::Format_ARGB32);
    // The four corner pixels of a 30 x 40 cell must keep the image's corner colours.
    QCOMPARE(big.pixel(0, 0), image.pixel(0, 0));
    QCOMPARE(big.pixel(29, 0), image.pixel(2, 0));
    QCOMPARE(big.pixel(0, 39), image.pixel(0, 1));
    QCOMPARE(big.pixel(29, 39), image.pixel(2, 1));
  }

  void aMissingImageFallsBackToTheBaseColourAndSaysSo() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone.png"));
    const QString garbage = dir.filePath(QStringLiteral("garbage.png"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an image at all");
    file.close();
    for (const QString &path : {missing, garbage}) {
      Design d = baseDesign();
      d.backgroundBaseColor = 0xFF336699;
      d.fills.background.kind = FillKind::Image;
      d.fills.background.image = path;
      d.fills.text.kind = FillKind::Image;
      d.fills.text.image = path;
      // The same design with no rich fills and fill mode 0 for both background and text, to
      // compare against.
      Design solid = d;
      solid.fills = {};
      solid.backgroundFillMode = 0;
      solid.textFillMode = 0;
      DesignRenderer rich, plain;
      rich.render(d);
      plain.render(solid);
      QVERIFY(rich.problem().isEmpty());
      // Unreadable images leave the strips exactly as the solid design draws them, with no
      // renderer problem but one fill problem naming the file.
      QCOMPARE(rich.backgroundStrip(), plain.backgroundStrip());
      QCOMPARE(rich.textStrip(), plain.textStrip());
      QCOMPARE(rich.fillProblems().size(), 1);
      QVERIFY2(rich.fillProblems().front().contains(QFileInfo(path).fileName()),
               qPrintable(rich.fillProblems().front()));
      // fillImageProblems gives the same list from the design alone, without rendering.
      QCOMPARE(fillImageProblems(d), rich.fillProblems());
    }
  }

  void imageFilesSayWhyTheyCannotBeUsed_data() {
    QTest::addColumn<QString>("name");  // made in a temporary folder by the test
    QTest::addColumn<QString>("cause"); // empty: the image is read
    QTest::addColumn<QSize>("size");
    const auto text = [](const char *source) { return FillMessages::text(source); };
    QTest::newRow("a missing file") << "gone.png" << text(FillMessages::NoSuchFile) << QSize();
    QTest::newRow("a FIFO, which no one writes")
        << "fifo.png" << text(FillMessages::NotRegularFile) << QSize();
    // An absolute name is used as it stands, not placed in the temporary folder.
    QTest::newRow("a device") << "/dev/zero" << text(FillMessages::NotRegularFile) << QSize();
    QTest::newRow("a folder") << "folder.png" << text(FillMessages::NotRegularFile) << QSize();
    QTest::newRow("one pixel wider than 8192 x 8192, by its header")
        << "wide.png" << text(FillMessages::TooLarge).arg(8193).arg(8192) << QSize();
    // 137 MiB decoded: past Qt's own limit for one image (128 MiB), within the fills' one.
    QTest::newRow("6000 x 6000 is decoded") << "large.png" << QString() << QSize(6000, 6000);
  }
  void imageFilesSayWhyTheyCannotBeUsed() {
    QFETCH(QString, name);
    QFETCH(QString, cause);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = name.startsWith(u'/') ? name : dir.filePath(name);
    if (name == QLatin1String("fifo.png"))
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (name == QLatin1String("folder.png"))
      QVERIFY(QDir(dir.path()).mkdir(name));
    if (name == QLatin1String("wide.png")) {
      // A real PNG's header says 8193 x 8192; nothing is decoded, so no more is needed.
      QByteArray bytes;
      QBuffer buffer(&bytes);
      QVERIFY(buffer.open(QIODevice::WriteOnly) &&
              QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG"));
      qToBigEndian<quint32>(8193, bytes.data() + 16);
      qToBigEndian<quint32>(8192, bytes.data() + 20);
      qToBigEndian<quint32>(crc32(bytes.mid(12, 17)), bytes.data() + 29);
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    if (size.isValid()) {
      QImage image(size, QImage::Format_RGB32);
      image.fill(0xFF336699);
      // Compression level 9 keeps the file of one repeated colour small.
      QVERIFY(image.save(path, "PNG", 9));
    }
    FillImages images;
    QString problem;
    // A failed read gives a null image, with the reason written to problem.
    const QImage read = images.image(path, &problem);
    if (cause.isEmpty()) {
      QCOMPARE(problem, QString());
      QCOMPARE(read.size(), size);
      QCOMPARE(read.pixel(size.width() - 1, size.height() - 1), 0xFF336699u);
    } else {
      // The message combines the file's name with the row's cause.
      QCOMPARE(
          problem,
          FillMessages::text(FillMessages::ImageUnreadable).arg(QFileInfo(path).fileName(), cause));
      QVERIFY(read.isNull());
    }
  }
};

QTEST_MAIN(TestRichFills)
#include "tst_RichFills.moc"
