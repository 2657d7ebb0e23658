// The built-in designs: each loads with the faces it names, renders without a problem,
// exports, and cuts no character off; and the user's own designs are saved and listed.

#include "CellImages.h"
#include "DesignText.h"
#include "export/CounterExport.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/Gallery.h"
#include "settings/TallymintError.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymint;

// Registers GalleryEntry with Qt's meta-type system, which QTest::addColumn<GalleryEntry> and
// QFETCH need before whole entries can travel as data rows.
Q_DECLARE_METATYPE(tallymint::GalleryEntry)

class TestGallery : public QObject {
  Q_OBJECT
private slots:
  // Adds one row per built-in design, named after the entry, so a failing row names its design;
  // builtInDesignsHoldUpSideBySide_data reuses this same list.
  void builtInDesignsAreReadyToUse_data() {
    QTest::addColumn<GalleryEntry>("entry");
    for (const GalleryEntry &entry : builtInDesigns())
      QTest::newRow(qPrintable(entry.name)) << entry;
  }
  void builtInDesignsAreReadyToUse() {
    QFETCH(GalleryEntry, entry);
    const Design design = loadGalleryDesign(entry, QStringLiteral("DejaVu Sans"));
    // The face is installed, not a fallback that happens to draw something.
    QVERIFY2(QFontDatabase::families().contains(design.font.family),
             qPrintable(design.font.family));
    // The design must carry no font file of its own, so the family check above can only pass
    // through an installed face.
    QVERIFY(design.font.file.isEmpty());
    DesignRenderer renderer;
    renderer.render(design);
    // The renderer reports success as an empty problem() string and an empty fillProblems() list;
    // any text in either fails the row and QCOMPARE shows that text.
    QCOMPARE(renderer.problem(), QString());
    QCOMPARE(renderer.fillProblems(), QStringList());
    // clippedCharacters lists the characters this design cuts off; fitReportLines turns them into
    // lines, joined with spaces to form the failure message.
    const QList<CharacterFit> clipped = clippedCharacters(design);
    QVERIFY2(clipped.isEmpty(), qPrintable(fitReportLines(clipped).join(QLatin1Char(' '))));
    // The export goes into a temporary folder that is removed with dir; the image is read back
    // from the path exportCounterImage returns, not from the path passed in.
    QTemporaryDir dir;
    const QString written =
        exportCounterImage(renderer, CounterFormat::ZelkoN, dir.filePath(entry.name));
    QImage exported(written);
    // The exported strip is one row of CharacterCount cells side by side, so cell i spans columns
    // i * cellWidth to (i + 1) * cellWidth - 1.
    QCOMPARE(exported.size(), QSize(design.cellWidth * CharacterCount, design.cellHeight));
    // Something is drawn: the digits differ from the space.
    QVERIFY(exported.copy(0, 0, design.cellWidth, design.cellHeight) !=
            exported.copy(SpaceIndex * design.cellWidth, 0, design.cellWidth, design.cellHeight));
  }

