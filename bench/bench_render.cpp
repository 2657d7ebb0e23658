// Render benchmarks. "generate_*" cases change the font size on every run, so every glyph is
// new (what a change of face, size or cell size costs); "text_max" changes only the character
// fill colour (what a drag in the colour chooser costs). Two references put the figures in
// proportion: "floor_max", the least work a render of the largest panel design needs (its 15
// glyph coverages through QRawFont and one separable 8-bit max for the outline), and
// "stamp_*", the outline made literally, by stamping each glyph (2t + 1)^2 times.

#include "Bench.h"

#include "render/DesignRenderer.h"
#include "render/GlyphCoverage.h"
#include "render/VectorState.h"
#include "settings/DesignKeys.h"

#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using tallymint::Design;
using tallymint::DesignRenderer;

/// Cells of `width` x `height`, font size `size`, outline `thickness`, character fill mode 3,
/// background mode 4.
Design benchDesign(int width, int height, double size, quint32 thickness) {
  Design design = tallymint::resetDesign(bench::benchFace());
  design.cellWidth = width;
  design.cellHeight = height;
  design.font.setSize(size);
  design.outlineThickness = thickness;
  design.textFillMode = 3;
  design.backgroundFillMode = 4;
  return design;
}

/// The largest design the panels allow: 64 x 96 cells, size 128.
Design largestPanelDesign(quint32 thickness) { return benchDesign(64, 96, 128, thickness); }

QString stripFigures(const DesignRenderer &renderer) {
  const QImage &strip = renderer.textStrip();
  return QStringLiteral("strip=%1x%2").arg(strip.width()).arg(strip.height());
}

/// A renderer and the design it renders, made by a case's setup.
struct RenderCase {
  std::unique_ptr<DesignRenderer> renderer;
  Design design;

  void start(const Design &first) {
    renderer = std::make_unique<DesignRenderer>();
    design = first;
    renderer->render(design);
  }
  /// Renders with every glyph new: the size swaps between two values.
  void renderNewGlyphs(bench::BenchContext &context, double size) {
    design.font.setSize(design.font.size() == size ? size - 1 : size);
    renderer->render(design);
    context.extra = stripFigures(*renderer);
  }
};

RenderCase generateDefault, generateMax, textMax, outlineColourMax, outlineT20, outlineHuge,
    generate512, generate1000;

/// Stamps every character (2t + 1)^2 times into its own cell image, each copy clipped to its
/// shifted text rectangle, as the outline is defined; plus the mask, drawn once.
struct StampReference {
  Design design;
  std::vector<QImage> cells;

  void run() {
    const int t = int(design.outlineThickness);
    cells.resize(tallymint::CharacterCount);
    for (int i = 0; i < tallymint::CharacterCount; ++i) {
      QImage &cell = cells[size_t(i)];
      cell = QImage(design.cellWidth, design.cellHeight, QImage::Format_ARGB32_Premultiplied);
      cell.fill(Qt::transparent);
      QPainter painter(&cell);
      painter.setFont(
          tallymint::characterFont(design.font, tallymint::characterPixelSize(design, i)));
      painter.setPen(QColor::fromRgba(design.outlineColor));
      const QString text(QLatin1Char(tallymint::CounterCharacters[i]));
      for (int dx = -t; dx <= t; ++dx)
        for (int dy = -t; dy <= t; ++dy) {
          const QRectF rect(dx, dy, design.cellWidth, design.cellHeight);
          painter.setClipRect(rect);
          painter.drawText(rect, Qt::AlignCenter, text);
        }
      painter.setClipping(false);
      painter.setPen(Qt::white);
      painter.drawText(QRectF(0, 0, design.cellWidth, design.cellHeight), Qt::AlignCenter, text);
    }
  }
};

StampReference stamp512, stamp1000;

/// The floor of a render of the largest panel design: each glyph's coverage straight from the
/// font engine, laid into an 8-bit strip, and one separable max of radius 2 over that strip.
/// The pixel size swaps between two values as in "generate_max_new_glyphs": a QRawFont at a
/// new size has a font engine of its own with an empty glyph cache, so every coverage is
/// rendered anew.
struct FloorReference {
  QRawFont font;
  std::vector<quint32> glyphs;
  std::vector<uchar> strip, rows, padded;
  static constexpr int CellWidth = 64, CellHeight = 96, Radius = 2;

  void setup() {
    const Design design = largestPanelDesign(2);
    font = QRawFont::fromFont(tallymint::characterFont(design.font, 128));
    const QList<quint32> indexes = font.glyphIndexesForString(
        QString::fromLatin1(tallymint::CounterCharacters, tallymint::CharacterCount));
    glyphs.assign(indexes.begin(), indexes.end());
  }
  void run() {
    font.setPixelSize(font.pixelSize() == 128 ? 127 : 128);
    const int width = CellWidth * tallymint::CharacterCount;
    strip.assign(size_t(width) * CellHeight, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const QImage map = font.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
      const int w = std::min(map.width(), CellWidth), h = std::min(map.height(), CellHeight);
      for (int y = 0; y < h; ++y)
        std::copy_n(map.constScanLine(y), w, strip.data() + size_t(y) * width + i * CellWidth);
    }
    tallymint::clearUpperVectorState(); // as the renderer does after Qt's drawing
    // Columns first: each row is the element-wise max of the 2r + 1 rows around it.
    rows.assign(strip.size(), 0);
    for (int y = 0; y < CellHeight; ++y) {
      uchar *out = rows.data() + size_t(y) * width;
      for (int k = std::max(0, y - Radius); k <= std::min(CellHeight - 1, y + Radius); ++k) {
        const uchar *in = strip.data() + size_t(k) * width;
        for (int x = 0; x < width; ++x)
          out[x] = std::max(out[x], in[x]);
      }
    }
    // Then along each row, over the row padded with 0 on both sides.
    padded.assign(size_t(width + 2 * Radius), 0);
    for (int y = 0; y < CellHeight; ++y) {
      std::copy_n(rows.data() + size_t(y) * width, width, padded.data() + Radius);
      uchar *out = strip.data() + size_t(y) * width;
      std::copy_n(padded.data(), width, out);
      for (int d = 1; d <= 2 * Radius; ++d)
        for (int x = 0; x < width; ++x)
          out[x] = std::max(out[x], padded[size_t(x + d)]);
    }
  }
};

