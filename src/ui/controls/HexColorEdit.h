#pragma once
/// The text field of a colour as hex digits: only "0123456789ABCDEFabcdef", at most 8 of
/// them, for typed and for assigned text alike. valueChanged is raised when the program assigns a
/// different text, and when the user commits a different text (Enter, or leaving the field);
/// never while the user types.

#include "controls/CommitLineEdit.h"

class HexColorEdit : public CommitLineEdit {
  Q_OBJECT
public:
  static constexpr int MaxDigits = 8;

  explicit HexColorEdit(QWidget *parent = nullptr);

  /// Keeps only the hex digits of `text`, at most 8, and raises valueChanged if that differs
  /// from the text the field holds.
  void setHexText(const QString &text);

  /// Only the hex digits of `text`, cut to 8.
  static QString filtered(const QString &text);

signals:
  void valueChanged();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void commitTyped();
  /// Shrinks the font, if need be, so that 8 digits fit the field whole.
  void fitFontToDigits();

  /// The text of the last change raised, by the program or by the user.
  QString changedText_;
  /// The font the field was given; fitting starts from it.
  QFont givenFont_;
};
