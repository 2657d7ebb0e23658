/*
 * Turns a counter request's URL parameters into a CounterQuery, reading each one through the
 * lookup callback and returning the first refusal as a one-line message instead of a query.
 * Parameters that are absent keep the struct's defaults. The raster-only rules run only after
 * every parameter is read, so they see the final format together with the final scale and dark
 * mode. paddedNumber and contentType then turn the parsed number and format into the digits and
 * the header the service sends.
 */
#include "serve/CounterQuery.h"

#include <charconv>
#include <cmath>

namespace tallymint::serve {

namespace {

// Empty text is refused here, so an empty parameter never reaches from_chars.
bool isDigits(const std::string &text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

/// A whole number of at most `maxDigits` digits, nothing else.
std::optional<std::int64_t> wholeNumber(const std::string &text, size_t maxDigits) {
  // The length bound keeps the value in range: 15 digits stay below 10^15, well inside int64, so
  // the from_chars result needs no overflow check. Padding passes 2 here, and its caller then
  // bounds it to 16.
  if (!isDigits(text) || text.size() > maxDigits)
    return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

} // namespace

std::variant<CounterQuery, std::string> parseCounterQuery(const QueryLookup &lookup) {
  CounterQuery query;
  if (auto theme = lookup("theme")) {
    if (theme->empty())
      return std::string("theme needs a design name");
    query.theme = *theme;
  }
  if (auto padding = lookup("padding")) {
    const auto value = wholeNumber(*padding, 2);
    if (!value || *value > CounterQuery::MaxPadding)
      return std::string("padding must be a whole number from 0 to 16");
    query.padding = int(*value);
  }
  if (auto dark = lookup("darkmode")) {
    if (*dark == "0")
      query.darkMode = DarkMode::Light;
    else if (*dark == "1")
      query.darkMode = DarkMode::Dark;
    else if (*dark == "auto")
      query.darkMode = DarkMode::Auto;
    else
      return std::string("darkmode must be 0, 1 or auto");
  }
  if (auto scale = lookup("scale")) {
    double value = 0;
    const char *end = scale->data() + scale->size();
    // from_chars alone would take forms such as "1e0" or a leading minus. The character check
    // beside it allows only digits and dots, and stop != end refuses trailing text such as "1.5x".
    const auto [stop, error] = std::from_chars(scale->data(), end, value);
    const bool plain =
        !scale->empty() && scale->find_first_not_of("0123456789.") == std::string::npos;
    if (!plain || error != std::errc() || stop != end || !std::isfinite(value) || value < 0.1 ||
        value > 4.0)
      return std::string("scale must be a number from 0.1 to 4");
    query.scale = value;
  }
  if (auto pixelated = lookup("pixelated")) {
    if (*pixelated != "0" && *pixelated != "1")
      return std::string("pixelated must be 0 or 1");
    query.pixelated = *pixelated == "1";
  }
  if (auto align = lookup("align")) {
    if (*align == "top")
      query.align = CellAlign::Top;
    else if (*align == "center")
      query.align = CellAlign::Center;
    else if (*align == "bottom")
      query.align = CellAlign::Bottom;
    else
      return std::string("align must be top, center or bottom");
  }
  if (auto format = lookup("format")) {
    if (*format == "svg")
      query.format = ResponseFormat::Svg;
    else if (*format == "png")
      query.format = ResponseFormat::Png;
    else if (*format == "webp")
      query.format = ResponseFormat::Webp;
    else if (*format == "gif")
      query.format = ResponseFormat::Gif;
    else
      return std::string("format must be svg, png, webp or gif");
  }
  if (auto number = lookup("num")) {
    const auto value = wholeNumber(*number, 15);
    if (!value)
      return std::string("num must be a whole number from 0 to 999999999999999");
    query.number = *value;
  }
  // Example: format=png with scale=2.5 is refused, while scale=2 passes and is later drawn at
  // int(2.0) = 2. A darkmode left out passes too, since the service then chooses light for raster.
  if (query.format != ResponseFormat::Svg) {
    // A raster image is drawn at a whole scale, as the export draws it: never enlarged.
    if (query.scale != std::floor(query.scale))
      return std::string("scale must be 1, 2, 3 or 4 for png, webp and gif");
    if (query.darkMode == DarkMode::Auto)
      return std::string("darkmode=auto needs format=svg (png, webp and gif take 0 or 1)");
  }
  return query;
}

// Padding only adds zeros: 42 with padding 7 gives "0000042", while 12345678 with padding 7 stays
// "12345678".
std::string paddedNumber(std::int64_t number, int padding) {
  std::string digits = std::to_string(number);
  if (int(digits.size()) < padding)
    digits.insert(0, size_t(padding) - digits.size(), '0');
  return digits;
}

// Svg breaks out to the return after the switch, which also answers any value outside the listed
// cases.
const char *contentType(ResponseFormat format) {
  switch (format) {
  case ResponseFormat::Png:
    return "image/png";
  case ResponseFormat::Webp:
    return "image/webp";
  case ResponseFormat::Gif:
    return "image/gif";
  case ResponseFormat::Svg:
    break;
  }
  return "image/svg+xml";
}

} // namespace tallymint::serve
