// The counter check's fit search: フォントサイズを合わせる on the largest cells the panels
// allow (64 x 96, size 128, t = 2), measured on glyph coverage alone. "size" is the size found;
// "first_ms" the first search of the process, before Qt has met the font at these sizes.

#include "Bench.h"

#include "inspect/FitSearch.h"
#include "settings/DesignKeys.h"

#include <QElapsedTimer>

namespace {

tallymint::Design fitDesign;

} // namespace

TALLYMINT_BENCH_CASE(
    {"fit_font_size_max",
     [](bench::TBenchContext &context) {
       fitDesign = tallymint::resetDesign(QStringLiteral("DejaVu Sans"));
       fitDesign.cellWidth = 64;
       fitDesign.cellHeight = 96;
       fitDesign.font.setSize(128);
       fitDesign.outlineThickness = 2;
       QElapsedTimer timer;
       timer.start();
       tallymint::largestFittingFontSize(fitDesign);
       context.extra = QStringLiteral("first_ms=%1").arg(timer.nsecsElapsed() / 1e6, 0, 'f', 3);
     },
     [](bench::TBenchContext &context) {
       const std::optional<int> size = tallymint::largestFittingFontSize(fitDesign);
       context.extra =
           context.extra.section(u' ', 0, 0) + QStringLiteral(" size=%1").arg(size ? *size : 0);
     },
     30});
