// Counter images: the extension rule, the composition of the strips, the file formats and
// writing without harm.

#include "FileBytes.h"
#include "ThrownMessage.h"
#include "export/CounterExport.h"
#include "render/DigitRender.h"
#include "settings/DigitReset.h"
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

TDigitDesign renderedResetDesign() {
  TDigitDesign design;
  design.CreateBaseFont();
  ResetDesignValues(design, TestFace);
  GenerateDigitImage(design);
  return design;
}

/// A live design of 2 x 1 cells with strips made by hand: every background pixel
/// `background`, and in the text strip one pixel per cell, the pixel of cell i at x = 2i.
TDigitDesign handMadeDesign(QRgb background, QRgb textPixel) {
  TDigitDesign design;
  design.CreateBaseFont();
  design.DigitWidth = 2;
  design.DigitHeight = 1;
  design.workDigitImageBase = std::make_unique<QImage>(30, 1, QImage::Format_ARGB32_Premultiplied);
  design.workDigitImageBase->fill(QColor::fromRgba(background));
  design.workDigitTextImage = std::make_unique<QImage>(30, 1, QImage::Format_ARGB32_Premultiplied);
  design.workDigitTextImage->fill(Qt::transparent);
  for (int i = 0; i < DigitCharCount; ++i)
    design.workDigitTextImage->setPixelColor(2 * i, 0, QColor::fromRgba(textPixel));
  return design;
}

/// Channels compared with a tolerance of one unit for premultiplication round trips.
bool nearly(QRgb actual, QRgb expected) {
  return qAbs(qRed(actual) - qRed(expected)) <= 1 && qAbs(qGreen(actual) - qGreen(expected)) <= 1 &&
         qAbs(qBlue(actual) - qBlue(expected)) <= 1 && qAbs(qAlpha(actual) - qAlpha(expected)) <= 1;
}

QByteArray hex(QRgb pixel) { return QByteArray::number(pixel, 16); }

} // namespace

