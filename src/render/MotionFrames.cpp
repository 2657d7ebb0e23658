#include "render/MotionFrames.h"

#include "export/CounterComposition.h"
#include "render/GradientFill.h"
#include "render/StripGeometry.h"
#include "render/TextStrip.h"
#include "settings/TallymintError.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace tallymint {

namespace {

/// Pulse: the share of the outline's alpha at `phase`, full at 0 and `minimum` halfway, along
/// a cosine so that the breathing has no corners.
double pulseShare(double phase, int minimumPercent) {
  const double minimum = std::clamp(minimumPercent, 0, 100) / 100.0;
  return minimum + (1 - minimum) * (1 + std::cos(2 * std::numbers::pi * phase)) / 2;
}

ArgbColor withAlphaScaled(ArgbColor colour, double share) {
  const int alpha = int(std::lround(qAlpha(colour) * share));
  return (colour & 0x00FFFFFFu) | (ArgbColor(std::clamp(alpha, 0, 255)) << 24);
}

/// `colour` with its hue turned by `degrees`; a grey, which has no hue, stays as it is.
ArgbColor hueTurned(ArgbColor colour, int degrees) {
  const QColor c = QColor::fromRgba(colour);
  const int hue = c.hsvHue();
  if (hue < 0 || degrees % 360 == 0)
    return colour;
  return QColor::fromHsv((hue + degrees) % 360, c.hsvSaturation(), c.value(), c.alpha()).rgba();
}

/// Light-up: how much of the character shows at `phase`: rising from 0, held at full for
/// `holdPercent` of the loop, falling back; 0..255.
int lightLevel(double phase, int holdPercent) {
  const double hold = std::clamp(holdPercent, 0, 100) / 100.0;
  const double fade = (1 - hold) / 2;
  double level = 1;
  if (fade > 0 && phase < fade)
    level = phase / fade;
  else if (fade > 0 && phase >= fade + hold)
    level = (1 - phase) / fade;
  return int(std::lround(std::clamp(level, 0.0, 1.0) * 255));
}

/// The sweep coordinate of the shine: the band's lines are tilted `degrees` from upright, and
/// the band moves along their normal.
struct ShineAxis {
  double cosine, sine;
  explicit ShineAxis(int degrees)
      : cosine(std::cos(degrees * std::numbers::pi / 180)),
        sine(std::sin(degrees * std::numbers::pi / 180)) {}
  double at(double x, double y) const { return x * cosine + y * sine; }
};

/// The band's width across its lines, in pixels of a cell of `cellWidth`.
double shineBandWidth(const DesignMotion &motion, int cellWidth) {
  return std::max(1.0, motion.shineWidth / 100.0 * cellWidth);
}

bool slides(qint32 fillMode) { return fillMode >= 1 && fillMode <= 4; }

/// The premultiplied channels of `pixel` moved by (to - from), each kept within 0..alpha.
QRgb replaced(QRgb pixel, QRgb from, QRgb to) {
  const int alpha = qAlpha(pixel);
  const auto channel = [&](int p, int f, int t) { return std::clamp(p - f + t, 0, alpha); };
  return qRgba(channel(qRed(pixel), qRed(from), qRed(to)),
               channel(qGreen(pixel), qGreen(from), qGreen(to)),
               channel(qBlue(pixel), qBlue(from), qBlue(to)), alpha);
}

/// The shine's strength over one cell, 0..255 a pixel: a smooth band, the same in every cell,
/// so it is worked out once a frame; and for each row the columns it may touch.
struct ShineBand {
  std::vector<uchar> weights;
  std::vector<std::pair<int, int>> columns; // first and past-the-last column of each row

