#pragma once
/// The value grammar of settings files, shared by every key that holds a number.

#include <QStringView>

#include <optional>

namespace tallymint {

/// Reads a signed 32-bit integer: optional leading spaces, an optional sign, then base-10
/// digits within the signed 32-bit range, or 1 to 8 hex digits after "$", "x", "X", "0x"
/// or "0X", taken as the 32-bit pattern ("$FFFFFFFF" is -1). Anything else, trailing
/// characters and overflow included, gives nothing.
std::optional<qint32> parseIniInteger(QStringView text);

/// Text values are read up to this many characters, as older files were.
inline constexpr qsizetype MaxIniTextLength = 2047;

} // namespace tallymint
