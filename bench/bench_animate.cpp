// Animation benchmarks. "animate_digits_30" renders the 30 frames of ten 64 x 96 digits of the
// largest panel design with a shine (one render of new glyphs, then each frame a re-colouring
// of the kept coverages) as strips, as "generate_max_new_glyphs" renders one: compare the two
// in the same run. "_pulse" changes the outline's alpha each frame, so each frame also
// rebuilds the outlines from the kept coverages; "_cycle" slides the fill. "_composed" adds
// the composition of every frame into the file's pixels (straight alpha, one stacked image);
// the "animate_export_*" cases add one palette for all frames and the ten animated GIFs, or
// ten lossless animated WebPs: their difference to "_composed" is the encoders' time.

#include "Bench.h"

#include "export/AnimatedExport.h"
#include "render/MotionFrames.h"
#include "settings/DesignKeys.h"

#include <memory>

namespace {

using namespace tallymint;

/// The largest design the panels allow (64 x 96 cells, size 128, outline 2, gradient fill) with
/// `kind` over 30 frames.
Design movingDesign(MotionKind kind) {
  Design design = resetDesign(QStringLiteral("DejaVu Sans"));
  design.cellWidth = 64;
  design.cellHeight = 96;
  design.font.setSize(128);
  design.outlineThickness = 2;
  design.textFillMode = 3;
  design.backgroundFillMode = 4;
  design.motion.kind = kind;
  design.motion.frames = 30;
  return design;
}

void frames(bench::BenchContext &context, MotionKind kind) {
  const QImage stack = motionFrameStack(movingDesign(kind), 10);
  context.extra = QStringLiteral("frames=30 stack=%1x%2").arg(stack.width()).arg(stack.height());
}

/// The frames as the renderer draws them (text strips, the background strip kept), without
/// their composition into file pixels, from one renderer kept between runs, as
/// "generate_max_new_glyphs" keeps its renderer: each run swaps the font size between two
/// values, so its first frame draws every glyph anew and the other 29 only re-colour.
struct TextFramesCase {
  std::unique_ptr<MotionFrameRenderer> renderer;
  Design design;

  void start(MotionKind kind) {
    renderer = std::make_unique<MotionFrameRenderer>();
    design = movingDesign(kind);
  }
  void run(bench::BenchContext &context) {
    design.font.setSize(design.font.size() == 128 ? 127 : 128);
    qint64 columns = 0;
    for (int k = 0; k < design.motion.frames; ++k)
      columns += renderer->textFrame(design, motionPhase(k, design.motion.frames), 10).width();
    context.extra = QStringLiteral("frames=30 columns=%1").arg(columns);
  }
};

TextFramesCase shineFrames, pulseFrames, cycleFrames;

void exported(bench::BenchContext &context, AnimatedImageType type) {
  ExportOptions options;
  options.layout = ExportLayout::Digits;
  const QList<ExportFile> files =
      buildAnimatedExport(movingDesign(MotionKind::Shine), options, type);
  qsizetype bytes = 0;
  for (const ExportFile &file : files)
    bytes += file.bytes.size();
  context.extra = QStringLiteral("files=%1 bytes=%2").arg(files.size()).arg(bytes);
}

} // namespace

TALLYMINT_BENCH_CASE({"animate_digits_30",
                      [](bench::BenchContext &) { shineFrames.start(MotionKind::Shine); },
                      [](bench::BenchContext &c) { shineFrames.run(c); }, 30});
TALLYMINT_BENCH_CASE({"animate_digits_30_composed", nullptr,
                      [](bench::BenchContext &c) { frames(c, MotionKind::Shine); }, 10});
TALLYMINT_BENCH_CASE({"animate_digits_30_pulse",
                      [](bench::BenchContext &) { pulseFrames.start(MotionKind::Pulse); },
                      [](bench::BenchContext &c) { pulseFrames.run(c); }, 30});
TALLYMINT_BENCH_CASE({"animate_digits_30_cycle",
                      [](bench::BenchContext &) { cycleFrames.start(MotionKind::ColourCycle); },
                      [](bench::BenchContext &c) { cycleFrames.run(c); }, 30});
TALLYMINT_BENCH_CASE({"animate_export_gif_30", nullptr,
                      [](bench::BenchContext &c) { exported(c, AnimatedImageType::Gif); }, 5});
TALLYMINT_BENCH_CASE({"animate_export_webp_30", nullptr,
                      [](bench::BenchContext &c) { exported(c, AnimatedImageType::WebP); }, 5});
