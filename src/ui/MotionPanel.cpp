/*
 * Builds the アニメーション tab's form and preview and keeps both in step with the document. A user's
 * change in any box becomes one call of edit(), which writes the motion back through setMotion()
 * as a named undo step. The document's change signal then runs showDesign(), which refreshes the
 * boxes with their signals blocked and redraws the panel's still frames. While the shared
 * MotionPlayer has frames, the preview shows those instead.
 */
#include "MotionPanel.h"

#include "MotionPlayer.h"
#include "MotionTexts.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "settings/TallymintError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>

using tallymint::DesignMotion;
using tallymint::MotionKind;

namespace {
/// The preview shows the first digits, as many as a counter of four shows.
constexpr int PreviewCells = 4;

/// A number box as on every other tab: one step when the typed number is done, and the undo
/// keys reach the design's 元に戻す unless the box holds typing of its own to take back.
QSpinBox *numberBox(int min, int max, QWidget *parent) {
  auto *box = new NumberBox(parent);
  box->setRange(min, max);
  return box;
}

// Gives a motion's row in kindBox_: なし is row 0, and each other kind sits one below its place in
// motionKinds(), so the second kind of motionKinds() is row 2.
int kindIndex(MotionKind kind) {
  return kind == MotionKind::None ? 0 : int(tallymint::motionKinds().indexOf(kind)) + 1;
}
} // namespace

