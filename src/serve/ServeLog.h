#pragma once
/// The service's log: one line per start, stop, reload and error on standard error, which
/// journald takes line by line (with its priority when stderr is the journal). Thread-safe.

#include <string>

namespace tallymint::serve {

enum class LogLevel { Error = 3, Warning = 4, Info = 6 };

void logLine(LogLevel level, const std::string &text);

/// `text` with everything but printable ASCII written as \xNN and cut to `limit`
/// characters: request text that reaches a log line cannot forge another line.
std::string printable(const std::string &text, size_t limit = 200);

} // namespace tallymint::serve
