#pragma once
/// The frames of a moving design. Frame k of n shows the still design with the motion's
/// parameter, its phase, set to k / n: the last frame leads back into the first, and every
/// character (every digit file) takes the same frames and timing. A frame is the renderer's
/// text strip of a design whose colours the motion has set, then at most two steps on that
/// strip: the glyph fill re-coloured (the colour cycle's sliding gradient, the shine's band,
/// inside the fill only) and the whole character layer faded (light-up). Colours only change,
/// so after the first frame no glyph is drawn again. Core only (QtGui).

#include "render/DesignRenderer.h"
#include "settings/Design.h"

#include <QImage>

#include <memory>
#include <vector>

namespace tallymint {

/// k / n, the phase of frame k of n (0 <= phase < 1).
double motionPhase(int frame, int frames);

/// What a motion sets at one phase.
struct MotionFrameValues {
  /// The still design with the colours the motion gives it at the phase: the glow's alpha
  /// (pulse), the fill colours' hue (colour cycle of a solid fill). Its motion is the one given,
  /// unchanged.
  Design design;
  /// Pulse: the finished outline layer's opacity, 0..255 (DesignRenderer::render()).
  int outlineLevel = 255;
  /// Colour cycle of a gradient: fill row y takes the colour of row (y + fillShift) of the
  /// gradient repeated every fillPeriod rows (0: no slide).
  int fillShift = 0;
  int fillPeriod = 0;
  /// Shine: the band's centre along the sweep, in cell pixels; no band when the strength is 0.
  double shineCentre = 0;
  /// Light-up: how much of the character layer shows, 0..255.
  int layerLevel = 255;
};

/// The values `design`'s motion takes at `phase`. A still design gives itself.
MotionFrameValues motionFrameValues(const Design &design, double phase);

/// Renders the frames of designs with one DesignRenderer, keeping its glyph coverages from
/// frame to frame.
class MotionFrameRenderer {
public:
  MotionFrameRenderer();
  ~MotionFrameRenderer();

  /// The text strip (Format_ARGB32_Premultiplied, 15 cells) of `design` at `phase`, the
  /// motion's steps done on its first `cells` cells. Throws TallymintError when the design
  /// cannot be rendered.
  QImage textFrame(const Design &design, double phase, int cells = CharacterCount);
  /// The counter image of the first `cells` cells at `phase`: the text frame over the
  /// background strip, straight alpha (Format_ARGB32), as a still ZelkoN export composes it.
  QImage composedFrame(const Design &design, double phase, int cells);
  /// The same, written into rows `top`.. of `target` (Format_ARGB32, at least as wide).
  /// `previousTop` >= 0 says that those rows of `target` hold the frame this renderer composed
  /// last: then only what differs from it is composed again.
  void composeInto(QImage &target, int top, const Design &design, double phase, int cells,
                   int previousTop);

  /// The renderer the frames come from (its strips show the last frame's still design).
  const DesignRenderer &renderer() const { return *renderer_; }

private:
  std::unique_ptr<DesignRenderer> renderer_;
  std::unique_ptr<class UnpremultiplyTable> unpremultiply_;
  // The last composed frame and what it was composed from.
  qint64 lastBaseKey_ = 0;
  QImage lastText_;
  QImage lastComposed_;
};

/// The frame of `design` at `phase` from a renderer of its own: what every animated path
/// must equal (tests compare against it).
QImage motionStillFrame(const Design &design, double phase, int cells = CharacterCount);

/// Every frame of `design`'s motion (one for a still design), each the first `cells` cells
/// composed as composedFrame() gives them, stacked top to bottom in one Format_ARGB32 image:
/// so one palette can be made for all of them, and nothing is copied to get there. Throws
/// TallymintError for a design that cannot be rendered or a motion that motionProblem()
/// refuses.
QImage motionFrameStack(const Design &design, int cells);
/// Frame `frame` of a stack of `frames`.
QImage stackedFrame(const QImage &stack, int frames, int frame);

} // namespace tallymint