MotionPanel::MotionPanel(tallymint::DesignDocument *document, MotionPlayer *player, QWidget *parent)
    : QWidget(parent), document_(document), player_(player) {
  auto *row = new QHBoxLayout(this);
  auto *form = new QFormLayout;
  row->addLayout(form);
  kindBox_ = new QComboBox(this);
  kindBox_->setObjectName(QStringLiteral("motionKindBox"));
  for (const UiText &kind : MotionTexts::Kinds)
    kindBox_->addItem(kind);
  form->addRow(MotionTexts::Motion, kindBox_);
  framesBox_ = numberBox(DesignMotion::MinFrames, DesignMotion::MaxFrames, this);
  framesBox_->setObjectName(QStringLiteral("motionFramesBox"));
  form->addRow(MotionTexts::Frames, framesBox_);
  delayBox_ = numberBox(DesignMotion::MinDelay, DesignMotion::MaxDelay, this);
  delayBox_->setObjectName(QStringLiteral("motionDelayBox"));
  delayBox_->setSingleStep(10);
  form->addRow(MotionTexts::Delay, delayBox_);
  loopBox_ = numberBox(DesignMotion::Forever, DesignMotion::MaxLoops, this);
  loopBox_->setObjectName(QStringLiteral("motionLoopBox"));
  loopBox_->setSpecialValueText(MotionTexts::Forever); // 0 plays forever
  form->addRow(MotionTexts::Loop, loopBox_);
  shineWidthBox_ = numberBox(DesignMotion::MinShineWidth, DesignMotion::MaxShineWidth, this);
  shineWidthBox_->setObjectName(QStringLiteral("shineWidthBox"));
  form->addRow(MotionTexts::ShineWidth, shineWidthBox_);
  shineAngleBox_ = numberBox(DesignMotion::MinShineAngle, DesignMotion::MaxShineAngle, this);
  shineAngleBox_->setObjectName(QStringLiteral("shineAngleBox"));
  form->addRow(MotionTexts::ShineAngle, shineAngleBox_);
  pulseMinimumBox_ = numberBox(DesignMotion::MinPercent, DesignMotion::MaxPercent, this);
  pulseMinimumBox_->setObjectName(QStringLiteral("pulseMinimumBox"));
  form->addRow(MotionTexts::PulseMinimum, pulseMinimumBox_);
  lightUpHoldBox_ = numberBox(DesignMotion::MinPercent, DesignMotion::MaxPercent, this);
  lightUpHoldBox_->setObjectName(QStringLiteral("lightUpHoldBox"));
  form->addRow(MotionTexts::LightUpHold, lightUpHoldBox_);

  auto *side = new QVBoxLayout;
  row->addLayout(side, 1);
  playBox_ = new QCheckBox(MotionTexts::Play, this);
  playBox_->setObjectName(QStringLiteral("motionPlayBox"));
  side->addWidget(playBox_);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("motionPreview"));
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  side->addWidget(preview_, 1);

  // activated fires only on a user's choice, never on showDesign()'s setCurrentIndex(), so a
  // refresh makes no undo step; row i maps back to motionKinds() at i - 1, the inverse of
  // kindIndex().
  connect(kindBox_, &QComboBox::activated, this, [this](int index) {
    edit(
        MotionTexts::Motion,
        [](DesignMotion &m, int i) {
          m.kind = i == 0 ? MotionKind::None : tallymint::motionKinds().value(i - 1);
        },
        index);
  });
  // Each change is a captureless lambda, which converts to the plain function pointer edit()
  // takes; the box's caption becomes the step's name.
  const auto bind = [this](QSpinBox *box, const UiText &what, void (*change)(DesignMotion &, int)) {
    connect(box, &QSpinBox::valueChanged, this,
            [this, what, change](int value) { edit(what, change, value); });
  };
  bind(framesBox_, MotionTexts::Frames, [](DesignMotion &m, int v) { m.frames = v; });
  bind(delayBox_, MotionTexts::Delay, [](DesignMotion &m, int v) { m.delay = v; });
  bind(loopBox_, MotionTexts::Loop, [](DesignMotion &m, int v) { m.loops = v; });
  bind(shineWidthBox_, MotionTexts::ShineWidth, [](DesignMotion &m, int v) { m.shineWidth = v; });
  bind(shineAngleBox_, MotionTexts::ShineAngle, [](DesignMotion &m, int v) { m.shineAngle = v; });
  bind(pulseMinimumBox_, MotionTexts::PulseMinimum,
       [](DesignMotion &m, int v) { m.pulseMinimum = v; });
  bind(lightUpHoldBox_, MotionTexts::LightUpHold,
       [](DesignMotion &m, int v) { m.lightUpHold = v; });
  connect(playBox_, &QCheckBox::toggled, this, &MotionPanel::setPlaying);
  connect(player_, &MotionPlayer::playingChanged, this, [this](bool playing) {
    // The blocker keeps setChecked() from emitting toggled, so a switch made through setPlaying()
    // does not reach the player a second time.
    const QSignalBlocker blocker(playBox_);
    playBox_->setChecked(playing);
    showFrame();
    emit playingChanged(playing);
  });
  connect(player_, &MotionPlayer::frameChanged, this, [this] {
    // A player without frames has nothing to show, so the panel's own still frame from
    // rebuildFrames() stays.
    if (player_->hasFrames())
      showFrame();
  });
  playBox_->setChecked(player_->isPlaying());
  connect(document_, &tallymint::DesignDocument::changed, this, [this] { showDesign(); });
  showDesign();
}

MotionPanel::~MotionPanel() = default;

void MotionPanel::edit(const QString &what, void (*change)(DesignMotion &, int), int value) {
  // The whole motion is copied, one field is changed and the motion is handed back. For the frames
  // box, Step's %1 takes its caption, giving the step アニメーション コマ数.
  DesignMotion motion = document_->design().motion;
  change(motion, value);
  document_->setMotion(motion, MotionTexts::Step.arg(what));
}

