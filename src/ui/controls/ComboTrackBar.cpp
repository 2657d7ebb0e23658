/*
 * A numeric field with a drop-down slider, both showing one int that is clamped to a range. Typed
 * text is committed through commitTyped, and slider moves go through setValue, which clamps the
 * value and emits valueChanged only when it changes. showValue writes the value into both controls
 * with the slider's signals blocked, so that writing it does not loop back.
 */
#include "controls/ComboTrackBar.h"

#include "controls/CommitLineEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int DropDownWidth = 14;
constexpr QSize SliderPopupSize{160, 30};
} // namespace

ComboTrackBar::ComboTrackBar(QWidget *parent)
    : QWidget(parent), field_(new CommitLineEdit(this)), dropDown_(new QToolButton(this)),
      popup_(new QFrame(this, Qt::Popup)), slider_(new QSlider(Qt::Horizontal, popup_)) {
  setFocusProxy(field_);
  field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Digits only, so a typed number can be clamped; nine of them always fit an int.
  field_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), this));
  connect(field_, &CommitLineEdit::committed, this, &ComboTrackBar::commitTyped);

  dropDown_->setArrowType(Qt::DownArrow);
  dropDown_->setFocusPolicy(Qt::NoFocus);
  connect(dropDown_, &QToolButton::clicked, this, &ComboTrackBar::showSlider);

  popup_->setFrameShape(QFrame::StyledPanel);
  auto *popupLayout = new QHBoxLayout(popup_);
  popupLayout->setContentsMargins(6, 4, 6, 4);
  popupLayout->addWidget(slider_);
  popup_->resize(SliderPopupSize);
  slider_->setRange(minimum_, maximum_);
  // Slider moves go through setValue, so they are clamped just like typed values.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { setValue(value); });

  resize(sizeHint());
  showValue();
}

void ComboTrackBar::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  // A maximum below the minimum collapses the range to the minimum alone.
  maximum_ = std::max(minimum, maximum);
  {
    // Blocked because setRange may clamp the slider's value and emit a change, which would reach
    // setValue before value_ has been clamped again.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(minimum_, maximum_);
  }
  setValue(value_);
  // setValue writes nothing when the value is unchanged, so the display is refreshed here either
  // way.
  showValue();
}

void ComboTrackBar::setValue(qint64 value) {
  // Clamping happens in 64 bits, so a typed number outside the int range cannot wrap. For example,
  // with a range of 0..255, a typed 300 becomes 255.
  const int clamped = int(std::clamp<qint64>(value, minimum_, maximum_));
  if (clamped == value_)
    return;
  value_ = clamped;
  showValue();
  emit valueChanged(value_);
}

void ComboTrackBar::showValue() {
  field_->setText(QString::number(value_));
  const QSignalBlocker quiet(slider_);
  slider_->setValue(value_);
}

void ComboTrackBar::commitTyped() {
  bool isNumber = false;
  // Empty text or a lone "-" is not a number and leaves the value unchanged. showValue then puts
  // the held number back.
  const qint64 typed = field_->text().toLongLong(&isNumber);
  if (isNumber)
    setValue(typed);
  showValue(); // 300 reads 255 even when the value already was 255
}

void ComboTrackBar::showSlider() {
  // The popup opens below the widget's bottom-left corner, given in screen coordinates because it
  // is a Qt::Popup.
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  slider_->setFocus(Qt::PopupFocusReason);
}

void ComboTrackBar::resizeEvent(QResizeEvent *) {
  // The drop-down button keeps 14 pixels at the right, and the field takes the rest, never less
  // than zero.
  const int fieldWidth = std::max(0, width() - DropDownWidth);
  field_->setGeometry(0, 0, fieldWidth, height());
  dropDown_->setGeometry(fieldWidth, 0, width() - fieldWidth, height());
}