  // Runs over the same rows, one for each built-in design.
  void builtInDesignsHoldUpSideBySide_data() { builtInDesignsAreReadyToUse_data(); }
  void builtInDesignsHoldUpSideBySide() {
    // Shown as a counter, cell beside cell: the background runs on across every cell edge
    // with no seam, and each digit keeps clear of its cell's sides, so neighbours never touch.
    QFETCH(GalleryEntry, entry);
    const Design design = loadGalleryDesign(entry, QStringLiteral("DejaVu Sans"));
    DesignRenderer renderer;
    renderer.render(design);
    QCOMPARE(renderer.problem(), QString());
    // Converting to ARGB32 premultiplied fixes the pixel format, so the channel differences below
    // do not depend on the format composeCounterImage returns.
    const QImage counter = composeCounterImage(renderer, CounterFormat::ZelkoN)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = design.cellWidth, height = design.cellHeight;
    // Three columns leave at least one column between the two edge columns checked for ink, and
    // they keep width - 1, the divisor below, above zero.
    QVERIFY(width >= 3);

    // The space cell's last column meets the next cell's first as it meets its own first.
    const QImage space = counter.copy(SpaceIndex * width, 0, width, height);
    // step(a, b) is the mean absolute difference between columns a and b of the space cell, taken
    // over every row and all four channels, so it lies between 0 and 255.
    const auto step = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < height; ++y) {
        const QRgb p = space.pixel(a, y), q = space.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
      }
      return sum / (4.0 * height);
    };
    // Averages step over the width - 1 pairs of neighbouring columns inside the cell, which gives
    // a baseline for how fast the background changes.
    double inside = 0;
    for (int x = 0; x + 1 < width; ++x)
      inside += step(x, x + 1);
    inside /= width - 1;
    const double seam = step(width - 1, 0);
    // The seam may be up to twice the inside average plus 1.5; for example, a flat background with
    // an inside average of 0 allows 1.5, and one stepping 3 per column allows 7.5.
    QVERIFY2(seam <= 2 * inside + 1.5,
             qPrintable(QStringLiteral("seam %1 against %2 inside").arg(seam).arg(inside)));

    // No digit's ink (its glyph and outline) in its cell's outer columns.
    for (int i = 0; i < 10; ++i) {
      // For each digit index 0 to 9, only columns 0 and width - 1 are checked, in every row; a
      // zero byte in both the mask and the outline counts as no ink.
      const QImage mask = cellimages::characterMask(renderer, i);
      const QImage outline = cellimages::characterOutline(renderer, i);
      for (int x : {0, width - 1})
        for (int y = 0; y < height; ++y)
          QVERIFY2(mask.constScanLine(y)[x] == 0 && outline.constScanLine(y)[x] == 0,
                   qPrintable(QStringLiteral("digit %1 has ink at (%2, %3)").arg(i).arg(x).arg(y)));
    }
  }

  void builtInNamesAreUniqueAndFound() {
    QStringList names;
    // Each name must be new before it is added, so a duplicate fails at its second occurrence; an
    // empty folder argument makes findGalleryDesign look only among the built-ins, and the
    // result's path must match the entry's.
    for (const GalleryEntry &entry : builtInDesigns()) {
      QVERIFY(!names.contains(entry.name));
      names << entry.name;
      QCOMPARE(findGalleryDesign(entry.name, QString())->path, entry.path);
    }
    // At least 12 built-in designs are expected.
    QVERIFY(names.size() >= 12);
    // An unknown name gives a result that tests false.
    QVERIFY(!findGalleryDesign(QStringLiteral("no-such-design"), QString()));
  }

  void userDesignsAreSavedAndListed() {
    QTemporaryDir dir;
    // The folder is three levels deep and does not exist yet: userDesigns must return an empty
    // list for it rather than fail, and saveUserDesign must create it.
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));
    QVERIFY(userDesigns(folder).isEmpty());
    Design design = resetDesign(QStringLiteral("DejaVu Sans"));
    // The gradient text fill makes the round trip carry something beyond what resetDesign gives.
    design.fills.text.kind = FillKind::Gradient;
    const QString path = saveUserDesign(design, QStringLiteral("私の/デザイン"), folder);
    // The slash in the title becomes '_' and the extension .TLM_Setting is appended.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("私の_デザイン.TLM_Setting"));
    const QList<GalleryEntry> mine = userDesigns(folder);
    QCOMPARE(mine.size(), 1);
    // The listed title is the sanitised file name without its extension.
    QCOMPARE(mine.front().title, QStringLiteral("私の_デザイン"));
    QVERIFY(!mine.front().builtIn);
    QCOMPARE(loadGalleryDesign(mine.front(), QStringLiteral("DejaVu Sans")), design);
    QCOMPARE(findGalleryDesign(QStringLiteral("私の_デザイン"), folder)->path, path);
    // Saving under the same name replaces it.
    design.cellWidth = 33;
    // The same title maps to the same file name, so this save overwrites the file: the folder
    // still lists one design, and it reads back with cellWidth 33.
    saveUserDesign(design, QStringLiteral("私の/デザイン"), folder);
    QCOMPARE(userDesigns(folder).size(), 1);
    QCOMPARE(loadGalleryDesign(userDesigns(folder).front(), QString()).cellWidth, 33);
  }

  void userDesignFileNamesAreSafe_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    // Each '/', '\\', '*' and '?' becomes '_', and a leading dot becomes '_'; for example,
    // "../a\\b*?" gives "_._a_b__", where the second dot stays. A title of blanks only falls back
    // to "design".
    QTest::newRow("plain") << "Blue"
                           << "Blue.TLM_Setting";
    QTest::newRow("path separators and wildcards") << "../a\\b*?"
                                                   << "_._a_b__.TLM_Setting";
    QTest::newRow("blank") << "   "
                           << "design.TLM_Setting";
    QTest::newRow("hidden file") << ".x"
                                 << "_x.TLM_Setting";
  }
  void userDesignFileNamesAreSafe() {
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(userDesignFileName(title), fileName);
  }

  // A path with no file behind it must throw TallymintError instead of returning a design.
  void anUnreadableDesignIsAnError() {
    GalleryEntry entry;
    entry.path = QStringLiteral("/no/such/file.TLM_Setting");
    QVERIFY_THROWS_EXCEPTION(TallymintError, loadGalleryDesign(entry, QString()));
  }
};

QTEST_MAIN(TestGallery)
#include "tst_Gallery.moc"
