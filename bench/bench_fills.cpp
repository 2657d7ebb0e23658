// Gradient fills and the gallery. "gradient_multi_max" is "generate_max_new_glyphs" with an
// 8-stop gradient at 45 degrees on the characters and the background, every glyph new; the
// two are compared in one run. "gallery_open" draws every built-in design's thumbnail, as
// the gallery window does when it opens.

#include "Bench.h"

#include "inspect/GalleryThumbnail.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <memory>

namespace {

using tallymint::Design;

struct MultiStopCase {
  std::unique_ptr<tallymint::DesignRenderer> renderer;
  Design design;

  void start() {
    design = tallymint::resetDesign(bench::benchFace());
    design.cellWidth = 64;
    design.cellHeight = 96;
    design.font.setSize(128);
    design.outlineThickness = 2;
    tallymint::RichFill fill;
    fill.kind = tallymint::FillKind::Gradient;
    fill.angle = 45;
    fill.stops = {{0, 0xFF000000},  {14, 0xFFFF0000}, {28, 0x80FFFF00}, {42, 0xFF00FF00},
                  {57, 0xFF00FFFF}, {71, 0x800000FF}, {85, 0xFFFF00FF}, {100, 0xFFFFFFFF}};
    design.fills.background = fill;
    design.fills.text = fill;
    renderer = std::make_unique<tallymint::DesignRenderer>();
    renderer->render(design);
  }
  void run(bench::BenchContext &context) {
    design.font.setSize(design.font.size() == 128 ? 127 : 128);
    renderer->render(design);
    context.extra = QStringLiteral("strip=%1x%2")
                        .arg(renderer->textStrip().width())
                        .arg(renderer->textStrip().height());
  }
} multiStop;

} // namespace

TALLYMINT_BENCH_CASE({"gradient_multi_max", [](bench::BenchContext &) { multiStop.start(); },
                      [](bench::BenchContext &context) { multiStop.run(context); }, 30});
TALLYMINT_BENCH_CASE({"gallery_open", [](bench::BenchContext &) {},
                      [](bench::BenchContext &context) {
                        const QList<QImage> thumbnails =
                            tallymint::builtInThumbnails(bench::benchFace());
                        context.extra = QStringLiteral("thumbnails=%1").arg(thumbnails.size());
                      },
                      10});
