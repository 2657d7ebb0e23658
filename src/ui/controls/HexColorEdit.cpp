#include "controls/HexColorEdit.h"

#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

THexColorEdit::THexColorEdit(QWidget *parent) : TCommitLineEdit(parent) {
  setMaxLength(MaxDigits);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(MaxDigits)), this));
  connect(this, &TCommitLineEdit::Committed, this, &THexColorEdit::CommitTyped);
  givenFont_ = font();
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

void THexColorEdit::resizeEvent(QResizeEvent *event) {
  TCommitLineEdit::resizeEvent(event);
  FitFontToDigits();
}

void THexColorEdit::FitFontToDigits() {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const QMargins margins = textMargins();
  // QLineEdit keeps 2 pixels between its frame and the text on each side, and one for the
  // cursor.
  const int room = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).width() -
                   margins.left() - margins.right() - 5;
  QFont fitted = givenFont_;
  for (;;) {
    const QFontMetrics metrics(fitted);
    int widestDigit = 0;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
      widestDigit = std::max(widestDigit, metrics.horizontalAdvance(digit));
    if (widestDigit * MaxDigits <= room || fitted.pointSizeF() <= 6)
      break;
    fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
  }
  if (fitted != font())
    setFont(fitted);
}
