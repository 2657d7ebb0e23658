// The design as a value: the font's size bounds and style bits, equality over every field,
// the reset design read from the key table, and the interface face the reset draws with.

#include "settings/Design.h"
#include "settings/DesignKeys.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <limits>

using namespace tallymint;

namespace {

using DesignEdit = std::function<void(Design &)>;

const QString TestFace = QStringLiteral("DejaVu Sans");

} // namespace

Q_DECLARE_METATYPE(DesignEdit)

class TestDesign : public QObject {
  Q_OBJECT
private slots:
  void fontSizeIsHeldToItsBounds_data() {
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("held");
    QTest::newRow("zero becomes the lower bound") << 0.0 << 1.0;
    QTest::newRow("negative becomes the lower bound") << -5.0 << 1.0;
    QTest::newRow("inside the range is kept") << 18.0 << 18.0;
    QTest::newRow("a fraction is kept") << 18.5 << 18.5;
    QTest::newRow("upper bound is kept") << 512.0 << 512.0;
    QTest::newRow("above the range becomes the upper bound") << 100000.0 << 512.0;
    QTest::newRow("NaN becomes the lower bound") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    QTest::newRow("infinity becomes the upper bound")
        << std::numeric_limits<double>::infinity() << 512.0;
  }
  void fontSizeIsHeldToItsBounds() {
    QFETCH(double, requested);
    QFETCH(double, held);
    DesignFont font;
    font.setSize(requested);
    QCOMPARE(font.size(), held);
  }

