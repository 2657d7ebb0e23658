// The render entry points on a live design: cell images, outline, text strip, background
// strip, and the sizes and values only a settings file can bring. The outline is checked
// against the literal definition: the glyph stamped by QPainter at every offset of the square.

#include "render/DigitRender.h"
#include "settings/DigitReset.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <functional>
#include <limits>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

QRgb RawPixel(const QImage &image, int x, int y) {
  return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

std::unique_ptr<TDigitDesign> LiveDesign() {
  auto design = std::make_unique<TDigitDesign>();
  design->CreateBaseFont();
  ResetDesignValues(*design, TestFace);
  return design;
}

QFont TestFont(const TDigitDesign &design, int pixelSize) {
  QFont font(design.DigitBaseFont->Family);
  font.setPixelSize(pixelSize);
  font.setBold(design.DigitBaseFont->Bold);
  font.setItalic(design.DigitBaseFont->Italic);
  font.setUnderline(design.DigitBaseFont->Underline);
  font.setStrikeOut(design.DigitBaseFont->StrikeOut);
  // Drawn as Tallymint draws its glyphs: grey-scale, unhinted.
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

/// Draws character `index` into rectangle R shifted by (dx, dy) for every offset of the
/// square of radius t, each copy clipped to its own rectangle: the outline by definition.
QImage StampedOutline(const TDigitDesign &design, int index, int pixelSize) {
  const TDigitCharSetting &ch = design.DigitTextSetting[index];
  const int t = qint32(design.DigitBaseOuterLineTickness);
  QImage image(design.DigitWidth, design.DigitHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(TestFont(design, pixelSize));
  painter.setPen(QColor::fromRgba(design.DigitBaseOuterLineColor));
  for (int dx = -t; dx <= t; ++dx)
    for (int dy = -t; dy <= t; ++dy) {
      const QRectF rect(ch.PosX + dx, ch.PosY + dy, design.DigitWidth, design.DigitHeight);
      painter.setClipRect(rect);
      painter.drawText(rect, Qt::AlignCenter, QString(QLatin1Char(DigitCharacters[index])));
    }
  return image;
}

/// White text into R over opaque black, clipped to R: the mask by definition.
QImage DirectMask(const TDigitDesign &design, int index, int pixelSize) {
  const TDigitCharSetting &ch = design.DigitTextSetting[index];
  QImage image(design.DigitWidth, design.DigitHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(0xFF000000u);
  QPainter painter(&image);
  painter.setFont(TestFont(design, pixelSize));
  painter.setPen(Qt::white);
  const QRectF rect(ch.PosX, ch.PosY, design.DigitWidth, design.DigitHeight);
  painter.setClipRect(rect);
  painter.drawText(rect, Qt::AlignCenter, QString(QLatin1Char(DigitCharacters[index])));
  return image;
}

/// Largest difference of any channel of any pixel; images must be the same size.
int LargestChannelDifference(const QImage &a, const QImage &b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = RawPixel(a, x, y), q = RawPixel(b, x, y);
      largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

int CountPixels(const QImage &image, const std::function<bool(QRgb)> &test) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += test(RawPixel(image, x, y));
  return count;
}

/// Grey level of the mask at cell pixel (x, y) of character i, 0 outside the cell.
int MaskGrey(const TDigitDesign &design, int i, int x, int y) {
  const QImage &mask = *design.DigitTextSetting[i].CharMaskImage;
  if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
    return 0;
  return qRed(RawPixel(mask, x, y));
}

enum class TEntry { Base, CharImages, Compose, Text, Generate };

void Call(TEntry entry, TDigitDesign &design) {
  QImage target;
  switch (entry) {
  case TEntry::Base:
    MakeDigitImageBase(design);
    break;
  case TEntry::CharImages:
    MakeDigitCharImages(design);
    break;
  case TEntry::Compose:
    ComposeDigitTextImage(design, target);
    QVERIFY(target.isNull());
    break;
  case TEntry::Text:
    MakeDigitTextImage(design);
    break;
  case TEntry::Generate:
    GenerateDigitImage(design);
    break;
  }
}

} // namespace

Q_DECLARE_METATYPE(TEntry)

class TestDigitRender : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QVERIFY2(QFontInfo(QFont(TestFace)).family() == TestFace, "DejaVu Sans must be installed");
  }

  void rendersDoNothingWhileTheDesignIsNotLive_data() {
    QTest::addColumn<TEntry>("entry");
    QTest::addColumn<bool>("released");
    for (bool released : {false, true}) {
      const char *when = released ? "after release" : "before the font exists";
      QTest::addRow("background strip %s", when) << TEntry::Base << released;
      QTest::addRow("cell images %s", when) << TEntry::CharImages << released;
      QTest::addRow("composition %s", when) << TEntry::Compose << released;
      QTest::addRow("text strip %s", when) << TEntry::Text << released;
      QTest::addRow("both strips %s", when) << TEntry::Generate << released;
    }
  }
  void rendersDoNothingWhileTheDesignIsNotLive() {
    QFETCH(TEntry, entry);
    QFETCH(bool, released);
    TDigitDesign design;
    if (released) {
      design = std::move(*LiveDesign());
      GenerateDigitImage(design);
      design.Release();
    }
    design.DigitWidth = 16;
    design.DigitHeight = 24;
    Call(entry, design);
    QVERIFY(!design.workDigitImageBase);
    QVERIFY(!design.workDigitTextImage);
    for (const TDigitCharSetting &ch : design.DigitTextSetting) {
      QVERIFY(!ch.CharMaskImage);
      QVERIFY(!ch.CharOuterLineImage);
    }
  }

  void backgroundStripIsFilledAndLeavesTheTextStripAlone() {
    auto design = LiveDesign();
    design->DigitWidth = 8;
    design->DigitHeight = 16;
    MakeDigitImageBase(*design);
    const QImage &strip = *design->workDigitImageBase;
    QCOMPARE(strip.size(), QSize(120, 16));
    QCOMPARE(strip.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(CountPixels(strip, [](QRgb p) { return p != 0xFFFFFFFF; }), 0);
    QVERIFY(!design->workDigitTextImage);

    design->DigitBackFillAddedColor = 0xFF00FF00; // mode 0 ignores it
    const QImage before = strip.copy();
    MakeDigitImageBase(*design);
    QCOMPARE(*design->workDigitImageBase, before);
  }

  void outlineEqualsTheStampedUnion_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<TAlphaColor>("colour");
    QTest::addColumn<int>("posX");
    QTest::addColumn<int>("posY");
    QTest::addColumn<int>("styleBits");
    for (quint32 t : {1u, 2u})
      for (TAlphaColor colour : {0xFF000000u, 0x80FF8000u}) {
        const char *kind = qAlpha(colour) == 255 ? "opaque" : "translucent";
        QTest::addRow("'8' t=%u %s centred", t, kind) << 8 << t << colour << 0 << 0 << 0;
        QTest::addRow("'%%' t=%u %s pushed against the left edge", t, kind)
            << 13 << t << colour << -7 << 0 << 0;
        QTest::addRow("'4' t=%u %s pushed over the bottom edge", t, kind)
            << 4 << t << colour << 0 << 9 << 0;
        QTest::addRow("'0' t=%u %s at PosX 3, PosY -2", t, kind)
            << 0 << t << colour << 3 << -2 << 0;
      }
    QTest::newRow("'8' t=6 translucent: a wide window over the whole glyph")
        << 8 << 6u << TAlphaColor(0x60FF8000) << 1 << -1 << 0;
    QTest::newRow("'7' bold italic underlined struck out, t=2, against the right edge")
        << 7 << 2u << TAlphaColor(0xC0203040) << 6 << 1 << 15;
  }
  void outlineEqualsTheStampedUnion() {
    QFETCH(int, index);
    QFETCH(quint32, thickness);
    QFETCH(TAlphaColor, colour);
    QFETCH(int, posX);
    QFETCH(int, posY);
    QFETCH(int, styleBits);
    auto design = LiveDesign();
    design->DigitBaseOuterLineTickness = thickness;
    design->DigitBaseOuterLineColor = colour;
    design->DigitBaseFont->SetStyleBits(styleBits);
    design->DigitTextSetting[index].PosX = posX;
    design->DigitTextSetting[index].PosY = posY;
    MakeDigitCharImages(*design);

    const TDigitCharSetting &ch = design->DigitTextSetting[index];
    const QImage stamped = StampedOutline(*design, index, 18);
    QCOMPARE(ch.CharOuterLineImage->size(), stamped.size());
    QVERIFY(CountPixels(stamped, [](QRgb p) { return qAlpha(p) > 0; }) > 20);
    QCOMPARE_LE(LargestChannelDifference(*ch.CharOuterLineImage, stamped), 2);
    QCOMPARE_LE(LargestChannelDifference(*ch.CharMaskImage, DirectMask(*design, index, 18)), 2);
  }

  void offsetsClipTheGlyphToItsRectangle_data() {
    QTest::addColumn<int>("posX");
    QTest::addColumn<int>("posY");
    QTest::newRow("PosX 3 leaves columns 0 to 2 empty") << 3 << 0;
    QTest::newRow("PosY -2 leaves the bottom two rows empty") << 0 << -2;
    QTest::newRow("PosX -4 leaves the right four columns empty") << -4 << 0;
  }
  void offsetsClipTheGlyphToItsRectangle() {
    QFETCH(int, posX);
    QFETCH(int, posY);
    auto design = LiveDesign();
    design->DigitBaseFont->SetSize(40); // "8" then overfills the 16 x 24 cell
    design->DigitBaseOuterLineTickness = 0;
    design->DigitTextSetting[8].PosX = posX;
    design->DigitTextSetting[8].PosY = posY;
    MakeDigitCharImages(*design);
    const int w = design->DigitWidth, h = design->DigitHeight;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool insideR = x >= posX && x < w + posX && y >= posY && y < h + posY;
        if (!insideR)
          QCOMPARE(MaskGrey(*design, 8, x, y), 0);
      }
    // The glyph does reach the rectangle's edge that lies inside the cell.
    const int edgeX = posX > 0 ? posX : (posX < 0 ? w + posX - 1 : -1);
    const int edgeY = posY < 0 ? h + posY - 1 : -1;
    int edgeInk = 0;
    for (int i = 0; i < std::max(w, h); ++i)
      edgeInk += (edgeX >= 0 ? MaskGrey(*design, 8, edgeX, i) : 0) +
                 (edgeY >= 0 ? MaskGrey(*design, 8, i, edgeY) : 0);
    QVERIFY(edgeInk > 0);
  }

  void ringReachesOnePixelBeyondTheGlyph() {
    auto design = LiveDesign(); // t = 1, black outline, white solid fill
    design->DigitBaseFontAddColor = 0xFF0000FF;
    GenerateDigitImage(*design);
    const QImage &strip = *design->workDigitTextImage;
    const int w = design->DigitWidth;
    QCOMPARE(strip.size(), QSize(15 * w, design->DigitHeight));
    int ringPixels = 0;
    for (int i = 0; i < DigitCharCount; ++i)
      for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < w; ++x) {
          const QRgb pixel = RawPixel(strip, i * w + x, y);
          int nearestInk = 0; // the strongest glyph coverage in the 3 x 3 square, diagonals too
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              nearestInk = std::max(nearestInk, MaskGrey(*design, i, x + dx, y + dy));
          const int grey = MaskGrey(*design, i, x, y);
          if (grey == 255)
            QCOMPARE(pixel, QRgb(0xFFFFFFFF)); // inside the glyph: the fill
          if (grey == 0) {
            // Off the glyph only the black ring shows, at least as opaque as the strongest
            // copy reaching the pixel, and nothing at all beyond one pixel.
            QCOMPARE(pixel & 0x00FFFFFF, QRgb(0));
            QCOMPARE_GE(qAlpha(pixel), nearestInk);
            QCOMPARE(qAlpha(pixel) == 0, nearestInk == 0);
            ringPixels += nearestInk > 0;
          }
        }
    QVERIFY(ringPixels > 200);
  }

  void spaceCellIsTransparentInEveryCase() {
    auto design = LiveDesign();
    design->DigitBaseFont->SetStyleBits(StyleUnderline | StyleStrikeOut | StyleBold);
    design->DigitBaseOuterLineTickness = 2;
    design->DigitBaseFontGradientTypeIndex = 3;
    design->DigitTextSetting[DigitSpaceIndex].PosX = 2;
    MakeDigitTextImage(*design);
    const QImage &strip = *design->workDigitTextImage;
    const int w = design->DigitWidth;
    QCOMPARE(CountPixels(strip.copy(DigitSpaceIndex * w, 0, w, strip.height()),
                         [](QRgb p) { return p != 0; }),
             0);
    const TDigitCharSetting &space = design->DigitTextSetting[DigitSpaceIndex];
    QCOMPARE(CountPixels(*space.CharMaskImage, [](QRgb p) { return p != 0xFF000000; }), 0);
    QCOMPARE(CountPixels(*space.CharOuterLineImage, [](QRgb p) { return p != 0; }), 0);
    // The neighbours are drawn, with their underline.
    QVERIFY(CountPixels(strip.copy((DigitSpaceIndex - 1) * w, 0, w, strip.height()),
                        [](QRgb p) { return p != 0; }) > 0);
  }

  void glyphsTakeTheStripWideFillAtTheMasksCoverage_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<TAlphaColor>("base");
    QTest::addColumn<TAlphaColor>("added");
    QTest::addColumn<int>("posY");
    QTest::newRow("solid white") << 0 << TAlphaColor(0xFFFFFFFF) << TAlphaColor(0xFFFF0000) << 0;
    QTest::newRow("red to blue ramp")
        << 1 << TAlphaColor(0xFFFF0000) << TAlphaColor(0xFF0000FF) << 0;
    QTest::newRow("red to blue ramp, glyphs shifted down")
        << 1 << TAlphaColor(0xFFFF0000) << TAlphaColor(0xFF0000FF) << 5;
    QTest::newRow("translucent fill keeps its colour, opaque inside glyphs")
        << 3 << TAlphaColor(0x40FF0000) << TAlphaColor(0x8000FF00) << 0;
    QTest::newRow("mode 5 gives black glyphs")
        << 5 << TAlphaColor(0xFFFFFFFF) << TAlphaColor(0xFFFF0000) << 0;
    QTest::newRow("mode 99 gives black glyphs")
        << 99 << TAlphaColor(0xFFFFFFFF) << TAlphaColor(0xFFFF0000) << 0;
  }
  void glyphsTakeTheStripWideFillAtTheMasksCoverage() {
    QFETCH(int, mode);
    QFETCH(TAlphaColor, base);
    QFETCH(TAlphaColor, added);
    QFETCH(int, posY);
    auto design = LiveDesign();
    design->DigitBaseOuterLineTickness = 0; // no outline: alpha is the mask's alone
    design->DigitBaseOuterLineColor = 0xFF00FF00;
    design->DigitBaseFontGradientTypeIndex = mode;
    design->DigitBaseFontColor = base;
    design->DigitBaseFontAddColor = added;
    for (TDigitCharSetting &ch : design->DigitTextSetting)
      ch.PosY = posY;
    MakeDigitTextImage(*design);
    const QImage &strip = *design->workDigitTextImage;
    QImage fill(strip.size(), QImage::Format_ARGB32_Premultiplied);
    MakeGradientFill(fill, mode, base, added);

    const int w = design->DigitWidth;
    int solidPixels = 0;
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 0; x < strip.width(); ++x) {
        const int grey = MaskGrey(*design, x / w, x % w, y);
        const QRgb pixel = RawPixel(strip, x, y);
        QCOMPARE(qAlpha(pixel), grey);
        if (grey == 255) {
          const QRgb fillColour = qUnpremultiply(RawPixel(fill, x, y));
          QCOMPARE(pixel, fillColour | 0xFF000000);
          ++solidPixels;
        }
      }
    QVERIFY(solidPixels > 100);
    if (mode >= 5)
      QCOMPARE(CountPixels(strip, [](QRgb p) { return (p & 0x00FFFFFF) != 0; }), 0);
  }

  void individualSizeAffectsOnlyItsCharacter_data() {
    QTest::addColumn<int>("individualSize");
    QTest::addColumn<int>("sameAsSize");
    QTest::newRow("30 for the digit 1") << 30 << 30;
    QTest::newRow("above 512 is held to 512") << 100000 << 512;
    QTest::newRow("below 1 is held to 1") << -7 << 1;
  }
  void individualSizeAffectsOnlyItsCharacter() {
    QFETCH(int, individualSize);
    QFETCH(int, sameAsSize);
    auto reference = LiveDesign();
    GenerateDigitImage(*reference);
    auto design = LiveDesign();
    design->DigitTextSetting[1].IndividualFontSizeEnabled = true;
    design->DigitTextSetting[1].IndividualFontSize = individualSize;
    design->DigitTextSetting[2].IndividualFontSize = 50; // kept but not enabled
    GenerateDigitImage(*design);

    for (int i = 0; i < DigitCharCount; ++i) {
      const bool same = *design->DigitTextSetting[i].CharMaskImage ==
                        *reference->DigitTextSetting[i].CharMaskImage;
      QCOMPARE(same, i != 1);
    }
    QCOMPARE_LE(LargestChannelDifference(*design->DigitTextSetting[1].CharOuterLineImage,
                                         StampedOutline(*design, 1, sameAsSize)),
                2);
  }

  // Glyphs of one render are reused by the next; every property they depend on must redraw.
  void eachGlyphPropertyRedrawsTheGlyph_data() {
    QTest::addColumn<QString>("change");
    for (const char *change :
         {"bold", "italic", "underline", "strike-out", "face", "size", "cell height"})
      QTest::newRow(change) << QString::fromLatin1(change);
  }
  void eachGlyphPropertyRedrawsTheGlyph() {
    QFETCH(QString, change);
    auto design = LiveDesign();
    MakeDigitCharImages(*design);
    const QImage before = design->DigitTextSetting[8].CharMaskImage->copy();
    TDigitFont &font = *design->DigitBaseFont;
    if (change == QLatin1String("bold"))
      font.Bold = true;
    else if (change == QLatin1String("italic"))
      font.Italic = true;
    else if (change == QLatin1String("underline"))
      font.Underline = true;
    else if (change == QLatin1String("strike-out"))
      font.StrikeOut = true;
    else if (change == QLatin1String("face"))
      font.Family = QStringLiteral("DejaVu Serif");
    else if (change == QLatin1String("size"))
      font.SetSize(19);
    else
      design->DigitHeight = 26; // the glyph moves down by one pixel
    MakeDigitCharImages(*design);
    const QImage &after = *design->DigitTextSetting[8].CharMaskImage;
    QVERIFY(after.copy(0, 0, 16, 24) != before);
    QCOMPARE_LE(LargestChannelDifference(after, DirectMask(*design, 8, int(font.Size()))), 2);
  }

  void unrenderableSizesLeaveNullImages_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("zero width") << 0 << 24 << QStringLiteral("幅 0");
    QTest::newRow("negative height") << 16 << -5 << QStringLiteral("高さ -5");
    QTest::newRow("most negative sizes")
        << std::numeric_limits<int>::min() << -1 << QStringLiteral("-2147483648");
    QTest::newRow("strip wider than 16384") << 1093 << 16 << QStringLiteral("16395 × 16");
    QTest::newRow("strip taller than 16384") << 8 << 16385 << QStringLiteral("120 × 16385");
    QTest::newRow("over 64 Mi pixels") << 1000 << 5000 << QStringLiteral("15000 × 5000");
    QTest::newRow("largest sizes")
        << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
        << QStringLiteral("32212254705 × 2147483647");
  }
  void unrenderableSizesLeaveNullImages() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, mentions);
    auto design = LiveDesign();
    QVERIFY(DesignRenderProblem(*design).isEmpty());
    GenerateDigitImage(*design); // a good render first: nothing stale may remain
    design->DigitWidth = width;
    design->DigitHeight = height;
    GenerateDigitImage(*design);

    QVERIFY(design->workDigitImageBase && design->workDigitImageBase->isNull());
    QVERIFY(design->workDigitTextImage && design->workDigitTextImage->isNull());
    for (const TDigitCharSetting &ch : design->DigitTextSetting) {
      QVERIFY(ch.CharMaskImage->isNull());
      QVERIFY(ch.CharOuterLineImage->isNull());
    }
    const QString problem = DesignRenderProblem(*design);
    QVERIFY2(problem.contains(mentions), qPrintable(problem));

    design->DigitWidth = 10; // and the design renders again once the size is sound
    design->DigitHeight = 12;
    GenerateDigitImage(*design);
    QCOMPARE(design->workDigitTextImage->size(), QSize(150, 12));
    QCOMPARE(design->workDigitImageBase->size(), QSize(150, 12));
    QVERIFY(DesignRenderProblem(*design).isEmpty());
  }

  void extremeThicknessAndOffsetsReturnSoundImages_data() {
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<int>("posX");
    QTest::addColumn<int>("posY");
    QTest::addColumn<QString>("outline"); // "full", "partial" or "clear" in glyph cells
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    QTest::newRow("t 2147483647 covers the whole cell") << 2147483647u << 0 << 0 << "full";
    QTest::newRow("t 2147483647 reaches a glyph far away") << 2147483647u << -100000 << 5 << "full";
    QTest::newRow("t -1 gives no outline") << 0xFFFFFFFFu << 0 << 0 << "clear";
    QTest::newRow("t -2147483648 gives no outline") << 0x80000000u << 0 << 0 << "clear";
    QTest::newRow("offsets -2147483648 draw nothing") << 1u << lowest << lowest << "clear";
    QTest::newRow("offsets 2147483647 draw nothing") << 1u << highest << highest << "clear";
    // The copies' rectangles start at -2^32 + 1 .. -1: the cell's last column stays uncovered.
    QTest::newRow("offset -2147483648 with t 2147483647 reaches into the cell")
        << 2147483647u << lowest << 0 << "partial";
  }
  void extremeThicknessAndOffsetsReturnSoundImages() {
    QFETCH(quint32, thickness);
    QFETCH(int, posX);
    QFETCH(int, posY);
    QFETCH(QString, outline);
    auto design = LiveDesign();
    design->DigitBaseOuterLineTickness = thickness;
    for (TDigitCharSetting &ch : design->DigitTextSetting) {
      ch.PosX = posX;
      ch.PosY = posY;
    }
    QElapsedTimer timer;
    timer.start();
    GenerateDigitImage(*design);
    qInfo("rendered in %lld ms", timer.elapsed());

    const int w = design->DigitWidth, h = design->DigitHeight;
    for (int i = 0; i < DigitCharCount; ++i) {
      const QImage &image = *design->DigitTextSetting[i].CharOuterLineImage;
      const int opaque = CountPixels(image, [](QRgb p) { return p == 0xFF000000; });
      const int clear = CountPixels(image, [](QRgb p) { return p == 0; });
      if (outline == QLatin1String("clear") || i == DigitSpaceIndex) {
        QCOMPARE(clear, w * h);
      } else if (outline == QLatin1String("full")) {
        QCOMPARE(opaque, w * h);
      } else {
        QVERIFY(opaque > 0 && clear > 0);
        for (int y = 0; y < h; ++y)
          QCOMPARE(RawPixel(image, w - 1, y), QRgb(0));
      }
    }
    if (outline == QLatin1String("clear") && posX != 0) // glyphs far outside their cells
      QCOMPARE(CountPixels(*design->workDigitTextImage, [](QRgb p) { return p != 0; }), 0);
  }
};

QTEST_MAIN(TestDigitRender)
#include "tst_DigitRender.moc"
