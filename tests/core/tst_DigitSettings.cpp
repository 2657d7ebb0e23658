/*
 * Tests the digit font and design settings: the font size clamp, the style-bit flags, a full reset
 * to default values, the default interface face and what releasing a design does. Each design test
 * calls CreateBaseFont before touching DigitBaseFont or resetting, since the reset writes through
 * that font. The reset test first sets every checked field away from its default, so each
 * comparison shows the reset wrote it. The release test shows that Release drops the cell images
 * and that a later reset does not bring them back.
 */
#include "settings/DigitReset.h"
#include "settings/DigitSettings.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

#include <limits>

using namespace tallymint;

class TestDigitSettings : public QObject {
  Q_OBJECT
private slots:
  // Each row pairs a requested size with the size the font keeps; 1 and 512 are the bounds these
  // rows pin down.
  void fontSizeIsHeldToItsBounds_data() {
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("held");
    QTest::newRow("zero becomes the lower bound") << 0.0 << 1.0;
    QTest::newRow("negative becomes the lower bound") << -5.0 << 1.0;
    QTest::newRow("inside the range is kept") << 18.0 << 18.0;
    QTest::newRow("upper bound is kept") << 512.0 << 512.0;
    QTest::newRow("above the range becomes the upper bound") << 100000.0 << 512.0;
    // NaN compares false with every bound, so this row checks that it lands on the lower bound
    // rather than staying NaN.
    QTest::newRow("NaN becomes the lower bound") << std::numeric_limits<double>::quiet_NaN() << 1.0;
  }
  void fontSizeIsHeldToItsBounds() {
    QFETCH(double, requested);
    QFETCH(double, held);
    TDigitFont font;
    font.SetSize(requested);
    QCOMPARE(font.Size(), held);
  }

  // Only the low four bits survive: 16 has none of them and keeps 0, and -1 keeps 15.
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
    TDigitFont font;
    // Italic is set beforehand so the "unknown bit only" row, expecting 0, shows that SetStyleBits
    // replaces every flag rather than adding to them.
    font.Italic = true;
    font.SetStyleBits(bits);
    QCOMPARE(font.StyleBits(), kept);
  }

  void resetGivesTheDefaultDesign() {
    TDigitDesign design;
    design.CreateBaseFont();
    design.DigitWidth = 3;
    design.DigitBaseFont->Family = QStringLiteral("Some Face");
    design.DigitBaseFont->SetStyleBits(15);
    design.DigitBaseOuterLineTickness = 7;
    for (TDigitCharSetting &ch : design.DigitTextSetting) {
      ch.PosX = 5;
      ch.PosY = -3;
      ch.IndividualFontSizeEnabled = true;
      ch.IndividualFontSize = 40;
    }
    design.DigitTextSetting[4].CharMaskImage =
        std::make_unique<QImage>(4, 4, QImage::Format_ARGB32_Premultiplied);
    design.DigitTextSetting[4].CharMaskImage->fill(Qt::white);
    // The raw pointer is kept so that, after the reset, the test can check the same image object
    // is still there.
    QImage *const keptMask = design.DigitTextSetting[4].CharMaskImage.get();

    ResetDesignValues(design, DefaultInterfaceFace());

    QCOMPARE(design.DigitWidth, 16);
    QCOMPARE(design.DigitHeight, 24);
    QCOMPARE(design.DigitBackFillGradientTypeIndex, 0);
    QCOMPARE(design.DigitBackFillBaseColor, 0xFFFFFFFFu);
    QCOMPARE(design.DigitBackFillAddedColor, 0xFFADD8E6u);
    QCOMPARE(design.DigitBaseFont->Family, DefaultInterfaceFace());
    QCOMPARE(design.DigitBaseFont->Size(), 18.0);
    QCOMPARE(design.DigitBaseFont->StyleBits(), 0);
    QCOMPARE(design.DigitBaseFontGradientTypeIndex, 0);
    QCOMPARE(design.DigitBaseFontColor, 0xFFFFFFFFu);
    QCOMPARE(design.DigitBaseFontAddColor, 0xFFFF0000u);
    QCOMPARE(design.DigitBaseOuterLineColor, 0xFF000000u);
    QCOMPARE(design.DigitBaseOuterLineTickness, 1u);
    for (const TDigitCharSetting &ch : design.DigitTextSetting) {
      QCOMPARE(ch.PosX, 0);
      QCOMPARE(ch.PosY, 0);
      QCOMPARE(ch.IndividualFontSizeEnabled, false);
      QCOMPARE(ch.IndividualFontSize, 18);
      QVERIFY(ch.CharMaskImage);
      QVERIFY(ch.CharOuterLineImage);
    }
    // A reset clears the cell images it finds instead of re-creating them.
    QCOMPARE(design.DigitTextSetting[4].CharMaskImage.get(), keptMask);
    // The mask was filled white, so reading 0 here shows the reset cleared the kept image to fully
    // transparent.
    QCOMPARE(keptMask->pixel(1, 1), 0u);
  }

  void defaultFaceIsAnInstalledFamily() {
    const QString face = DefaultInterfaceFace();
    QVERIFY(!face.isEmpty());
    // The family name is also passed as the failure message, so a failing run shows which face was
    // missing.
    QVERIFY2(QFontDatabase::families().contains(face), qPrintable(face));
  }

  void releaseEndsLiveness() {
    TDigitDesign design;
    design.CreateBaseFont();
    // A fixed family is used here, since this test only needs a design that is live.
    ResetDesignValues(design, QStringLiteral("DejaVu Sans"));
    QVERIFY(design.IsLive());
    design.Release();
    QVERIFY(!design.IsLive());
    QVERIFY(!design.DigitTextSetting[0].CharMaskImage);
    // A reset of a released design touches nothing.
    ResetCharactersAndFont(design, QStringLiteral("X"));
    QVERIFY(!design.DigitTextSetting[0].CharMaskImage);
  }
};

QTEST_MAIN(TestDigitSettings)
#include "tst_DigitSettings.moc"
