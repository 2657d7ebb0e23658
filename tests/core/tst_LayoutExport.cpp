// Export in another form, built in memory: which files a layout makes, that their pixels are
// the strip's cells, palettes shared by a counter's files, GIF transparency and matte, the
// ZelkoN/Zelko2 layouts byte for byte as their own commands, scaled renders, and refusals.

#include "FileBytes.h"
#include "ThrownMessage.h"
#include "export/CounterExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

/// The reset design with a transparent background and a red-to-blue character fill, so that
/// an export has transparent pixels, glyph edges of partial alpha and more than a few colours.
Design transparentDesign() {
  Design design = resetDesign(TestFace);
  // Zero in both background colours leaves every background pixel at alpha 0, which the GIF
  // transparency and matte tests rely on.
  design.backgroundBaseColor = 0;
  design.backgroundAddedColor = 0;
  design.textFillMode = 1;
  design.textBaseColor = 0xFFFF0000;
  design.textAddedColor = 0xFF0000FF;
  return design;
}

// Keeps the files in build order, so comparing these lists also checks the order in which a layout
// makes its files.
QStringList names(const QList<ExportFile> &files) {
  QStringList list;
  for (const ExportFile &file : files)
    list << file.name;
  return list;
}

ExportOptions optionsFor(ExportLayout layout, std::optional<ExportImageType> type = {}) {
  ExportOptions options;
  options.layout = layout;
  options.imageType = type;
  return options;
}

} // namespace

// Every test shares one render of transparentDesign(), made once in initTestCase, so the expected
// images and the exports come from the same strips.
class TestLayoutExport : public QObject {
  Q_OBJECT
private:
  DesignRenderer renderer_;
  // Pixel tests cut cell i out of this strip at x = i * cellWidth to get the expected image of
  // file i.
  QImage composed_; // the ZelkoN image of the design, straight alpha

private slots:
  // The problem check comes before composing, so a failed render stops the suite before any test
  // reads empty strips.
  void initTestCase() {
    renderer_.render(transparentDesign());
    QVERIFY(renderer_.problem().isEmpty());
    composed_ = composeCounterImage(renderer_, CounterFormat::ZelkoN);
  }

