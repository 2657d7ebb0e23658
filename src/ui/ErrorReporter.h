#pragma once
/// Where the window, its panels and its dialogs show an error the user must see: a file that
/// cannot be read or written, an image that cannot be used. Each is handed its reporter when
/// it is built; the program hands them a message box, the tests a recorder they read.

#include <QString>

#include <functional>

class ErrorReporter {
public:
  virtual ~ErrorReporter() = default;
  virtual void reportError(const QString &message) = 0;
};

/// A modal error box over the active window, titled with the program's name.
class MessageBoxErrorReporter final : public ErrorReporter {
public:
  void reportError(const QString &message) override;
};

/// The message of the exception being handled; call only inside a catch block.
QString currentExceptionMessage();

/// Runs `command`; an exception it throws goes to `reporter` and no further, so a command
/// started from a menu, a button or a drop never lets one reach Qt's event loop.
void runCommand(ErrorReporter &reporter, const std::function<void()> &command) noexcept;
