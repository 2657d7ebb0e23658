#include "render/MotionFrames.h"

#include "export/CounterComposition.h"
#include "render/GradientFill.h"
#include "render/StripGeometry.h"
#include "render/TextStrip.h"
#include "settings/TallymintError.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <numbers>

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

/// Re-colours the glyph fill of every character in `strip`, which the renderer composed from
/// `values.design`: each fill pixel gets the slid gradient's row colour and the shine band
/// over it. Only the fill's share of a pixel changes (its colour at the glyph's coverage, as
/// the strip was composed), so the outline below and the edges stay as they were.
void recolourFill(QImage &strip, const DesignRenderer &renderer, const MotionFrameValues &values) {
  const Design &design = values.design;
  const DesignMotion &motion = design.motion;
  const QSize cellSize(design.cellWidth, design.cellHeight);
  const int height = design.cellHeight;
  const std::vector<QRgb> rows =
      gradientRowColours(design.textFillMode, design.textBaseColor, design.textAddedColor, height);
  std::vector<QRgb> newRows = rows;
  if (values.fillPeriod > 0) {
    for (int y = 0; y < height; ++y) {
      // A period of twice the height runs the gradient down and back up, so it has no seam.
      int source = int((qint64(y) + values.fillShift) % values.fillPeriod);
      if (source >= height)
        source = values.fillPeriod - 1 - source;
      newRows[size_t(y)] = rows[size_t(source)];
    }
  }
  const bool shine = motion.kind == MotionKind::Shine && qAlpha(motion.shineColor) > 0;
  const ShineAxis axis(motion.shineAngle);
  const double halfWidth = shineBandWidth(motion, design.cellWidth) / 2;
  const double strength = qAlpha(motion.shineColor) / 255.0;
  const int shineRed = qRed(motion.shineColor), shineGreen = qGreen(motion.shineColor),
            shineBlue = qBlue(motion.shineColor);

  for (int i = 0; i < CharacterCount; ++i) {
    const CoverageImage &coverage = renderer.characterCoverage(i);
    const CharacterSettings &ch = design.characters[size_t(i)];
    const QRect placed = placedRect(coverage, ch.offsetX, ch.offsetY, cellSize);
    if (placed.isEmpty())
      continue;
    const int shiftX = int(ch.offsetX + coverage.origin.x()),
              shiftY = int(ch.offsetY + coverage.origin.y());
    const int left = i * design.cellWidth;
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
      const uchar *coverageRow = coverage.alpha.constScanLine(y - shiftY);
      auto *stripRow = reinterpret_cast<QRgb *>(strip.scanLine(y)) + left;
      const QRgb fill = qUnpremultiply(rows[size_t(y)]);
      const QRgb rowFill = qUnpremultiply(newRows[size_t(y)]);
      for (int x = placed.left(); x <= placed.right(); ++x) {
        const int level = coverageRow[x - shiftX];
        if (level == 0)
          continue;
        QRgb wanted = rowFill;
        if (shine) {
          const double t = 1 - std::abs(axis.at(x + 0.5, y + 0.5) - values.shineCentre) / halfWidth;
          if (t > 0) {
            const double k = strength * t * t * (3 - 2 * t); // smooth at the centre and edges
            const auto mix = [k](int from, int to) {
              return int(std::lround(from + (to - from) * k));
            };
            wanted = qRgb(mix(qRed(rowFill), shineRed), mix(qGreen(rowFill), shineGreen),
                          mix(qBlue(rowFill), shineBlue));
          }
        }
        if (wanted == fill)
          continue;
        stripRow[x] =
            replaced(stripRow[x], qPremultiply(qRgba(qRed(fill), qGreen(fill), qBlue(fill), level)),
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
    if (phase != 0)
      still.outlineColor =
          withAlphaScaled(design.outlineColor, pulseShare(phase, motion.pulseMinimum));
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

QImage MotionFrameRenderer::textFrame(const Design &design, double phase) {
  const MotionFrameValues values = motionFrameValues(design, phase);
  renderer_->render(values.design);
  if (!renderer_->problem().isEmpty())
    throw TTallymintError(renderer_->problem());
  QImage frame = renderer_->textStrip();
  const bool shine =
      design.motion.kind == MotionKind::Shine && qAlpha(design.motion.shineColor) > 0;
  if (values.fillPeriod > 0 || shine)
    recolourFill(frame, *renderer_, values);
  if (values.layerLevel < 255)
    fadeLayer(frame, renderer_->textStripInk(), values.layerLevel);
  return frame;
}

QImage MotionFrameRenderer::composedFrame(const Design &design, double phase, int cells) {
  const QImage text = textFrame(design, phase);
  const QImage &base = renderer_->backgroundStrip();
  const int width = std::clamp(cells, 1, CharacterCount) * design.cellWidth;
  QImage composed(width, base.height(), QImage::Format_ARGB32);
  if (composed.isNull())
    throw TTallymintError(outOfMemoryMessage(width, base.height()));
  for (int y = 0; y < composed.height(); ++y)
    composeStraightRow(reinterpret_cast<QRgb *>(composed.scanLine(y)), base.constScanLine(y),
                       text.constScanLine(y), width, *unpremultiply_);
  return composed;
}

QImage motionStillFrame(const Design &design, double phase, int cells) {
  MotionFrameRenderer renderer;
  return renderer.composedFrame(design, phase, cells);
}

std::vector<QImage> motionFrames(const Design &design, int cells) {
  if (const QString problem = motionProblem(design.motion); !problem.isEmpty())
    throw TTallymintError(problem);
  const int count = design.motion.isAnimated() ? design.motion.frames : 1;
  MotionFrameRenderer renderer;
  std::vector<QImage> frames;
  frames.reserve(size_t(count));
  for (int k = 0; k < count; ++k)
    frames.push_back(renderer.composedFrame(design, motionPhase(k, count), cells));
  return frames;
}

} // namespace tallymint
