// Animated exports drawn frame by frame: a GIF has one palette for every frame and file, made
// from a histogram of all frames, and shows each frame as quantising every frame stacked in one
// image does; progress and cancelling (nothing written); an export that cannot have its memory
// is refused up front with the size it needs.

#include "ThrownMessage.h"
#include "export/AnimatedExport.h"
#include "export/ImageTypes.h"
#include "render/MotionFrames.h"
#include "settings/DesignKeys.h"
#include "settings/MotionSection.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <map>

using namespace tallymint;

namespace {

/// 32 x 40 cells, a gradient fill with an outline on a transparent page, `kind` over 6 frames.
Design movingDesign(MotionKind kind) {
  Design d = resetDesign(QStringLiteral("DejaVu Sans"));
  d.cellWidth = 32;
  d.cellHeight = 40;
  d.font.setSize(34);
  d.font.bold = true;
  d.backgroundBaseColor = d.backgroundAddedColor = 0;
  d.textFillMode = 3;
  d.textBaseColor = 0xFFFF8000;
  d.textAddedColor = 0xFF0060FF;
  d.outlineColor = 0xFFFFFFFF;
  d.outlineThickness = 2;
  d.motion.kind = kind;
  d.motion.frames = 6;
  return d;
}

/// The frames a GIF's bytes decode to (through Qt's own GIF reader).
int decodedFrameCount(const QByteArray &gif) {
  QBuffer buffer;
  buffer.setData(gif);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  int frames = 0;
  while (reader.canRead() && !reader.read().isNull())
    ++frames;
  return frames;
}

std::map<QString, QByteArray> folderBytes(const QString &path) {
  std::map<QString, QByteArray> bytes;
  const QDir dir(path);
  for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::ReadOnly);
    bytes[name] = file.readAll();
  }
  return bytes;
}

} // namespace

class TestAnimatedExport : public QObject {
  Q_OBJECT

private slots:
  void gifFramesMatchTheWholeStackQuantised_data();
  void gifFramesMatchTheWholeStackQuantised();
  void progressCountsEveryFrameAndCancelWritesNothing();
  void exportThatCannotHaveItsMemoryIsRefusedUpFront();
  void previewKeepsToItsBudget();
};

void TestAnimatedExport::gifFramesMatchTheWholeStackQuantised_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("layout");
  QTest::addColumn<int>("colours"); // 0: the full palette; below 0: that many, on a page
  QTest::newRow("shine, digits") << int(MotionKind::Shine) << int(ExportLayout::Digits) << 0;
  QTest::newRow("shine, digits, 8 colours")
      << int(MotionKind::Shine) << int(ExportLayout::Digits) << 8;
  QTest::newRow("colour cycle, theme, 16 colours")
      << int(MotionKind::ColourCycle) << int(ExportLayout::Theme) << 16;
  QTest::newRow("pulse, strip15, 32 colours")
      << int(MotionKind::Pulse) << int(ExportLayout::Strip15) << 32;
  QTest::newRow("light-up, digits") << int(MotionKind::LightUp) << int(ExportLayout::Digits) << 0;
  // An opaque page: in one stacked image, dithering's error could run on into the next frame.
  QTest::newRow("shine on a page, strip10, 8 colours")
      << int(MotionKind::Shine) << int(ExportLayout::Strip10) << -8;
}

void TestAnimatedExport::gifFramesMatchTheWholeStackQuantised() {
  QFETCH(int, kind);
  QFETCH(int, layout);
  QFETCH(int, colours);
  Design design = movingDesign(MotionKind(kind));
  if (colours < 0) {
    design.backgroundBaseColor = 0xFF203040;
    design.backgroundAddedColor = 0xFF80A0C0;
    design.backgroundFillMode = 1;
    colours = -colours;
  }
  ExportOptions options;
  options.layout = ExportLayout(layout);
  options.allCharacters = true;
  if (colours > 0)
    options.colours = colours;
  QList<std::vector<QImage>> frames;
  const QList<ExportFile> files =
      buildAnimatedExport(design, options, AnimatedImageType::Gif, &frames);
  // The reference: every frame in one image, quantised at once as a still GIF is.
  const int cells = options.layout == ExportLayout::Strip10 ? 10 : CharacterCount;
  const QImage stack = prepareImage(motionFrameStack(design, cells), ExportImageType::Gif, options);
  const bool strip =
      options.layout == ExportLayout::Strip10 || options.layout == ExportLayout::Strip15;

  const QList<QRgb> table = frames.front().front().colorTable();
  QVERIFY(table.size() >= 2 && table.size() <= (colours > 0 ? colours : 256));
  QVERIFY(table.count(QRgb(0)) <= 1);
  for (QRgb entry : table)
    QVERIFY(entry == 0 || qAlpha(entry) == 255);

  qint64 difference = 0, compared = 0;
  for (qsizetype i = 0; i < files.size(); ++i) {
    if (frames[i].empty()) // a theme's preview and README
      continue;
    QCOMPARE(int(frames[i].size()), design.motion.frames);
    QCOMPARE(decodedFrameCount(files[i].bytes), design.motion.frames);
    for (size_t k = 0; k < frames[i].size(); ++k) {
      const QImage &mine = frames[i][k];
      const QImage reference =
          stack.copy(strip ? 0 : int(i) * design.cellWidth, int(k) * design.cellHeight,
                     strip ? stack.width() : design.cellWidth, design.cellHeight);
      QCOMPARE(mine.colorTable(), table); // one palette for every frame of every file
      QCOMPARE(mine.size(), reference.size());
      for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x) {
          const QRgb a = mine.pixel(x, y), b = reference.pixel(x, y);
          // Transparent exactly where the stack is; opaque pixels near its colours.
          QCOMPARE(qAlpha(a), qAlpha(b));
          if (qAlpha(a) == 0)
            continue;
          difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                        std::abs(qBlue(a) - qBlue(b));
          compared += 3;
        }
    }
  }
  QVERIFY(compared > 0);
  const double mean = double(difference) / double(compared);
  QVERIFY2(mean < 4, qPrintable(QStringLiteral("mean channel difference %1").arg(mean)));
}

