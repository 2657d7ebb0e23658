#pragma once
/// A line edit that says when the user commits what was typed: on Enter, or on moving the
/// focus to another control of the same window. Switching to another window or opening a
/// pop-up does not commit: the window that lost activation may already have been dismissed.

#include <QLineEdit>

class CommitLineEdit : public QLineEdit {
  Q_OBJECT
public:
  using QLineEdit::QLineEdit;

  /// Commits what the field holds now, as Enter would: for a button that takes no focus
  /// (so leaving the field never happens) yet means "take what I typed".
  void commit() { emit committed(); }

signals:
  void committed();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
};
