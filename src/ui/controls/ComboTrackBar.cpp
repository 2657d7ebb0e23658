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

TComboTrackBar::TComboTrackBar(QWidget *parent)
    : QWidget(parent), field_(new TCommitLineEdit(this)), dropDown_(new QToolButton(this)),
      popup_(new QFrame(this, Qt::Popup)), slider_(new QSlider(Qt::Horizontal, popup_)) {
  setFocusProxy(field_);
  field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Digits only, so a typed number can be clamped; nine of them always fit an int.
  field_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), this));
  connect(field_, &TCommitLineEdit::Committed, this, &TComboTrackBar::CommitTyped);

  dropDown_->setArrowType(Qt::DownArrow);
  dropDown_->setFocusPolicy(Qt::NoFocus);
  connect(dropDown_, &QToolButton::clicked, this, &TComboTrackBar::ShowSlider);

  popup_->setFrameShape(QFrame::StyledPanel);
  auto *popupLayout = new QHBoxLayout(popup_);
  popupLayout->setContentsMargins(6, 4, 6, 4);
  popupLayout->addWidget(slider_);
  popup_->resize(SliderPopupSize);
  slider_->setRange(minimum_, maximum_);
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { SetValue(value); });

  resize(sizeHint());
  ShowValue();
}

void TComboTrackBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  {
    const QSignalBlocker quiet(slider_);
    slider_->setRange(minimum_, maximum_);
  }
  SetValue(value_);
  ShowValue();
}

void TComboTrackBar::SetValue(qint64 value) {
  const int clamped = int(std::clamp<qint64>(value, minimum_, maximum_));
  if (clamped == value_)
    return;
  value_ = clamped;
  ShowValue();
  emit Change();
}

void TComboTrackBar::ShowValue() {
  field_->setText(QString::number(value_));
  const QSignalBlocker quiet(slider_);
  slider_->setValue(value_);
}

void TComboTrackBar::CommitTyped() {
  bool isNumber = false;
  const qint64 typed = field_->text().toLongLong(&isNumber);
  if (isNumber)
    SetValue(typed);
  ShowValue(); // 300 reads 255 even when the value already was 255
}

void TComboTrackBar::ShowSlider() {
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  slider_->setFocus(Qt::PopupFocusReason);
}

void TComboTrackBar::resizeEvent(QResizeEvent *) {
  const int fieldWidth = std::max(0, width() - DropDownWidth);
  field_->setGeometry(0, 0, fieldWidth, height());
  dropDown_->setGeometry(fieldWidth, 0, width() - fieldWidth, height());
}
