/*
 * Gives ErrorReporter its message-box implementation, turns the exception being handled into a
 * message, and runs a command so that any exception it throws ends as one reportError call on the
 * reporter passed in.
 */
#include "ErrorReporter.h"

#include "settings/TallymintError.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

void MessageBoxErrorReporter::reportError(const QString &message) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        message);
}

QString currentExceptionMessage() {
  try {
    throw;
  } catch (const tallymint::TallymintError &error) {
    return error.message();
  } catch (const std::exception &error) {
    return QString::fromLocal8Bit(error.what());
  } catch (...) {
    return QStringLiteral("An unexpected error occurred.");
  }
}

void runCommand(ErrorReporter &reporter, const std::function<void()> &command) noexcept {
  try {
    command();
  } catch (...) {
    const QString message = currentExceptionMessage();
    try {
      // The message is taken before reporting, while the caught exception is still the current
      // one.
      reporter.reportError(message);
    } catch (...) {
      // A failing report must not take the program down; there is no further place to go.
    }
  }
}
