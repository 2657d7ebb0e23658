// Export benchmarks: the ten digit files of the largest design the panels allow (64 x 96
// cells, font size 128, gradients, outline 2) as quantised GIFs. export_digits_gif_max builds
// them (composition, palette, GIF encoding) as the export dialog's preview and every export
// do; export_digits_gif_max_written also writes them into a folder as tallymint-cli export
// --layout digits --type gif does, where each file's flush to the disk (QSaveFile) dominates.

#include "Bench.h"

#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QTemporaryDir>

#include <ctime>

#include <memory>

namespace {

struct ExportBench {
  tallymint::DesignRenderer renderer;
  tallymint::ExportOptions options;
  QTemporaryDir folder;
};

/// Processor time of the process (all threads) in milliseconds: on a shared machine the wall
/// time of a run also counts the waits for a core, this counts the work.
double processorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::unique_ptr<ExportBench> largestDigitsGif() {
  auto bench = std::make_unique<ExportBench>();
  tallymint::Design design = tallymint::resetDesign(QStringLiteral("DejaVu Sans"));
  design.cellWidth = 64;
  design.cellHeight = 96;
  design.font.setSize(128);
  design.outlineThickness = 2;
  design.textFillMode = 3;
  design.backgroundFillMode = 4;
  bench->renderer.render(design);
  bench->options.layout = tallymint::ExportLayout::Digits;
  bench->options.imageType = tallymint::ExportImageType::Gif;
  return bench;
}

QString figures(const QList<tallymint::ExportFile> &files) {
  qint64 bytes = 0;
  for (const tallymint::ExportFile &file : files)
    bytes += file.bytes.size();
  return QStringLiteral("files=%1 cell=%2x%3 colours=%4 bytes=%5")
      .arg(files.size())
      .arg(files.first().image.width())
      .arg(files.first().image.height())
      .arg(files.first().image.colorCount())
      .arg(bytes);
}

std::unique_ptr<ExportBench> writeBench, buildBench;

} // namespace

TALLYMINT_BENCH_CASE({"export_digits_gif_max_written",
                      [](bench::BenchContext &) { writeBench = largestDigitsGif(); },
                      [](bench::BenchContext &context) {
                        const double start = processorMilliseconds();
                        const QStringList written = tallymint::writeExport(
                            writeBench->renderer, writeBench->options,
                            writeBench->folder.filePath(QStringLiteral("digits")));
                        context.extra = QStringLiteral("files=%1 cpu_ms=%2")
                                            .arg(written.size())
                                            .arg(processorMilliseconds() - start, 0, 'f', 3);
                      },
                      30});
TALLYMINT_BENCH_CASE(
    {"export_digits_gif_max", [](bench::BenchContext &) { buildBench = largestDigitsGif(); },
     [](bench::BenchContext &context) {
       const double start = processorMilliseconds();
       const QList<tallymint::ExportFile> files =
           tallymint::buildExport(buildBench->renderer, buildBench->options);
       context.extra = figures(files) +
                       QStringLiteral(" cpu_ms=%1").arg(processorMilliseconds() - start, 0, 'f', 3);
     },
     30});