  // A width of 0 marks a file with no image (the HTML, the .fnt and the README), whose image must
  // then be 0 x 0.
  void layoutsMakeTheirFiles_data() {
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("imageWidths"); // in cells
    ExportOptions digitsGif = optionsFor(ExportLayout::Digits, ExportImageType::Gif);
    QTest::newRow("ten digit GIFs by the default pattern")
        << digitsGif << QStringList{"0.gif", "1.gif", "2.gif", "3.gif", "4.gif",
                                    "5.gif", "6.gif", "7.gif", "8.gif", "9.gif"}
        << QList<int>(10, 1);
    ExportOptions all = optionsFor(ExportLayout::Digits);
    all.allCharacters = true;
    all.namePattern = QStringLiteral("ac{c}.png");
    all.scale = 2;
    // Each {c} takes the character's name, giving 15 files: ten digits, then minus, space, dot,
    // percent and slash. A scale of 2 adds "@2x" before the extension of each name.
    QTest::newRow("all characters, a pattern, twice the size")
        << all
        << QStringList{"ac0@2x.png",   "ac1@2x.png",       "ac2@2x.png",     "ac3@2x.png",
                       "ac4@2x.png",   "ac5@2x.png",       "ac6@2x.png",     "ac7@2x.png",
                       "ac8@2x.png",   "ac9@2x.png",       "acminus@2x.png", "acspace@2x.png",
                       "acdot@2x.png", "acpercent@2x.png", "acslash@2x.png"}
        << QList<int>(15, 1);
    QTest::newRow("the ten-cell strip") << optionsFor(ExportLayout::Strip10, ExportImageType::Png8)
                                        << QStringList{"counter.png"} << QList<int>{10};
    QTest::newRow("Zelko2's twelve cells")
        << optionsFor(ExportLayout::Zelko2) << QStringList{"counter.bmp"} << QList<int>{12};
    QTest::newRow("the web kit") << optionsFor(ExportLayout::WebKit, ExportImageType::Gif)
                                 << QStringList{"counter.gif", "counter.html"} << QList<int>{15, 0};
    ExportOptions game = optionsFor(ExportLayout::GameKit);
    game.scale = 3;
    // Only the image file takes the @3x suffix; the .fnt file and the README keep their plain
    // names.
    QTest::newRow("the game kit at 3x")
        << game << QStringList{"counter@3x.png", "counter.fnt", "README"} << QList<int>{15, 0, 0};
  }
  void layoutsMakeTheirFiles() {
    QFETCH(ExportOptions, options);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, imageWidths);
    const QList<ExportFile> built = buildExport(renderer_, options);
    QCOMPARE(names(built), files);
    const Design &design = *renderer_.renderedDesign();
    for (int i = 0; i < built.size(); ++i) {
      QVERIFY(!built[i].bytes.isEmpty());
      // Worked example: the game kit at scale 3 expects 15 * cellWidth * 3 by cellHeight * 3 for
      // its first file and 0 x 0 for the other two.
      const QSize expected = imageWidths[i] == 0
                                 ? QSize(0, 0)
                                 : QSize(imageWidths[i] * design.cellWidth * options.scale,
                                         design.cellHeight * options.scale);
      QCOMPARE(built[i].image.size(), expected);
    }
  }

  void digitFilesHoldTheStripsCells() {
    const QList<ExportFile> files = buildExport(renderer_, optionsFor(ExportLayout::Digits));
    const int w = renderer_.renderedDesign()->cellWidth;
    for (int i = 0; i < files.size(); ++i) {
      // With no type given, Digits writes PNG. Digit i's file must then be exactly cell i of the
      // straight-alpha strip, with nothing quantised or blended.
      const QImage decoded = QImage::fromData(files[i].bytes, "png");
      QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
               composed_.copy(i * w, 0, w, composed_.height()));
    }
  }

  // With a cap of 32 colours, each palette entry must be fully opaque or fully clear, with exactly
  // one clear entry. Every digit file shares that table. A pixel uses the clear index exactly
  // where the composed strip has alpha 0.
  void paletteFilesShareOnePaletteAndGifHasOneTransparentEntry() {
    ExportOptions options = optionsFor(ExportLayout::Digits, ExportImageType::Gif);
    options.colours = 32;
    const QList<ExportFile> files = buildExport(renderer_, options);
    const QList<QRgb> palette = files.first().image.colorTable();
    QVERIFY(palette.size() <= 32);
    int transparent = -1;
    for (int i = 0; i < palette.size(); ++i) {
      if (qAlpha(palette[i]) == 0) {
        QCOMPARE(transparent, -1);
        transparent = i;
      } else {
        QCOMPARE(qAlpha(palette[i]), 255);
      }
    }
    QVERIFY(transparent >= 0);
    const int w = renderer_.renderedDesign()->cellWidth;
    for (int i = 0; i < files.size(); ++i) {
      const QImage &image = files[i].image;
      QCOMPARE(image.colorTable(), palette);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          QCOMPARE(image.pixelIndex(x, y) == transparent,
                   qAlpha(composed_.pixel(i * w + x, y)) == 0);
    }
  }

  // Only pixels of partial alpha are checked. Each must come out opaque, with its green near the
  // source blended over the green matte. Example: a = 128 and source green 0 give 255 * 127 / 255
  // + 0 = 127, by integer division.
  void gifEdgesAreBlendedOnTheMatte() {
    ExportOptions options = optionsFor(ExportLayout::Strip15, ExportImageType::Gif);
    options.matte = 0xFF00FF00; // green: no colour of the design
    const QImage gif = buildExport(renderer_, options).first().image;
    int edges = 0;
    double error = 0;
    for (int y = 0; y < gif.height(); ++y)
      for (int x = 0; x < gif.width(); ++x) {
        const QRgb source = composed_.pixel(x, y);
        const int a = qAlpha(source);
        if (a == 0 || a == 255)
          continue;
        ++edges;
        const QRgb written = gif.pixel(x, y);
        const int expectedGreen = 255 * (255 - a) / 255 + qGreen(source) * a / 255;
        error += qAbs(qGreen(written) - expectedGreen);
        QCOMPARE(qAlpha(written), 255);
      }
    // More than 100 edge pixels are required, so the average error rests on many samples.
    QVERIFY(edges > 100);
    // Quantised with dithering: each pixel near, the average very near.
    QVERIFY2(error / edges < 6, qPrintable(QString::number(error / edges)));
  }

  // Both commands write to the same path. Each file is read back before the next command
  // overwrites it, and the layout's first file must equal it byte for byte.
  void zelkoLayoutsWriteTheBytesOfTheirCommands() {
    QTemporaryDir dir;
    for (const auto &[layout, format] : {std::pair{ExportLayout::Strip15, CounterFormat::ZelkoN},
                                         std::pair{ExportLayout::Zelko2, CounterFormat::Zelko2}}) {
      const QString path = exportCounterImage(renderer_, format, dir.filePath("command"));
      QCOMPARE(buildExport(renderer_, optionsFor(layout)).first().bytes, readAll(path));
    }
  }

  // The scaled export must equal exactly a fresh render with doubled cell size, font size and
  // outline thickness, not an enlarged copy of the 1x pixels.
  void aScaledExportIsARenderOfTheLargerDesign() {
    ExportOptions options = optionsFor(ExportLayout::Strip15);
    options.scale = 2;
    const QImage scaled = buildExport(renderer_, options).first().image;
    DesignRenderer larger;
    Design design = transparentDesign();
    design.cellWidth *= 2;
    design.cellHeight *= 2;
    design.font.setSize(design.font.size() * 2);
    design.outlineThickness *= 2;
    larger.render(design);
    QCOMPARE(scaled, composeCounterImage(larger, CounterFormat::ZelkoN));
  }

  void writeExportPutsOneFileOrAFolder() {
    QTemporaryDir dir;
    ExportOptions strip = optionsFor(ExportLayout::Strip10, ExportImageType::Gif);
    strip.scale = 2;
    QCOMPARE(writeExport(renderer_, strip, dir.filePath("c")),
             QStringList{dir.filePath("c@2x.gif")});
    QCOMPARE(writeExport(renderer_, optionsFor(ExportLayout::WebKit), dir.filePath("web")),
             QStringList({dir.filePath("web/counter.png"), dir.filePath("web/counter.html")}));
    QVERIFY(readAll(dir.filePath("web/counter.html")).contains("url(\"counter.png\")"));
  }

  // thrownMessage gives "no error" when nothing is thrown. So each call here must throw: an
  // unrendered renderer, an export scaled past the largest strip, and a name pattern that climbs
  // out with "../". The final listing, hidden entries included, shows that none of them left a
  // file or folder behind.
  void exportsThatCannotBeMadeWriteNothing() {
    QTemporaryDir dir;
    DesignRenderer unrendered;
    QCOMPARE(thrownMessage([&] {
               writeExport(unrendered, optionsFor(ExportLayout::Digits), dir.filePath("d"));
             }),
             stripsNotRenderedMessage());
    // 2000-pixel cells render; four times larger they pass the largest strip.
    DesignRenderer wide;
    Design design = resetDesign(TestFace);
    design.cellWidth = 1000;
    wide.render(design);
    QVERIFY(wide.problem().isEmpty());
    ExportOptions options = optionsFor(ExportLayout::Digits);
    options.scale = 4;
    QVERIFY(thrownMessage([&] { writeExport(wide, options, dir.filePath("d")); }) != "no error");
    options.scale = 1;
    options.namePattern = QStringLiteral("../{c}");
    QVERIFY(thrownMessage([&] { writeExport(wide, options, dir.filePath("d")); }) != "no error");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }

  // The preview lays the digit images side by side, 10 cells wide, over the matte. A transparent
  // corner therefore reads back as the opaque matte colour.
  void previewJoinsTheImagesOnTheMatte() {
    ExportOptions options = optionsFor(ExportLayout::Digits, ExportImageType::Png8);
    options.matte = 0xFF102030;
    const QList<ExportFile> files = buildExport(renderer_, options);
    const QImage preview = exportPreview(files, options.matte);
    const Design &design = *renderer_.renderedDesign();
    QCOMPARE(preview.size(), QSize(10 * design.cellWidth, design.cellHeight));
    QCOMPARE(preview.pixel(0, 0), qRgb(0x10, 0x20, 0x30)); // transparent corner shows the matte
    // A game kit's .fnt and README add no width, so its preview is only the 15-cell strip.
    QCOMPARE(exportPreview(buildExport(renderer_, optionsFor(ExportLayout::GameKit)), 0).width(),
             15 * design.cellWidth);
  }
};

QTEST_MAIN(TestLayoutExport)
#include "tst_LayoutExport.moc"
