// The counter check's fit search: フォントサイズを合わせる on the largest cells the panels
// allow (64 x 96, size 128, t = 2), measured on glyph coverage alone. Extra figures: "size",
// the size found; "first_ms", the first search of the process, before Qt has met the font at
// these sizes; "cpu_ms", the processor time of the last run, which a busy machine leaves
// unchanged where it stretches the median.

#include "Bench.h"

#include "inspect/FitSearch.h"
#include "settings/DesignKeys.h"

#include <QElapsedTimer>

#include <ctime>

namespace {

tallymint::Design fitDesign;
QString firstSearch;

double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

TALLYMINT_BENCH_CASE(
    {"fit_font_size_max",
     [](bench::BenchContext &) {
       fitDesign = tallymint::resetDesign(QStringLiteral("DejaVu Sans"));
       fitDesign.cellWidth = 64;
       fitDesign.cellHeight = 96;
       fitDesign.font.setSize(128);
       fitDesign.outlineThickness = 2;
       QElapsedTimer timer;
       timer.start();
       tallymint::largestFittingFontSize(fitDesign);
       firstSearch =
           QStringLiteral("first_ms=%1").arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 3);
     },
     [](bench::BenchContext &context) {
       const double start = processCpuMs();
       const std::optional<int> size = tallymint::largestFittingFontSize(fitDesign);
       context.extra = QStringLiteral("size=%1 %2 cpu_ms=%3")
                           .arg(size ? *size : 0)
                           .arg(firstSearch)
                           .arg(processCpuMs() - start, 0, 'f', 3);
     },
     30});
