// Counter images: the extension rule, the composition of the strips, the file formats and
// writing without harm.

#include "CellImages.h"
#include "FileBytes.h"
#include "ThrownMessage.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "render/StripGeometry.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

/// The reset design in translucent colours, so that the text strip holds every alpha from
/// 0 to 255 (anti-aliased glyph edges, a half-transparent outline) over a half-transparent
/// background: what the composition does with alpha shows in every pixel.
Design translucentDesign() {
  // These colours replace the reset design's, with the font size and outline thickness also
  // changed so the glyph edges and outline produce many partial alphas.
  Design design = resetDesign(TestFace);
  design.backgroundBaseColor = 0x80FF0000; // half-transparent red
  design.textBaseColor = 0xFF0000FF;       // blue
  design.outlineColor = 0x8000FF00;        // half-transparent green
  design.outlineThickness = 2;
  design.font.setSize(22);
  return design;
}

/// The stored premultiplied pixel, without QImage::pixel()'s unpremultiplying.
QRgb rawPixel(const QImage &image, int x, int y) {
  // The 32-bit word is read straight from the scan line, so this is only meaningful for a
  // 32-bit-per-pixel image.
  return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

/// `top` over `below`, both premultiplied, channel by channel: t + b * (255 - ta) / 255.
QRgb sourceOver(QRgb top, QRgb below) {
  // keep is how much of the lower pixel shows through, and the +127 rounds to the nearest value.
  // For example, half-transparent red stored as (128,0,0,128) over white has keep 127, so red is
  // 128 + (255*127+127)/255 = 255 and green and blue are 0 + 127 = 127.
  const int keep = 255 - qAlpha(top);
  const auto over = [&](int t, int b) { return t + (b * keep + 127) / 255; };
  return qRgba(over(qRed(top), qRed(below)), over(qGreen(top), qGreen(below)),
               over(qBlue(top), qBlue(below)), over(qAlpha(top), qAlpha(below)));
}

/// Channels compared with a tolerance for rounding in premultiplication round trips.
bool nearly(QRgb actual, QRgb expected, int tolerance = 1) {
  // All four channels, alpha included, must lie within the tolerance, which defaults to one step
  // per channel.
  return qAbs(qRed(actual) - qRed(expected)) <= tolerance &&
         qAbs(qGreen(actual) - qGreen(expected)) <= tolerance &&
         qAbs(qBlue(actual) - qBlue(expected)) <= tolerance &&
         qAbs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

QByteArray hex(QRgb pixel) { return QByteArray::number(pixel, 16); }

// This builds the QVERIFY2 failure text as "x,y: actual, expected", with both pixels in hex.
QByteArray where(int x, int y, QRgb actual, QRgb expected) {
  return QByteArray::number(x) + "," + QByteArray::number(y) + ": " + hex(actual) + ", expected " +
         hex(expected);
}

} // namespace

class TestCounterExport : public QObject {
  Q_OBJECT
private slots:
  // Each row gives a chosen path and the path expected for ZelkoN (.png) and for Zelko2 (.bmp).
  // The extension is appended unless the file name's last suffix already matches it, ignoring
  // ASCII case.
  void extensionRule_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("bmp");
    QTest::newRow("no extension gets one") << "/d/counter"
                                           << "/d/counter.png"
                                           << "/d/counter.bmp";
    QTest::newRow("the right extension stays") << "/d/counter.png"
                                               << "/d/counter.png"
                                               << "/d/counter.png.bmp";
    QTest::newRow("upper case counts as the right one") << "/d/counter.PNG"
                                                        << "/d/counter.PNG"
                                                        << "/d/counter.PNG.bmp";
    QTest::newRow("mixed case bmp") << "/d/counter.bMp"
                                    << "/d/counter.bMp.png"
                                    << "/d/counter.bMp";
    QTest::newRow("another extension stays in front") << "/d/counter.txt"
                                                      << "/d/counter.txt.png"
                                                      << "/d/counter.txt.bmp";
    // The empty suffix after the final point is kept, and the extension is added after it.
    QTest::newRow("a trailing point is an extension of its own") << "/d/counter."
                                                                 << "/d/counter..png"
                                                                 << "/d/counter..bmp";
    // Only the file name's suffix counts, so a point in the folder part is not taken as an
    // extension.
    QTest::newRow("a point in a folder name does not count") << "/d.png/counter"
                                                             << "/d.png/counter.png"
                                                             << "/d.png/counter.bmp";
    QTest::newRow("only the last point counts") << "/d/counter.png.txt"
                                                << "/d/counter.png.txt.png"
                                                << "/d/counter.png.txt.bmp";
    // The full-width letter is not ASCII, so the suffix does not match png under case folding and
    // the extension is appended.
    QTest::newRow("non-ASCII letters are not lower-cased") << "/d/counter.PＮG"
                                                           << "/d/counter.PＮG.png"
                                                           << "/d/counter.PＮG.bmp";
  }
  void extensionRule() {
    QFETCH(QString, chosen);
    QFETCH(QString, png);
    QFETCH(QString, bmp);
    // The same chosen path is checked against both formats, so each row covers the matching case
    // and the non-matching case.
    QCOMPARE(applyCounterExtension(chosen, CounterFormat::ZelkoN), png);
    QCOMPARE(applyCounterExtension(chosen, CounterFormat::Zelko2), bmp);
  }

  // Every pixel against the strips, composed here by the rule: ZelkoN is the text strip over
  // the background strip, stored with straight alpha.
  void zelkoNLaysTheTextOverTheBackgroundWithStraightAlpha() {
    DesignRenderer renderer;
    renderer.render(translucentDesign());
    const QImage &base = renderer.backgroundStrip();
    const QImage &text = renderer.textStrip();
    const QImage image = composeCounterImage(renderer, CounterFormat::ZelkoN);
    // 240 x 24 is fifteen cells of 16 x 24 side by side.
    QCOMPARE(image.size(), QSize(240, 24));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The text alphas are collected so the check after the loop can confirm that the design
    // produced transparent, opaque and many partial alphas.
    QSet<int> textAlphas;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        textAlphas << qAlpha(rawPixel(text, x, y));
        const QRgb expected = sourceOver(rawPixel(text, x, y), rawPixel(base, x, y));
        // Compared premultiplied: straight channels of faint pixels magnify rounding.
        const QRgb actual = qPremultiply(image.pixel(x, y));
        QVERIFY2(nearly(actual, expected), where(x, y, actual, expected));
      }
    QVERIFY(textAlphas.contains(0) && textAlphas.contains(255) && textAlphas.size() > 20);
    // Worked by hand: background alone keeps its partial alpha; the inside of a glyph is the
    // text colour, opaque.
    QVERIFY2(nearly(image.pixel(0, 0), qRgba(255, 0, 0, 128)), hex(image.pixel(0, 0)));
    // The first fully white pixel of cell 1's mask counts as the inside of a glyph. Cell 1 begins
    // at x = 16 in the strip, hence the offset below.
    const QImage mask = cellimages::characterMask(renderer, 1);
    QPoint inside(-1, -1);
    for (int y = 0; y < mask.height() && inside.x() < 0; ++y)
      for (int x = 0; x < mask.width() && inside.x() < 0; ++x)
        if (qGray(mask.pixel(x, y)) == 255)
          inside = QPoint(x, y);
    QVERIFY(inside.x() >= 0);
    // The text colour 0xFF0000FF is opaque blue, so an inside glyph pixel must be exactly that,
    // with no blending.
    QCOMPARE(image.pixel(16 + inside.x(), inside.y()), qRgba(0, 0, 255, 255));
  }

  void zelko2ShowsTwelveCellsOverWhite() {
    DesignRenderer renderer;
    renderer.render(translucentDesign());
    const QImage &base = renderer.backgroundStrip();
    const QImage &text = renderer.textStrip();
    // 192 x 24 is twelve cells of 16, so three of ZelkoN's fifteen are left out.
    const QImage image = composeCounterImage(renderer, CounterFormat::Zelko2);
    QCOMPARE(image.size(), QSize(192, 24));
    QVERIFY(!image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // The background goes over white first and the text over that result, matching the
        // stacking order of the on-white composition.
        const QRgb expected =
            sourceOver(rawPixel(text, x, y), sourceOver(rawPixel(base, x, y), 0xFFFFFFFF));
        QVERIFY2(nearly(image.pixel(x, y), expected), where(x, y, image.pixel(x, y), expected));
      }
    // Half-transparent red (128,0,0,128) over white gives red 128 + 127 = 255 and green and blue 0
    // + 127 = 127.
    QVERIFY2(nearly(image.pixel(0, 0), qRgb(255, 127, 127)), hex(image.pixel(0, 0)));
  }

  void resetDesignFiles_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ZelkoN: 15 cells of 16 x 24") << int(CounterFormat::ZelkoN) << QSize(240, 24);
    QTest::newRow("Zelko2: 12 cells of 16 x 24") << int(CounterFormat::Zelko2) << QSize(192, 24);
  }
  void resetDesignFiles() {
    QFETCH(int, format);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    DesignRenderer renderer;
    renderer.render(resetDesign(TestFace));
    const auto counterFormat = CounterFormat(format);
    // The path is passed without an extension, and the call returns the path it actually wrote.
    const QString path =
        exportCounterImage(renderer, counterFormat, dir.filePath(QStringLiteral("counter")));
    QCOMPARE(path, dir.filePath(QStringLiteral("counter")) + counterFileExtension(counterFormat));
    const QByteArray bytes = readAll(path);
    if (counterFormat == CounterFormat::ZelkoN) {
      // IHDR: width, height, bit depth 8, colour type 6 (RGBA).
      QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
      // PNG IHDR fields come after the 8-byte signature and the chunk's 4-byte length and 4-byte
      // type: the big-endian width is at byte 16, the height at 20, the bit depth at 24 and the
      // colour type at 25.
      QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 16), quint32(size.width()));
      QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 20), quint32(size.height()));
      QCOMPARE(int(bytes[24]), 8);
      QCOMPARE(int(bytes[25]), 6);
    } else {
      // BITMAPINFOHEADER: width, height, 24 bits per pixel, no compression.
      QVERIFY(bytes.startsWith("BM"));
      // After the 14-byte BMP file header, the info header holds the width at byte 18, the height
      // at 22, the bit count at 28 and the compression at 30. qAbs accepts a negative height,
      // which means rows are stored top-down.
      QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 18), size.width());
      QCOMPARE(qAbs(qFromLittleEndian<qint32>(bytes.constData() + 22)), size.height());
      QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
      QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 30), quint32(0));
    }
    // The reset design shows black-outlined white digits on white: some pixel is dark.
    const QImage back(path);
    QCOMPARE(back.size(), size);
    bool anyDark = false;
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x)
        anyDark = anyDark || qGray(back.pixel(x, y)) < 64;
    QVERIFY(anyDark);
  }

  void translucentBackgroundInTheFiles() {
    DesignRenderer renderer;
    Design design = resetDesign(TestFace);
    renderer.render(design);
    design.backgroundBaseColor = 0x80FF0000; // half-transparent red, redrawn from the last render
    renderer.render(design);
    QTemporaryDir dir;
    // Both exports use the base name "c", and the different extensions keep them as two files.
    const QImage png(exportCounterImage(renderer, CounterFormat::ZelkoN, dir.filePath("c")));
    const QImage bmp(exportCounterImage(renderer, CounterFormat::Zelko2, dir.filePath("c")));
    // A cell's corner holds no glyph.
    QVERIFY2(nearly(png.pixel(0, 0), qRgba(255, 0, 0, 128)), hex(png.pixel(0, 0)));
    // With no alpha in the BMP, the half-transparent red background shows as red over white:
    // 255,127,127.
    QVERIFY2(nearly(bmp.pixel(0, 0), qRgb(255, 127, 127)), hex(bmp.pixel(0, 0)));
    QVERIFY(!bmp.hasAlphaChannel());
  }

  void designsThatCannotBeExportedWriteNothing_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("renderedBefore"); // a good design was rendered first
    QTest::addColumn<bool>("render");
    QTest::newRow("cell width 0") << 0 << 24 << false << true;
    QTest::newRow("negative height") << 16 << -1 << false << true;
    QTest::newRow("too large to render") << 100000 << 100000 << false << true;
    // The earlier good render leaves strips behind, and the failed render must clear them so a
    // stale image is never exported.
    QTest::newRow("too large after a good design, whose strips must not be written")
        << 2000 << 24 << true << true;
    QTest::newRow("empty after a good design") << 16 << 0 << true << true;
    QTest::newRow("never rendered") << 16 << 24 << false << false;
  }
  void designsThatCannotBeExportedWriteNothing() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, renderedBefore);
    QFETCH(bool, render);
    DesignRenderer renderer;
    Design design = resetDesign(TestFace);
    if (renderedBefore)
      renderer.render(design);
    design.cellWidth = width;
    design.cellHeight = height;
    if (render)
      renderer.render(design);
    // A renderer that did render reports its design's problem, while one that never rendered
    // reports that no strips exist.
    const QString expected = render ? designRenderProblem(design) : stripsNotRenderedMessage();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(counterExportProblem(renderer), expected);
    // A failed render leaves both strips null, even after a good render.
    QVERIFY(renderer.backgroundStrip().isNull() && renderer.textStrip().isNull());
    QTemporaryDir dir;
    for (const CounterFormat format : {CounterFormat::ZelkoN, CounterFormat::Zelko2})
      QCOMPARE(thrownMessage([&] { exportCounterImage(renderer, format, dir.filePath("c")); }),
               expected);
    // The folder must stay empty, hidden entries included, so no partial or temporary file is left
    // behind.
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // A design that can be rendered again exports again.
    renderer.render(resetDesign(TestFace));
    // Rendering a valid design clears the problem, and composition gives the full 240 x 24 strip
    // again.
    QVERIFY(counterExportProblem(renderer).isEmpty());
    QCOMPARE(composeCounterImage(renderer, CounterFormat::ZelkoN).size(), QSize(240, 24));
  }

  void encoderFailureKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counter.png"));
    writeAll(path, "old");
    // A null image cannot be encoded, so writing fails with the save message before the existing
    // file is touched.
    QCOMPARE(thrownMessage([&] { writeCounterImage(QImage(), path, CounterFormat::ZelkoN); }),
             bitmapSaveFailedMessage());
    QCOMPARE(readAll(path), QByteArray("old"));
    // One entry means the failed write left no extra file beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  void fileThatCannotBeCreatedGivesTheCause() {
    QTemporaryDir dir;
    // A plain file named "plain" makes "plain/c.png" have a parent that exists but is not a
    // folder.
    writeAll(dir.filePath(QStringLiteral("plain")), "x");
    DesignRenderer renderer;
    renderer.render(resetDesign(TestFace));
    const QImage image = composeCounterImage(renderer, CounterFormat::ZelkoN);
    // Each path is paired with the cause its error message must name: a missing parent folder, or
    // a parent that is a file.
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("missing/c.png"), FileMessages::Cause::FolderMissing},
        {QStringLiteral("plain/c.png"), FileMessages::Cause::NotAFolder}};
    for (const auto &[name, cause] : cases) {
      const QString path = dir.filePath(name);
      QCOMPARE(thrownMessage([&] { writeCounterImage(image, path, CounterFormat::ZelkoN); }),
               cannotWriteMessage(path, QString::fromUtf8(cause)));
    }
  }

  void writeProtectedFileIsNotReplaced() {
    // Permission bits do not stop root, so the write would succeed and the test would be
    // meaningless.
    if (geteuid() == 0)
      QSKIP("permissions do not bind root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counter.png"));
    writeAll(path, "old");
    // Owner read only, so opening the file for writing is refused.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    DesignRenderer renderer;
    renderer.render(resetDesign(TestFace));
    const QImage image = composeCounterImage(renderer, CounterFormat::ZelkoN);
    QCOMPARE(thrownMessage([&] { writeCounterImage(image, path, CounterFormat::ZelkoN); }),
             cannotWriteMessage(path, QString::fromUtf8(FileMessages::Cause::AccessDenied)));
    // The refused write must leave the old bytes untouched.
    QCOMPARE(readAll(path), QByteArray("old"));
  }

  void exportingTwiceReplacesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.png"));
    writeAll(path, "old");
    DesignRenderer renderer;
    Design design = resetDesign(TestFace);
    renderer.render(design);
    exportCounterImage(renderer, CounterFormat::ZelkoN, path);
    // A cell width of 8 makes the second image 15 * 8 = 120 pixels wide, which tells the two
    // exports apart.
    design.cellWidth = 8;
    renderer.render(design);
    exportCounterImage(renderer, CounterFormat::ZelkoN, path);
    QCOMPARE(QImageReader(path).size(), QSize(120, 24));
    // The second export replaces the file in place rather than leaving a second one beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
};

QTEST_MAIN(TestCounterExport)
#include "tst_CounterExport.moc"
