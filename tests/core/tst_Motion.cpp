// Motions: each frame is the still design at the frame's phase, whatever renderer made the
// frames before it; what each motion changes and what it leaves; the [Motion] section; the
// refusals; the motion as one undo step.

#include "CellImages.h"
#include "DesignText.h"
#include "FileBytes.h"
#include "ThrownMessage.h"
#include "document/DesignDocument.h"
#include "export/AnimatedExport.h"
#include "export/CounterExport.h"
#include "render/MotionFrames.h"
#include "settings/DesignKeys.h"
#include "settings/IniFile.h"
#include "settings/MotionSection.h"
#include "settings/SettingsFile.h"

#include <QColor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tallymint;

Q_DECLARE_METATYPE(tallymint::Design)

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

/// Cells large enough for an outline, a fill and a band inside them: 32 x 40, size 34, bold,
/// a white outline of 2 on a transparent background.
Design movingDesign(MotionKind kind, qint32 fillMode = 3) {
  Design d = resetDesign(TestFace);
  d.cellWidth = 32;
  d.cellHeight = 40;
  d.font.setSize(34);
  d.font.bold = true;
  d.backgroundBaseColor = d.backgroundAddedColor = 0;
  d.textFillMode = fillMode;
  d.textBaseColor = 0xFFFF8000;
  d.textAddedColor = 0xFF0060FF;
  d.outlineColor = 0xFFFFFFFF;
  d.outlineThickness = 2;
  d.motion.kind = kind;
  d.motion.frames = 6;
  return d;
}

/// The ZelkoN image of the still `design` from a renderer of 0.2's path, its outline layer
/// at `outlineLevel`.
QImage stillExport(const Design &design, int outlineLevel = 255) {
  DesignRenderer renderer;
  renderer.render(design, outlineLevel);
  return composeCounterImage(renderer, CounterFormat::ZelkoN);
}

/// Glyph coverage of character `index` as a cell image (Grayscale8) and the outline's alpha.
std::pair<QImage, QImage> characterLayers(const Design &design, int index) {
  DesignRenderer renderer;
  renderer.render(design);
  return {cellimages::characterMask(renderer, index),
          cellimages::characterOutline(renderer, index)};
}

QRgb pixelOf(const QImage &strip, int cell, int cellWidth, int x, int y) {
  return strip.pixel(cell * cellWidth + x, y);
}

} // namespace

class TestMotion : public QObject {
  Q_OBJECT

private slots:
  void everyFrameIsTheStillDesignAtItsPhase_data();
  void everyFrameIsTheStillDesignAtItsPhase();
  void colourOnlyMotionsAreStillDesignsOfOtherColours_data();
  void colourOnlyMotionsAreStillDesignsOfOtherColours();
  void pulseFadesTheWholeOutlineToItsMinimum_data();
  void pulseFadesTheWholeOutlineToItsMinimum();
  void shineMovesEveryFillTowardsItsColour_data();
  void shineMovesEveryFillTowardsItsColour();
  void shineStaysInsideTheFill();
  void gradientCycleSlidesTheFillByItsPeriod();
  void lightUpFadesInHoldsAndFadesOut();
  void refusals_data();
  void refusals();
  void exportRefusesWhatCannotMove();
  void sectionRoundTrip();
  void stillDesignWritesNoSection();
  void motionEditIsOneUndoStep();
};

