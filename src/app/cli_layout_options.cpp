#include "cli_layout_options.h"

#include "cli_options.h"

#include "export/ExportOptions.h"

#include <QRegularExpression>

namespace cli {

namespace {

const QString Layout = QStringLiteral("layout");
const QString Type = QStringLiteral("type");
const QString Matte = QStringLiteral("matte");
const QString Colors = QStringLiteral("colors");
const QString Scale = QStringLiteral("scale");
const QString NamePattern = QStringLiteral("name-pattern");
const QString AllCharacters = QStringLiteral("all-characters");

/// A whole number within min..max, or nothing.
std::optional<int> wholeNumber(const QString &text, int min, int max) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value < min || value > max)
    return std::nullopt;
  return value;
}

} // namespace

QList<QCommandLineOption> LayoutExportOptions() {
  return {
      QCommandLineOption(Layout, QString(), QStringLiteral("LAYOUT")),
      QCommandLineOption(Type, QString(), QStringLiteral("TYPE")),
      QCommandLineOption(Matte, QString(), QStringLiteral("RRGGBB")),
      QCommandLineOption(Colors, QString(), QStringLiteral("N")),
      QCommandLineOption(Scale, QString(), QStringLiteral("K")),
      QCommandLineOption(NamePattern, QString(), QStringLiteral("PATTERN")),
      QCommandLineOption(AllCharacters),
  };
}

QString layoutExportUsage() {
  return QStringLiteral(
      "\n"
      "Other layouts, image types and sizes:\n"
      "  tallymint-cli export --layout digits|strip10|strip15|zelko2|web|game\n"
      "        [--type png|png8|gif|bmp] [--matte RRGGBB] [--colors N] [--scale 1|2|3|4]\n"
      "        [--name-pattern P] [--all-characters] [--settings FILE] --output PATH\n"
      "\n"
      "digits   one file per character into the folder PATH, named by --name-pattern\n"
      "         (default {c} and the type's extension; {c} is 0-9, minus, space, dot,\n"
      "         percent, slash); the ten digits, or all 15 with --all-characters\n"
      "strip10  one image of the cells 0123456789 (PATH a file, as with --format)\n"
      "strip15  one image of all 15 cells (ZelkoN's layout)\n"
      "zelko2   one image of the 12 cells 0123456789- (Zelko2's layout, BMP by default)\n"
      "web      the folder PATH with the strip and counter.html, which shows a number\n"
      "game     the folder PATH with the strip, a BMFont counter.fnt and a README\n"
      "--type   png (RGBA, the default), png8 (palette, alpha kept), gif (palette, edges\n"
      "         blended on the matte, one transparent colour), bmp (on the matte)\n"
      "--matte  the colour of the page behind the counter, default FFFFFF\n"
      "--colors palette size, 2 to 256 (default 256); with bmp an 8-bit BMP\n"
      "--scale  renders the design 1 to 4 times larger; file names get @2x, @3x, @4x\n"
      "Every file written is printed. A folder is written all or nothing, and files in it\n"
      "that are not part of the export are left alone.\n");
}

QString readLayoutExportOptions(const QCommandLineParser &parser, CliOptions &options) {
  using namespace tallymint;
  for (const QString &name : {Layout, Type, Matte, Colors, Scale, NamePattern})
    if (parser.values(name).size() > 1)
      return QStringLiteral("--%1 given more than once").arg(name);
  if (!parser.isSet(Layout)) {
    for (const QString &name : {Type, Matte, Colors, Scale, NamePattern, AllCharacters})
      if (parser.isSet(name))
        return QStringLiteral("--%1 needs --layout").arg(name);
    return {};
  }
  if (options.command != Command::Export)
    return QStringLiteral("only export takes --layout");
  if (parser.isSet(QStringLiteral("format")))
    return QStringLiteral("give either --format or --layout, not both");

  ExportOptions exportOptions;
  const std::optional<ExportLayout> layout = layoutFromName(parser.value(Layout));
  if (!layout)
    return QStringLiteral("unknown layout '%1' (digits, strip10, strip15, zelko2, web or game)")
        .arg(parser.value(Layout));
  exportOptions.layout = *layout;
  if (parser.isSet(Type)) {
    exportOptions.imageType = imageTypeFromName(parser.value(Type));
    if (!exportOptions.imageType)
      return QStringLiteral("unknown type '%1' (png, png8, gif or bmp)").arg(parser.value(Type));
  }
  if (parser.isSet(Matte)) {
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = hex.match(parser.value(Matte));
    if (!match.hasMatch())
      return QStringLiteral("--matte needs a colour as RRGGBB: '%1'").arg(parser.value(Matte));
    exportOptions.matte = 0xFF000000u | match.captured(1).toUInt(nullptr, 16);
  }
  if (parser.isSet(Colors)) {
    exportOptions.colours = wholeNumber(parser.value(Colors), MinPaletteColours, MaxPaletteColours);
    if (!exportOptions.colours)
      return QStringLiteral("--colors needs a number from %1 to %2: '%3'")
          .arg(MinPaletteColours)
          .arg(MaxPaletteColours)
          .arg(parser.value(Colors));
  }
  if (parser.isSet(Scale)) {
    const std::optional<int> scale =
        wholeNumber(parser.value(Scale), MinExportScale, MaxExportScale);
    if (!scale)
      return QStringLiteral("--scale needs a number from %1 to %2: '%3'")
          .arg(MinExportScale)
          .arg(MaxExportScale)
          .arg(parser.value(Scale));
    exportOptions.scale = *scale;
  }
  if ((parser.isSet(NamePattern) || parser.isSet(AllCharacters)) &&
      exportOptions.layout != ExportLayout::Digits)
    return QStringLiteral("--name-pattern and --all-characters are for --layout digits");
  if (parser.isSet(NamePattern) && parser.value(NamePattern).isEmpty())
    return QStringLiteral("--name-pattern needs a pattern such as ac{c}.gif");
  exportOptions.namePattern = parser.value(NamePattern);
  exportOptions.allCharacters = parser.isSet(AllCharacters);
  if (const QString problem = exportOptionsProblem(exportOptions); !problem.isEmpty())
    return problem;
  options.layoutExport = exportOptions;
  return {};
}

} // namespace cli
