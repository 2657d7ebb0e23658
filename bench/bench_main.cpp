/*
 * Runs every registered benchmark case, or only those named on the command line, in name order.
 * Each case gets a fresh context, its optional setup, one untimed warm-up run, then at least 20
 * timed runs. It prints one line per case: the median in milliseconds and whatever text the case
 * left in the context.
 */
#include "Bench.h"
#include "render/ImageMemory.h"

#include <QElapsedTimer>

#ifdef TALLYMINT_BENCH_HAS_UI
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#endif

#include <algorithm>
#include <cstdio>

namespace bench {
// Built on first call, so it already exists when any static initializer registers into it.
std::vector<BenchCase> &registry() {
  static std::vector<BenchCase> cases;
  return cases;
}
} // namespace bench

int main(int argc, char **argv) {
  // Benchmarks need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  tallymint::reuseFreedImageMemory(); // as the programs do
  BenchApplication app(argc, argv);
  const QStringList wanted = app.arguments().mid(1);

  // A copy: sorting it leaves the registry's order as registered.
  auto cases = bench::registry();
  std::sort(cases.begin(), cases.end(),
            [](const auto &a, const auto &b) { return a.name < b.name; });
  for (const bench::BenchCase &benchCase : cases) {
    if (!wanted.isEmpty() && !wanted.contains(benchCase.name))
      continue;
    bench::BenchContext context;
    if (benchCase.setup)
      benchCase.setup(context);
    benchCase.run(context); // warm-up
    std::vector<double> times;
    // A case asking for fewer than 20 runs still gets 20; one asking for 30 gets 30.
    for (int i = 0; i < std::max(benchCase.runs, 20); ++i) {
      QElapsedTimer timer;
      timer.start();
      benchCase.run(context);
      times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // For 20 times, this averages the sorted entries at indices 9 and 10.
    const double median = times.size() % 2
                              ? times[times.size() / 2]
                              : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("%s median_ms=%.3f%s%s\n", qPrintable(benchCase.name), median,
                context.extra.isEmpty() ? "" : " ", qPrintable(context.extra));
    std::fflush(stdout);
  }
  return 0;
}
