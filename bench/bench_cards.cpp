// Card and unlit-segment benchmarks on the largest panel design (64 x 96 cells, size 128,
// t = 2), each run drawing every glyph anew as "generate_max_new_glyphs" does, to set beside it
// in the same run. "cards_max" adds a card with a split line, a lit top and a shaded bottom,
// and changes the card's light each run too, so that the card is drawn anew every time (a
// render that changes only glyphs keeps the background strip and its cards). "ghost_max" adds
// the unlit segments: the ghost "8" in the digits' one font, one more glyph; "ghost_max_sizes"
// gives each digit a size of its own, so the ghost is one more glyph per digit cell, beside
// "own_sizes_max", the same design without it.

#include "Bench.h"

#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <memory>

namespace {

using tallymint::Design;
using tallymint::DesignRenderer;

Design largestDesign() {
  Design design = tallymint::resetDesign(bench::benchFace());
  design.cellWidth = 64;
  design.cellHeight = 96;
  design.font.setSize(128);
  design.outlineThickness = 2;
  design.textFillMode = 3;
  design.backgroundFillMode = 4;
  return design;
}

struct CardsCase {
  std::unique_ptr<DesignRenderer> renderer;
  Design design;

  void start(const Design &first) {
    renderer = std::make_unique<DesignRenderer>();
    design = first;
    renderer->render(design);
  }
  void run(bench::BenchContext &context, bool changeCard) {
    design.font.setSize(design.font.size() == 128 ? 127 : 128);
    for (tallymint::CharacterSettings &ch : design.characters)
      if (ch.ownSizeEnabled)
        ch.ownSize += ch.ownSize % 2 == 0 ? 1 : -1;
    if (changeCard)
      design.card.lightEdge = design.card.lightEdge == 40 ? 41 : 40;
    renderer->render(design);
    const QImage &strip = renderer->backgroundStrip();
    context.extra = QStringLiteral("strip=%1x%2").arg(strip.width()).arg(strip.height());
  }
};

CardsCase cardsMax, ghostMax, ghostSizes, ownSizes;

Design withCards() {
  Design design = largestDesign();
  design.card = {true, 1, 0xFF3C3C3Cu, 0xFF232323u, {}, 2, 6, 2, 0xFF0A0A0Au, 40, 45};
  return design;
}

Design withGhost(bool ownSizes, bool ghost = true) {
  Design design = largestDesign();
  design.effects.ghost = {ghost, QStringLiteral("8"), 0x33808080u};
  if (ownSizes)
    for (int i = 0; i <= 9; ++i)
      design.characters[size_t(i)] = {0, 0, true, 100 + 2 * i};
  return design;
}

} // namespace

// In a namespace of their own: a unity build joins this file with others, whose cases may
// stand on the same lines.
namespace cards_cases {
TALLYMINT_BENCH_CASE({"cards_max", [](bench::BenchContext &) { cardsMax.start(withCards()); },
                      [](bench::BenchContext &c) { cardsMax.run(c, true); }, 30});
TALLYMINT_BENCH_CASE({"ghost_max", [](bench::BenchContext &) { ghostMax.start(withGhost(false)); },
                      [](bench::BenchContext &c) { ghostMax.run(c, false); }, 30});
TALLYMINT_BENCH_CASE({"ghost_max_sizes",
                      [](bench::BenchContext &) { ghostSizes.start(withGhost(true)); },
                      [](bench::BenchContext &c) { ghostSizes.run(c, false); }, 30});
TALLYMINT_BENCH_CASE({"own_sizes_max",
                      [](bench::BenchContext &) { ownSizes.start(withGhost(true, false)); },
                      [](bench::BenchContext &c) { ownSizes.run(c, false); }, 30});
} // namespace cards_cases
