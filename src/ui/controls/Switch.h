#pragma once
/// An on/off switch drawn as a sliding knob in a track. Switch is raised whenever its state
/// changes, by a click or by the program, and not when set to the state it already has.

#include <QAbstractButton>

class TSwitch : public QAbstractButton {
  Q_OBJECT
public:
  explicit TSwitch(QWidget *parent = nullptr);

  bool IsChecked() const { return isChecked(); }
  void SetIsChecked(bool on) { setChecked(on); }

  QSize sizeHint() const override { return {32, 21}; }

signals:
  void Switch();

protected:
  void paintEvent(QPaintEvent *event) override;
};
