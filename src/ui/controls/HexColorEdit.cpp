/*
 * Reports text changes of a hex-digit field against changedText_, the last text reported.
 * setHexText filters the text and reports it at once if it differs, and commitTyped reports
 * committed typing only when it differs. A validator limits typing to hex digits, and each resize
 * shrinks the font until eight of the widest digits fit.
 */
#include "controls/HexColorEdit.h"

#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

HexColorEdit::HexColorEdit(QWidget *parent) : CommitLineEdit(parent) {
  setMaxLength(MaxDigits);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(MaxDigits)), this));
  connect(this, &CommitLineEdit::committed, this, &HexColorEdit::commitTyped);
  givenFont_ = font();
}

QString HexColorEdit::filtered(const QString &text) {
  QString digits;
  for (const QChar c : text) {
    if (digits.size() == MaxDigits)
      break;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))
      digits += c;
  }
  return digits;
}

void HexColorEdit::setHexText(const QString &text) {
  const QString digits = filtered(text);
  const bool differs = digits != this->text();
  // Stored even when unchanged, so committing that same text later raises nothing.
  changedText_ = digits;
  if (!differs)
    return;
  QLineEdit::setText(digits);
  emit valueChanged();
}

void HexColorEdit::commitTyped() {
  if (text() == changedText_)
    return;
  changedText_ = text();
  emit valueChanged();
}

void HexColorEdit::resizeEvent(QResizeEvent *event) {
  CommitLineEdit::resizeEvent(event);
  fitFontToDigits();
}

void HexColorEdit::fitFontToDigits() {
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
    // The 6-point floor ends the loop even if the digits still do not fit.
    if (widestDigit * MaxDigits <= room || fitted.pointSizeF() <= 6)
      break;
    // Half-point steps: an overflowing 9-point font tries 8.5, then 8, and so on.
    fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
  }
  if (fitted != font())
    setFont(fitted);
}