FloorReference floorMax;

} // namespace

TALLYMINT_BENCH_CASE(
    {"generate_default",
     [](bench::BenchContext &) {
       generateDefault.start(tallymint::resetDesign(bench::benchFace()));
     },
     [](bench::BenchContext &context) { generateDefault.renderNewGlyphs(context, 18); }, 30});
TALLYMINT_BENCH_CASE(
    {"generate_max_new_glyphs",
     [](bench::BenchContext &) { generateMax.start(largestPanelDesign(2)); },
     [](bench::BenchContext &context) { generateMax.renderNewGlyphs(context, 128); }, 30});
TALLYMINT_BENCH_CASE({"floor_max", [](bench::BenchContext &) { floorMax.setup(); },
                      [](bench::BenchContext &) { floorMax.run(); }, 30});
// A drag in the colour chooser: only the character fill colour changes.
TALLYMINT_BENCH_CASE({"text_max",
                      [](bench::BenchContext &) { textMax.start(largestPanelDesign(2)); },
                      [](bench::BenchContext &context) {
                        textMax.design.textBaseColor ^= 0x00FFFFFFu;
                        textMax.renderer->render(textMax.design);
                        context.extra = stripFigures(*textMax.renderer);
                      },
                      30});
// The outline colour changes, its opacity too, so the outline's coverage is worked out again.
TALLYMINT_BENCH_CASE({"outline_colour_max",
                      [](bench::BenchContext &) { outlineColourMax.start(largestPanelDesign(2)); },
                      [](bench::BenchContext &context) {
                        RenderCase &c = outlineColourMax;
                        c.design.outlineColor =
                            c.design.outlineColor == 0xFF000000u ? 0x80FF0000u : 0xFF000000u;
                        c.renderer->render(c.design);
                        context.extra = stripFigures(*c.renderer);
                      },
                      30});
// The outline's cost must not grow with t squared: t swaps between 19 and 20.
TALLYMINT_BENCH_CASE({"outline_t20",
                      [](bench::BenchContext &) { outlineT20.start(largestPanelDesign(20)); },
                      [](bench::BenchContext &context) {
                        RenderCase &c = outlineT20;
                        c.design.outlineThickness = c.design.outlineThickness == 20 ? 19 : 20;
                        c.renderer->render(c.design);
                        context.extra = stripFigures(*c.renderer);
                      },
                      30});
// A thickness only a settings file can bring: the outline covers every cell.
TALLYMINT_BENCH_CASE({"outline_t2147483647",
                      [](bench::BenchContext &) {
                        outlineHuge.start(largestPanelDesign(2147483647u));
                      },
                      [](bench::BenchContext &context) {
                        RenderCase &c = outlineHuge;
                        c.design.outlineThickness =
                            c.design.outlineThickness == 2147483647u ? 2147483646u : 2147483647u;
                        c.renderer->render(c.design);
                        context.extra = stripFigures(*c.renderer);
                      },
                      30});
TALLYMINT_BENCH_CASE(
    {"generate_512x768",
     [](bench::BenchContext &) { generate512.start(benchDesign(512, 768, 512, 2)); },
     [](bench::BenchContext &context) { generate512.renderNewGlyphs(context, 512); }, 20});
TALLYMINT_BENCH_CASE(
    {"generate_1000x1500",
     [](bench::BenchContext &) { generate1000.start(benchDesign(1000, 1500, 512, 2)); },
     [](bench::BenchContext &context) { generate1000.renderNewGlyphs(context, 512); }, 20});
TALLYMINT_BENCH_CASE({"stamp_512x768",
                      [](bench::BenchContext &) {
                        stamp512.design = benchDesign(512, 768, 512, 2);
                      },
                      [](bench::BenchContext &) { stamp512.run(); }, 20});
TALLYMINT_BENCH_CASE({"stamp_1000x1500",
                      [](bench::BenchContext &) {
                        stamp1000.design = benchDesign(1000, 1500, 512, 2);
                      },
                      [](bench::BenchContext &) { stamp1000.run(); }, 20});

namespace {

/// The glyph coverages of a render of the largest panel design alone, every glyph new.
struct CoverageParts {
  Design design = largestPanelDesign(2);
  void run() {
    design.font.setSize(design.font.size() == 128 ? 127 : 128);
    for (int i = 0; i < tallymint::CharacterCount; ++i)
      tallymint::drawGlyphCoverage(QString(QLatin1Char(tallymint::CounterCharacters[i])),
                                   tallymint::characterFont(design.font, int(design.font.size())),
                                   QSize(design.cellWidth, design.cellHeight));
  }
};

CoverageParts coverageMax;

} // namespace

TALLYMINT_BENCH_CASE({"coverage_max_new_glyphs", nullptr,
                      [](bench::BenchContext &) { coverageMax.run(); }, 30});