  ShineBand() = default;
  ShineBand(const DesignMotion &motion, const QSize &cellSize, double centre)
      : weights(size_t(cellSize.width()) * size_t(cellSize.height()), 0),
        columns(size_t(cellSize.height()), {0, 0}) {
    const ShineAxis axis(motion.shineAngle);
    const double halfWidth = shineBandWidth(motion, cellSize.width()) / 2;
    const double strength = qAlpha(motion.shineColor);
    for (int y = 0; y < cellSize.height(); ++y) {
      // |x * cos + y * sin - centre| < halfWidth at pixel centres; cos >= 1/2 at +-60 degrees.
      const double rest = (y + 0.5) * axis.sine;
      const double low = (centre - halfWidth - rest) / axis.cosine - 0.5;
      const double high = (centre + halfWidth - rest) / axis.cosine - 0.5;
      const int first = int(std::clamp(std::floor(low), 0.0, double(cellSize.width())));
      const int past = int(std::clamp(std::ceil(high) + 1, 0.0, double(cellSize.width())));
      columns[size_t(y)] = {first, std::max(first, past)};
      uchar *row = weights.data() + size_t(y) * size_t(cellSize.width());
      for (int x = first; x < past; ++x) {
        const double t = 1 - std::abs(axis.at(x + 0.5, y + 0.5) - centre) / halfWidth;
        if (t > 0) // smooth at the centre and at the edges
          row[x] = uchar(std::lround(strength * t * t * (3 - 2 * t)));
      }
    }
  }
};

/// `from` moved towards `to` by weight / 255, each channel rounded to the nearer.
inline int mixChannel(int from, int to, int weight) {
  const int moved = (to - from) * weight;
  return from + (moved >= 0 ? (moved + 127) / 255 : -((127 - moved) / 255));
}

/// Re-colours the glyph fill of the first `cells` characters in `strip`, which the renderer
/// composed from `values.design`: each fill pixel gets the slid gradient's row colour and the
/// shine band over it, the band moving the fill's straight colour towards its own by its
/// strength. Only the fill's share of a pixel changes (its colour at the glyph's coverage, as
/// the strip was composed), so the outline below and the edges stay as they were. A gradient
/// or image fill takes the band over the colour of each of its pixels.
void recolourFill(QImage &strip, const DesignRenderer &renderer, const MotionFrameValues &values,
                  int cells) {
  const Design &design = values.design;
  const DesignMotion &motion = design.motion;
  const QSize cellSize(design.cellWidth, design.cellHeight);
  const int height = design.cellHeight, width = std::max(design.cellWidth, 0);
  const QImage &cellFill = renderer.textFillCell();
  const bool perPixel = !cellFill.isNull();
  const std::vector<QRgb> rows =
      gradientRowColours(design.textFillMode, design.textBaseColor, design.textAddedColor, height);
  std::vector<QRgb> newRows = rows;
  if (values.fillPeriod > 0 && !perPixel) {
    for (int y = 0; y < height; ++y) {
      // A period of twice the height runs the gradient down and back up, so it has no seam.
      int source = int((qint64(y) + values.fillShift) % values.fillPeriod);
      if (source >= height)
        source = values.fillPeriod - 1 - source;
      newRows[size_t(y)] = rows[size_t(source)];
    }
  }
  const bool shine = motion.kind == MotionKind::Shine && qAlpha(motion.shineColor) > 0;
  const ShineBand band = shine ? ShineBand(motion, cellSize, values.shineCentre) : ShineBand();
  const int shineRed = qRed(motion.shineColor), shineGreen = qGreen(motion.shineColor),
            shineBlue = qBlue(motion.shineColor);

  // Where each character's coverage lies; then row by row, as every cell takes the same
  // colours in a row: the fill's colour and the wanted one of each column are worked out once.
  struct Placed {
    const CoverageImage *coverage;
    QRect rect;
    int shiftX, shiftY;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < std::min(cells, CharacterCount); ++i) {
    const CoverageImage &coverage = renderer.characterCoverage(i);
    const CharacterSettings &ch = design.characters[size_t(i)];
    placed.push_back({&coverage, placedRect(coverage, ch.offsetX, ch.offsetY, cellSize),
                      int(ch.offsetX + coverage.origin.x()),
                      int(ch.offsetY + coverage.origin.y())});
  }
  std::vector<QRgb> fillRow(static_cast<size_t>(width)), wantedRow(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    const QRgb rowStill = qUnpremultiply(rows[size_t(y)]);
    const QRgb rowFill = qUnpremultiply(newRows[size_t(y)]);
    if (!shine && rowFill == rowStill)
      continue;
    int bandFirst = 0, bandPast = width;
    if (shine) { // only the band's columns change
      bandFirst = band.columns[size_t(y)].first;
      bandPast = band.columns[size_t(y)].second;
    }
    // The fill as the strip holds it (straight; only its colour counts, the alpha is the
    // glyph's coverage), and the colour it takes in this frame.
    const auto *cellFillRow =
        perPixel ? reinterpret_cast<const QRgb *>(cellFill.constScanLine(y)) : nullptr;
    const uchar *weightRow = shine ? band.weights.data() + size_t(y) * size_t(width) : nullptr;
    for (int x = bandFirst; x < bandPast; ++x) {
      const QRgb from = perPixel ? cellFillRow[x] | 0xFF000000u : rowStill;
      const QRgb base = perPixel ? from : rowFill;
      const int w = weightRow ? weightRow[x] : 0;
      fillRow[size_t(x)] = from;
      wantedRow[size_t(x)] = w == 0 ? base
                                    : qRgba(mixChannel(qRed(base), shineRed, w),
                                            mixChannel(qGreen(base), shineGreen, w),
                                            mixChannel(qBlue(base), shineBlue, w), qAlpha(base));
    }
    auto *stripRow = reinterpret_cast<QRgb *>(strip.scanLine(y));
    for (int i = 0; i < int(placed.size()); ++i) {
      const Placed &p = placed[size_t(i)];
      if (y < p.rect.top() || y > p.rect.bottom())
        continue;
      const uchar *coverageRow = p.coverage->alpha.constScanLine(y - p.shiftY) - p.shiftX;
      const int first = std::max(p.rect.left(), bandFirst);
      const int past = std::min(p.rect.right() + 1, bandPast);
      QRgb *cellRow = stripRow + i * design.cellWidth;
      for (int x = first; x < past; ++x) {
        const int level = coverageRow[x];
        if (level == 0)
          continue;
        const QRgb fill = fillRow[size_t(x)], wanted = wantedRow[size_t(x)];
        if (wanted == fill)
          continue;
        // Fully covered by an opaque fill (most of a glyph), the pixel is the fill and takes
        // the wanted colour whole: what the general step below gives it too.
        if (qAlpha(fill) == 255 && level == 255 && cellRow[x] == fill) {
          cellRow[x] = wanted | 0xFF000000u;
          continue;
        }
        cellRow[x] =
            replaced(cellRow[x], qPremultiply(qRgba(qRed(fill), qGreen(fill), qBlue(fill), level)),
                     qPremultiply(qRgba(qRed(wanted), qGreen(wanted), qBlue(wanted), level)));
      }
    }
  }
}

/// Scales every channel of the strip's ink by level / 255: the character layer at that
/// opacity over whatever lies below it.
void fadeLayer(QImage &strip, const QList<QRect> &ink, int level) {
  for (const QRect &rect : ink) {
    const QRect clipped = rect & strip.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
      auto *row = reinterpret_cast<QRgb *>(strip.scanLine(y));
      for (int x = clipped.left(); x <= clipped.right(); ++x) {
        const QRgb p = row[x];
        const auto scaled = [level](int c) { return (c * level + 127) / 255; };
        row[x] = qRgba(scaled(qRed(p)), scaled(qGreen(p)), scaled(qBlue(p)), scaled(qAlpha(p)));
      }
    }
  }
}

} // namespace

