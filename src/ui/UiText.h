#pragma once
/// A text of the interface kept in a table: its Japanese source text and the translation
/// context lupdate files it under (declare it as
/// `UiText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "ファイル")}` so lupdate finds it).
/// It becomes a QString only where it is used, so the translator installed at start-up
/// (English with --lang en) applies even to tables built before main() runs.

#include <QCoreApplication>
#include <QString>

#include <utility>

struct UiText {
  const char *context;
  const char *source;

  QString text() const { return QCoreApplication::translate(context, source); }
  operator QString() const { return text(); }
  template <typename... Args> QString arg(Args &&...args) const {
    return text().arg(std::forward<Args>(args)...);
  }
  friend bool operator==(const QString &lhs, const UiText &rhs) { return lhs == rhs.text(); }
  friend bool operator==(const UiText &lhs, const QString &rhs) { return lhs.text() == rhs; }
  friend QString operator+(const UiText &lhs, const QString &rhs) { return lhs.text() + rhs; }
  friend QString operator+(const QString &lhs, const UiText &rhs) { return lhs + rhs.text(); }
  friend QString operator+(const char *lhs, const UiText &rhs) {
    return QString::fromUtf8(lhs) + rhs.text();
  }
  friend QString operator+(const UiText &lhs, const UiText &rhs) { return lhs.text() + rhs.text(); }
};
