#include "MotionPlayer.h"

#include "render/MotionFrames.h"
#include "settings/TallymintError.h"

MotionPlayer::MotionPlayer(tallymint::DesignDocument *document, QObject *parent)
    : QObject(parent), document_(document) {
  connect(&timer_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % frameCount_;
    emit frameChanged();
  });
  connect(document_, &tallymint::DesignDocument::changed, this, [this] {
    if (playing_)
      rebuild();
  });
}

void MotionPlayer::setPlaying(bool playing) {
  if (playing == playing_)
    return;
  playing_ = playing;
  rebuild();
  emit playingChanged(playing_);
}

QImage MotionPlayer::currentFrame() const {
  return stack_.isNull() ? QImage() : tallymint::stackedFrame(stack_, frameCount_, frame_);
}

int MotionPlayer::cellWidth() const { return stack_.width() / tallymint::CharacterCount; }

void MotionPlayer::rebuild() {
  timer_.stop();
  stack_ = QImage();
  frameCount_ = 1;
  if (playing_) {
    const tallymint::Design &design = document_->design();
    if (design.motion.isAnimated() && tallymint::motionProblem(design.motion).isEmpty()) {
      try {
        stack_ = tallymint::motionFrameStack(design, tallymint::CharacterCount);
        frameCount_ = design.motion.frames;
      } catch (const tallymint::TallymintError &) {
        stack_ = QImage(); // a design that cannot be drawn: the views show why, still
      }
    }
  }
  frame_ %= frameCount_;
  if (!stack_.isNull())
    timer_.start(document_->design().motion.delay);
  emit frameChanged();
}
