#pragma once
/// An error a user must see: it travels from the core to the command that started the
/// work, which shows its message (a message box in the program, stderr in the CLI).

#include <QString>

#include <stdexcept>

namespace tallymint {

class TTallymintError : public std::runtime_error {
public:
  explicit TTallymintError(const QString &message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString &Message() const { return message_; }

private:
  QString message_;
};

} // namespace tallymint