void TestMotion::everyFrameIsTheStillDesignAtItsPhase_data() {
  QTest::addColumn<Design>("design");
  const auto row = [](const char *name, Design d) { QTest::newRow(name) << d; };
  row("shine over a gradient", movingDesign(MotionKind::Shine));
  Design tilted = movingDesign(MotionKind::Shine, 0);
  tilted.motion.shineAngle = -45;
  tilted.motion.shineWidth = 100;
  tilted.motion.shineColor = 0xFF00FF00;
  row("a wide, tilted, opaque shine over a solid fill", tilted);
  row("colour cycle of gradient 1 (mirrored)", movingDesign(MotionKind::ColourCycle, 1));
  row("colour cycle of gradient 4", movingDesign(MotionKind::ColourCycle, 4));
  row("colour cycle of a solid fill", movingDesign(MotionKind::ColourCycle, 0));
  row("pulse", movingDesign(MotionKind::Pulse));
  Design offsets = movingDesign(MotionKind::Pulse);
  offsets.characters[3].offsetX = 20; // cut off at the cell's right edge
  offsets.characters[8].offsetY = -30;
  offsets.backgroundFillMode = 1;
  offsets.backgroundBaseColor = 0xFF204060;
  offsets.backgroundAddedColor = 0x80000000;
  row("pulse, characters cut off, a background", offsets);
  Design glowing = movingDesign(MotionKind::Pulse);
  glowing.effects.glow = {true, 0xC0FFE000u, 4, 1};
  row("pulse with a glow", glowing);
  row("light-up", movingDesign(MotionKind::LightUp));
  Design noOutline = movingDesign(MotionKind::LightUp);
  noOutline.outlineThickness = 0;
  noOutline.motion.frames = 60;
  noOutline.motion.lightUpHold = 0;
  row("light-up, no outline, 60 frames, no hold", noOutline);
}

void TestMotion::everyFrameIsTheStillDesignAtItsPhase() {
  QFETCH(Design, design);
  // One renderer for all frames, as the export makes them...
  const QImage stack = motionFrameStack(design, CharacterCount);
  QCOMPARE(stack.height(), design.motion.frames * design.cellHeight);
  std::vector<QImage> frames;
  for (int k = 0; k < design.motion.frames; ++k)
    frames.push_back(stackedFrame(stack, design.motion.frames, k));
  int differing = 0;
  for (int k = 0; k < design.motion.frames; ++k) {
    // ... against a renderer of its own for each frame.
    const QImage still = motionStillFrame(design, motionPhase(k, design.motion.frames));
    QCOMPARE(frames[size_t(k)].format(), QImage::Format_ARGB32);
    QVERIFY2(frames[size_t(k)] == still, qPrintable(QStringLiteral("frame %1").arg(k)));
    differing += k > 0 && frames[size_t(k)] != frames[0];
  }
  QVERIFY2(differing > 0, "the frames do not move");
}

void TestMotion::colourOnlyMotionsAreStillDesignsOfOtherColours_data() {
  QTest::addColumn<Design>("design");
  QTest::addColumn<double>("phase");
  QTest::addColumn<quint32>("textBaseColor");
  QTest::addColumn<int>("outlineLevel");
  QTest::addColumn<quint32>("glowColor");
  Design pulse = movingDesign(MotionKind::Pulse);
  pulse.motion.pulseMinimum = 20;
  const quint32 glowOff = pulse.effects.glow.color;
  // The outline layer's opacity along a cosine: full at 0, the minimum halfway, back up.
  QTest::newRow("pulse at its start: full") << pulse << 0.0 << 0xFFFF8000u << 255 << glowOff;
  QTest::newRow("pulse halfway: the minimum, 20 % of 255")
      << pulse << 0.5 << 0xFFFF8000u << 51 << glowOff;
  QTest::newRow("pulse at a quarter: 60 %") << pulse << 0.25 << 0xFFFF8000u << 153 << glowOff;
  // A glow breathes with the outline, from its own alpha (192).
  Design glowing = pulse;
  glowing.effects.glow = {true, 0xC0FFE000u, 4, 1};
  QTest::newRow("pulse with a glow, halfway: 20 % of 192")
      << glowing << 0.5 << 0xFFFF8000u << 51 << 0x26FFE000u;
  QTest::newRow("pulse with a glow, at a quarter: 60 % of 192")
      << glowing << 0.25 << 0xFFFF8000u << 153 << 0x73FFE000u;
  Design glowOffColoured = pulse;
  glowOffColoured.effects.glow.color = 0xC0FFE000u; // switched off: left as it is
  QTest::newRow("pulse with a glow switched off")
      << glowOffColoured << 0.5 << 0xFFFF8000u << 51 << 0xC0FFE000u;
  Design solid = movingDesign(MotionKind::ColourCycle, 0);
  solid.textAddedColor = 0xFF404040; // a grey: unused by a solid fill, and it has no hue
  // 0xFF8000 is hue 30; a third of the loop turns it by 120 degrees to hue 150.
  QTest::newRow("colour cycle, a third: hue + 120")
      << solid << 1.0 / 3 << QColor::fromHsv(150, 255, 255).rgba() << 255 << glowOff;
  Design grey = solid;
  grey.textBaseColor = 0xFF808080;
  QTest::newRow("colour cycle of a grey: no hue to turn")
      << grey << 0.5 << 0xFF808080u << 255 << glowOff;
}