void MotionPanel::showDesign() {
  const DesignMotion &m = document_->design().motion;
  {
    // The boxes show the values clamped to their ranges; a value a file holds outside them
    // stays in the design until the user changes it.
    const QList<QWidget *> boxes{kindBox_,       framesBox_,     delayBox_,        loopBox_,
                                 shineWidthBox_, shineAngleBox_, pulseMinimumBox_, lightUpHoldBox_};
    // QSignalBlocker cannot be copied, so a shared_ptr holds each one in the QList. All of them
    // release at the closing brace, so no value set here comes back as an edit.
    QList<std::shared_ptr<QSignalBlocker>> blockers;
    for (QWidget *box : boxes)
      blockers.append(std::make_shared<QSignalBlocker>(box));
    kindBox_->setCurrentIndex(kindIndex(m.kind));
    framesBox_->setValue(m.frames);
    delayBox_->setValue(m.delay);
    loopBox_->setValue(m.loops);
    shineWidthBox_->setValue(m.shineWidth);
    shineAngleBox_->setValue(m.shineAngle);
    pulseMinimumBox_->setValue(m.pulseMinimum);
    lightUpHoldBox_->setValue(m.lightUpHold);
  }
  // Only the motion that reads a value leaves its box enabled. Frames, delay and loop stay enabled
  // for every kind.
  shineWidthBox_->setEnabled(m.kind == MotionKind::Shine);
  shineAngleBox_->setEnabled(m.kind == MotionKind::Shine);
  pulseMinimumBox_->setEnabled(m.kind == MotionKind::Pulse);
  lightUpHoldBox_->setEnabled(m.kind == MotionKind::LightUp);
  rebuildFrames();
}

void MotionPanel::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (framesStale_)
    rebuildFrames();
}

void MotionPanel::rebuildFrames() {
  // Drawing the frames renders the design several times: not for a tab nobody sees (the
  // window starts on another one).
  framesStale_ = !isVisible();
  if (framesStale_)
    return;
  const tallymint::Design &design = document_->design();
  // The old frames go first. A motion with a problem, or a design that throws, then leaves a null
  // stack and an empty preview rather than stale frames.
  stack_ = QImage();
  frameCount_ = 1;
  try {
    if (tallymint::motionProblem(design.motion).isEmpty()) {
      stack_ = tallymint::motionFrameStack(design, PreviewCells);
      // frameCount_ tells stackedFrame() how to split the stack: one frame for a still motion,
      // design.motion.frames for a moving one.
      frameCount_ = design.motion.isAnimated() ? design.motion.frames : 1;
    }
  } catch (const tallymint::TallymintError &) {
    stack_ = QImage(); // an empty or too large design: the main preview says why
  }
  frame_ = 0; // still, the preview shows the first frame
  showFrame();
}

void MotionPanel::setPlaying(bool playing) { player_->setPlaying(playing); }

bool MotionPanel::isPlaying() const { return player_->isPlaying(); }

// The panel never advances frame_, so a still preview reports frame 0.
int MotionPanel::shownFrame() const { return player_->hasFrames() ? player_->frame() : frame_; }

QImage MotionPanel::previewImage() const {
  // Playing, the window's shared frame (its first cells); still, the panel's own first frame.
  QImage frame;
  if (player_->hasFrames()) {
    const QImage shared = player_->currentFrame();
    // The shared frame holds all CharacterCount cells, and only the first PreviewCells are cut
    // out. With cells 40 px wide, that is a rectangle 160 px wide at x 0.
    frame = shared.copy(0, 0, player_->cellWidth() * PreviewCells, shared.height());
    frame.setDevicePixelRatio(player_->detail()); // shown at the design's size
  } else if (!stack_.isNull()) {
    frame = tallymint::stackedFrame(stack_, frameCount_, frame_);
  } else {
    return {};
  }
  // The frame is laid over opaque white, so its transparent parts show white. The page keeps the
  // frame's pixel ratio, and with it the size the frame is shown at.
  QImage page(frame.size(), QImage::Format_RGB32);
  page.setDevicePixelRatio(frame.devicePixelRatio());
  page.fill(Qt::white);
  QPainter(&page).drawImage(0, 0, frame);
  return page;
}

void MotionPanel::showFrame() { preview_->setPixmap(QPixmap::fromImage(previewImage())); }
