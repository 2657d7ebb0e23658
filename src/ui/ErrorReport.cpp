/*
 * Sends an error message either to a replaceable hook or to a modal critical box, and turns the
 * exception being handled into that message. runCommand and Application::notify both end in
 * reportCurrentException, which never lets a second exception escape, so a throw from a command or
 * an event handler stops there.
 */
#include "ErrorReport.h"

#include "settings/TallymintError.h"

#include <QMessageBox>

#include <exception>

namespace {
ErrorReportHook &installedHook() {
  static ErrorReportHook hook;
  return hook;
}
} // namespace

void showErrorReport(const QString &message) {
  // An empty std::function tests false, so the message box is used until a non-empty hook is
  // installed.
  if (const ErrorReportHook &hook = installedHook()) {
    hook(message);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        message);
}

ErrorReportHook setErrorReportHook(ErrorReportHook hook) {
  ErrorReportHook previous = std::move(installedHook());
  installedHook() = std::move(hook);
  return previous;
}

QString currentExceptionMessage() {
  try {
    // Rethrows the exception in flight so the handlers below can sort it; the more specific
    // TallymintError is tried first, and anything else falls back to a fixed text.
    throw;
  } catch (const tallymint::TallymintError &error) {
    return error.message();
  } catch (const std::exception &error) {
    return QString::fromLocal8Bit(error.what());
  } catch (...) {
    return QStringLiteral("An unexpected error occurred.");
  }
}

namespace {
/// Reports the exception being handled; call only inside a catch block.
void reportCurrentException() noexcept {
  const QString message = currentExceptionMessage();
  try {
    showErrorReport(message);
  } catch (...) {
    // A failing report must not take the program down; there is no further place to go.
  }
}
} // namespace

void runCommand(const std::function<void()> &command) noexcept {
  try {
    command();
  } catch (...) {
    reportCurrentException();
  }
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportCurrentException();
    // False reports the event as unhandled to Qt after the error has been shown.
    return false;
  }
}