void TestMotion::colourOnlyMotionsAreStillDesignsOfOtherColours() {
  QFETCH(Design, design);
  QFETCH(double, phase);
  QFETCH(quint32, textBaseColor);
  QFETCH(int, outlineLevel);
  QFETCH(quint32, glowColor);
  Design expected = design;
  expected.textBaseColor = textBaseColor;
  expected.effects.glow.color = glowColor;
  const MotionFrameValues values = motionFrameValues(design, phase);
  QCOMPARE(values.design, expected);
  QCOMPARE(values.outlineLevel, outlineLevel);
  // Drawn by the still path of every export, with no motion step of its own.
  QCOMPARE(motionStillFrame(design, phase), stillExport(expected, outlineLevel));
}

void TestMotion::pulseFadesTheWholeOutlineToItsMinimum_data() {
  QTest::addColumn<bool>("withEffects");
  QTest::newRow("outline alone") << false;
  QTest::newRow("outline composed with the effects") << true;
}

void TestMotion::pulseFadesTheWholeOutlineToItsMinimum() {
  // The outline is overlapping copies of the glyph: the dimmest frame shows the finished
  // layer at the minimum, so a pixel the outline covers wholly has 30 % of 255 exactly.
  QFETCH(bool, withEffects);
  Design design = movingDesign(MotionKind::Pulse);
  design.outlineColor = 0xFF0000FFu;
  design.motion.pulseMinimum = 30;
  if (withEffects) // inside the fill only, so nothing lies under the outline
    design.effects.innerShadow = {true, 0x80000000u, 2, 2, 1};
  const auto [mask, outline] = characterLayers(design, 0);
  const QImage lowest = motionStillFrame(design, 0.5);
  int pure = 0;
  for (int y = 0; y < design.cellHeight; ++y)
    for (int x = 0; x < design.cellWidth; ++x) {
      if (qGray(mask.pixel(x, y)) != 0)
        continue;
      const int o = outline.constScanLine(y)[x];
      const int shown = qAlpha(pixelOf(lowest, 0, design.cellWidth, x, y));
      QVERIFY2(
          std::abs(shown - int(std::lround(o * 77 / 255.0))) <= 1,
          qPrintable(
              QStringLiteral("(%1, %2): alpha %3 of outline %4").arg(x).arg(y).arg(shown).arg(o)));
      if (o == 255) {
        QCOMPARE(shown, 77);
        ++pure;
      }
    }
  QVERIFY2(pure > 30, qPrintable(QString::number(pure)));
}

void TestMotion::shineMovesEveryFillTowardsItsColour_data() {
  QTest::addColumn<Design>("design");
  for (qint32 mode = 0; mode <= 4; ++mode)
    QTest::addRow("two-colour fill %d", mode) << movingDesign(MotionKind::Shine, mode);
  Design gradient = movingDesign(MotionKind::Shine, 0);
  gradient.textBaseColor = 0xFFFFD700u; // unused by the gradient; it must not show
  gradient.fills.text.kind = FillKind::Gradient;
  gradient.fills.text.stops = {
      {0, 0xFFFFF3B0u}, {45, 0xFFFFD700u}, {55, 0xFFB8860Bu}, {100, 0xFFFFE680u}};
  QTest::newRow("gradient fill") << gradient;
  Design image = gradient;
  image.fills.text.kind = FillKind::Image;
  // the picture: written by the test
  QTest::newRow("image fill") << image;
  Design coloured = gradient;
  coloured.motion.shineColor = 0xE000C0FFu;
  coloured.motion.shineWidth = 80;
  QTest::newRow("gradient fill, a wide coloured band") << coloured;
}

