/*
 * Holds the playback state that every view shares. setPlaying(), setDetail() and the document's
 * changes decide what rebuild() draws, and the timer then steps frame_ through the drawn stack.
 * Views read the result through currentFrame() after each frameChanged.
 */
#include "MotionPlayer.h"

#include "render/MotionFrames.h"
#include "render/ScaledDesign.h"
#include "settings/TallymintError.h"

#include <algorithm>

MotionPlayer::MotionPlayer(tallymint::DesignDocument *document, QObject *parent)
    : QObject(parent), document_(document) {
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Wraps to the first frame: with 8 frames, frame 7 steps to 0.
    frame_ = (frame_ + 1) % frameCount_;
    emit frameChanged();
  });
  connect(document_, &tallymint::DesignDocument::changed, this, [this] {
    // A stopped player draws nothing, so its stack stays null until playing starts.
    if (playing_)
      rebuild();
  });
}

void MotionPlayer::setPlaying(bool playing) {
  if (playing == playing_)
    return;
  playing_ = playing;
  // Drawing happens before the signal, so a view answering playingChanged already finds
  // hasFrames() and currentFrame() up to date.
  rebuild();
  emit playingChanged(playing_);
}

QImage MotionPlayer::currentFrame() const {
  return stack_.isNull() ? QImage() : tallymint::stackedFrame(stack_, frameCount_, frame_);
}

int MotionPlayer::cellWidth() const { return stack_.width() / tallymint::CharacterCount; }

void MotionPlayer::setDetail(int detail) {
  detail = std::max(1, detail);
  if (detail == detail_)
    return;
  detail_ = detail;
  if (playing_)
    rebuild();
}

void MotionPlayer::rebuild() {
  timer_.stop();
  stack_ = QImage();
  frameCount_ = 1;
  shownDetail_ = 1;
  if (playing_) {
    const tallymint::Design &design = document_->design();
    if (design.motion.isAnimated() && tallymint::motionProblem(design.motion).isEmpty()) {
      // At the detail asked for, else at the design's size; a design that cannot be drawn at
      // all plays nothing: the views show it still, and why.
      for (int detail : {detail_, 1}) {
        try {
          stack_ = tallymint::motionFrameStack(detail > 1 ? tallymint::scaledDesign(design, detail)
                                                          : design,
                                               tallymint::CharacterCount);
          frameCount_ = design.motion.frames;
          shownDetail_ = detail;
          break;
        } catch (const tallymint::TallymintError &) {
          stack_ = QImage();
        }
      }
    }
  }
  // Keeps the frame inside the new count: frame 5 with 4 frames becomes 1, and a drop to one frame
  // gives 0.
  frame_ %= frameCount_;
  if (!stack_.isNull())
    timer_.start(document_->design().motion.delay);
  // Emitted even when nothing plays, so views let go of frames that no longer exist.
  emit frameChanged();
}
