// The effects (drop shadow, outer glow, second outline, inner shadow): the blur and the
// growing against their definitions in double precision, the text strip against a composite
// worked out here from the renderer's kept coverages, the settings file's [Effects] section,
// the document's edits, scaling, and the counter check's view of an effect cut off by its cell.

#include "CellImages.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/EffectsInk.h"
#include "inspect/FitSearch.h"
#include "render/DesignRenderer.h"
#include "render/EffectLayers.h"
#include "render/GaussianBlur.h"
#include "render/ScaledDesign.h"
#include "settings/DesignFills.h"
#include "settings/DesignKeys.h"
#include "settings/EffectsSection.h"
#include "settings/SettingsFile.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(tallymint::DesignEffects)

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

/// A double-precision plane over a rectangle, 0 outside.
struct Plane {
  QRect rect;
  std::vector<double> v;
  explicit Plane(const QRect &r = {}) : rect(r), v(size_t(r.width() * r.height()), 0.0) {}
  double at(int x, int y) const {
    return rect.contains(x, y) ? v[size_t((y - rect.top()) * rect.width() + x - rect.left())] : 0;
  }
  double &ref(int x, int y) { return v[size_t((y - rect.top()) * rect.width() + x - rect.left())]; }
};

/// The sampled Gaussian of standard deviation radius / 2, cut at 6 deviations, convolved
/// straight over the plane.
Plane gaussian(const Plane &in, int radius, const QRect &area) {
  Plane out(area);
  if (radius == 0) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        out.ref(x, y) = in.at(x, y);
    return out;
  }
  const double sigma = radius / 2.0;
  const int reach = int(std::ceil(6 * sigma));
  std::vector<double> k(size_t(2 * reach + 1));
  double total = 0;
  for (int m = -reach; m <= reach; ++m)
    total += k[size_t(m + reach)] = std::exp(-m * m / (2 * sigma * sigma));
  for (double &w : k)
    w /= total;
  Plane columns(QRect(in.rect.left(), area.top(), in.rect.width(), area.height()));
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = in.rect.left(); x <= in.rect.right(); ++x) {
      double sum = 0;
      for (int m = -reach; m <= reach; ++m)
        sum += k[size_t(m + reach)] * in.at(x, y + m);
      columns.ref(x, y) = sum;
    }
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      double sum = 0;
      for (int m = -reach; m <= reach; ++m)
        sum += k[size_t(m + reach)] * columns.at(x + m, y);
      out.ref(x, y) = sum;
    }
  return out;
}

/// Every pixel within d of a covered one, as much as it is covered, fading out to d + 1.
/// Spread from each covered pixel over the disc, which gives the same largest values as
/// gathering at each pixel and spares the empty ones.
Plane grown(const Plane &in, int d) {
  Plane out(in.rect.adjusted(-d, -d, d, d));
  std::vector<std::pair<QPoint, double>> disc;
  for (int dy = -d; dy <= d; ++dy)
    for (int dx = -d; dx <= d; ++dx)
      if (const double w = std::clamp(d + 1 - std::hypot(dx, dy), 0.0, 1.0); w > 0)
        disc.emplace_back(QPoint(dx, dy), w);
  for (int y = in.rect.top(); y <= in.rect.bottom(); ++y)
    for (int x = in.rect.left(); x <= in.rect.right(); ++x) {
      const double v = in.at(x, y);
      if (v <= 0)
        continue;
      for (const auto &[step, w] : disc) {
        double &to = out.ref(x + step.x(), y + step.y());
        to = std::max(to, w * v);
      }
    }
  return out;
}

FloatPlane toFloat(const Plane &p) {
  FloatPlane f;
  f.reset(p.rect);
  for (size_t i = 0; i < p.v.size(); ++i)
    f.values[i] = float(p.v[i]);
  return f;
}

