#include "ErrorReport.h"

#include "settings/TallymintError.h"

#include <QMessageBox>

#include <exception>

namespace {
TErrorReportHook &installedHook() {
  static TErrorReportHook hook;
  return hook;
}
} // namespace

void ShowErrorReport(const QString &message) {
  if (const TErrorReportHook &hook = installedHook()) {
    hook(message);
    return;
  }
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        message);
}

TErrorReportHook SetErrorReportHook(TErrorReportHook hook) {
  TErrorReportHook previous = std::move(installedHook());
  installedHook() = std::move(hook);
  return previous;
}

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const tallymint::TTallymintError &error) {
    return error.Message();
  } catch (const std::exception &error) {
    return QString::fromLocal8Bit(error.what());
  } catch (...) {
    return QStringLiteral("An unexpected error occurred.");
  }
}

namespace {
/// Reports the exception being handled; call only inside a catch block.
void reportCurrentException() noexcept {
  const QString message = CurrentExceptionMessage();
  try {
    ShowErrorReport(message);
  } catch (...) {
    // A failing report must not take the program down; there is no further place to go.
  }
}
} // namespace

void RunCommand(const std::function<void()> &command) noexcept {
  try {
    command();
  } catch (...) {
    reportCurrentException();
  }
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportCurrentException();
    return false;
  }
}
