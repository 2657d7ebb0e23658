/*
 * Renders a count's digits as a counter image. counterSvg builds an SVG that defines each digit's
 * cell once and places it at every position, with an optional dark design switched by a
 * colour-scheme media query. counterRaster joins pre-rendered digit cells into one still or
 * animated image. Both index cells by digit value, so `digits` must hold only '0' to '9'.
 */
#include "serve/CounterImages.h"

#include "export/AnimatedImageWriter.h"
#include "export/ImageTypes.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace tallymint::serve {

namespace {

std::string number(double value) {
  char text[32];
  // At most four significant digits are printed, so a scaled size such as 60 * 1.5 prints as 90.
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

void appendNumber(std::string &text, long long value) {
  char digits[24];
  // to_chars writes without regard to locale, so the digits never gain separators.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

/// The <image> definitions of the digits used and the <use> row placing them, for one design.
/// Appended piece by piece into the one string: a counted SVG is made for every visit.
void appendDesign(std::string &svg, const std::string &digits, const ServedDesign &design,
                  char prefix, int rowHeight, CellAlign align, const char *group) {
  // Only digits that occur get an <image> definition, so a count of 1001 defines two cells.
  bool used[10] = {};
  for (const char c : digits)
    used[c - '0'] = true;
  const int width = design.cellWidth(), height = design.cellHeight();
  svg += "<defs>";
  for (int digit = 0; digit < 10; ++digit) {
    if (!used[digit])
      continue;
    // Ids join the design's prefix and the digit, such as l7 or d7, so the light and dark rows do
    // not collide.
    svg += "<image id=\"";
    svg += prefix;
    svg += char('0' + digit);
    svg += "\" width=\"";
    appendNumber(svg, width);
    svg += "\" height=\"";
    appendNumber(svg, height);
    svg += "\" xlink:href=\"";
    svg += design.svgCell(digit);
    svg += "\"/>";
  }
  svg += "</defs>";
  // All cells of a design share one height; a pair's two halves may differ.
  const int free = rowHeight - height;
  // Rows of 40 holding cells of 30 leave 10 free: Top places the cells at y 0, Bottom at 10, and
  // any other alignment at 5.
  const int top = align == CellAlign::Top ? 0 : align == CellAlign::Bottom ? free : free / 2;
  svg += "<g class=\"";
  svg += group;
  svg += "\">";
  for (size_t i = 0; i < digits.size(); ++i) {
    svg += "<use xlink:href=\"#";
    svg += prefix;
    svg += digits[i];
    svg += "\" x=\"";
    appendNumber(svg, static_cast<long long>(i) * width);
    svg += "\" y=\"";
    appendNumber(svg, top);
    svg += "\"/>";
  }
  svg += "</g>";
}

/// How long the SVG of `digits` in `design` is, near enough to reserve it at once.
size_t svgSize(const std::string &digits, const ServedDesign &design) {
  size_t size = 0;
  bool used[10] = {};
  for (const char c : digits)
    if (!used[c - '0']) {
      used[c - '0'] = true;
      // Each distinct digit costs its cell text plus about 80 bytes of markup, and each position
      // about 48.
      size += design.svgCell(c - '0').size() + 80;
    }
  return size + digits.size() * 48 + 160;
}

/// The cells of `digits` side by side in one image of the cells' own format (and palette).
QImage composeRow(const std::string &digits, const std::vector<const QImage *> &cells) {
  const QImage &first = *cells.front();
  const int cellWidth = first.width(), height = first.height();
  // Every cell is taken to share the first one's size and format.
  QImage row(cellWidth * int(digits.size()), height, first.format());
  if (row.isNull())
    throw TallymintError(QStringLiteral("out of memory"));
  if (first.format() == QImage::Format_Indexed8)
    row.setColorTable(first.colorTable());
  // Bytes per cell row: 20 pixels at 32 bits give 80, while Indexed8 gives 20.
  const int bytes = cellWidth * first.depth() / 8;
  for (size_t i = 0; i < digits.size(); ++i) {
    const QImage &cell = *cells[size_t(digits[i] - '0')];
    for (int y = 0; y < height; ++y)
      std::memcpy(row.scanLine(y) + i * size_t(bytes), cell.constScanLine(y), size_t(bytes));
  }
  return row;
}

} // namespace

std::string counterSvg(const std::string &digits, const ServedDesign &light,
                       const ServedDesign *dark, const CounterQuery &query) {
  int width = light.cellWidth() * int(digits.size());
  int height = light.cellHeight();
  if (dark) {
    width = std::max(width, dark->cellWidth() * int(digits.size()));
    height = std::max(height, dark->cellHeight());
  }
  // The count as a screen reader says it: without the leading zeros.
  const size_t firstDigit = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  const std::string spoken = digits.empty() ? "0" : digits.substr(firstDigit);
  std::string svg;
  svg.reserve(700 + svgSize(digits, light) + (dark ? svgSize(digits, *dark) : 0));
  // The scale enters only the width and height; the viewBox keeps cell pixels, so a width of 60 at
  // scale 2 displays as 120.
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
         " version=\"1.1\" width=\"" +
         number(width * query.scale) + "\" height=\"" + number(height * query.scale) +
         "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "\" role=\"img\" aria-label=\"" + spoken + "\"";
  if (query.pixelated)
    svg += " style=\"image-rendering: pixelated\"";
  svg += "><title>" + spoken + "</title>";
  // Dark rows are hidden unless the viewer prefers a dark colour scheme, which then hides the
  // light ones.
  if (dark)
    svg += "<style>.dark{display:none}@media (prefers-color-scheme: dark){"
           ".light{display:none}.dark{display:inline}}</style>";
  appendDesign(svg, digits, light, 'l', height, query.align, "light");
  if (dark)
    appendDesign(svg, digits, *dark, 'd', height, query.align, "dark");
  svg += "</svg>\n";
  return svg;
}

QByteArray counterRaster(const std::string &digits, const RasterCells &cells,
                         ResponseFormat format) {
  const ExportImageType type = format == ResponseFormat::Gif    ? ExportImageType::Gif
                               : format == ResponseFormat::Webp ? ExportImageType::Webp
                                                                : ExportImageType::Png;
  if (cells.frames.empty()) {
    std::vector<const QImage *> still;
    for (const QImage &cell : cells.cells)
      still.push_back(&cell);
    return encodeImage(composeRow(digits, still), type);
  }
  std::vector<QImage> frames;
  // cells.frames holds one frame list per digit, and every list is taken to be as long as the
  // first.
  const size_t frameCount = cells.frames.front().size();
  for (size_t f = 0; f < frameCount; ++f) {
    std::vector<const QImage *> frame;
    for (const std::vector<QImage> &cellFrames : cells.frames)
      frame.push_back(&cellFrames[f]);
    frames.push_back(composeRow(digits, frame));
  }
  // All frames share one delay and one loop count.
  return format == ResponseFormat::Gif ? encodeAnimatedGif(frames, cells.delayMs, cells.loops)
                                       : encodeAnimatedWebP(frames, cells.delayMs, cells.loops);
}

} // namespace tallymint::serve
