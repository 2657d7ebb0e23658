#pragma once
/// Values typed on tallymint-cli's command line, read the same way by every option.

#include <QString>

#include <optional>

namespace cli {

/// A whole number within min..max, or nothing.
inline std::optional<int> wholeNumber(const QString &text, int min, int max) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value < min || value > max)
    return std::nullopt;
  return value;
}

} // namespace cli
