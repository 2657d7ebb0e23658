#include "settings/IniValue.h"

namespace tallymint {

namespace {

int hexDigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9')
    return u - '0';
  if (u >= 'a' && u <= 'f')
    return u - 'a' + 10;
  if (u >= 'A' && u <= 'F')
    return u - 'A' + 10;
  return -1;
}

/// Length of the hex prefix at the start of `text`, 0 when there is none.
qsizetype hexPrefixLength(QStringView text) {
  if (text.startsWith(u"0x") || text.startsWith(u"0X"))
    return 2;
  if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
    return 1;
  return 0;
}

std::optional<quint32> parseHexPattern(QStringView digits) {
  if (digits.isEmpty() || digits.size() > 8)
    return std::nullopt;
  quint32 pattern = 0;
  for (const QChar c : digits) {
    const int value = hexDigitValue(c);
    if (value < 0)
      return std::nullopt;
    pattern = pattern << 4 | quint32(value);
  }
  return pattern;
}

/// The magnitude of a base-10 number, at most 2^31 (the magnitude of the smallest int).
std::optional<quint32> parseDecimalMagnitude(QStringView digits) {
  constexpr quint64 limit = quint64(1) << 31;
  if (digits.isEmpty())
    return std::nullopt;
  quint64 magnitude = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9')
      return std::nullopt;
    magnitude = magnitude * 10 + (c.unicode() - '0');
    if (magnitude > limit)
      return std::nullopt;
  }
  return quint32(magnitude);
}

} // namespace

std::optional<qint32> parseIniInteger(QStringView text) {
  qsizetype pos = 0;
  while (pos < text.size() && text[pos] == u' ')
    ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  const QStringView rest = text.mid(pos);
  if (const qsizetype prefix = hexPrefixLength(rest)) {
    const std::optional<quint32> pattern = parseHexPattern(rest.mid(prefix));
    if (!pattern)
      return std::nullopt;
    // The pattern is the number; a sign negates it in 32-bit arithmetic ("-$1" is -1).
    return qint32(negative ? 0u - *pattern : *pattern);
  }
  const std::optional<quint32> magnitude = parseDecimalMagnitude(rest);
  if (!magnitude || (!negative && *magnitude > quint32(INT32_MAX)))
    return std::nullopt;
  return qint32(negative ? 0u - *magnitude : *magnitude);
}

} // namespace tallymint