void TestMotion::shineMovesEveryFillTowardsItsColour() {
  // Under the band each fill pixel's straight colour moves towards the band's by one share in
  // every channel, at most the band's alpha; its coverage stays.
  QFETCH(Design, design);
  QTemporaryDir dir;
  if (design.fills.text.kind == FillKind::Image) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        picture.setPixel(x, y, qRgb(200 - x * 9, 40 + y * 12, (x * y * 7) % 200));
    design.fills.text.image = dir.filePath(QStringLiteral("fill.png"));
    QVERIFY(picture.save(design.fills.text.image));
  }
  const QRgb shine = design.motion.shineColor;
  const auto [mask, outline] = characterLayers(design, 0);
  const QImage still = stillExport(design);
  int lit = 0;
  for (int k = 1; k < design.motion.frames; ++k) {
    const QImage frame = motionStillFrame(design, motionPhase(k, design.motion.frames));
    for (int y = 0; y < design.cellHeight; ++y)
      for (int x = 0; x < design.cellWidth; ++x) {
        const QRgb shown = pixelOf(frame, 0, design.cellWidth, x, y);
        const QRgb plain = pixelOf(still, 0, design.cellWidth, x, y);
        QCOMPARE(qAlpha(shown), qAlpha(plain));
        if (qGray(mask.pixel(x, y)) != 255 || shown == plain)
          continue;
        const int from[3] = {qRed(plain), qGreen(plain), qBlue(plain)};
        const int to[3] = {qRed(shown), qGreen(shown), qBlue(shown)};
        const int towards[3] = {qRed(shine), qGreen(shine), qBlue(shine)};
        int widest = 0;
        for (int c = 1; c < 3; ++c)
          if (std::abs(towards[c] - from[c]) > std::abs(towards[widest] - from[widest]))
            widest = c;
        const double share = double(to[widest] - from[widest]) / (towards[widest] - from[widest]);
        QVERIFY2(share > 0 && share <= qAlpha(shine) / 255.0 + 0.01,
                 qPrintable(QString::number(share)));
        for (int c = 0; c < 3; ++c)
          QVERIFY2(std::abs(to[c] - (from[c] + share * (towards[c] - from[c]))) <= 1.0,
                   qPrintable(QStringLiteral("(%1, %2) frame %3: %4 -> %5")
                                  .arg(x)
                                  .arg(y)
                                  .arg(k)
                                  .arg(plain, 8, 16)
                                  .arg(shown, 8, 16)));
        ++lit;
      }
  }
  QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
}

void TestMotion::shineStaysInsideTheFill() {
  const Design design = movingDesign(MotionKind::Shine, 0);
  const auto [mask, outline] = characterLayers(design, 0);
  const QImage still = stillExport(design);
  QCOMPARE(motionStillFrame(design, 0), still); // the band starts outside the cell
  int lit = 0;
  for (int k = 1; k < design.motion.frames; ++k) {
    const QImage frame = motionStillFrame(design, motionPhase(k, design.motion.frames));
    for (int y = 0; y < design.cellHeight; ++y)
      for (int x = 0; x < design.cellWidth; ++x) {
        const QRgb shown = pixelOf(frame, 0, design.cellWidth, x, y);
        const QRgb plain = pixelOf(still, 0, design.cellWidth, x, y);
        if (qGray(mask.pixel(x, y)) == 0) {
          QCOMPARE(shown, plain); // outline and background untouched
        } else if (shown != plain) {
          QCOMPARE(qAlpha(shown), qAlpha(plain)); // the band changes colour, not coverage
          // towards the band's white
          QVERIFY(qRed(shown) + qGreen(shown) + qBlue(shown) >
                  qRed(plain) + qGreen(plain) + qBlue(plain));
          ++lit;
        }
      }
  }
  QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
}

