#pragma once
/// A tiny benchmark registry: each bench_*.cpp registers its cases with
/// TALLYMINT_BENCH_CASE; tallymint-bench runs them all (or those named on its command
/// line) and prints one line per case, "<case> median_ms=<number>", plus any extra
/// figures the case reports.

#include <QString>

#include <functional>
#include <vector>

namespace bench {

/// The face the render, fill and gallery cases draw with: one that every test machine has.
inline QString benchFace() { return QStringLiteral("DejaVu Sans"); }

struct BenchContext {
  /// Extra "key=value" figures appended to the case's line (counts, sizes).
  QString extra;
};

/// `run` is called once per timed run; `setup`, when given, once before the warm-up.
struct BenchCase {
  QString name;
  std::function<void(BenchContext &)> setup;
  std::function<void(BenchContext &)> run;
  int runs = 30;
};

std::vector<BenchCase> &registry();

struct BenchRegistrar {
  explicit BenchRegistrar(BenchCase benchCase) { registry().push_back(std::move(benchCase)); }
};

} // namespace bench

#define TALLYMINT_BENCH_CONCAT_(a, b) a##b
#define TALLYMINT_BENCH_CONCAT(a, b) TALLYMINT_BENCH_CONCAT_(a, b)
/// TALLYMINT_BENCH_CASE({"name", setupFn, runFn, runs});
#define TALLYMINT_BENCH_CASE(...)                                                                  \
  static const bench::BenchRegistrar TALLYMINT_BENCH_CONCAT(benchRegistrar_, __LINE__)(            \
      bench::BenchCase __VA_ARGS__)