/// Small shapes for the blur and the growing: a thin line, a filled block, a lone dot, an
/// anti-aliased ring and a faint block whose largest value is below 1, on a 24 x 20 area; and
/// a speckled plane of 5 x 6, narrower than the blur's lanes.
Plane shape(const QString &name) {
  if (name == QLatin1String("narrow")) {
    Plane p(QRect(2, 1, 5, 6));
    for (int y = 1; y < 7; ++y)
      for (int x = 2; x < 7; ++x)
        p.ref(x, y) = ((x * 7 + y * 3) % 5) / 4.0;
    return p;
  }
  Plane p(QRect(0, 0, 24, 20));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) {
      double v = 0;
      if (name == QLatin1String("line"))
        v = x == 11 ? 1 : 0;
      else if (name == QLatin1String("block"))
        v = x >= 6 && x < 18 && y >= 5 && y < 15 ? 1 : 0;
      else if (name == QLatin1String("dot"))
        v = x == 0 && y == 0 ? 1 : 0; // in the corner: half its blur falls outside the plane
      else if (name == QLatin1String("faint"))
        v = x >= 6 && x < 18 && y >= 5 && y < 15 ? (x == 6 || y == 14 ? 0.3 : 0.6) : 0;
      else // ring
        v = std::clamp(1.5 - std::abs(std::hypot(x - 11.5, y - 9.5) - 6), 0.0, 1.0);
      p.ref(x, y) = v;
    }
  return p;
}

Design baseDesign() {
  Design design = resetDesign(TestFace);
  design.cellWidth = 40;
  design.cellHeight = 48;
  design.font.setSize(30);
  design.textBaseColor = 0xFFFFFFFFu;
  design.outlineColor = 0xFF202080u;
  design.outlineThickness = 1;
  return design;
}

/// Colour layers composed in double precision, premultiplied.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
  void over(ArgbColor colour, double alpha) { // straight colour at `alpha` (times its own)
    const double s = alpha * qAlpha(colour) / 255.0, keep = 1 - s;
    r = qRed(colour) / 255.0 * s + r * keep;
    g = qGreen(colour) / 255.0 * s + g * keep;
    b = qBlue(colour) / 255.0 * s + b * keep;
    a = s + a * keep;
  }
  /// `colour` at `alpha` (times its own) painted onto a fill of straight `fill` that lies in
  /// the pixel at least that much: the fill's share turns to the colour, the alpha stays.
  void onto(ArgbColor fill, ArgbColor colour, double alpha) {
    const double s = alpha * qAlpha(colour) / 255.0;
    r += s * (qRed(colour) - qRed(fill)) / 255.0;
    g += s * (qGreen(colour) - qGreen(fill)) / 255.0;
    b += s * (qBlue(colour) - qBlue(fill)) / 255.0;
  }
};

/// The text strip's cell `index` as the effects are defined, from the renderer's glyph mask
/// and outline: shadow, glow, second outline, outline, fill, inner shadow, each in turn.
QImage referenceCell(const DesignRenderer &renderer, const Design &design, int index) {
  const QImage mask = cellimages::characterMask(renderer, index);
  const QImage outline = cellimages::characterOutline(renderer, index);
  const QRect cell(0, 0, design.cellWidth, design.cellHeight);
  Plane glyph(cell), silhouette(cell);
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const double g = mask.constScanLine(y)[x] / 255.0;
      const double o =
          qint32(design.outlineThickness) > 0 ? outline.constScanLine(y)[x] / 255.0 : 0;
      glyph.ref(x, y) = g;
      silhouette.ref(x, y) = g + o * (1 - g);
    }
  const DesignEffects &e = design.effects;
  const auto blurredShape = [&](int spread, int radius, int dx, int dy) {
    return gaussian(grown(silhouette, spread), radius, cell.translated(-dx, -dy));
  };
  Plane shadow(cell), glow(cell), second(cell), inner(cell);
  if (e.shadow.enabled)
    shadow = blurredShape(e.shadow.spread, e.shadow.blur, e.shadow.offsetX, e.shadow.offsetY);
  if (e.glow.enabled)
    glow = blurredShape(e.glow.spread, e.glow.radius, 0, 0);
  if (e.secondOutline.enabled)
    second = grown(silhouette, e.secondOutline.thickness);
  Plane innerBlur(cell);
  if (e.innerShadow.enabled)
    innerBlur = gaussian(glyph, e.innerShadow.blur,
                         cell.translated(-e.innerShadow.offsetX, -e.innerShadow.offsetY));
  QImage image(cell.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      Rgba p;
      if (e.shadow.enabled)
        p.over(e.shadow.color, shadow.at(x - e.shadow.offsetX, y - e.shadow.offsetY));
      if (e.glow.enabled)
        p.over(e.glow.color, glow.at(x, y));
      if (e.secondOutline.enabled && e.secondOutline.thickness > 0)
        p.over(e.secondOutline.color, second.at(x, y));
      if (qint32(design.outlineThickness) > 0)
        p.over(design.outlineColor, outline.constScanLine(y)[x] / 255.0);
      p.over(design.textBaseColor | 0xFF000000u, glyph.at(x, y));
      if (e.innerShadow.enabled) // onto the fill only: its colour turns, its coverage stays
        p.onto(design.textBaseColor, e.innerShadow.color,
               glyph.at(x, y) *
                   (1 - innerBlur.at(x - e.innerShadow.offsetX, y - e.innerShadow.offsetY)));
      const auto level = [](double v) { return int(std::lround(v * 255)); };
      image.setPixel(x, y, qRgba(level(p.r), level(p.g), level(p.b), level(p.a)));
    }
  return image;
}

