#pragma once
/// A whole-number field with a drop-down slider. A value typed or assigned outside the range
/// is clamped to it (300 in 0..255 gives 255). valueChanged is raised whenever the value really
/// changes, by typing (committed with Enter or by leaving the field), by the slider or by
/// the program; never for the value it already holds.

#include <QWidget>

class QFrame;
class QSlider;
class QToolButton;
class CommitLineEdit;

class ComboTrackBar : public QWidget {
  Q_OBJECT
public:
  explicit ComboTrackBar(QWidget *parent = nullptr);

  int value() const { return value_; }
  /// Clamped to the range; valueChanged only when the value differs.
  void setValue(qint64 value);
  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  CommitLineEdit *field() const { return field_; }
  QToolButton *dropDownButton() const { return dropDown_; }
  /// The slider of the drop-down, which exists while the widget does.
  QSlider *slider() const { return slider_; }
  /// Opens the slider below the field, as the drop-down button does.
  void showSlider();

  QSize sizeHint() const override { return {53, 22}; }

signals:
  void valueChanged(int value);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void commitTyped();
  void showValue();

  int value_ = 0;
  int minimum_ = 0;
  int maximum_ = 255;
  CommitLineEdit *field_;
  QToolButton *dropDown_;
  QFrame *popup_;
  QSlider *slider_;
};
