#pragma once
/// The URL parameters of a counter image, as counter users already write them in their
/// pages: theme, padding, darkmode, scale, pixelated, align, format and num. Parsing is
/// strict and every refusal names the range without repeating what was sent. No Qt.

#include "serve/ServedDesign.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace tallymint::serve {

enum class DarkMode { Light, Dark, Auto };
enum class CellAlign { Top, Center, Bottom };

struct CounterQuery {
  std::optional<std::string> theme; // empty: the catalog's default design
  int padding = 7;
  std::optional<DarkMode> darkMode; // empty: both halves for an SVG of a pair, else light
  double scale = 1.0;
  bool pixelated = false;
  CellAlign align = CellAlign::Center;
  ResponseFormat format = ResponseFormat::Svg;
  std::optional<std::int64_t> number; // num=: drawn without counting

  static constexpr int MaxPadding = 16;
  static constexpr std::int64_t NumberLimit = 1'000'000'000'000'000; // 10^15
};

/// The value of parameter `key`, or nothing when the request has none.
using QueryLookup = std::function<std::optional<std::string>(const char *key)>;

/// The parameters, or the one-line reason they are refused.
std::variant<CounterQuery, std::string> parseCounterQuery(const QueryLookup &lookup);

/// `number` in decimal, with leading zeros up to `padding` digits.
std::string paddedNumber(std::int64_t number, int padding);

/// "image/svg+xml", "image/png", ...
const char *contentType(ResponseFormat format);

} // namespace tallymint::serve