void TestAnimatedExport::progressCountsEveryFrameAndCancelWritesNothing() {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("theme"));
  Design design = movingDesign(MotionKind::Shine);
  ExportOptions options;
  options.layout = ExportLayout::Theme;
  options.caps = true;

  for (AnimatedImageType type : {AnimatedImageType::Gif, AnimatedImageType::WebP}) {
    QList<std::pair<int, int>> reports;
    ExportWork work;
    work.progress = [&](int done, int total) { reports.append({done, total}); };
    writeAnimatedExport(design, options, type, folder, work);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last().first, reports.last().second); // all done at the end
    for (qsizetype i = 1; i < reports.size(); ++i)
      QVERIFY(reports[i].first > reports[i - 1].first);
  }
  const std::map<QString, QByteArray> before = folderBytes(folder);
  const QStringList besideBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

  // Another design, cancelled after its third frame: every old file stays as it was.
  design.motion.kind = MotionKind::Pulse;
  for (AnimatedImageType type : {AnimatedImageType::Gif, AnimatedImageType::WebP}) {
    std::atomic_bool cancel = false;
    ExportWork work;
    work.cancel = &cancel;
    int lastDone = 0;
    work.progress = [&](int done, int) {
      lastDone = done;
      if (done == 3)
        cancel = true;
    };
    bool cancelled = false;
    try {
      writeAnimatedExport(design, options, type, folder, work);
    } catch (const ExportCancelled &) {
      cancelled = true;
    }
    QVERIFY(cancelled);
    QCOMPARE(lastDone, 3); // stopped at the next frame
    QVERIFY(folderBytes(folder) == before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), besideBefore);
  }
}

void TestAnimatedExport::exportThatCannotHaveItsMemoryIsRefusedUpFront() {
  // The largest cells at 4x: one 16380 x 4096 frame of 268 MB, a working set of some 2 GB.
  Design design = movingDesign(MotionKind::Shine);
  design.cellWidth = 273;
  design.cellHeight = 1024;
  design.motion.frames = 60;
  ExportOptions options;
  options.layout = ExportLayout::Strip15;
  options.scale = 4;
  const qint64 needed = animatedExportBytes(design, options);
  QVERIFY(needed >= 8LL * 16380 * 4096 * 4);

  // A limit on this process's address space well below that.
  rlimit old{};
  QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
  long pages = 0;
  if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
    QCOMPARE(std::fscanf(statm, "%ld", &pages), 1);
    std::fclose(statm);
  }
  rlimit limited = old;
  limited.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + 512ULL * 1024 * 1024;
  QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);
  const QString message =
      thrownMessage([&] { buildAnimatedExport(design, options, AnimatedImageType::Gif); });
  setrlimit(RLIMIT_AS, &old);
  QCOMPARE(message, QStringLiteral("メモリが足りないため書き出せません（約 %1 MB 必要、1 コマ "
                                   "16380 × 4096 ピクセル）")
                        .arg((needed + (1 << 20) - 1) >> 20));
}

void TestAnimatedExport::previewKeepsToItsBudget() {
  const Design design = movingDesign(MotionKind::Shine); // 6 frames of 32 x 40 cells
  ExportOptions options;
  options.layout = ExportLayout::Digits;
  options.scale = 3;
  const QList<ExportFile> files = buildAnimatedExport(design, options, AnimatedImageType::Gif);
  QStringList names;
  for (const ExportFile &file : files)
    names << file.name;
  const qint64 atThree = qint64(10 * 32 * 3) * (40 * 3) * 4 * 6; // the joined frames at 3x
  struct Row {
    qint64 budget;
    int scale;
    QSize frame;
  };
  const Row rows[] = {
      {atThree, 3, QSize(10 * 32 * 3, 40 * 3)}, // room: the export's own scale
      {atThree / 4, 1, QSize(10 * 32, 40)},     // 2x does not fit, 1x does
      {atThree / 40, 1, QSize()},               // not even 1x: every frame shown smaller
  };
  for (const Row &row : rows) {
    const AnimatedPreview preview =
        buildAnimatedPreview(design, options, AnimatedImageType::Gif, row.budget);
    QCOMPARE(preview.names, names); // named as the export at 3x, whatever the preview's scale
    QCOMPARE(preview.scale, row.scale);
    QCOMPARE(int(preview.frames.size()), 6);
    qint64 bytes = 0;
    for (const QImage &frame : preview.frames)
      bytes += frame.sizeInBytes();
    QVERIFY2(bytes <= row.budget, qPrintable(QStringLiteral("%1 > %2").arg(bytes).arg(row.budget)));
    if (row.frame.isValid())
      QCOMPARE(preview.frames.front().size(), row.frame);
    else
      QVERIFY(preview.frames.front().width() < 10 * 32);
  }
}

QTEST_MAIN(TestAnimatedExport)
#include "tst_AnimatedExport.moc"
