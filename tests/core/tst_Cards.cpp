// Cards and unlit segments: the background strip against a composite worked out here (the
// card's margin, rounded corners, split line, lit top and shaded bottom at the cell's corners
// and centre; the ghost character at the digit's own offset and size, under the digit), the
// settings file's [Card] section and ghost keys, and a design without them left as it was.

#include "CellImages.h"
#include "export/AnimatedExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "render/ImageFill.h"
#include "render/ScaledDesign.h"
#include "settings/CardSection.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");
constexpr QRgb Page = 0xFF204060u;

Design plainDesign() {
  Design design = resetDesign(TestFace);
  design.cellWidth = 40;
  design.cellHeight = 60;
  design.font.setSize(40);
  design.backgroundFillMode = 0;
  design.backgroundBaseColor = Page;
  design.textBaseColor = 0xFFFFFFFFu;
  design.outlineThickness = 0;
  return design;
}

/// Each channel of two premultiplied pixels within `tolerance`.
bool near(QRgb a, QRgb b, int tolerance = 1) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

QString pixelText(QRgb p) { return QString::number(p, 16).rightJustified(8, QLatin1Char('0')); }

/// An opaque colour moved toward white by `light` and then toward black by `shade`.
QRgb toned(QRgb colour, double light, double shade) {
  const auto tone = [&](int c) { return int(std::lround((c + (255 - c) * light) * (1 - shade))); };
  return qRgb(tone(qRed(colour)), tone(qGreen(colour)), tone(qBlue(colour)));
}

/// `top` at `alpha` (0..1) over the opaque `below`.
QRgb mixed(QRgb top, QRgb below, double alpha) {
  const auto mix = [&](int t, int b) { return int(std::lround(t * alpha + b * (1 - alpha))); };
  return qRgb(mix(qRed(top), qRed(below)), mix(qGreen(top), qGreen(below)),
              mix(qBlue(top), qBlue(below)));
}

/// How much of pixel (x, y) a rounded rectangle covers, by 16 x 16 samples.
double sampledCoverage(int x, int y, const QRectF &card, double r) {
  int inside = 0;
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < 16; ++i) {
      const double px = x + (i + 0.5) / 16, py = y + (j + 0.5) / 16;
      const double cx = std::clamp(px, card.left() + r, card.right() - r);
      const double cy = std::clamp(py, card.top() + r, card.bottom() - r);
      inside += std::hypot(px - cx, py - cy) <= r && card.contains(px, py) ? 1 : 0;
    }
  return inside / 256.0;
}

} // namespace

class CardsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() {
    QVERIFY2(QFontInfo(QFont(TestFace)).family() == TestFace, "DejaVu Sans must be installed");
  }

  void cardAgainstComposite_data() {
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("shade");
    QTest::newRow("margin, round corners, split line and both edges") << 3 << 6 << 2 << 50 << 40;
    QTest::newRow("square card reaching the cell's sides, odd split") << 0 << 0 << 3 << 100 << 100;
    QTest::newRow("wide margin, radius past half the card") << 16 << 32 << 1 << 0 << 25;
  }
  void cardAgainstComposite() {
    QFETCH(int, margin);
    QFETCH(int, radius);
    QFETCH(int, split);
    QFETCH(int, light);
    QFETCH(int, shade);
    Design design = plainDesign();
    constexpr QRgb CardColour = 0xFFC08040u, SplitColour = 0xFF000010u;
    design.card = {true,   0,     CardColour,  0xFF000000u, {},   margin,
                   radius, split, SplitColour, light,       shade};
    DesignRenderer renderer;
    renderer.render(design);
    const QImage strip = renderer.backgroundStrip();
    QVERIFY(!strip.isNull());

    const int w = design.cellWidth - 2 * margin, h = design.cellHeight - 2 * margin;
    const double r = std::min({double(radius), w / 2.0, h / 2.0});
    const int band = std::max(1, h / 8);
    const int splitTop = margin + (h - split) / 2;
    const QRectF card(margin, margin, w, h);
    // The expected pixel of cell (x, y): the page, the card over it by its coverage.
    const auto expected = [&](int x, int y) {
      const int row = y - margin;
      QRgb face;
      if (y >= splitTop && y < splitTop + split)
        face = SplitColour;
      else
        face = toned(CardColour, row < band ? light / 100.0 * (band - row) / band : 0,
                     row >= h - band ? shade / 100.0 * (row - (h - band) + 1) / band : 0);
      return mixed(face, Page, sampledCoverage(x, y, card, r));
    };
    const int right = design.cellWidth - 1, bottom = design.cellHeight - 1;
    const int midX = design.cellWidth / 2, midY = splitTop + split / 2;
    const QList<QPoint> probes{{0, 0},
                               {right, 0},
                               {0, bottom},
                               {right, bottom},
                               {margin, margin},
                               {right - margin, bottom - margin},
                               {midX, margin},
                               {midX, bottom - margin},
                               {midX, midY},
                               {midX, splitTop - 1},
                               {midX, splitTop + split},
                               {margin, midY + 5},
                               {right - margin, midY - 5},
                               {margin + int(r / 3), margin + int(r / 3)}};
    for (int cell : {0, 7, 14})
      for (const QPoint &p : probes) {
        const QRgb got = strip.pixel(cell * design.cellWidth + p.x(), p.y());
        // A corner pixel's coverage is worked out from its centre, not by area: allow for it.
        const double c = sampledCoverage(p.x(), p.y(), card, r);
        const int tolerance = c > 0 && c < 1 ? 24 : 1;
        QVERIFY2(near(got, expected(p.x(), p.y()), tolerance),
                 qPrintable(QStringLiteral("cell %1 at (%2,%3): %4, expected %5")
                                .arg(cell)
                                .arg(p.x())
                                .arg(p.y())
                                .arg(pixelText(got), pixelText(expected(p.x(), p.y())))));
      }
    // The page around the card stays the page; a pixel the arc leaves out is the page exactly.
    if (margin > 0)
      QCOMPARE(strip.pixel(design.cellWidth * 3 + margin - 1, design.cellHeight / 2), Page);
    if (r >= 3)
      QCOMPARE(strip.pixel(margin, margin), Page);
  }

  void cardFillSpansTheCardNotTheCell() {
    Design design = plainDesign();
    design.card.enabled = true;
    design.card.margin = 8;
    design.card.cornerRadius = 0;
    design.card.fill.kind = FillKind::Gradient;
    design.card.fill.stops = {{0, 0xFF0000FFu}, {100, 0xFFFF0000u}};
    design.card.fill.angle = 90;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage &strip = renderer.backgroundStrip();
    // The gradient runs over the card's rows: its first row is (nearly) the first stop, its
    // last the last, where a gradient over the cell would be an eighth of the way in.
    const QRgb top = strip.pixel(20, 8), last = strip.pixel(20, design.cellHeight - 9);
    QVERIFY2(qBlue(top) > 240 && qRed(top) < 15, qPrintable(pixelText(top)));
    QVERIFY2(qRed(last) > 240 && qBlue(last) < 15, qPrintable(pixelText(last)));
    QCOMPARE(strip.pixel(20, 7), Page);
    // The two-colour fill too: mode 1 runs from the base colour at the card's top.
    design.card.fill.kind = FillKind::Classic;
    design.card.fillMode = 1;
    design.card.baseColor = 0xFF00FF00u;
    design.card.addedColor = 0xFF000000u;
    renderer.render(design);
    QVERIFY(qGreen(renderer.backgroundStrip().pixel(20, 8)) > 245);
  }

  void cardImageThatCannotBeReadShowsTheBaseColour() {
    Design design = plainDesign();
    design.card = {true, 0, 0xFF00A000u, 0xFF000000u, {}, 2, 0, 0, 0xFF000000u, 0, 0};
    design.card.fill.kind = FillKind::Image;
    design.card.fill.image = QStringLiteral("/nonexistent/plate.png");
    DesignRenderer renderer;
    renderer.render(design);
    QCOMPARE(renderer.backgroundStrip().pixel(20, 30), 0xFF00A000u);
    QCOMPARE(renderer.fillProblems().size(), 1);
    QVERIFY(renderer.fillProblems().front().contains(QStringLiteral("plate.png")));
    // The command-line tool's warning comes from the same list.
    QCOMPARE(fillImageProblems(design), renderer.fillProblems());
  }

  void themeCapsAreThePageWithoutCardOrGhost() {
    Design design = plainDesign();
    design.card = {true, 0, 0xFFE0E0E0u, 0xFF000000u, {}, 2, 0, 0, 0xFF000000u, 0, 0};
    design.effects.ghost = {true, QStringLiteral("8"), 0xFFFF0000u};
    DesignRenderer renderer;
    renderer.render(design);
    ExportOptions options;
    options.layout = ExportLayout::Theme;
    options.caps = true;
    const QList<ExportFile> files = buildExport(renderer, options);
    for (const char *name : {"_start.png", "_end.png"}) {
      const auto file = std::find_if(files.begin(), files.end(), [&](const ExportFile &f) {
        return f.name == QLatin1String(name);
      });
      QVERIFY2(file != files.end(), name);
      const QImage cap = QImage::fromData(file->bytes).convertToFormat(QImage::Format_ARGB32);
      QVERIFY(!cap.isNull());
      for (int y = 0; y < cap.height(); ++y)
        for (int x = 0; x < cap.width(); ++x)
          QCOMPARE(cap.pixel(x, y), Page);
    }
    // The animated theme's caps too, in every frame: drawn frame by frame, not cut from a still.
    design.motion.kind = MotionKind::Shine;
    design.motion.frames = 4;
    for (AnimatedImageType type : {AnimatedImageType::Gif, AnimatedImageType::WebP}) {
      QList<std::vector<QImage>> frames;
      const QList<ExportFile> moving = buildAnimatedExport(design, options, type, &frames);
      const QString extension = animatedImageTypeExtension(type);
      for (const char *cap : {"_start", "_end"}) {
        const qsizetype i = std::find_if(moving.begin(), moving.end(),
                                         [&](const ExportFile &f) {
                                           return f.name == QLatin1String(cap) + extension;
                                         }) -
                            moving.begin();
        QVERIFY2(i < moving.size(), cap);
        QCOMPARE(frames[i].size(), size_t(4));
        for (const QImage &frame : frames[i])
          for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
              QCOMPARE(frame.pixel(x, y), Page);
      }
    }
  }

  void cardLiesUnderTheTextStrip() {
    Design design = plainDesign();
    design.effects.glow.enabled = true;
    DesignRenderer plain, carded;
    plain.render(design);
    design.card.enabled = true;
    design.card.lightEdge = 30;
    carded.render(design);
    // The characters and their effects are drawn as they were, over the card.
    QCOMPARE(carded.textStrip(), plain.textStrip());
    QVERIFY(carded.backgroundStrip() != plain.backgroundStrip());
  }

  void offCardAndGhostDrawNothing() {
    Design design = plainDesign();
    DesignRenderer plain;
    plain.render(design);
    const QImage before = plain.backgroundStrip();
    // Values set but switched off, and a card whose margin leaves nothing of the cell.
    Design off = design;
    off.card = {false, 2, 0xFFFF0000u, 0xFF00FF00u, {}, 1, 3, 2, 0xFF0000FFu, 80, 80};
    off.effects.ghost = {false, QStringLiteral("8"), 0xFFFF0000u};
    DesignRenderer renderer;
    renderer.render(off);
    QCOMPARE(renderer.backgroundStrip(), before);
    off.card.enabled = true;
    off.card.margin = 30; // half the 40-pixel width: no card is left
    renderer.render(off);
    QCOMPARE(renderer.backgroundStrip(), before);
    off.effects.ghost = {true, QString(), 0xFFFF0000u}; // no character
    renderer.render(off);
    QCOMPARE(renderer.backgroundStrip(), before);
  }

  void ghostUnderTheDigitAtItsOffsetAndSize() {
    Design design = plainDesign();
    constexpr QRgb Ghost = 0x80FF2000u;
    design.effects.ghost = {true, QStringLiteral("8"), Ghost};
    // Digit 1 moved and at its own size; the 8 set alike, so that its glyph is the reference.
    for (int index : {1, 8})
      design.characters[size_t(index)] = {3, -4, true, 30};
    DesignRenderer renderer;
    renderer.render(design);
    const QImage &strip = renderer.backgroundStrip();
    const QImage eight = cellimages::characterMask(renderer, 8);
    QVERIFY(!eight.isNull());
    const auto cellPixels = [&](int cell) {
      return strip.copy(cell * design.cellWidth, 0, design.cellWidth, design.cellHeight);
    };
    // Cell 1 holds the page with the ghost colour at the 8's coverage over it.
    const QImage one = cellPixels(1);
    int inked = 0, worst = 0;
    for (int y = 0; y < one.height(); ++y)
      for (int x = 0; x < one.width(); ++x) {
        const double level = qGray(eight.pixel(x, y)) / 255.0 * qAlpha(Ghost) / 255.0;
        const QRgb want = mixed(Ghost, Page, level);
        const QRgb got = one.pixel(x, y);
        inked += level > 0;
        worst =
            std::max({worst, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                      std::abs(qBlue(got) - qBlue(want))});
      }
    QVERIFY(inked > 100);
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    // Digit 0 keeps the base size and no offset: its ghost is another glyph.
    QVERIFY(cellPixels(0) != one);
    // The cells of the other characters get none.
    for (int cell : {10, 11, 12, 13, 14}) {
      const QImage pixels = cellPixels(cell);
      for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
          QCOMPARE(pixels.pixel(x, y), Page);
    }
    // Where the digit's opaque inside lies, the digit shows; the ghost shows beside it.
    const QImage digit = cellimages::characterMask(renderer, 1);
    const QImage &text = renderer.textStrip();
    int under = 0, beside = 0;
    for (int y = 0; y < one.height(); ++y)
      for (int x = 0; x < one.width(); ++x) {
        const bool ghostHere = qGray(eight.pixel(x, y)) == 255;
        const QRgb top = text.pixel(design.cellWidth + x, y);
        if (ghostHere && qGray(digit.pixel(x, y)) == 255) {
          QCOMPARE(top, 0xFFFFFFFFu); // the text strip covers the ghost entirely
          ++under;
        } else if (ghostHere && qAlpha(top) == 0) {
          ++beside;
        }
      }
    QVERIFY(under > 10);
    QVERIFY(beside > 10);
  }

  void ghostRedrawsWithTheDigitsFont() {
    Design design = plainDesign();
    DesignRenderer renderer;
    renderer.render(design);
    // Turned on later, with no character to draw anew, it draws its glyph by itself: the same
    // pixels as when it comes along with the characters' run.
    design.effects.ghost.enabled = true;
    renderer.render(design);
    {
      DesignRenderer fresh;
      fresh.render(design);
      QCOMPARE(renderer.backgroundStrip(), fresh.backgroundStrip());
    }
    const QImage before = renderer.backgroundStrip();
    design.font.setSize(30);
    renderer.render(design);
    QVERIFY(renderer.backgroundStrip() != before);
    DesignRenderer fresh;
    fresh.render(design);
    QCOMPARE(renderer.backgroundStrip(), fresh.backgroundStrip());
  }

  void settingsRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile image(dir.filePath(QStringLiteral("plate.png")));
    QImage(4, 4, QImage::Format_ARGB32).save(&image, "PNG");
    Design design = plainDesign();
    design.card = {true, 3, 0xFF102030u, 0x80405060u, {}, 5, 9, 2, 0x7F0A0B0Cu, 35, 65};
    design.card.fill.kind = FillKind::Image;
    design.card.fill.image = image.fileName();
    design.card.fill.placement = ImagePlacement::Tile;
    design.effects.ghost = {true, QStringLiteral("~"), 0x40FF0000u};
    const QString path = dir.filePath(QStringLiteral("card.TLM_Setting"));
    saveDesignFile(design, path);
    Design loaded;
    QCOMPARE(loadDesignFile(loaded, path, TestFace), SettingsFileRead::Read);
    QCOMPARE(loaded.card, design.card);
    QCOMPARE(loaded.effects.ghost, design.effects.ghost);
    QCOMPARE(loaded, design);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("[Card]"));
    QVERIFY(bytes.contains("Fill_Image=plate.png")); // beside the file: stored relative
    QVERIFY(bytes.contains("Ghost_Character=~"));
    // A gradient card fill too.
    design.card.fill = {};
    design.card.fill.kind = FillKind::Gradient;
    design.card.fill.stops = {{0, 0xFF111111u}, {40, 0xFFEEEEEEu}, {100, 0xFF222222u}};
    design.card.fill.angle = 30;
    saveDesignFile(design, path);
    QCOMPARE(loadDesignFile(loaded, path, TestFace), SettingsFileRead::Read);
    QCOMPARE(loaded.card, design.card);
  }

  void designWithoutThemIsUnchanged() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With and without the other effects: no [Card] section and no ghost key is written.
    for (bool shadow : {false, true}) {
      Design design = plainDesign();
      design.effects.shadow.enabled = shadow;
      const QString path = dir.filePath(QStringLiteral("plain%1.TLM_Setting").arg(shadow));
      saveDesignFile(design, path);
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QVERIFY(!bytes.contains("[Card]"));
      QVERIFY(!bytes.contains("Ghost_"));
      QCOMPARE(bytes.contains("[Effects]"), shadow);
      Design loaded;
      QCOMPARE(loadDesignFile(loaded, path, TestFace), SettingsFileRead::Read);
      QCOMPARE(loaded.card, DesignCard{});
      QCOMPARE(loaded.effects.ghost, GhostEffect{});
      QCOMPARE(loaded, design);
    }
    // A file that has the section keeps its lines when the card is turned back to defaults.
    Design carded = plainDesign();
    carded.card.enabled = true;
    const QString path = dir.filePath(QStringLiteral("carded.TLM_Setting"));
    saveDesignFile(carded, path);
    saveDesignFile(plainDesign(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Enabled=0"));
  }

  void scaleMultipliesTheCardsSizes() {
    Design design = plainDesign();
    design.card = {true, 0, 0xFFFFFFFFu, 0, {}, 2, 5, 1, 0xFF000000u, 40, 20};
    const Design scaled = scaledDesign(design, 4);
    QCOMPARE(scaled.card.margin, 8);
    QCOMPARE(scaled.card.cornerRadius, 20);
    QCOMPARE(scaled.card.splitThickness, 4);
    QCOMPARE(scaled.card.lightEdge, 40);
    // Drawn at 4x, the page shows up to the scaled margin and the card just inside it.
    DesignRenderer renderer;
    renderer.render(scaled);
    QCOMPARE(renderer.backgroundStrip().pixel(7, scaled.cellHeight / 3), Page);
    QCOMPARE(renderer.backgroundStrip().pixel(8, scaled.cellHeight / 3), 0xFFFFFFFFu);
  }
};

QTEST_MAIN(CardsTest)
#include "tst_Cards.moc"
