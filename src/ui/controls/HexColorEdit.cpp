#include "controls/HexColorEdit.h"

#include <QRegularExpressionValidator>

THexColorEdit::THexColorEdit(QWidget *parent) : TCommitLineEdit(parent) {
  setMaxLength(MaxDigits);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(MaxDigits)), this));
  connect(this, &TCommitLineEdit::Committed, this, &THexColorEdit::CommitTyped);
}

QString THexColorEdit::Filtered(const QString &text) {
  QString digits;
  for (const QChar c : text) {
    if (digits.size() == MaxDigits)
      break;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))
      digits += c;
  }
  return digits;
}

void THexColorEdit::SetText(const QString &text) {
  const QString digits = Filtered(text);
  const bool differs = digits != this->text();
  changedText_ = digits;
  if (!differs)
    return;
  setText(digits);
  emit Change();
}

void THexColorEdit::CommitTyped() {
  if (text() == changedText_)
    return;
  changedText_ = text();
  emit Change();
}
