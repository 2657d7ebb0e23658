/*
 * Reads and checks the options of `export --layout` from a parsed command line and turns them into
 * one ExportOptions value on CliOptions. LayoutExportOptions() registers the options with the
 * command parser, readLayoutExportOptions() reads them back after parsing, and layoutExportUsage()
 * gives their help text. The reading runs in a fixed order: repeated values, options that need
 * --layout, the command, each value, then the options that fit only some layouts, and finally
 * exportOptionsProblem() on the whole set. `options.layoutExport` is filled only when every check
 * passes; any failure returns its message at once.
 */
#include "cli_layout_options.h"

#include "cli_texts.h"
#include "cli_values.h"

#include "cli_options.h"

#include "export/ExportOptions.h"
#include "export/GeneratedText.h"

#include <QRegularExpression>

#include <utility>

namespace cli {

namespace {

// Option names without their dashes, used both to build the options and to query the parser;
// messages add the "--" themselves.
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
  // Exactly six hex digits, with an optional leading '#'; three-digit forms and alpha are refused.
  static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
  const QRegularExpressionMatch match = hex.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  // The alpha byte is forced to full, so "#FF8000" gives 0xFF8000 | 0xFF000000 = 0xFFFF8000.
  return 0xFF000000u | match.captured(1).toUInt(nullptr, 16);
}

} // namespace

// Options given a value name take a value; --all-characters, --caps and --no-wait are plain flags.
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
  return cliText(CliTexts::LayoutTitle) +
         QStringLiteral(
             "  tallymint-cli export --layout digits|strip10|strip15|zelko2|web|game|theme\n"
             "        [--type png|png8|gif|bmp|webp] [--matte RRGGBB] [--colors N] [--scale "
             "1|2|3|4]\n"
             "        [--name-pattern P] [--all-characters] [--caps] [--pair-dark SETTINGS]\n"
             "        [--dark-matte RRGGBB] [--face-name NAME] [--no-wait] [--settings FILE]\n"
             "        --output PATH\n") +
         cliText(CliTexts::LayoutHelp);
}

QString readLayoutExportOptions(const QCommandLineParser &parser, CliOptions &options) {
  using namespace tallymint;
  // QCommandLineParser keeps every repeat in values(), so a second "--scale 2" shows up here as a
  // list of two. Only the options that take a value are checked.
  for (const QString &name :
       {Layout, Type, Matte, Colors, Scale, NamePattern, PairDark, DarkMatte, FaceName})
    if (parser.values(name).size() > 1)
      return cliText(CliTexts::GivenTwice).arg(QStringLiteral("--") + name);
  // Without --layout, any layout option is a usage error and CliOptions is left untouched, so
  // plain `export --format` and `save` pass through here.
  if (!parser.isSet(Layout)) {
    for (const QString &name : {Type, Matte, Colors, Scale, NamePattern, AllCharacters, Caps,
                                PairDark, DarkMatte, FaceName, NoWait})
      if (parser.isSet(name))
        return cliText(CliTexts::NeedsLayout).arg(QStringLiteral("--") + name);
    return {};
  }
  // `save --layout` ends here, so the caller's save branch needs no layout check of its own.
  if (options.command != Command::Export)
    return cliText(CliTexts::OnlyExportLayout);
  if (parser.isSet(QStringLiteral("format")))
    return cliText(CliTexts::FormatOrLayout);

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
      return cliText(CliTexts::UnknownType).arg(parser.value(Type));
  }
  // Both colour options share one parser through a pointer to their field; an invalid value names
  // the option and echoes the text.
  for (const auto &[name, colour] :
       {std::pair{Matte, &exportOptions.matte}, std::pair{DarkMatte, &exportOptions.darkMatte}}) {
    if (!parser.isSet(name))
      continue;
    const std::optional<ArgbColor> parsed = hexColour(parser.value(name));
    if (!parsed)
      return cliText(CliTexts::NeedsColour).arg(QStringLiteral("--") + name, parser.value(name));
    *colour = *parsed;
  }
  if (parser.isSet(Colors)) {
    // The optional from wholeNumber goes straight into the field, so an out-of-range count leaves
    // it empty, which the next line turns into the range error.
    exportOptions.colours = wholeNumber(parser.value(Colors), MinPaletteColours, MaxPaletteColours);
    if (!exportOptions.colours)
      return cliText(CliTexts::NumberRange)
          .arg(QStringLiteral("--colors"))
          .arg(MinPaletteColours)
          .arg(MaxPaletteColours)
          .arg(parser.value(Colors));
  }
  if (parser.isSet(Scale)) {
    const std::optional<int> scale =
        wholeNumber(parser.value(Scale), MinExportScale, MaxExportScale);
    if (!scale)
      return cliText(CliTexts::NumberRange)
          .arg(QStringLiteral("--scale"))
          .arg(MinExportScale)
          .arg(MaxExportScale)
          .arg(parser.value(Scale));
    exportOptions.scale = *scale;
  }
  // These checks come after all values are parsed because they depend on the chosen layout: a name
  // pattern only with digits, --all-characters with digits or theme, --caps with theme.
  if (parser.isSet(NamePattern) && exportOptions.layout != ExportLayout::Digits)
    return cliText(CliTexts::NamePatternDigits);
  if (parser.isSet(AllCharacters) && exportOptions.layout != ExportLayout::Digits &&
      exportOptions.layout != ExportLayout::Theme)
    return cliText(CliTexts::AllCharactersLayouts);
  if (parser.isSet(Caps) && exportOptions.layout != ExportLayout::Theme)
    return cliText(CliTexts::CapsTheme);
  if ((parser.isSet(PairDark) || parser.isSet(DarkMatte)) && !takesDarkPair(exportOptions.layout))
    return cliText(CliTexts::PairLayouts);
  // --dark-matte only colours the dark half of a pair, so it needs --pair-dark.
  if (parser.isSet(DarkMatte) && !parser.isSet(PairDark))
    return cliText(CliTexts::DarkMatteNeedsPair);
  if (parser.isSet(PairDark) && parser.value(PairDark).isEmpty())
    return cliText(CliTexts::PairNeedsFile);
  options.pairDark = parser.value(PairDark);
  if (parser.isSet(FaceName) && exportOptions.layout != ExportLayout::GameKit)
    return cliText(CliTexts::FaceNameGame);
  if (parser.isSet(FaceName) && parser.value(FaceName).trimmed().isEmpty())
    return cliText(CliTexts::FaceNameNeedsName);
  if (const QString problem = bmFontNameProblem(parser.value(FaceName)); !problem.isEmpty())
    return QStringLiteral("--face-name: %1").arg(problem);
  exportOptions.faceName = parser.value(FaceName);
  exportOptions.caps = parser.isSet(Caps);
  if (parser.isSet(NamePattern) && parser.value(NamePattern).isEmpty())
    return cliText(CliTexts::NamePatternNeeds);
  exportOptions.namePattern = parser.value(NamePattern);
  exportOptions.allCharacters = parser.isSet(AllCharacters);
  // Waiting for another export into the same place is the default; --no-wait turns it off.
  exportOptions.waitForOtherExport = !parser.isSet(NoWait);
  // A last check on the combined options catches cases the single-option checks above cannot see,
  // such as a type the layout cannot be written in.
  if (const QString problem = exportOptionsProblem(exportOptions); !problem.isEmpty())
    return problem;
  options.layoutExport = exportOptions;
  return {};
}

} // namespace cli