void TestMotion::gradientCycleSlidesTheFillByItsPeriod() {
  // Gradient 3 runs base -> added -> base within a cell: its period is the cell's height, and
  // half a loop shows row y with the colour of row y + 20 (of 40).
  const Design design = movingDesign(MotionKind::ColourCycle, 3);
  const auto [mask, outline] = characterLayers(design, 1);
  const QImage still = stillExport(design);
  const QImage half = motionStillFrame(design, 0.5);
  QCOMPARE(motionStillFrame(design, 0), still);
  int compared = 0;
  for (int y = 0; y < design.cellHeight; ++y)
    for (int x = 0; x < design.cellWidth; ++x) {
      const int source = (y + 20) % 40;
      if (qGray(mask.pixel(x, y)) != 255)
        continue;
      // Any fully covered pixel of the still row `source` shows the row's colour.
      for (int sx = 0; sx < design.cellWidth; ++sx)
        if (qGray(mask.pixel(sx, source)) == 255) {
          QCOMPARE(pixelOf(half, 1, design.cellWidth, x, y),
                   pixelOf(still, 1, design.cellWidth, sx, source));
          ++compared;
          break;
        }
    }
  QVERIFY(compared > 100);
}

void TestMotion::lightUpFadesInHoldsAndFadesOut() {
  Design design = movingDesign(MotionKind::LightUp);
  design.backgroundBaseColor = design.backgroundAddedColor = 0xFF102030;
  design.motion.frames = 8;
  design.motion.lightUpHold = 50; // frames 0, 1 fade in; 2..5 hold; 6, 7 fade out
  Design background = design;     // every character moved out of its cell
  for (CharacterSettings &ch : background.characters)
    ch.offsetX = 10000;
  const QImage stack = motionFrameStack(design, CharacterCount);
  std::vector<QImage> frames;
  for (int k = 0; k < design.motion.frames; ++k)
    frames.push_back(stackedFrame(stack, design.motion.frames, k));
  QCOMPARE(frames[0], stillExport(background)); // from the page: nothing of the characters
  for (int k = 2; k <= 5; ++k)
    QCOMPARE(frames[size_t(k)], stillExport(design));
  // Halfway up and halfway down look alike.
  QCOMPARE(frames[1], frames[7]);
  QVERIFY(frames[1] != frames[0] && frames[1] != frames[2]);
}

void TestMotion::refusals_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("message"); // empty: accepted
  QTest::newRow("0 frames") << "frames" << 0 << "コマ数は 2 から 60 までです: 0";
  QTest::newRow("61 frames") << "frames" << 61 << "コマ数は 2 から 60 までです: 61";
  QTest::newRow("2 frames") << "frames" << 2 << "";
  QTest::newRow("60 frames") << "frames" << 60 << "";
  QTest::newRow("delay 0") << "delay" << 0 << "コマの表示時間は 20 から 1000 ミリ秒までです: 0";
  QTest::newRow("delay 19") << "delay" << 19 << "コマの表示時間は 20 から 1000 ミリ秒までです: 19";
  QTest::newRow("delay 20") << "delay" << 20 << "";
  QTest::newRow("delay 1000") << "delay" << 1000 << "";
  QTest::newRow("loop -1") << "loops" << -1
                           << "繰り返しは 0（ずっと）か 1 から 65535 回までです: -1";
  QTest::newRow("loop 0 (forever)") << "loops" << 0 << "";
  QTest::newRow("loop 65535") << "loops" << 65535 << "";
  QTest::newRow("shine width 0") << "shineWidth" << 0 << "光沢の幅は 5 から 100 % までです: 0";
  QTest::newRow("pulse minimum 101")
      << "pulseMinimum" << 101 << "明滅の最小は 0 から 100 % までです: 101";
}

void TestMotion::refusals() {
  QFETCH(QString, field);
  QFETCH(int, value);
  QFETCH(QString, message);
  Design design = movingDesign(MotionKind::Pulse);
  DesignMotion &m = design.motion;
  int *target = field == "frames"       ? &m.frames
                : field == "delay"      ? &m.delay
                : field == "loops"      ? &m.loops
                : field == "shineWidth" ? &m.shineWidth
                                        : &m.pulseMinimum;
  *target = value;
  QCOMPARE(motionProblem(m), message);
  ExportOptions options;
  options.layout = ExportLayout::Digits;
  const QString thrown =
      thrownMessage([&] { buildAnimatedExport(design, options, AnimatedImageType::Gif); });
  if (message.isEmpty())
    QCOMPARE(thrown, QStringLiteral("no error"));
  else
    QCOMPARE(thrown, message);
}