double motionPhase(int frame, int frames) {
  if (frames <= 0)
    return 0;
  return double(((frame % frames) + frames) % frames) / frames;
}

MotionFrameValues motionFrameValues(const Design &design, double phase) {
  MotionFrameValues values{design};
  const DesignMotion &motion = design.motion;
  Design &still = values.design;
  switch (motion.kind) {
  case MotionKind::None:
    break;
  case MotionKind::Shine: {
    const ShineAxis axis(motion.shineAngle);
    const double w = design.cellWidth, h = design.cellHeight;
    const double corners[] = {axis.at(0, 0), axis.at(w, 0), axis.at(0, h), axis.at(w, h)};
    const double low = *std::min_element(std::begin(corners), std::end(corners));
    const double high = *std::max_element(std::begin(corners), std::end(corners));
    const double band = shineBandWidth(motion, design.cellWidth);
    // From just before the cell to just past it: phase 0 shows no band.
    values.shineCentre = low - band / 2 + phase * (high - low + band);
    break;
  }
  case MotionKind::ColourCycle:
    if (slides(design.textFillMode)) {
      // Gradients 3 and 4 already run there and back in one cell; 1 and 2 are mirrored.
      values.fillPeriod =
          std::max(1, design.textFillMode >= 3 ? design.cellHeight : 2 * design.cellHeight);
      values.fillShift = int(std::lround(phase * values.fillPeriod)) % values.fillPeriod;
      if (values.fillShift == 0)
        values.fillPeriod = 0;
    } else if (design.textFillMode <= 0) {
      const int degrees = int(std::lround(phase * 360));
      still.textBaseColor = hueTurned(design.textBaseColor, degrees);
      still.textAddedColor = hueTurned(design.textAddedColor, degrees);
    }
    break;
  case MotionKind::Pulse:
    if (phase != 0) {
      const double share = pulseShare(phase, motion.pulseMinimum);
      // The outline is overlapping copies of the glyph: a fainter colour would thin each copy,
      // not what is seen. The finished layer fades instead, reaching the minimum exactly.
      values.outlineLevel = int(std::lround(255 * share));
      // The glow breathes with the outline; one that is off keeps its colour, so the design
      // stays as it was.
      if (design.effects.glow.enabled)
        still.effects.glow.color = withAlphaScaled(design.effects.glow.color, share);
    }
    break;
  case MotionKind::LightUp:
    values.layerLevel = lightLevel(phase, motion.lightUpHold);
    break;
  }
  return values;
}

MotionFrameRenderer::MotionFrameRenderer()
    : renderer_(std::make_unique<DesignRenderer>()),
      unpremultiply_(std::make_unique<UnpremultiplyTable>()) {}

MotionFrameRenderer::~MotionFrameRenderer() = default;

