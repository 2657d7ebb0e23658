#pragma once
/// Typing into the interface's text fields as a user does with the keyboard: the field takes
/// the focus, its whole text is selected and replaced by the keys of `text`.

#include "controls/NumberBox.h"

#include <QLineEdit>
#include <QTest>

/// Replaces the field's text by `text` without Return: a field that commits on Return or on
/// leaving it has not committed yet.
inline void typeWithoutCommitting(QLineEdit *edit, const QString &text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

/// Replaces the field's text by `text` and presses Return.
inline void typeInto(QLineEdit *edit, const QString &text) {
  typeWithoutCommitting(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

/// Types `text` into the number box's field and presses Return.
inline void typeInto(NumberBox *box, const QString &text) {
  typeInto(box->findChild<QLineEdit *>(), text);
}
