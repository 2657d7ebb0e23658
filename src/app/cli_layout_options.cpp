#include "cli_layout_options.h"

#include "cli_values.h"

#include "cli_options.h"

#include "export/ExportOptions.h"
#include "export/GeneratedText.h"

#include <QRegularExpression>

#include <utility>

namespace cli {

namespace {

const QString Layout = QStringLiteral("layout");
const QString Type = QStringLiteral("type");
const QString Matte = QStringLiteral("matte");
const QString Colors = QStringLiteral("colors");
const QString Scale = QStringLiteral("scale");
const QString NamePattern = QStringLiteral("name-pattern");
const QString AllCharacters = QStringLiteral("all-characters");
const QString Caps = QStringLiteral("caps");
const QString PairDark = QStringLiteral("pair-dark");
const QString DarkMatte = QStringLiteral("dark-matte");
const QString FaceName = QStringLiteral("face-name");
const QString NoWait = QStringLiteral("no-wait");

/// An opaque colour from RRGGBB (or #RRGGBB), or nothing.
std::optional<tallymint::ArgbColor> hexColour(const QString &text) {
  static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
  const QRegularExpressionMatch match = hex.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  return 0xFF000000u | match.captured(1).toUInt(nullptr, 16);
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
      QCommandLineOption(Caps),
      QCommandLineOption(PairDark, QString(), QStringLiteral("SETTINGS")),
      QCommandLineOption(DarkMatte, QString(), QStringLiteral("RRGGBB")),
      QCommandLineOption(FaceName, QString(), QStringLiteral("NAME")),
      QCommandLineOption(NoWait),
  };
}

QString layoutExportUsage() {
  return QStringLiteral(
      "\n"
      "Other layouts, image types and sizes:\n"
      "  tallymint-cli export --layout digits|strip10|strip15|zelko2|web|game|theme\n"
      "        [--type png|png8|gif|bmp|webp] [--matte RRGGBB] [--colors N] [--scale 1|2|3|4]\n"
      "        [--name-pattern P] [--all-characters] [--caps] [--pair-dark SETTINGS]\n"
      "        [--dark-matte RRGGBB] [--face-name NAME] [--no-wait] [--settings FILE]\n"
      "        --output PATH\n"
      "\n"
      "digits   one file per character into the folder PATH, named by --name-pattern\n"
      "         (default {c} and the type's extension; {c} is 0-9, minus, space, dot,\n"
      "         percent, slash); the ten digits, or all 15 with --all-characters\n"
      "strip10  one image of the cells 0123456789 (PATH a file, as with --format)\n"
      "strip15  one image of all 15 cells (ZelkoN's layout)\n"
      "zelko2   one image of the 12 cells 0123456789- (Zelko2's layout, BMP by default)\n"
      "web      the folder PATH with the strip and counter.html, which shows a number\n"
      "game     the folder PATH with the strip, a BMFont counter.fnt, the same as XML in\n"
      "         counter.xml.fnt, and a README; the font is named after the design's face\n"
      "         and the folder (\"DejaVu Sans counter\"), or --face-name NAME (no quote,\n"
      "         \"=\", line break, control character, U+2028 or U+2029)\n"
      "theme    the folder PATH as a Moe-Counter-style theme: 0-9 (all 15 characters with\n"
      "         --all-characters, named as for digits) and README.md, and beside the\n"
      "         folder its preview PATH.preview.png; --caps adds _start and _end, the\n"
      "         background half a cell wide\n"
      "--type   png (RGBA, the default), png8 (palette, alpha kept), gif (palette, edges\n"
      "         blended on the matte, one transparent colour), bmp (on the matte), webp\n"
      "         (lossless, alpha kept)\n"
      "--matte  the colour of the page behind the counter, default FFFFFF\n"
      "--colors palette size, 2 to 256 (default 256); with bmp an 8-bit BMP\n"
      "--scale  renders the design 1 to 4 times larger; file names get @2x, @3x, @4x\n"
      "--pair-dark  web and theme: a second set from the design SETTINGS for dark pages,\n"
      "         chosen by prefers-color-scheme (web: counter-dark.png and README.md; theme:\n"
      "         the folder PATH-dark); --dark-matte is its page colour, default 000000\n"
      "         SETTINGS is a settings file or a gallery design's name (flat-dark)\n"
      "--no-wait  fail at once when another export is writing into PATH; without it the\n"
      "         export waits for that one to finish (and says so after a second)\n"
      "Every file written is printed. A folder is written all or nothing, and files in it\n"
      "that are not part of the export are left alone.\n");
}

QString readLayoutExportOptions(const QCommandLineParser &parser, CliOptions &options) {
  using namespace tallymint;
  for (const QString &name :
       {Layout, Type, Matte, Colors, Scale, NamePattern, PairDark, DarkMatte, FaceName})
    if (parser.values(name).size() > 1)
      return QStringLiteral("--%1 given more than once").arg(name);
  if (!parser.isSet(Layout)) {
    for (const QString &name : {Type, Matte, Colors, Scale, NamePattern, AllCharacters, Caps,
                                PairDark, DarkMatte, FaceName, NoWait})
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
    return QStringLiteral(
               "unknown layout '%1' (digits, strip10, strip15, zelko2, web, game or theme)")
        .arg(parser.value(Layout));
  exportOptions.layout = *layout;
  if (parser.isSet(Type)) {
    exportOptions.imageType = imageTypeFromName(parser.value(Type));
    if (!exportOptions.imageType)
      return QStringLiteral("unknown type '%1' (png, png8, gif, bmp or webp)")
          .arg(parser.value(Type));
  }
  for (const auto &[name, colour] :
       {std::pair{Matte, &exportOptions.matte}, std::pair{DarkMatte, &exportOptions.darkMatte}}) {
    if (!parser.isSet(name))
      continue;
    const std::optional<ArgbColor> parsed = hexColour(parser.value(name));
    if (!parsed)
      return QStringLiteral("--%1 needs a colour as RRGGBB: '%2'").arg(name, parser.value(name));
    *colour = *parsed;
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
  if (parser.isSet(NamePattern) && exportOptions.layout != ExportLayout::Digits)
    return QStringLiteral("--name-pattern is for --layout digits");
  if (parser.isSet(AllCharacters) && exportOptions.layout != ExportLayout::Digits &&
      exportOptions.layout != ExportLayout::Theme)
    return QStringLiteral("--all-characters is for --layout digits and theme");
  if (parser.isSet(Caps) && exportOptions.layout != ExportLayout::Theme)
    return QStringLiteral("--caps is for --layout theme");
  if ((parser.isSet(PairDark) || parser.isSet(DarkMatte)) && !takesDarkPair(exportOptions.layout))
    return QStringLiteral("--pair-dark and --dark-matte are for --layout web and theme");
  if (parser.isSet(DarkMatte) && !parser.isSet(PairDark))
    return QStringLiteral("--dark-matte needs --pair-dark");
  if (parser.isSet(PairDark) && parser.value(PairDark).isEmpty())
    return QStringLiteral("--pair-dark needs a settings file");
  options.pairDark = parser.value(PairDark);
  if (parser.isSet(FaceName) && exportOptions.layout != ExportLayout::GameKit)
    return QStringLiteral("--face-name is for --layout game");
  if (parser.isSet(FaceName) && parser.value(FaceName).trimmed().isEmpty())
    return QStringLiteral("--face-name needs a name");
  if (const QString problem = bmFontNameProblem(parser.value(FaceName)); !problem.isEmpty())
    return QStringLiteral("--face-name: %1").arg(problem);
  exportOptions.faceName = parser.value(FaceName);
  exportOptions.caps = parser.isSet(Caps);
  if (parser.isSet(NamePattern) && parser.value(NamePattern).isEmpty())
    return QStringLiteral("--name-pattern needs a pattern such as ac{c}.gif");
  exportOptions.namePattern = parser.value(NamePattern);
  exportOptions.allCharacters = parser.isSet(AllCharacters);
  exportOptions.waitForOtherExport = !parser.isSet(NoWait);
  if (const QString problem = exportOptionsProblem(exportOptions); !problem.isEmpty())
    return problem;
  options.layoutExport = exportOptions;
  return {};
}

} // namespace cli