QImage MotionFrameRenderer::textFrame(const Design &design, double phase, int cells) {
  cells = std::clamp(cells, 1, CharacterCount);
  const MotionFrameValues values = motionFrameValues(design, phase);
  renderer_->render(values.design, values.outlineLevel);
  if (!renderer_->problem().isEmpty())
    throw TallymintError(renderer_->problem());
  const QImage &strip = renderer_->textStrip();
  const bool shine =
      design.motion.kind == MotionKind::Shine && qAlpha(design.motion.shineColor) > 0;
  if (values.fillPeriod == 0 && !shine && values.layerLevel == 255)
    return strip;
  // The renderer's strip stays as it is for the next frame: the steps work on a copy.
  QImage frame = strip.copy(0, 0, cells * design.cellWidth, strip.height());
  if (frame.isNull())
    throw TallymintError(outOfMemoryMessage(strip.width(), strip.height()));
  if (values.fillPeriod > 0 || shine)
    recolourFill(frame, *renderer_, values, cells);
  if (values.layerLevel < 255)
    fadeLayer(frame, renderer_->textStripInk(), values.layerLevel);
  return frame;
}

void MotionFrameRenderer::composeInto(QImage &target, int top, const Design &design, double phase,
                                      int cells, int previousTop) {
  cells = std::clamp(cells, 1, CharacterCount);
  const QImage text = textFrame(design, phase, cells);
  const QImage &base = renderer_->backgroundStrip();
  const int width = cells * design.cellWidth, height = base.height();
  // Where the text is as it was in the frame composed before, so is the composed frame: only
  // the rest is composed again (a shine changes a band; the other motions the characters).
  const bool incremental = previousTop >= 0 && base.cacheKey() == lastBaseKey_ &&
                           !lastText_.isNull() && lastText_.height() == height &&
                           lastText_.width() >= width && text.width() >= width;
  for (int y = 0; y < height; ++y) {
    auto *out = reinterpret_cast<QRgb *>(target.scanLine(top + y));
    const uchar *baseRow = base.constScanLine(y);
    const uchar *textRow = text.constScanLine(y);
    if (!incremental) {
      composeStraightRow(out, baseRow, textRow, width, *unpremultiply_);
      continue;
    }
    std::memcpy(out, target.constScanLine(previousTop + y), size_t(width) * 4);
    const auto *now = reinterpret_cast<const QRgb *>(textRow);
    const auto *before = reinterpret_cast<const QRgb *>(lastText_.constScanLine(y));
    constexpr int Block = 16;
    for (int x = 0; x < width; x += Block) {
      const int count = std::min(Block, width - x);
      if (std::memcmp(now + x, before + x, size_t(count) * 4) == 0)
        continue;
      composeStraightRow(out + x, baseRow + size_t(x) * 4, textRow + size_t(x) * 4, count,
                         *unpremultiply_);
    }
  }
  lastBaseKey_ = base.cacheKey();
  lastText_ = text;
}

QImage MotionFrameRenderer::composedFrame(const Design &design, double phase, int cells) {
  cells = std::clamp(cells, 1, CharacterCount);
  QImage composed(cells * std::max(design.cellWidth, 0), std::max(design.cellHeight, 0),
                  QImage::Format_ARGB32);
  if (composed.isNull() && designRenderProblem(design).isEmpty())
    throw TallymintError(outOfMemoryMessage(composed.width(), composed.height()));
  composeInto(composed, 0, design, phase, cells, -1);
  return composed;
}

QImage motionStillFrame(const Design &design, double phase, int cells) {
  MotionFrameRenderer renderer;
  return renderer.composedFrame(design, phase, cells);
}

QImage motionFrameStack(const Design &design, int cells) {
  if (const QString problem = motionProblem(design.motion); !problem.isEmpty())
    throw TallymintError(problem);
  if (const QString problem = designRenderProblem(design); !problem.isEmpty())
    throw TallymintError(problem);
  cells = std::clamp(cells, 1, CharacterCount);
  const int count = design.motion.isAnimated() ? design.motion.frames : 1;
  const qint64 width = qint64(cells) * design.cellWidth, height = qint64(count) * design.cellHeight;
  QImage stack(int(width), int(height), QImage::Format_ARGB32);
  if (stack.isNull())
    throw TallymintError(outOfMemoryMessage(width, height));
  MotionFrameRenderer renderer;
  for (int k = 0; k < count; ++k)
    renderer.composeInto(stack, k * design.cellHeight, design, motionPhase(k, count), cells,
                         k == 0 ? -1 : (k - 1) * design.cellHeight);
  return stack;
}

QImage stackedFrame(const QImage &stack, int frames, int frame) {
  const int height = stack.height() / std::max(frames, 1);
  return stack.copy(0, frame * height, stack.width(), height);
}

} // namespace tallymint
