#pragma once
/// An error a user must see: it travels from the core to the command that started the
/// work, which shows its message (a message box in the program, stderr in the CLI).

#include <QString>

#include <stdexcept>

namespace tallymint {

class TallymintError : public std::runtime_error {
public:
  explicit TallymintError(const QString &message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString &message() const { return message_; }

private:
  QString message_;
};

} // namespace tallymint
