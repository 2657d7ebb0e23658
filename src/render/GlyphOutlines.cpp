#include "render/GlyphOutlines.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <climits>
#include <cmath>

namespace tallymint {

namespace {

/// In the run that shows where each glyph's contours are, the glyphs lie this far apart:
/// farther than any glyph reaches from its pen.
constexpr qreal GlyphSpacing = 16384;

/// A paint engine that draws nothing and keeps the last path it was handed. QPainter hands an
/// engine of its own kind a glyph run as one text item, whose outlines QPaintEngine turns into
/// one path through the font engine and fills: that fill is what arrives here.
class PathKeeper final : public QPaintEngine {
public:
  PathKeeper() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice *) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState &) override {}
  void drawPath(const QPainterPath &path) override { kept = path; }
  void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
  Type type() const override { return QPaintEngine::User; }

  QPainterPath kept;
};

class PathKeeperDevice final : public QPaintDevice {
public:
  QPaintEngine *paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric metric) const override {
    // A 1 x 1 device at 72 dots per inch and a pixel ratio of 1: a glyph run's positions and
    // outlines are in pixels and do not depend on it.
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
    case PdmWidthMM:
    case PdmHeightMM:
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(QPaintDevice::devicePixelRatioFScale());
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return INT_MAX;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 72;
    }
    return 0;
  }

  mutable PathKeeper engine;
};

/// The path QPainter fills for `glyphs` of `font` drawn as one run at `positions`.
QPainterPath runOutline(const QRawFont &font, const QList<quint32> &glyphs,
                        const QList<QPointF> &positions) {
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  PathKeeperDevice device;
  {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  return device.engine.kept;
}

} // namespace

QList<QPainterPath> glyphOutlines(const QRawFont &font, const QList<quint32> &glyphs,
                                  const QList<QPointF> &positions) {
  if (glyphs.size() != positions.size() || !font.isValid())
    return {};
  // Where one glyph's outline ends and the next begins shows in a run with the glyphs far
  // apart. Its coordinates are not used: moved back, the inexact thirds of its curves' control
  // points would differ from a run at the glyphs' own positions in the last bits, which is
  // enough to change an edge pixel. The run at the true positions is cut at the same places.
  QList<QPointF> spread = positions;
  for (qsizetype i = 0; i < spread.size(); ++i)
    spread[i].rx() += qreal(i) * GlyphSpacing;
  const QPainterPath apart = runOutline(font, glyphs, spread);
  const QPainterPath all = runOutline(font, glyphs, positions);
  if (apart.elementCount() != all.elementCount())
    return {};

  QList<QPainterPath> outlines(glyphs.size());
  for (QPainterPath &outline : outlines)
    outline.setFillRule(all.fillRule());
  qsizetype glyph = -1;
  for (int e = 0; e < all.elementCount(); ++e) {
    const QPainterPath::Element element = all.elementAt(e);
    if (element.type != apart.elementAt(e).type)
      return {};
    if (element.isMoveTo()) {
      // Each contour starts with a move, and belongs to the glyph whose pen lies nearest.
      const qreal x = apart.elementAt(e).x;
      glyph = qsizetype(std::lround(x / GlyphSpacing));
      if (glyph < 0 || glyph >= glyphs.size() ||
          std::abs(x - spread[glyph].x()) >= GlyphSpacing / 2)
        return {};
      outlines[glyph].moveTo(element.x, element.y);
    } else if (glyph < 0) {
      return {};
    } else if (element.isLineTo()) {
      outlines[glyph].lineTo(element.x, element.y);
    } else if (element.isCurveTo() && e + 2 < all.elementCount()) {
      const QPainterPath::Element c2 = all.elementAt(e + 1), end = all.elementAt(e + 2);
      outlines[glyph].cubicTo(element.x, element.y, c2.x, c2.y, end.x, end.y);
      e += 2;
    } else {
      return {};
    }
  }
  return outlines;
}

} // namespace tallymint