void TestMotion::exportRefusesWhatCannotMove() {
  ExportOptions options;
  options.layout = ExportLayout::Digits;
  const Design still = movingDesign(MotionKind::None);
  QCOMPARE(thrownMessage([&] { buildAnimatedExport(still, options, AnimatedImageType::WebP); }),
           QStringLiteral("デザインに動きがありません（動きを選んでください）"));
  options.layout = ExportLayout::Zelko2;
  QCOMPARE(thrownMessage([&] {
             buildAnimatedExport(movingDesign(MotionKind::Shine), options, AnimatedImageType::Gif);
           }),
           QStringLiteral("zelko2 はアニメーションで書き出せません"));
  Design empty = movingDesign(MotionKind::Shine);
  empty.cellWidth = 0;
  options.layout = ExportLayout::Strip15;
  QVERIFY(thrownMessage([&] {
            buildAnimatedExport(empty, options, AnimatedImageType::Gif);
          }).contains(QStringLiteral("幅 0")));
}

void TestMotion::sectionRoundTrip() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("moving.TLM_Setting"));
  Design design = movingDesign(MotionKind::Shine);
  DesignMotion &m = design.motion;
  m.frames = 24;
  m.delay = 40;
  m.loops = 3;
  m.shineColor = 0x80FFEE00;
  m.shineWidth = 60;
  m.shineAngle = -30;
  m.pulseMinimum = 5;
  m.lightUpHold = 70;
  saveDesignFile(design, path);
  QVERIFY(readAll(path).contains("[Motion]\r\nMotion=shine\r\nFrames=24\r\n"));
  Design loaded;
  QCOMPARE(loadDesignFile(loaded, path, TestFace), SettingsFileRead::Read);
  QCOMPARE(loaded, design);

  // Turned off and saved in place: the section stays and says so; it loads as still.
  design.motion.kind = MotionKind::None;
  saveDesignFile(design, path);
  QVERIFY(readAll(path).contains("Motion=none"));
  QCOMPARE(loadDesignFile(loaded, path, TestFace), SettingsFileRead::Read);
  QCOMPARE(loaded, design);

  // Hand-edited: an unknown motion is still, values out of range are kept as read.
  IniFile ini(QByteArray("[motion]\nmotion=wobble\nframes=0\nloop=-1\n"));
  DesignMotion read;
  loadMotionFromIni(read, ini);
  QCOMPARE(read.kind, MotionKind::None);
  QCOMPARE(read.frames, 0);
  QCOMPARE(read.loops, -1);
  QCOMPARE(read.delay, DesignMotion().delay);
}

void TestMotion::stillDesignWritesNoSection() {
  QTemporaryDir dir;
  const Design design = movingDesign(MotionKind::None);
  Design moving = design;
  moving.motion.kind = MotionKind::None; // values of a motion once chosen, none now
  moving.motion.frames = 30;
  IniFile still, once;
  writeDesignToIni(design, still);
  writeDesignToIni(moving, once);
  QVERIFY(!still.toBytes().contains("Motion"));
  QCOMPARE(once.toBytes(), still.toBytes());
  // And a file written before motions existed loads as a still design.
  Design loaded;
  loadDesignFile(loaded, QStringLiteral(TALLYMINT_FIXTURES "/hand_edited.TLM_Setting"), TestFace);
  QCOMPARE(loaded.motion, DesignMotion());
}

void TestMotion::motionEditIsOneUndoStep() {
  const Design start = movingDesign(MotionKind::None);
  DesignDocument document(start);
  QSignalSpy changed(&document, &DesignDocument::changed);
  DesignMotion motion = start.motion;
  motion.kind = MotionKind::LightUp;
  motion.frames = 20;
  document.setMotion(motion, QStringLiteral("動き"));
  QCOMPARE(document.undoStack()->count(), 1);
  QCOMPARE(document.undoStack()->undoText(), QStringLiteral("動き"));
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed.first().first().value<DesignDocument::Parts>(),
           DesignDocument::Parts(DesignDocument::Motion));
  document.setMotion(motion, QStringLiteral("動き")); // the same motion: no step
  QCOMPARE(document.undoStack()->count(), 1);
  document.undo();
  QCOMPARE(document.design(), start);
}

QTEST_MAIN(TestMotion)
#include "tst_Motion.moc"
