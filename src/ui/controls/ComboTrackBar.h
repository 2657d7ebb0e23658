#pragma once
/// A whole-number field with a drop-down slider. A value typed or assigned outside the range
/// is clamped to it (300 in 0..255 gives 255). Change is raised whenever the value really
/// changes, by typing (committed with Enter or by leaving the field), by the slider or by
/// the program; never for the value it already holds.

#include <QWidget>

class QFrame;
class QSlider;
class QToolButton;
class TCommitLineEdit;

class TComboTrackBar : public QWidget {
  Q_OBJECT
public:
  explicit TComboTrackBar(QWidget *parent = nullptr);

  int Value() const { return value_; }
  /// Clamped to the range; Change only when the value differs.
  void SetValue(qint64 value);
  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  TCommitLineEdit *Field() const { return field_; }
  QToolButton *DropDownButton() const { return dropDown_; }
  /// The slider of the drop-down, which exists while the widget does.
  QSlider *Slider() const { return slider_; }
  /// Opens the slider below the field, as the drop-down button does.
  void ShowSlider();

  QSize sizeHint() const override { return {53, 22}; }

signals:
  void Change();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void CommitTyped();
  void ShowValue();

  int value_ = 0;
  int minimum_ = 0;
  int maximum_ = 255;
  TCommitLineEdit *field_;
  QToolButton *dropDown_;
  QFrame *popup_;
  QSlider *slider_;
};
