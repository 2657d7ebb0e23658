// The [Fills] section: gradients and images round trip, a design without them saves as it
// always did, and values from a hand-edited file are repaired by the rules the README states.

#include "DesignText.h"
#include "FileBytes.h"
#include "ThrownMessage.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/SettingsFile.h"
#include "settings/StorableText.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymint;

using Stops = QList<GradientStop>;
// Registering QList<GradientStop> lets it serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Stops)

namespace tallymint {
// Argument-dependent lookup finds this overload, so failed QCOMPAREs print each stop as
// "position:colour". The colour is in lower-case hex padded to eight digits, for example {50,
// 0xFF00FF00} prints "50:ff00ff00". QTest frees the returned string.
inline char *toString(const GradientStop &s) {
  return QTest::toString(
      QStringLiteral("%1:%2").arg(s.position).arg(s.color, 8, 16, QLatin1Char('0')));
}
} // namespace tallymint

namespace {
const QString TestFace = QStringLiteral("DejaVu Sans");

// loadDesignFile's return value is dropped here. The tests compare the Design it fills.
Design loaded(const QString &path) {
  Design d;
  loadDesignFile(d, path, TestFace);
  return d;
}
} // namespace

class TestFillsSection : public QObject {
  Q_OBJECT
private slots:
  // Each row gives the text as it might appear in a file and the stops it must read as.
  void stopsAreReadByTheStatedRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Stops>("stops");
    QTest::newRow("in order, as written")
        << "0:FFFFD700;50:FFFFFFFF;100:FFB8860B"
        << Stops{{0, 0xFFFFD700}, {50, 0xFFFFFFFF}, {100, 0xFFB8860B}};
    QTest::newRow("out of order is sorted by position")
        << "100:FF0000FF;0:FFFF0000;40:FF00FF00"
        << Stops{{0, 0xFFFF0000}, {40, 0xFF00FF00}, {100, 0xFF0000FF}};
    QTest::newRow("a stop repeated exactly is kept once")
        << "0:FFFF0000;50:FF00FF00;50:FF00FF00;100:FF0000FF"
        << Stops{{0, 0xFFFF0000}, {50, 0xFF00FF00}, {100, 0xFF0000FF}};
    // Equal positions keep the order in which they were written, so 0xFF0000FF stays before
    // 0xFF00FF00 at 50 even though the list around them is sorted.
    QTest::newRow("two colours at one position keep their order: a hard edge")
        << "50:FF0000FF;0:FFFF0000;50:FF00FF00;100:FF000000"
        << Stops{{0, 0xFFFF0000}, {50, 0xFF0000FF}, {50, 0xFF00FF00}, {100, 0xFF000000}};
    // A single stop loses its position and is copied to 0 and 100, so the whole gradient is that
    // one colour.
    QTest::newRow("one stop becomes a solid colour at both ends")
        << "30:80FF0000" << Stops{{0, 0x80FF0000}, {100, 0x80FF0000}};
    // The cut is made before sorting. The ninth stop as written, at 100, is dropped, while the 90
    // stop, written second, is kept and sorts last.
    QTest::newRow("9 stops: the first 8 as written are kept")
        << "0:FF000000;90:FF000009;10:FF000001;20:FF000002;30:FF000003;40:FF000004;"
           "50:FF000005;60:FF000006;100:FFFFFFFF"
        << Stops{{0, 0xFF000000},  {10, 0xFF000001}, {20, 0xFF000002}, {30, 0xFF000003},
                 {40, 0xFF000004}, {50, 0xFF000005}, {60, 0xFF000006}, {90, 0xFF000009}};
    QTest::newRow("positions are held to 0..100")
        << "-20:FFFF0000;250:FF0000FF" << Stops{{0, 0xFFFF0000}, {100, 0xFF0000FF}};
    QTest::newRow("six hex digits are an opaque colour")
        << "0:ff0000;100:0000ff" << Stops{{0, 0xFFFF0000}, {100, 0xFF0000FF}};
    // Each of "abc", "50:GGGGGGGG", "60", "x:…", "70:…:1" and the empty pieces after ";;" is
    // dropped, and the readable stops around them survive.
    QTest::newRow("unreadable entries are skipped")
        << "0:FFFF0000;abc;50:GGGGGGGG;60;x:FF00FF00;70:FF00FF00:1;100:FF0000FF;;"
        << Stops{{0, 0xFFFF0000}, {100, 0xFF0000FF}};
    QTest::newRow("nothing readable is no gradient") << "garbage" << Stops{};
  }
  // The second comparison requires formatStops output to parse back to the same list, so every
  // expected list in the table must already be in its repaired form.
  void stopsAreReadByTheStatedRule() {
    QFETCH(QString, text);
    QFETCH(Stops, stops);
    QCOMPARE(parseStops(text), stops);
    // What is written reads back the same.
    QCOMPARE(parseStops(formatStops(stops)), stops);
  }

  // The gradient holds a hard edge at 35 and a final stop with alpha 0. Equality of the whole
  // Design checks that nothing else drifts on the round trip.
  void fillsRoundTripThroughAFile() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("textures")));
    Design d = resetDesign(TestFace);
    d.fills.background.kind = FillKind::Gradient;
    d.fills.background.stops = {{0, 0x80FF0000}, {35, 0xFF00FF00}, {35, 0xFF0000FF}, {100, 0}};
    d.fills.background.shape = GradientShape::Radial;
    d.fills.background.centerX = 10;
    d.fills.background.centerY = 90;
    d.fills.background.radius = 75;
    d.fills.text.kind = FillKind::Image;
    d.fills.text.image = dir.filePath(QStringLiteral("textures/wood.png"));
    d.fills.text.placement = ImagePlacement::Tile;
    const QString path = dir.filePath(QStringLiteral("design.TLM_Setting"));
    saveDesignFile(d, path);
    QCOMPARE(loaded(path), d);
    const QByteArray bytes = readAll(path);
    QVERIFY2(bytes.contains("[Fills]"), bytes.constData());
    // An image beside or below the settings file is stored relative to it, like the font file.
    QVERIFY2(bytes.contains("Text_Image=textures/wood.png"), bytes.constData());

    // An image elsewhere keeps its absolute path; an angled linear gradient keeps its angle.
    QTemporaryDir elsewhere;
    // elsewhere is a separate temporary folder, not below the settings file's folder, so the image
    // path must be written in full.
    d.fills.text.image = elsewhere.filePath(QStringLiteral("sky.jpg"));
    d.fills.background.shape = GradientShape::Linear;
    d.fills.background.angle = 315;
    saveDesignFile(d, path);
    QCOMPARE(loaded(path), d);
    QVERIFY(readAll(path).contains("Text_Image=" + d.fills.text.image.toUtf8()));

    // Back on the two-colour fills, the file says so and loads without them.
    Design plain = d;
    // The same file held a [Fills] section from the earlier save. Plain fills must be written as
    // Back_Kind=plain, and the load must give plain fills rather than bring the old gradient back.
    plain.fills = {};
    saveDesignFile(plain, path);
    QCOMPARE(loaded(path), plain);
    QVERIFY(readAll(path).contains("Back_Kind=plain"));
  }

  void imagePathsASettingsFileCannotHoldAreRefused_data() {
    QTest::addColumn<QString>("image"); // relative to the temporary folder
    QTest::addColumn<bool>("padded");   // else not storable at all
    QTest::newRow("a newline") << QStringLiteral("a\nb.png") << false;
    QTest::newRow("a carriage return") << QStringLiteral("a\rb.png") << false;
    QTest::newRow("a control character") << QStringLiteral("a\x01b.png") << false;
    // Decoding bytes that are not valid UTF-8 gives a name that cannot be written back as UTF-8
    // text.
    QTest::newRow("bytes that were not UTF-8") << QFile::decodeName("a\xff\xfe.png") << false;
    QTest::newRow("white space at the end") << QStringLiteral("wood.png ") << true;
  }
  void imagePathsASettingsFileCannotHoldAreRefused() {
    QFETCH(QString, image);
    QFETCH(bool, padded);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.TLM_Setting"));
    writeAll(path, "[BaseSetting]\r\nDigitWidth=9\r\n");
    // The background's, the characters' and the card's ([Card]) fill alike.
    for (int which = 0; which < 3; ++which) {
      Design d = resetDesign(TestFace);
      // The pass number picks the layer: 0 is the background, 1 is the characters, 2 is the card.
      RichFill &layer = which == 0 ? d.fills.background : which == 1 ? d.fills.text : d.card.fill;
      layer.kind = FillKind::Image;
      layer.image = dir.filePath(image);
      // A padded path appears in the message as it is, while any other path goes through
      // visibleText first.
      const QString cause =
          padded ? QString::fromUtf8(FileMessages::Cause::ImagePathPadded).arg(layer.image)
                 : QString::fromUtf8(FileMessages::Cause::ImagePathNotStorable)
                       .arg(visibleText(layer.image));
      QCOMPARE(thrownMessage([&] { saveDesignFile(d, path); }), cannotWriteMessage(path, cause));
      // A refused save leaves the existing file byte for byte as it was.
      QCOMPARE(readAll(path), QByteArray("[BaseSetting]\r\nDigitWidth=9\r\n"));
    }
  }

  void pathsOfAnyLengthComeBackWhole() {
    // Longer than the 2,047 characters a text value is read to, made absolute on the load.
    QTemporaryDir dir;
    QString folder = dir.path();
    // Nested 200-character folder names are added until the path reaches 3000 characters. For
    // example, a root of 20 characters needs 15 segments: 20 + 15 × 201 = 3035.
    while (folder.size() < 3000) {
      folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
      QVERIFY(QDir().mkpath(folder));
    }
    const QString path = dir.filePath(QStringLiteral("design.TLM_Setting"));
    Design d = resetDesign(TestFace);
    d.fills.background.kind = FillKind::Image;
    d.fills.background.image = folder + QStringLiteral("/back.png");
    d.fills.text.kind = FillKind::Image;
    d.fills.text.image = folder + QStringLiteral("/text.png");
    d.card.fill.kind = FillKind::Image;
    d.card.fill.image = folder + QStringLiteral("/card.png");
    d.font.file = folder + QStringLiteral("/face.ttf");
    saveDesignFile(d, path);
    const QByteArray first = readAll(path);
    const Design back = loaded(path);
    QCOMPARE(back.fills.background.image, d.fills.background.image);
    QCOMPARE(back.fills.text.image, d.fills.text.image);
    QCOMPARE(back.card.fill.image, d.card.fill.image);
    QCOMPARE(back.font.file, d.font.file);
    // Saved again, the file is byte for byte the same.
    saveDesignFile(back, path);
    QCOMPARE(readAll(path), first);
  }

  void aDesignWithoutTheNewFillsSavesAsBefore() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.TLM_Setting"));
    saveDesignFile(resetDesign(TestFace), path);
    const QByteArray bytes = readAll(path);
    // No "Fills" text may appear anywhere, neither a section nor a key.
    QVERIFY(!bytes.contains("Fills"));
    QCOMPARE(loaded(path).fills, DesignFills{});
  }

  void handEditedValuesAreRepaired() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edited.TLM_Setting"));
    // Hand-edited files may use bare \n line endings and any letter case: "Gradient", "gradient"
    // and "radial" are all read.
    writeAll(path, "[Fills]\n"
                   "Back_Kind=Gradient\nBack_Stops=100:FF0000FF;0:FFFF0000\nBack_Angle=-90\n"
                   "Back_Shape=radial\nBack_CenterX=150\nBack_CenterY=-5\nBack_Radius=0\n"
                   "Text_Kind=gradient\nText_Stops=nonsense\n");
    const Design d = loaded(path);
    QCOMPARE(d.fills.background.kind, FillKind::Gradient);
    QCOMPARE(d.fills.background.stops, (Stops{{0, 0xFFFF0000}, {100, 0xFF0000FF}}));
    // The angle -90 comes back as 270, that is -90 + 360. The centre values 150 and -5 are held to
    // 100 and 0, and a radius of 0 is raised to 1.
    QCOMPARE(d.fills.background.angle, 270);
    QCOMPARE(d.fills.background.shape, GradientShape::Radial);
    QCOMPARE(d.fills.background.centerX, 100);
    QCOMPARE(d.fills.background.centerY, 0);
    QCOMPARE(d.fills.background.radius, 1);
    // A gradient without one readable stop cannot be drawn: the two-colour fill stays.
    QCOMPARE(d.fills.text.kind, FillKind::Classic);

    // An unknown kind such as "marble" falls back to Classic. An image fill that names no
    // placement gets Stretch.
    writeAll(path, "[Fills]\nBack_Kind=marble\nText_Kind=image\n");
    QCOMPARE(loaded(path).fills.background.kind, FillKind::Classic);
    QCOMPARE(loaded(path).fills.text.kind, FillKind::Image);
    QCOMPARE(loaded(path).fills.text.placement, ImagePlacement::Stretch);
  }
};

QTEST_MAIN(TestFillsSection)
#include "tst_FillsSection.moc"
