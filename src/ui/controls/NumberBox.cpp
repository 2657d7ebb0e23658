#include "NumberBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

NumberBox::NumberBox(QWidget *parent) : QSpinBox(parent) {
  setKeyboardTracking(false);
  setSingleStep(1);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // An empty or unfinished entry ("", "-") gives the value back rather than 0.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void NumberBox::setNumber(double value) {
  if (std::isnan(value))
    return;
  // Clamp in floating point first: values such as 4294967295 do not fit an int.
  const double held = std::clamp(std::floor(value + 0.5), double(minimum()), double(maximum()));
  setValue(int(held));
}

bool NumberBox::event(QEvent *event) {
  // The text field claims the undo and redo keys even with nothing of its own to take back,
  // and after Enter the focus stays here: the window's 元に戻す and やり直し would never get
  // them. The field keeps them only while it holds typing of its own.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) ||
                      key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    if ((undo && !lineEdit()->isUndoAvailable()) || (redo && !lineEdit()->isRedoAvailable())) {
      event->ignore();
      return true;
    }
  }
  return QSpinBox::event(event);
}

QValidator::State NumberBox::validate(QString &input, int &) const {
  // Any whole number is acceptable while typing; it is clamped when committed.
  static const QRegularExpression number(QStringLiteral("^\\s*[+-]?\\d{1,15}\\s*$"));
  static const QRegularExpression partial(QStringLiteral("^\\s*[+-]?\\s*$"));
  if (number.match(input).hasMatch())
    return QValidator::Acceptable;
  if (partial.match(input).hasMatch())
    return QValidator::Intermediate;
  return QValidator::Invalid;
}

int NumberBox::valueFromText(const QString &text) const {
  bool ok = false;
  const qlonglong typed = text.trimmed().toLongLong(&ok);
  if (!ok)
    return value();
  return int(std::clamp<qlonglong>(typed, minimum(), maximum()));
}
