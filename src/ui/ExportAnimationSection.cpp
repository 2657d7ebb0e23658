/*
 * Builds the animation group box as two form columns, the switch and motion on the left and frames
 * and delay-with-loop on the right, and converts between those controls and an
 * ExportAnimationChoice. setChoice fills every control while filling_ is set, so the controls' own
 * change signals emit nothing, and then emits choiceChanged once; a user's edit emits it through
 * the shared lambda. updateEnabledControls ties the switch to available_ and enables the four
 * value controls only while animates() holds.
 */
#include "ExportAnimationSection.h"

#include "ExportDialogTexts.h"
#include "MotionTexts.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

using tallymint::DesignMotion;
using tallymint::ExportAnimationChoice;
using tallymint::MotionKind;

ExportAnimationSection::ExportAnimationSection(QWidget *parent) : QGroupBox(parent) {
  namespace T = ExportDialogTexts;
  setTitle(MotionTexts::Tab);
  // Two columns of two rows, so the section adds little height below the preview.
  auto *columns = new QHBoxLayout(this);
  auto *left = new QFormLayout;
  auto *right = new QFormLayout;
  for (QFormLayout *form : {left, right})
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  columns->addLayout(left);
  columns->addSpacing(24);
  columns->addLayout(right);
  columns->addStretch();

  animateSwitch_ = new Switch(this);
  animateSwitch_->setObjectName(QStringLiteral("animateSwitch"));
  animateLabel_ = new QLabel(T::Animate, this);
  animateLabel_->setObjectName(QStringLiteral("animateLabel"));
  animateLabel_->setBuddy(animateSwitch_);
  left->addRow(animateLabel_, animateSwitch_);

  motionBox_ = new PopupBox(this);
  motionBox_->setObjectName(QStringLiteral("motionCombo"));
  // The motions in the order of tallymint::motionKinds(), named as the アニメーション tab names
  // them.
  for (int i = 0; i < tallymint::motionKinds().size(); ++i)
    motionBox_->addItem(MotionTexts::Kinds[size_t(i) + 1]);
  left->addRow(MotionTexts::Motion, motionBox_);

  framesBox_ = new NumberBox(this);
  framesBox_->setObjectName(QStringLiteral("framesBox"));
  framesBox_->setRange(DesignMotion::MinFrames, DesignMotion::MaxFrames);
  framesBox_->setMinimumWidth(64);
  right->addRow(MotionTexts::Frames, framesBox_);

  auto *timing = new QHBoxLayout;
  delayBox_ = new NumberBox(this);
  delayBox_->setObjectName(QStringLiteral("delayBox"));
  delayBox_->setRange(DesignMotion::MinDelay, DesignMotion::MaxDelay);
  delayBox_->setSuffix(T::DelayUnit);
  timing->addWidget(delayBox_);
  timing->addSpacing(12);
  timing->addWidget(new QLabel(MotionTexts::Loop, this));
  loopBox_ = new NumberBox(this);
  loopBox_->setObjectName(QStringLiteral("loopBox"));
  // Forever is the box's minimum, and QSpinBox shows the special value text instead of the number
  // at its minimum.
  loopBox_->setRange(DesignMotion::Forever, DesignMotion::MaxLoops);
  loopBox_->setSpecialValueText(MotionTexts::Forever); // 0 plays forever
  loopBox_->setSuffix(T::LoopUnit);
  loopBox_->setMinimumWidth(80);
  timing->addWidget(loopBox_);
  right->addRow(T::Delay, timing);

  // Runs before any connection is made, and nothing outside is connected yet, so the defaults go
  // in without reaching a slot.
  setChoice(ExportAnimationChoice{});
  // Enabled states are refreshed even while filling, so the value controls follow the switch at
  // once; only the signal waits for setChoice to finish.
  const auto changed = [this] {
    updateEnabledControls();
    if (!filling_)
      emit choiceChanged();
  };
  connect(animateSwitch_, &Switch::valueChanged, this, changed);
  connect(motionBox_, &PopupBox::valueChanged, this, changed);
  connect(framesBox_, &QSpinBox::valueChanged, this, changed);
  connect(delayBox_, &QSpinBox::valueChanged, this, changed);
  connect(loopBox_, &QSpinBox::valueChanged, this, changed);
}

ExportAnimationChoice ExportAnimationSection::choice() const {
  ExportAnimationChoice choice;
  choice.animated = animateSwitch_->isChecked();
  // An unselected box (index -1) reads as item 0; QList::value returns Shine for an index outside
  // the list.
  choice.kind =
      tallymint::motionKinds().value(std::max(0, motionBox_->itemIndex()), MotionKind::Shine);
  choice.frames = framesBox_->value();
  choice.delay = delayBox_->value();
  choice.loops = loopBox_->value();
  return choice;
}

void ExportAnimationSection::setChoice(const ExportAnimationChoice &choice) {
  filling_ = true;
  animateSwitch_->setChecked(choice.animated);
  // indexOf gives -1 for a kind missing from motionKinds(), and std::max turns that into the first
  // item.
  motionBox_->setItemIndex(std::max(0, int(tallymint::motionKinds().indexOf(choice.kind))));
  framesBox_->setValue(choice.frames);
  delayBox_->setValue(choice.delay);
  loopBox_->setValue(choice.loops);
  filling_ = false;
  updateEnabledControls();
  emit choiceChanged();
}

void ExportAnimationSection::setAvailable(bool available, const QString &reason) {
  available_ = available;
  setToolTip(available ? QString() : reason);
  animateSwitch_->setToolTip(available ? QString() : reason);
  animateLabel_->setToolTip(available ? QString() : reason);
  updateEnabledControls();
}

// The switch keeps its state while the section is unavailable, so the user's choice comes back
// once the layout and type allow motion again.
bool ExportAnimationSection::animates() const { return available_ && animateSwitch_->isChecked(); }

void ExportAnimationSection::updateEnabledControls() {
  animateSwitch_->setEnabled(available_);
  animateLabel_->setEnabled(available_);
  const bool values = animates();
  for (QWidget *control : {static_cast<QWidget *>(motionBox_), static_cast<QWidget *>(framesBox_),
                           static_cast<QWidget *>(delayBox_), static_cast<QWidget *>(loopBox_)})
    control->setEnabled(values);
}
