#pragma once
/// An on/off switch drawn as a sliding knob in a track. valueChanged is raised whenever its state
/// changes, by a click or by the program, and not when set to the state it already has.

#include <QAbstractButton>

class Switch : public QAbstractButton {
  Q_OBJECT
public:
  explicit Switch(QWidget *parent = nullptr);

  QSize sizeHint() const override { return {32, 21}; }

signals:
  void valueChanged(bool on);

protected:
  void paintEvent(QPaintEvent *event) override;
};
