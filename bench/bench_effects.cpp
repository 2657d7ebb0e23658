// Effect benchmarks on the largest panel design (64 x 96 cells, size 128, t = 2):
// "effects_max" with every effect at its largest (shadow blur 32, glow 32, second outline 16,
// inner shadow 16) and every glyph new on each run, to set beside "generate_max_new_glyphs";
// "effects_blur_2_vs_32", the same with both blurs at 2 and at 32, whose ratio shows that a
// blur costs the same at any radius; "effects_colour_change", the glow's colour
// alone (what a chooser drag or an animation frame costs).

#include "Bench.h"

#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using tallymint::Design;
using tallymint::DesignRenderer;

Design effectsDesign(int blur) {
  Design design = tallymint::resetDesign(QStringLiteral("DejaVu Sans"));
  design.cellWidth = 64;
  design.cellHeight = 96;
  design.font.setSize(128);
  design.outlineThickness = 2;
  design.textFillMode = 3;
  design.backgroundFillMode = 4;
  tallymint::DesignEffects &e = design.effects;
  e.shadow = {true, 0xC0000000u, 4, 6, blur, 0};
  e.glow = {true, 0xC0FFE000u, blur, 0};
  e.secondOutline = {true, 0xFFFFFFFFu, 16};
  e.innerShadow = {true, 0x80000000u, 3, 3, 16};
  return design;
}

struct EffectsCase {
  std::unique_ptr<DesignRenderer> renderer;
  Design design;

  void start(const Design &first) {
    renderer = std::make_unique<DesignRenderer>();
    design = first;
    renderer->render(design);
  }
  void renderNewGlyphs(bench::BenchContext &context) {
    design.font.setSize(design.font.size() == 128 ? 127 : 128);
    renderer->render(design);
    context.extra = QStringLiteral("strip=%1x%2")
                        .arg(renderer->textStrip().width())
                        .arg(renderer->textStrip().height());
  }
};

EffectsCase effectsMax, blur2, blur32, colourChange;

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

} // namespace

TALLYMINT_BENCH_CASE({"effects_max",
                      [](bench::BenchContext &) { effectsMax.start(effectsDesign(32)); },
                      [](bench::BenchContext &context) { effectsMax.renderNewGlyphs(context); },
                      30});
// Both radii in each run, alternately, so that the machine's load falls on both alike; the
// line's median is of the pair, the ratio of the two medians follows it.
TALLYMINT_BENCH_CASE({"effects_blur_2_vs_32",
                      [](bench::BenchContext &) {
                        blur2.start(effectsDesign(2));
                        blur32.start(effectsDesign(32));
                      },
                      [](bench::BenchContext &context) {
                        static std::vector<double> times2, times32;
                        const auto timed = [](EffectsCase &c, std::vector<double> &times) {
                          bench::BenchContext ignored;
                          QElapsedTimer timer;
                          timer.start();
                          c.renderNewGlyphs(ignored);
                          times.push_back(timer.nsecsElapsed() / 1e6);
                        };
                        timed(blur2, times2);
                        timed(blur32, times32);
                        const double m2 = median(times2), m32 = median(times32);
                        context.extra = QStringLiteral("blur2_ms=%1 blur32_ms=%2 ratio=%3")
                                            .arg(m2, 0, 'f', 3)
                                            .arg(m32, 0, 'f', 3)
                                            .arg(m32 / m2, 0, 'f', 3);
                      },
                      30});
TALLYMINT_BENCH_CASE({"effects_colour_change",
                      [](bench::BenchContext &) { colourChange.start(effectsDesign(32)); },
                      [](bench::BenchContext &) {
                        Design &d = colourChange.design;
                        d.effects.glow.color =
                            d.effects.glow.color == 0xC0FFE000u ? 0x60FFE000u : 0xC0FFE000u;
                        colourChange.renderer->render(d);
                      },
                      100});
