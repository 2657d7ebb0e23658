/*
 * Translates export layouts and image types to and from their stored names, picks the image type
 * an export writes, and checks a set of options before export. Both directions walk the same two
 * name tables, so a name written by layoutName or imageTypeName is read back by layoutFromName or
 * imageTypeFromName. exportOptionsProblem tests the type, the scale, the palette size and then the
 * name pattern, and returns only the first problem it meets.
 */
#include "export/ExportOptions.h"

#include "export/ExportFileNames.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace tallymint {

namespace {

// Lists each of the seven layouts once; nameOf returns an empty string for a value missing here.
constexpr std::array<std::pair<ExportLayout, const char *>, 7> LayoutNames = {{
    {ExportLayout::Digits, "digits"},
    {ExportLayout::Strip10, "strip10"},
    {ExportLayout::Strip15, "strip15"},
    {ExportLayout::Zelko2, "zelko2"},
    {ExportLayout::WebKit, "web"},
    {ExportLayout::GameKit, "game"},
    {ExportLayout::Theme, "theme"},
}};

constexpr std::array<std::pair<ExportImageType, const char *>, 5> TypeNames = {{
    {ExportImageType::Png, "png"},
    {ExportImageType::Png8, "png8"},
    {ExportImageType::Gif, "gif"},
    {ExportImageType::Bmp, "bmp"},
    {ExportImageType::Webp, "webp"},
}};

// Returns the name of the first entry equal to `value`, or an empty string when none is.
template <typename Enum, size_t N>
QString nameOf(const std::array<std::pair<Enum, const char *>, N> &table, Enum value) {
  for (const auto &[entry, name] : table)
    if (entry == value)
      return QLatin1String(name);
  return {};
}

// Compares without case, so "GIF" gives Gif; empty or unknown text gives nullopt, and callers then
// keep their own default.
template <typename Enum, size_t N>
std::optional<Enum> valueOf(const std::array<std::pair<Enum, const char *>, N> &table,
                            const QString &text) {
  for (const auto &[entry, name] : table)
    if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return entry;
  return std::nullopt;
}

} // namespace

ExportImageType defaultImageType(ExportLayout layout) {
  return layout == ExportLayout::Zelko2 ? ExportImageType::Bmp : ExportImageType::Png;
}

// A chosen type wins even when the layout cannot take it; exportOptionsProblem reports that case
// rather than replacing the type.
ExportImageType effectiveImageType(const ExportOptions &options) {
  return options.imageType.value_or(defaultImageType(options.layout));
}

bool writesFolder(ExportLayout layout) {
  return layout == ExportLayout::Digits || layout == ExportLayout::WebKit ||
         layout == ExportLayout::GameKit || layout == ExportLayout::Theme;
}

bool takesDarkPair(ExportLayout layout) {
  return layout == ExportLayout::WebKit || layout == ExportLayout::Theme;
}

// The default branch covers Digits, Strip10, Strip15 and Zelko2, which take all five types; BMP is
// left out of the three kit layouts, and GIF also out of the game kit.
QList<ExportImageType> allowedImageTypes(ExportLayout layout) {
  switch (layout) {
  case ExportLayout::WebKit:
    return {ExportImageType::Png, ExportImageType::Png8, ExportImageType::Gif,
            ExportImageType::Webp};
  case ExportLayout::GameKit:
    return {ExportImageType::Png, ExportImageType::Png8, ExportImageType::Webp};
  case ExportLayout::Theme:
    return {ExportImageType::Png, ExportImageType::Png8, ExportImageType::Gif,
            ExportImageType::Webp};
  default:
    return {ExportImageType::Png, ExportImageType::Png8, ExportImageType::Gif, ExportImageType::Bmp,
            ExportImageType::Webp};
  }
}

QString imageTypeExtension(ExportImageType type) {
  switch (type) {
  case ExportImageType::Gif:
    return QStringLiteral(".gif");
  case ExportImageType::Bmp:
    return QStringLiteral(".bmp");
  case ExportImageType::Webp:
    return QStringLiteral(".webp");
  // Png and Png8 both end up here, so both write ".png".
  default:
    return QStringLiteral(".png");
  }
}

QString layoutName(ExportLayout layout) { return nameOf(LayoutNames, layout); }

std::optional<ExportLayout> layoutFromName(const QString &name) {
  return valueOf(LayoutNames, name);
}

QString imageTypeName(ExportImageType type) { return nameOf(TypeNames, type); }

std::optional<ExportImageType> imageTypeFromName(const QString &name) {
  return valueOf(TypeNames, name);
}

// The type is the effective one, so Zelko2 with no type chosen is checked as BMP, which it takes;
// GameKit with Gif chosen fails here with a message naming "game" and "gif".
QString exportOptionsProblem(const ExportOptions &options) {
  const ExportImageType type = effectiveImageType(options);
  if (!allowedImageTypes(options.layout).contains(type))
    return QCoreApplication::translate("ExportMessages", "%1 は %2 の形式では書き出せません")
        .arg(layoutName(options.layout), imageTypeName(type));
  // Example: a scale of 0 or 5 fails, while 1 through 4 passes.
  if (options.scale < MinExportScale || options.scale > MaxExportScale)
    return QCoreApplication::translate("ExportMessages", "倍率は %1 から %2 までです: %3")
        .arg(MinExportScale)
        .arg(MaxExportScale)
        .arg(options.scale);
  // An unset palette size passes; a set one must lie in 2..256, so 1 or 257 fails.
  if (options.colours &&
      (*options.colours < MinPaletteColours || *options.colours > MaxPaletteColours))
    return QCoreApplication::translate("ExportMessages", "色数は %1 から %2 までです: %3")
        .arg(MinPaletteColours)
        .arg(MaxPaletteColours)
        .arg(*options.colours);
  // Only the Digits layout uses the pattern, and an empty one means the default naming, so only a
  // non-empty Digits pattern is checked.
  if (options.layout == ExportLayout::Digits && !options.namePattern.isEmpty())
    return namePatternProblem(options.namePattern);
  return {};
}

} // namespace tallymint