class TestCounterExport : public QObject {
  Q_OBJECT
private slots:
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
    QTest::newRow("a trailing point is an extension of its own") << "/d/counter."
                                                                 << "/d/counter..png"
                                                                 << "/d/counter..bmp";
    QTest::newRow("a point in a folder name does not count") << "/d.png/counter"
                                                             << "/d.png/counter.png"
                                                             << "/d.png/counter.bmp";
    QTest::newRow("only the last point counts") << "/d/counter.png.txt"
                                                << "/d/counter.png.txt.png"
                                                << "/d/counter.png.txt.bmp";
    QTest::newRow("non-ASCII letters are not lower-cased") << "/d/counter.PＮG"
                                                           << "/d/counter.PＮG.png"
                                                           << "/d/counter.PＮG.bmp";
  }
  void extensionRule() {
    QFETCH(QString, chosen);
    QFETCH(QString, png);
    QFETCH(QString, bmp);
    QCOMPARE(ApplyCounterExtension(chosen, TCounterFormat::ZelkoN), png);
    QCOMPARE(ApplyCounterExtension(chosen, TCounterFormat::Zelko2), bmp);
  }

  void zelkoNLaysTheTextOverTheBackgroundWithStraightAlpha() {
    // Half-transparent red background, half-transparent blue text pixel in every cell.
    const TDigitDesign design = handMadeDesign(qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 128));
    const QImage image = ComposeCounterImage(design, TCounterFormat::ZelkoN);
    QCOMPARE(image.size(), QSize(30, 1));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // Background alone keeps its partial alpha; source-over: a = 128 + 128 * 127/255 = 192,
    // colour (128 * blue + 64 * red) / 192.
    QVERIFY2(nearly(image.pixel(1, 0), qRgba(255, 0, 0, 128)), hex(image.pixel(1, 0)));
    QVERIFY2(nearly(image.pixel(28, 0), qRgba(85, 0, 170, 192)), hex(image.pixel(28, 0)));
  }

  void zelko2ShowsTwelveCellsOverWhite() {
    const TDigitDesign design = handMadeDesign(qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 255));
    const QImage image = ComposeCounterImage(design, TCounterFormat::Zelko2);
    QCOMPARE(image.size(), QSize(24, 1));
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY2(nearly(image.pixel(1, 0), qRgb(255, 127, 127)), hex(image.pixel(1, 0)));
    QVERIFY2(nearly(image.pixel(22, 0), qRgb(0, 0, 255)), hex(image.pixel(22, 0)));
  }

  void resetDesignFiles_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ZelkoN: 15 cells of 16 x 24") << int(TCounterFormat::ZelkoN) << QSize(240, 24);
    QTest::newRow("Zelko2: 12 cells of 16 x 24") << int(TCounterFormat::Zelko2) << QSize(192, 24);
  }
  void resetDesignFiles() {
    QFETCH(int, format);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const TDigitDesign design = renderedResetDesign();
    const auto counterFormat = TCounterFormat(format);
    const QString path =
        ExportCounterImage(design, counterFormat, dir.filePath(QStringLiteral("counter")));
    QCOMPARE(path, dir.filePath(QStringLiteral("counter")) + CounterFileExtension(counterFormat));
    const QByteArray bytes = readAll(path);
    if (counterFormat == TCounterFormat::ZelkoN) {
      // IHDR: width, height, bit depth 8, colour type 6 (RGBA).
      QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
      QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 16), quint32(size.width()));
      QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 20), quint32(size.height()));
      QCOMPARE(int(bytes[24]), 8);
      QCOMPARE(int(bytes[25]), 6);
    } else {
      // BITMAPINFOHEADER: width, height, 24 bits per pixel, no compression.
      QVERIFY(bytes.startsWith("BM"));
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
    TDigitDesign design = renderedResetDesign();
    design.DigitBackFillBaseColor = 0x80FF0000; // half-transparent red
    MakeDigitImageBase(design);
    QTemporaryDir dir;
    const QImage png(ExportCounterImage(design, TCounterFormat::ZelkoN, dir.filePath("c")));
    const QImage bmp(ExportCounterImage(design, TCounterFormat::Zelko2, dir.filePath("c")));
    // A cell's corner holds no glyph.
    QVERIFY2(nearly(png.pixel(0, 0), qRgba(255, 0, 0, 128)), hex(png.pixel(0, 0)));
    QVERIFY2(nearly(bmp.pixel(0, 0), qRgb(255, 127, 127)), hex(bmp.pixel(0, 0)));
    QVERIFY(!bmp.hasAlphaChannel());
  }

  void designsThatCannotBeExportedWriteNothing_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("render");
    QTest::newRow("cell width 0") << 0 << 24 << true;
    QTest::newRow("negative height") << 16 << -1 << true;
    QTest::newRow("too large to render") << 100000 << 100000 << true;
    QTest::newRow("never rendered") << 16 << 24 << false;
    QTest::newRow("size changed after the last render") << 17 << 24 << false;
  }
  void designsThatCannotBeExportedWriteNothing() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, render);
    TDigitDesign design;
    design.CreateBaseFont();
    ResetDesignValues(design, TestFace);
    if (!render && width == 17)
      GenerateDigitImage(design);
    design.DigitWidth = width;
    design.DigitHeight = height;
    if (render)
      GenerateDigitImage(design);
    const QString expected = render ? DesignRenderProblem(design) : StripsNotRenderedMessage();
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dir;
    for (const TCounterFormat format : {TCounterFormat::ZelkoN, TCounterFormat::Zelko2})
      QCOMPARE(thrownMessage([&] { ExportCounterImage(design, format, dir.filePath("c")); }),
               expected);
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  void stripsOfARenderableSizeThatAreNullReportMemory() {
    // What a render leaves behind when an allocation failed: strips of the design's size
    // were asked for and came back null. Real memory limits: tst_cli, under RLIMIT_AS.
    TDigitDesign design = renderedResetDesign();
    design.workDigitTextImage = std::make_unique<QImage>();
    const QString expected = OutOfMemoryMessage(QSize(240, 24));
    QCOMPARE(CounterExportProblem(design), expected);
    QTemporaryDir dir;
    for (const TCounterFormat format : {TCounterFormat::ZelkoN, TCounterFormat::Zelko2})
      QCOMPARE(thrownMessage([&] { ExportCounterImage(design, format, dir.filePath("c")); }),
               expected);
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  void encoderFailureKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counter.png"));
    writeAll(path, "old");
    QCOMPARE(thrownMessage([&] { WriteCounterImage(QImage(), path, TCounterFormat::ZelkoN); }),
             BitmapSaveFailedMessage());
    QCOMPARE(readAll(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  void fileThatCannotBeCreatedGivesTheCause() {
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("plain")), "x");
    const QImage image = ComposeCounterImage(renderedResetDesign(), TCounterFormat::ZelkoN);
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("missing/c.png"), FileMessages::Cause::FolderMissing},
        {QStringLiteral("plain/c.png"), FileMessages::Cause::NotAFolder}};
    for (const auto &[name, cause] : cases) {
      const QString path = dir.filePath(name);
      QCOMPARE(thrownMessage([&] { WriteCounterImage(image, path, TCounterFormat::ZelkoN); }),
               cannotWriteMessage(path, QString::fromUtf8(cause)));
    }
  }

  void writeProtectedFileIsNotReplaced() {
    if (geteuid() == 0)
      QSKIP("permissions do not bind root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counter.png"));
    writeAll(path, "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    const QImage image = ComposeCounterImage(renderedResetDesign(), TCounterFormat::ZelkoN);
    QCOMPARE(thrownMessage([&] { WriteCounterImage(image, path, TCounterFormat::ZelkoN); }),
             cannotWriteMessage(path, QString::fromUtf8(FileMessages::Cause::AccessDenied)));
    QCOMPARE(readAll(path), QByteArray("old"));
  }

  void exportingTwiceReplacesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.png"));
    writeAll(path, "old");
    TDigitDesign design = renderedResetDesign();
    ExportCounterImage(design, TCounterFormat::ZelkoN, path);
    design.DigitWidth = 8;
    GenerateDigitImage(design);
    ExportCounterImage(design, TCounterFormat::ZelkoN, path);
    QCOMPARE(QImageReader(path).size(), QSize(120, 24));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
};

QTEST_MAIN(TestCounterExport)
#include "tst_CounterExport.moc"