  void styleBitsSetFlagsAndIgnoreOthers_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("kept");
    QTest::newRow("bold and underline") << 5 << 5;
    QTest::newRow("unknown bit only") << 16 << 0;
    QTest::newRow("all bits") << -1 << 15;
  }
  void styleBitsSetFlagsAndIgnoreOthers() {
    QFETCH(int, bits);
    QFETCH(int, kept);
    DesignFont font;
    font.italic = true; // a flag the bits do not name is cleared
    font.setStyleBits(bits);
    QCOMPARE(font.styleBits(), kept);
    QCOMPARE(font.bold, bool(kept & StyleBold));
    QCOMPARE(font.italic, bool(kept & StyleItalic));
    QCOMPARE(font.underline, bool(kept & StyleUnderline));
    QCOMPARE(font.strikeOut, bool(kept & StyleStrikeOut));
  }

  // An undo step and the renderer's "what changed" both rest on ==: a field it missed would
  // make an edit of that field invisible to both.
  void everyFieldTakesPartInEquality_data() {
    QTest::addColumn<DesignEdit>("edit");
    QTest::newRow("cell width") << DesignEdit([](Design &d) { d.cellWidth += 1; });
    QTest::newRow("cell height") << DesignEdit([](Design &d) { d.cellHeight += 1; });
    QTest::newRow("background fill mode")
        << DesignEdit([](Design &d) { d.backgroundFillMode = 3; });
    QTest::newRow("background base colour")
        << DesignEdit([](Design &d) { d.backgroundBaseColor ^= 0x01000000; });
    QTest::newRow("background added colour")
        << DesignEdit([](Design &d) { d.backgroundAddedColor ^= 1; });
    QTest::newRow("face") << DesignEdit([](Design &d) { d.font.family += QLatin1Char('x'); });
    QTest::newRow("size by a fraction") << DesignEdit([](Design &d) { d.font.setSize(18.25); });
    QTest::newRow("bold") << DesignEdit([](Design &d) { d.font.bold = true; });
    QTest::newRow("italic") << DesignEdit([](Design &d) { d.font.italic = true; });
    QTest::newRow("underline") << DesignEdit([](Design &d) { d.font.underline = true; });
    QTest::newRow("strike-out") << DesignEdit([](Design &d) { d.font.strikeOut = true; });
    QTest::newRow("text fill mode") << DesignEdit([](Design &d) { d.textFillMode = 1; });
    QTest::newRow("text base colour") << DesignEdit([](Design &d) { d.textBaseColor ^= 1; });
    QTest::newRow("text added colour") << DesignEdit([](Design &d) { d.textAddedColor ^= 1; });
    QTest::newRow("outline colour") << DesignEdit([](Design &d) { d.outlineColor ^= 1; });
    QTest::newRow("outline thickness")
        << DesignEdit([](Design &d) { d.outlineThickness = 0x80000001u; });
    QTest::newRow("last character's x offset")
        << DesignEdit([](Design &d) { d.characters[14].offsetX = -1; });
    QTest::newRow("first character's y offset")
        << DesignEdit([](Design &d) { d.characters[0].offsetY = 1; });
    QTest::newRow("own size switch of the space")
        << DesignEdit([](Design &d) { d.characters[SpaceIndex].ownSizeEnabled = true; });
    QTest::newRow("own size of a switched-off character")
        << DesignEdit([](Design &d) { d.characters[7].ownSize += 1; });
  }
  void everyFieldTakesPartInEquality() {
    QFETCH(DesignEdit, edit);
    const Design original = resetDesign(TestFace);
    Design copy = original;
    QVERIFY(copy == original);
    edit(copy);
    QVERIFY(copy != original);
    QVERIFY(original == resetDesign(TestFace)); // the copy shares nothing with the original
  }

  void resetGivesTheDefaultDesign() {
    const Design design = resetDesign(defaultInterfaceFace());
    QCOMPARE(design.cellWidth, 16);
    QCOMPARE(design.cellHeight, 24);
    QCOMPARE(design.backgroundFillMode, 0);
    QCOMPARE(design.backgroundBaseColor, 0xFFFFFFFFu);
    QCOMPARE(design.backgroundAddedColor, 0xFFADD8E6u);
    QCOMPARE(design.font.family, defaultInterfaceFace());
    QCOMPARE(design.font.size(), 18.0);
    QCOMPARE(design.font.styleBits(), 0);
    QCOMPARE(design.textFillMode, 0);
    QCOMPARE(design.textBaseColor, 0xFFFFFFFFu);
    QCOMPARE(design.textAddedColor, 0xFFFF0000u);
    QCOMPARE(design.outlineColor, 0xFF000000u);
    QCOMPARE(design.outlineThickness, 1u);
    for (const CharacterSettings &ch : design.characters) {
      QCOMPARE(ch.offsetX, 0);
      QCOMPARE(ch.offsetY, 0);
      QCOMPARE(ch.ownSizeEnabled, false);
      QCOMPARE(ch.ownSize, 18);
    }
    // The reset takes the face it is given and nothing else of it.
    Design other = resetDesign(QStringLiteral("Some Face"));
    QCOMPARE(other.font.family, QStringLiteral("Some Face"));
    other.font.family = design.font.family;
    QVERIFY(other == design);
  }

  // The keys whose missing-key default is not their reset value: a table row whose two
  // columns were swapped or copied shows here.
  void resetAndMissingKeyValuesDifferWhereTheyShould() {
    QStringList differing;
    for (const SettingsKey &key : settingsKeys())
      if (key.defaultWhenMissing != key.resetValue)
        differing << key.name;
    QStringList expected{QStringLiteral("DigitBackFill_AddColor"),
                         QStringLiteral("DigitBaseFont_AddColor")};
    for (int i = 0; i < CharacterCount; ++i)
      expected << QStringLiteral("Detail%1_IndividualFontSize").arg(i);
    QCOMPARE(differing, expected);
  }

  // Each key of the table reads and stores one field of its own: storing into one key changes
  // the design and what that key reads, and no other key's reading.
  void everyKeyReachesItsOwnField() {
    const std::vector<SettingsKey> &keys = settingsKeys();
    const Design reset = resetDesign(TestFace);
    for (const SettingsKey &key : keys) {
      if (key.encoding == SettingsKeyEncoding::FaceName) {
        QVERIFY(!key.read && !key.store);
        continue;
      }
      // A value no reset field holds and each encoding keeps: booleans read back as 1.
      const qint32 value = key.encoding == SettingsKeyEncoding::Boolean     ? 1
                           : key.encoding == SettingsKeyEncoding::FontStyle ? StyleStrikeOut
                           : key.encoding == SettingsKeyEncoding::FontSize  ? 77
                                                                            : -123456;
      Design design = reset;
      key.store(design, key.index, value);
      QVERIFY2(design != reset, qPrintable(key.name));
      QCOMPARE(key.read(design, key.index), value);
      for (const SettingsKey &other : keys)
        if (&other != &key && other.read)
          QVERIFY2(other.read(design, other.index) == other.read(reset, other.index),
                   qPrintable(key.name + QLatin1String(" reaches ") + other.name));
    }
  }

  void defaultFaceIsAnInstalledFamily() {
    const QString face = defaultInterfaceFace();
    QVERIFY(!face.isEmpty());
    QVERIFY2(QFontDatabase::families().contains(face), qPrintable(face));
  }
};

QTEST_MAIN(TestDesign)
#include "tst_Design.moc"
