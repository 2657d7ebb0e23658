#pragma once
/// A whole-number box with spin arrows, step 1. Values typed or assigned outside the range
/// are clamped instead of refused (typing 100 into 8..64 leaves 64). valueChanged is raised
/// only when the value really changes, by the user or by the program; typing commits on Enter
/// or when the box loses focus, not on every keystroke.

#include <QSpinBox>

class NumberBox : public QSpinBox {
  Q_OBJECT
public:
  explicit NumberBox(QWidget *parent = nullptr);

  /// Any real number; brought into the range and rounded to a whole number.
  void setNumber(double value);

protected:
  bool event(QEvent *event) override;
  QValidator::State validate(QString &input, int &pos) const override;
  int valueFromText(const QString &text) const override;
};