/// The largest difference of one channel between two premultiplied images.
int largestDifference(const QImage &a, const QImage &b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return worst;
}

QImage renderedCell(const QImage &strip, const Design &design, int index) {
  return strip.copy(index * design.cellWidth, 0, design.cellWidth, design.cellHeight)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

DesignEffects everyEffectSet() {
  DesignEffects e;
  e.shadow = {true, 0xB0102030u, -3, 4, 5, 2};
  e.glow = {true, 0x90FFD000u, 7, 1};
  e.secondOutline = {true, 0xFF00A0FFu, 3};
  e.innerShadow = {true, 0xA0400000u, 2, -1, 3};
  return e;
}

} // namespace

class TestEffects : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY2(QFontInfo(QFont(TestFace)).family() == TestFace, "DejaVu Sans must be installed");
  }

  void blurMatchesGaussian_data() {
    QTest::addColumn<QString>("shapeName");
    QTest::addColumn<int>("radius");
    for (const char *name : {"line", "block", "dot", "ring", "narrow"})
      for (int radius : {0, 1, 2, 3, 5, 9, 16, 32})
        QTest::addRow("%s, radius %d", name, radius) << QString::fromLatin1(name) << radius;
  }
  void blurMatchesGaussian() {
    QFETCH(QString, shapeName);
    QFETCH(int, radius);
    const Plane in = shape(shapeName);
    const QRect area = in.rect.adjusted(-5, -3, 7, 2); // beyond the shape on every side
    const Plane expected = gaussian(in, radius, area);
    GaussianBlur blur;
    blur.setRadius(radius);
    FloatPlane out;
    blur.blur(toFloat(in), area, out);
    QCOMPARE(out.rect, area);
    double worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        worst = std::max(worst, std::abs(out.at(x, y) - expected.at(x, y)));
    // Within a quarter of one level in 255.
    QVERIFY2(worst * 255 < 0.25, qPrintable(QString::number(worst * 255)));
  }

  void growingMatchesDistance_data() {
    QTest::addColumn<QString>("shapeName");
    QTest::addColumn<int>("distance");
    for (const char *name : {"dot", "ring", "block", "faint"})
      for (int d : {0, 1, 2, 5, 16})
        QTest::addRow("%s grown by %d", name, d) << QString::fromLatin1(name) << d;
  }
  void growingMatchesDistance() {
    QFETCH(QString, shapeName);
    QFETCH(int, distance);
    const Plane in = shape(shapeName);
    const Plane expected = grown(in, distance);
    const auto compare = [&](const FloatPlane &out) {
      for (int y = out.rect.top(); y <= out.rect.bottom(); ++y)
        for (int x = out.rect.left(); x <= out.rect.right(); ++x)
          QVERIFY2(std::abs(out.at(x, y) - expected.at(x, y)) < 1e-5,
                   qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                  .arg(x)
                                  .arg(y)
                                  .arg(out.at(x, y))
                                  .arg(expected.at(x, y))));
    };
    PlaneGrower grower;
    FloatPlane out;
    grower.grow(toFloat(in), distance, out);
    QCOMPARE(out.rect, expected.rect);
    compare(out);
    // Kept to a rectangle that cuts through the grown shape and reaches past the plane, by the
    // same grower (its memory kept from the call before).
    const QRect keep = expected.rect.adjusted(3, 5, -4, 2);
    grower.grow(toFloat(in), distance, out, keep);
    QCOMPARE(out.rect, expected.rect & keep);
    compare(out);
  }

  void growingFarBeyondTheEffectsRange() {
    // Distances past what a byte holds take wider lanes: a dot grown so far is its disc.
    const int d = 260;
    Plane dot(QRect(5, -3, 1, 1));
    dot.ref(5, -3) = 0.75;
    FloatPlane out;
    PlaneGrower().grow(toFloat(dot), d, out);
    QCOMPARE(out.rect, dot.rect.adjusted(-d, -d, d, d));
    double worst = 0;
    for (int y = out.rect.top(); y <= out.rect.bottom(); ++y)
      for (int x = out.rect.left(); x <= out.rect.right(); ++x) {
        const double w = std::clamp(d + 1 - std::hypot(x - 5, y + 3), 0.0, 1.0);
        worst = std::max(worst, std::abs(out.at(x, y) - 0.75 * w));
      }
    QVERIFY2(worst < 1e-5, qPrintable(QString::number(worst)));
  }

  void stripMatchesComposite_data() {
    QTest::addColumn<DesignEffects>("effects");
    QTest::addColumn<qint32>("offsetX"); // of every character: moves glyphs to the cell edge
    QTest::addColumn<int>("fontSize");   // 0: the base design's
    DesignEffects e;
    e.shadow = {true, 0xC0000000u, 3, 4, 4, 0};
    QTest::newRow("shadow") << e << 0 << 0;
    e.shadow = {true, 0xFF800000u, -6, 2, 0, 2};
    QTest::newRow("shadow without blur, spread") << e << 0 << 0;
    e.shadow = {true, 0xC0000000u, 8, 8, 12, 3};
    QTest::newRow("shadow cut off at the cell edge") << e << 10 << 0;
    e = {};
    e.glow = {true, 0xA0FFFF00u, 10, 2};
    QTest::newRow("glow") << e << 0 << 0;
    e.glow = {true, 0xFFFF00FFu, 32, 16};
    QTest::newRow("largest glow") << e << -12 << 0;
    e = {};
    e.secondOutline = {true, 0xFF00FF00u, 4};
    QTest::newRow("second outline") << e << 0 << 0;
    e.secondOutline = {true, 0x8000FF00u, 16};
    QTest::newRow("thick half-transparent second outline") << e << 8 << 0;
    e = {};
    e.innerShadow = {true, 0xC0000000u, 2, 3, 3};
    QTest::newRow("inner shadow") << e << 0 << 0;
    e.innerShadow = {true, 0xFF0000FFu, -16, 16, 0};
    QTest::newRow("inner shadow without blur") << e << 0 << 0;
    e = {};
    e.shadow = {true, 0xC0000040u, 5, -4, 9, 2}; // blurred as the glow is: one blur serves both
    e.glow = {true, 0xA0FFE000u, 9, 2};
    QTest::newRow("shadow and glow alike") << e << 0 << 0;
    QTest::newRow("shadow and glow alike at the cell edge") << e << 12 << 0;
    QTest::newRow("all four") << everyEffectSet() << 0 << 0;
    QTest::newRow("all four at the cell edge") << everyEffectSet() << -13 << 0;
    // The composition works eight pixels at a time and skips what a block leaves unchanged:
    // blocks inside the glyph (its fill hides the layers below), blocks no layer reaches.
    QTest::newRow("all four over glyph insides wider than a block") << everyEffectSet() << 0 << 72;
    e = everyEffectSet();
    e.shadow = {true, 0xFF102030u, 20, 20, 0, 0};
    e.glow.enabled = false;
    QTest::newRow("a shadow apart from its glyph, blocks between untouched") << e << -20 << 16;
  }
  void stripMatchesComposite() {
    QFETCH(DesignEffects, effects);
    QFETCH(qint32, offsetX);
    QFETCH(int, fontSize);
    Design design = baseDesign();
    if (fontSize > 0)
      design.font.setSize(fontSize);
    design.effects = effects;
    for (CharacterSettings &ch : design.characters)
      ch.offsetX = offsetX;
    DesignRenderer renderer;
    renderer.render(design);
    QVERIFY(renderer.problem().isEmpty());
    for (int i : {0, 4, 8, 13, 11}) {
      const int worst = largestDifference(renderedCell(renderer.textStrip(), design, i),
                                          referenceCell(renderer, design, i));
      QVERIFY2(worst <= 2, qPrintable(QStringLiteral("character %1 differs by %2")
                                          .arg(QLatin1Char(CounterCharacters[i]))
                                          .arg(worst)));
    }
  }

  void effectsThatShowNothingChangeNothing_data() {
    QTest::addColumn<DesignEffects>("effects");
    DesignEffects e = everyEffectSet();
    for (auto *colour :
         {&e.shadow.color, &e.glow.color, &e.secondOutline.color, &e.innerShadow.color})
      *colour &= 0x00FFFFFFu;
    QTest::newRow("every effect on, each colour fully transparent") << e;
    e = everyEffectSet();
    e.shadow.enabled = e.glow.enabled = e.secondOutline.enabled = e.innerShadow.enabled = false;
    QTest::newRow("every effect set up but off") << e;
    e = {};
    e.secondOutline = {true, 0xFFFF0000u, 0};
    QTest::newRow("second outline of thickness 0") << e;
  }
  void effectsThatShowNothingChangeNothing() {
    QFETCH(DesignEffects, effects);
    Design design = baseDesign();
    DesignRenderer plain;
    plain.render(design);
    design.effects = effects;
    DesignRenderer withEffects;
    withEffects.render(design);
    QCOMPARE(withEffects.textStrip(), plain.textStrip());
    QCOMPARE(withEffects.backgroundStrip(), plain.backgroundStrip());
  }

  void innerShadowNeverAddsCoverage_data() {
    QTest::addColumn<bool>("gradientFill");
    QTest::newRow("solid white fill") << false;
    QTest::newRow("gradient fill") << true;
  }
  void innerShadowNeverAddsCoverage() {
    // Seen only inside the fill, the shadow turns the fill's colour where it lies and leaves
    // every pixel's alpha, anti-aliased edges included, as the fill made it.
    QFETCH(bool, gradientFill);
    Design design = resetDesign(TestFace);
    design.cellWidth = 48;
    design.cellHeight = 64;
    design.font.setSize(44);
    design.font.bold = true;
    design.textBaseColor = 0xFFFFFFFFu;
    design.outlineThickness = 0;
    design.backgroundBaseColor = design.backgroundAddedColor = 0;
    if (gradientFill) {
      design.fills.text.kind = FillKind::Gradient;
      design.fills.text.stops = {{0, 0xFFFFF3B0u}, {100, 0xFF2060C0u}};
    }
    DesignRenderer plain;
    plain.render(design);
    design.effects.innerShadow = {true, 0xFF800080u, 3, 2, 0};
    DesignRenderer shaded;
    shaded.render(design);
    const QImage before = plain.textStrip(), after = shaded.textStrip();
    int edges = 0, turned = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        const QRgb p = before.pixel(x, y), q = after.pixel(x, y);
        QVERIFY2(qAlpha(q) == qAlpha(p), qPrintable(QStringLiteral("(%1, %2): alpha %3, was %4")
                                                        .arg(x)
                                                        .arg(y)
                                                        .arg(qAlpha(q))
                                                        .arg(qAlpha(p))));
        edges += qAlpha(p) > 0 && qAlpha(p) < 255;
        turned += q != p;
      }
    QVERIFY2(edges > 1000 && turned > 1000,
             qPrintable(QStringLiteral("%1 edge pixels, %2 turned").arg(edges).arg(turned)));
    if (!gradientFill) { // and where it lies, as worked out here
      const int worst =
          largestDifference(renderedCell(after, design, 0), referenceCell(shaded, design, 0));
      QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }
  }

  void defaultGlowFadesOutInsideTheResetCells() {
    // Switched on as it comes, the glow of a reset design fades out before its cells' sides,
    // top and bottom: the cells of a counter do not show as boxes.
    Design design = resetDesign(TestFace);
    design.backgroundBaseColor = design.backgroundAddedColor = 0;
    design.effects.glow.enabled = true;
    DesignRenderer renderer;
    renderer.render(design);
    const QImage strip = renderer.textStrip();
    int edge = 0;
    for (int i = 0; i < 10; ++i) {
      const QImage cell = renderedCell(strip, design, i);
      for (int y = 0; y < cell.height(); ++y)
        for (int x : {0, cell.width() - 1})
          edge = std::max(edge, qAlpha(cell.pixel(x, y)));
      for (int x = 0; x < cell.width(); ++x)
        for (int y : {0, cell.height() - 1})
          edge = std::max(edge, qAlpha(cell.pixel(x, y)));
    }
    QVERIFY2(edge <= 16, qPrintable(QStringLiteral("alpha %1 at a cell's edge").arg(edge)));
  }

  void colourChangeRecomposesOnly() {
    // A colour change keeps every kept alpha (the same images) and ends where a fresh
    // render of the new colours ends.
    Design design = baseDesign();
    design.effects = everyEffectSet();
    DesignRenderer renderer;
    renderer.render(design);
    const qint64 coverage = renderer.characterCoverage(4).alpha.cacheKey();
    design.effects.glow.color = 0x40FF0000u;
    design.effects.shadow.color = 0xFF00FF00u;
    renderer.render(design);
    QCOMPARE(renderer.characterCoverage(4).alpha.cacheKey(), coverage);
    DesignRenderer fresh;
    fresh.render(design);
    QCOMPARE(renderer.textStrip(), fresh.textStrip());
    // And switching the effects off again gives the plain strip back.
    design.effects = {};
    renderer.render(design);
    DesignRenderer plain;
    plain.render(design);
    QCOMPARE(renderer.textStrip(), plain.textStrip());
  }

  void outOfRangeSizesAreHeldToTheirRanges() {
    // A settings file may bring any size; the renderer draws the range's end (and does not
    // hang on a blur of two billion pixels).
    Design design = baseDesign();
    design.effects = everyEffectSet();
    DesignEffects huge = design.effects;
    huge.shadow.blur = std::numeric_limits<qint32>::max();
    huge.shadow.offsetX = std::numeric_limits<qint32>::min();
    huge.glow.spread = -5;
    huge.secondOutline.thickness = 1000;
    DesignEffects limits = design.effects;
    limits.shadow.blur = EffectRange::MaxShadowBlur;
    limits.shadow.offsetX = -EffectRange::MaxShadowOffset;
    limits.glow.spread = 0;
    limits.secondOutline.thickness = EffectRange::MaxSecondOutline;
    design.effects = huge;
    DesignRenderer a;
    a.render(design);
    design.effects = limits;
    DesignRenderer b;
    b.render(design);
    QCOMPARE(a.textStrip(), b.textStrip());
  }

  void settingsRoundTrip_data() {
    QTest::addColumn<DesignEffects>("effects");
    QTest::addColumn<bool>("section");
    QTest::newRow("no effects: no section") << DesignEffects{} << false;
    QTest::newRow("every effect") << everyEffectSet() << true;
    DesignEffects off = everyEffectSet();
    off.shadow.enabled = off.glow.enabled = off.secondOutline.enabled = false;
    off.innerShadow.enabled = false;
    QTest::newRow("set up, then switched off: the values stay") << off << true;
    DesignEffects odd;
    odd.glow = {true, 0x01020304u, 1000, -7};
    odd.shadow.offsetY = std::numeric_limits<qint32>::min();
    QTest::newRow("out of range: kept") << odd << true;
  }
  void settingsRoundTrip() {
    QFETCH(DesignEffects, effects);
    QFETCH(bool, section);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.TLM_Setting"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.TLM_Setting"));
    Design design = baseDesign();
    saveDesignFile(design, plainPath);
    design.effects = effects;
    saveDesignFile(design, path);
    QFile file(path), plainFile(plainPath);
    QVERIFY(file.open(QIODevice::ReadOnly) && plainFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll(), plainBytes = plainFile.readAll();
    QCOMPARE(bytes.contains("[Effects]"), section);
    if (!section)
      QCOMPARE(bytes, plainBytes); // exactly the file of a design without effects
    else
      QVERIFY(bytes.startsWith(plainBytes)); // the section comes after the 73 keys
    Design loaded;
    loadDesignFile(loaded, path, TestFace);
    QCOMPARE(loaded, design);
  }

  void sectionReading() {
    // A file without the section, or with part of it, unknown keys and odd values.
    const QByteArray text = "[BaseSetting]\r\nDigitWidth=20\r\n[Effects]\r\nGlow_Enabled=1\r\n"
                            "Glow_Radius=99\r\nGlow_Colour=5\r\nSparkle_Enabled=1\r\n"
                            "Shadow_Color=-1\r\nShadow_Blur=abc\r\n";
    const DesignEffects read = readEffectsSection(IniFile(text));
    DesignEffects expected;
    expected.glow.enabled = true;
    expected.glow.radius = 99;
    expected.shadow.color = 0xFFFFFFFFu;
    expected.shadow.blur =
        IniFile(QByteArray("[e]\r\nk=abc\r\n"))
            .readInteger(QStringLiteral("e"), QStringLiteral("k"), DesignEffects{}.shadow.blur);
    QVERIFY(read == expected);
    QVERIFY(readEffectsSection(IniFile(QByteArray("[BaseSetting]\r\nDigitWidth=20\r\n"))) ==
            DesignEffects{});
  }

  void undoRestoresEachEdit_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("drop shadow") << 0;
    QTest::newRow("outer glow") << 1;
    QTest::newRow("second outline") << 2;
    QTest::newRow("inner shadow") << 3;
  }
  void undoRestoresEachEdit() {
    QFETCH(int, which);
    const Design before = baseDesign();
    DesignDocument document(before);
    QSignalSpy changed(&document, &DesignDocument::changed);
    const DesignEffects e = everyEffectSet();
    const QString name = QStringLiteral("ドロップシャドウ ぼかし");
    switch (which) {
    case 0:
      document.setDropShadow(e.shadow, name);
      break;
    case 1:
      document.setOuterGlow(e.glow, name);
      break;
    case 2:
      document.setSecondOutline(e.secondOutline, name);
      break;
    default:
      document.setInnerShadow(e.innerShadow, name);
      break;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<DesignDocument::Parts>(),
             DesignDocument::Parts(DesignDocument::Effects));
    QVERIFY(document.design() != before);
    QCOMPARE(document.undoStack()->undoText(), name);
    document.undo();
    QVERIFY(document.design() == before);
  }

  void aScaledRenderIsTheDesignWithEverySizeMultiplied_data() {
    QTest::addColumn<DesignEffects>("effects");
    QTest::addColumn<int>("k");
    using namespace EffectRange;
    // Each effect at the end of the range a design may hold: a render k times larger draws
    // it k times as large, past that range.
    const auto only = [](auto set) {
      DesignEffects e;
      set(e);
      return e;
    };
    const QList<std::pair<const char *, DesignEffects>> cases = {
        {"shadow offset", only([](DesignEffects &e) {
           e.shadow = {true, 0xFF000000u, MaxShadowOffset, -MaxShadowOffset, 0, 0};
         })},
        {"shadow blur",
         only([](DesignEffects &e) { e.shadow = {true, 0xFF000000u, 0, 0, MaxShadowBlur, 0}; })},
        {"shadow spread",
         only([](DesignEffects &e) { e.shadow = {true, 0xFF000000u, 0, 0, 0, MaxSpread}; })},
        {"glow radius", only([](DesignEffects &e) {
           e.glow = {true, 0xFFFFD000u, MaxGlowRadius, 0};
         })},
        {"glow spread", only([](DesignEffects &e) {
           e.glow = {true, 0xFFFFD000u, 0, MaxSpread};
         })},
        {"second outline", only([](DesignEffects &e) {
           e.secondOutline = {true, 0xFF00A0FFu, MaxSecondOutline};
         })},
        {"inner shadow offset", only([](DesignEffects &e) {
           e.innerShadow = {true, 0xFF400000u, -MaxInnerOffset, MaxInnerOffset, 0};
         })},
        {"inner shadow blur", only([](DesignEffects &e) {
           e.innerShadow = {true, 0xFF400000u, 0, 0, MaxInnerBlur};
         })},
    };
    for (const auto &[name, effects] : cases)
      for (int k : {2, 3, 4})
        QTest::addRow("%s at %dx", name, k) << effects << k;
  }
  void aScaledRenderIsTheDesignWithEverySizeMultiplied() {
    QFETCH(DesignEffects, effects);
    QFETCH(int, k);
    Design design = baseDesign();
    design.effects = effects;
    // The same design with every size multiplied by hand: what the render must show.
    Design byHand = design;
    byHand.cellWidth *= k;
    byHand.cellHeight *= k;
    byHand.outlineThickness *= k;
    DesignEffects &e = byHand.effects;
    for (qint32 *size : {&e.shadow.offsetX, &e.shadow.offsetY, &e.shadow.blur, &e.shadow.spread,
                         &e.glow.radius, &e.glow.spread, &e.secondOutline.thickness,
                         &e.innerShadow.offsetX, &e.innerShadow.offsetY, &e.innerShadow.blur})
      *size *= k;
    DesignRenderer renderer; // as an export at --scale k renders it
    renderer.render(scaledDesign(design, k));
    QVERIFY(renderer.problem().isEmpty());
    QCOMPARE(QSize(renderer.renderedDesign()->cellWidth, renderer.renderedDesign()->cellHeight),
             QSize(byHand.cellWidth, byHand.cellHeight));
    const int eight = 8;
    const int worst = largestDifference(renderedCell(renderer.textStrip(), byHand, eight),
                                        referenceCell(renderer, byHand, eight));
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("differs by %1").arg(worst)));
  }

  void scalingDoublesEverySize() {
    Design design = baseDesign();
    design.effects = everyEffectSet();
    DesignEffects doubled = design.effects;
    for (qint32 *size : {&doubled.shadow.offsetX, &doubled.shadow.offsetY, &doubled.shadow.blur,
                         &doubled.shadow.spread, &doubled.glow.radius, &doubled.glow.spread,
                         &doubled.secondOutline.thickness, &doubled.innerShadow.offsetX,
                         &doubled.innerShadow.offsetY, &doubled.innerShadow.blur})
      *size *= 2;
    doubled.rangeScale = 2;
    QVERIFY(scaledDesign(design, 2).effects == doubled);
  }

  void shadowCutOffAtTheCellIsReported() {
    // Everything fits but the shadow, moved right and down past the cell's edge. What the
    // report counts is what a render into a larger cell shows with alpha 8 or more.
    Design design = baseDesign();
    design.outlineThickness = 0;
    design.effects.shadow = {true, 0xFF000000u, 12, 16, 4, 0};
    const QList<CharacterFit> clipped = clippedCharacters(design);
    const auto four = std::find_if(clipped.begin(), clipped.end(),
                                   [](const CharacterFit &f) { return f.index == 4; });
    QVERIFY(four != clipped.end());
    QCOMPARE(four->left, 0);
    QCOMPARE(four->top, 0);
    QVERIFY(four->right > 0 && four->bottom > 0);
    // The render into a cell 200 pixels larger each way, glyph in the middle.
    Design big = design;
    big.cellWidth += 400;
    big.cellHeight += 400;
    DesignRenderer renderer;
    renderer.render(big);
    const QImage cell = renderedCell(renderer.textStrip(), big, 4);
    qint64 right = 0, bottom = 0;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x)
        if (qAlpha(cell.pixel(x, y)) >= EffectInkAlpha) {
          right = std::max<qint64>(right, x + 1 - 200);
          bottom = std::max<qint64>(bottom, y + 1 - 200);
        }
    QCOMPARE(four->right, right - design.cellWidth);
    QCOMPARE(four->bottom, bottom - design.cellHeight);
    QVERIFY(fitReportLine(*four).startsWith(QStringLiteral("4: 右 ")));
  }

  void fittingTheFontSizeKeepsEffectsInside() {
    Design design = baseDesign();
    design.effects.glow = {true, 0xFFFFFF00u, 8, 2};
    const std::optional<int> plainSize = largestFittingFontSize(baseDesign());
    const std::optional<int> size = largestFittingFontSize(design);
    QVERIFY(plainSize && size);
    QVERIFY(*size < *plainSize);
    design.font.setSize(*size);
    QVERIFY(clippedCharacters(design).isEmpty());
    design.font.setSize(*size + 1);
    QVERIFY(!clippedCharacters(design).isEmpty());
  }
};

QTEST_MAIN(TestEffects)
#include "tst_Effects.moc"
