// Render benchmarks: the reset design, the largest design the panels allow, and the text
// strip alone at outline thickness 2 and 20 (the outline's cost must not grow with t squared).

#include "Bench.h"

#include "render/DigitRender.h"
#include "settings/DigitReset.h"

#include <memory>

namespace {

const QString BenchFace = QStringLiteral("DejaVu Sans");

std::shared_ptr<tallymint::TDigitDesign> ResetDesign() {
  auto design = std::make_shared<tallymint::TDigitDesign>();
  design->CreateBaseFont();
  tallymint::ResetDesignValues(*design, BenchFace);
  return design;
}

/// 64 x 96 cells, font size 128, character fill mode 3, background mode 4.
std::shared_ptr<tallymint::TDigitDesign> LargestDesign(quint32 thickness) {
  auto design = ResetDesign();
  design->DigitWidth = 64;
  design->DigitHeight = 96;
  design->DigitBaseFont->SetSize(128);
  design->DigitBaseOuterLineTickness = thickness;
  design->DigitBaseFontGradientTypeIndex = 3;
  design->DigitBackFillGradientTypeIndex = 4;
  return design;
}

QString StripFigures(const tallymint::TDigitDesign &design) {
  const QImage &strip = *design.workDigitTextImage;
  return QStringLiteral("strip=%1x%2").arg(strip.width()).arg(strip.height());
}

/// The design each case renders, made by its setup.
std::shared_ptr<tallymint::TDigitDesign> generateDefaultDesign, generateMaxDesign, textMaxDesign,
    textT20Design, textHugeDesign, newGlyphsDesign;

} // namespace

TALLYMINT_BENCH_CASE({"generate_default",
                      [](bench::TBenchContext &) { generateDefaultDesign = ResetDesign(); },
                      [](bench::TBenchContext &context) {
                        tallymint::GenerateDigitImage(*generateDefaultDesign);
                        context.extra = StripFigures(*generateDefaultDesign);
                      },
                      30});
TALLYMINT_BENCH_CASE({"generate_max",
                      [](bench::TBenchContext &) { generateMaxDesign = LargestDesign(2); },
                      [](bench::TBenchContext &context) {
                        tallymint::GenerateDigitImage(*generateMaxDesign);
                        context.extra = StripFigures(*generateMaxDesign);
                      },
                      30});
TALLYMINT_BENCH_CASE({"text_max", [](bench::TBenchContext &) { textMaxDesign = LargestDesign(2); },
                      [](bench::TBenchContext &context) {
                        tallymint::MakeDigitTextImage(*textMaxDesign);
                        context.extra = StripFigures(*textMaxDesign);
                      },
                      30});
TALLYMINT_BENCH_CASE({"text_t20", [](bench::TBenchContext &) { textT20Design = LargestDesign(20); },
                      [](bench::TBenchContext &context) {
                        tallymint::MakeDigitTextImage(*textT20Design);
                        context.extra = StripFigures(*textT20Design);
                      },
                      30});
// A render whose glyphs all change (a new font size on every run), so none is reused from the
// render before: what a change of font, size or cell size costs.
TALLYMINT_BENCH_CASE({"generate_max_new_glyphs",
                      [](bench::TBenchContext &) { newGlyphsDesign = LargestDesign(2); },
                      [](bench::TBenchContext &context) {
                        const double size = newGlyphsDesign->DigitBaseFont->Size();
                        newGlyphsDesign->DigitBaseFont->SetSize(size == 128 ? 127 : 128);
                        tallymint::GenerateDigitImage(*newGlyphsDesign);
                        context.extra = StripFigures(*newGlyphsDesign);
                      },
                      30});
// A thickness only a settings file can bring; the outline's cost does not depend on it.
TALLYMINT_BENCH_CASE({"text_t2147483647",
                      [](bench::TBenchContext &) { textHugeDesign = LargestDesign(2147483647u); },
                      [](bench::TBenchContext &context) {
                        tallymint::MakeDigitTextImage(*textHugeDesign);
                        context.extra = StripFigures(*textHugeDesign);
                      },
                      30});
