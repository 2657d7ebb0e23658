#pragma once
/// The application's default error report: the one place where an error raised inside a
/// command is shown to the user, in a modal message box with the error's message.
/// Commands run through runCommand and Application catches whatever else escapes a handler,
/// so Qt's event loop never sees an exception and the program keeps running.

#include <QApplication>

#include <functional>

using ErrorReportHook = std::function<void(const QString &message)>;

/// Shows `message` in a modal error box over the active window, or hands it to the hook.
void showErrorReport(const QString &message);
/// Replaces the message box (tests use this so nothing blocks); an empty hook restores the
/// box. Returns the previous hook.
ErrorReportHook setErrorReportHook(ErrorReportHook hook);

/// The message of the exception being handled; call only inside a catch block.
QString currentExceptionMessage();
/// Runs `command`; an exception it throws goes to ShowErrorReport and no further.
void runCommand(const std::function<void()> &command) noexcept;

/// QApplication that reports an exception escaping any event handler instead of letting it
/// unwind through the event loop.
class Application : public QApplication {
  Q_OBJECT
public:
  Application(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};
