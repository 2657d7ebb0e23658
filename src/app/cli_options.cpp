/*
 * Turns the tool's argument list into one CliOptions value, or into a usage error in the tool's
 * language. parseCommandLine() first takes out the options every command shares (--font-file,
 * --preset and the animation options), handles `gallery`, then hands the rest to parseCommand().
 * parseCommand() tries the inspect commands, and otherwise runs QCommandLineParser for export and
 * save, delegating the layout options to readLayoutExportOptions(). The preset and the animation
 * options are checked against the parsed command last, because both depend on it.
 */
#include "cli_options.h"

#include "settings/Gallery.h"

#include "cli_inspect_options.h"
#include "cli_layout_options.h"
#include "cli_texts.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <optional>

namespace cli {

// The help is built in this order: the fixed usage lines, then the translated general help, the
// inspect commands, the exit codes, the layout options and the animation options.
QString usageText() {
  // The usage lines are the same in every language; the rest is the tool's text.
  return cliText(CliTexts::UsageTitle) +
         QStringLiteral(
             "  tallymint-cli export --format ZelkoN|Zelko2 [--settings FILE] --output PATH\n"
             "  tallymint-cli save [--settings FILE] --output PATH\n") +
         inspectUsageLines() +
         QStringLiteral("  tallymint-cli gallery\n"
                        "  tallymint-cli --help | --version\n") +
         cliText(CliTexts::GeneralHelp) + inspectCommandsText() + cliText(CliTexts::ExitHelp) +
         layoutExportUsage() + AnimationUsage();
}

QString parserError(const QCommandLineParser &parser) {
  // Only the first unknown option is named, even when several were given.
  if (!parser.unknownOptionNames().isEmpty())
    return cliText(CliTexts::UnknownOption)
        .arg(QStringLiteral("--") + parser.unknownOptionNames().first());
  // This matches Qt's own English wording, for example "Missing value after '--output'.", and
  // captures "--output" for the translated message. Any other parser error passes through as Qt
  // wrote it.
  static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
  if (const QRegularExpressionMatch match = missing.match(parser.errorText()); match.hasMatch())
    return cliText(CliTexts::NeedsAValue).arg(match.captured(1));
  return parser.errorText();
}

namespace {

// Declared here because parseCommandLine(), defined before it, calls it.
CliOptions parseCommand(const QStringList &arguments, QString *usageError);

std::optional<tallymint::CounterFormat> parseFormat(const QString &text) {
  // The match ignores case, so "zelkon" and "ZELKO2" are accepted too.
  if (text.compare(QLatin1String("ZelkoN"), Qt::CaseInsensitive) == 0)
    return tallymint::CounterFormat::ZelkoN;
  if (text.compare(QLatin1String("Zelko2"), Qt::CaseInsensitive) == 0)
    return tallymint::CounterFormat::Zelko2;
  return std::nullopt;
}

/// Takes "--NAME VALUE" (or "--NAME=VALUE") out of `arguments`: --font-file and --preset
/// belong to every command, so neither command parser needs to know them. Empty text, or the
/// usage error.
QString takeValueOption(QStringList &arguments, const QString &option, const QString &valueName,
                        QString *value) {
  // Scanning starts at index 1, past the program name. The first matching word after a bare "--"
  // is never reached, so options after "--" stay in the list.
  const QString name = QStringLiteral("--") + option;
  int found = 0;
  for (qsizetype i = 1; i < arguments.size();) {
    // The single-dash form too, as the command parsers take every long option.
    const QString word = arguments[i].startsWith(QLatin1Char('-') + option)
                             ? QLatin1Char('-') + arguments[i]
                             : arguments[i];
    if (word == QLatin1String("--")) // the end of the options
      break;
    // The separate-value form takes the next word whatever it is, so "--font-file --output" takes
    // "--output" as the file. The two words are removed together.
    if (word == name) {
      if (i + 1 >= arguments.size())
        return cliText(CliTexts::NeedsValue).arg(name, valueName);
      *value = arguments[i + 1];
      arguments.remove(i, 2);
    } else if (word.startsWith(name + QLatin1Char('='))) {
      *value = word.mid(name.size() + 1);
      arguments.remove(i);
    } else {
      // The index only moves on a word that is not taken, because removing words shifts the rest
      // down into place.
      ++i;
      continue;
    }
    // A second occurrence is an error even when both carry the same value.
    if (++found > 1)
      return cliText(CliTexts::GivenTwice).arg(name);
    if (value->isEmpty())
      return cliText(CliTexts::NeedsValue).arg(name, valueName);
  }
  return QString();
}

/// Puts the settings file of the gallery design `preset` in place of --settings.
QString applyPreset(const QString &preset, CliOptions &options) {
  // An empty preset means --preset was not given. This runs after parsing, so a --settings already
  // in options.settingsFile conflicts with it.
  if (preset.isEmpty())
    return QString();
  if (!options.settingsFile.isEmpty())
    return cliText(CliTexts::PresetAndSettings);
  const std::optional<tallymint::GalleryEntry> entry = tallymint::findGalleryDesign(preset);
  if (!entry)
    return cliText(CliTexts::UnknownPreset).arg(preset);
  options.settingsFile = entry->path;
  return QString();
}

} // namespace

// The shared options come out first, so neither `gallery` nor the command parsers ever see them.
// If any shared option is wrong, parsing stops and returns empty options.
CliOptions parseCommandLine(const QStringList &givenArguments, QString *usageError) {
  QStringList arguments = givenArguments;
  QString fontFile, preset;
  *usageError = takeValueOption(arguments, QStringLiteral("font-file"),
                                cliText(CliTexts::AFileName), &fontFile);
  if (usageError->isEmpty())
    *usageError =
        takeValueOption(arguments, QStringLiteral("preset"), cliText(CliTexts::AName), &preset);
  if (!usageError->isEmpty())
    return CliOptions();
  std::optional<AnimationRequest> animation;
  *usageError = takeAnimationOptions(arguments, &animation);
  if (!usageError->isEmpty())
    return CliOptions();
  // `gallery` is matched only as the word right after the program name, and takes nothing else,
  // not even the shared options.
  if (arguments.size() >= 2 && arguments[1] == QLatin1String("gallery")) {
    CliOptions options;
    options.command = Command::Gallery;
    if (arguments.size() > 2 || !fontFile.isEmpty() || !preset.isEmpty() || animation)
      *usageError = cliText(CliTexts::GalleryNoOptions);
    return options;
  }
  CliOptions options = parseCommand(arguments, usageError);
  options.fontFile = fontFile;
  // --help and --version ignore --preset, so a preset name there is never looked up.
  if (usageError->isEmpty() && options.command != Command::Help &&
      options.command != Command::Version)
    *usageError = applyPreset(preset, options);
  if (usageError->isEmpty() && animation) {
    *usageError =
        animationUsageProblem(options.command == Command::Export,
                              options.layoutExport ? &options.layoutExport->layout : nullptr);
    if (usageError->isEmpty() && !options.pairDark.isEmpty())
      *usageError = cliText(CliTexts::AnimateNoPair);
    options.animation = animation;
  }
  return options;
}

namespace {

// The inspect commands get the first chance. When one matches, its result is final, whether it
// carries options or an error.
CliOptions parseCommand(const QStringList &arguments, QString *usageError) {
  if (std::optional<CliOptions> inspect = parseInspectCommandLine(arguments, usageError))
    return *inspect;
  CliOptions options;
  usageError->clear();

  QCommandLineParser parser;
  // Single-dash words parse as long options, so "-output PATH" works like "--output PATH" and
  // "-help" works like "--help".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
  const QCommandLineOption settings(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("PATH"));
  parser.addOptions({help, version, format, settings, output});
  parser.addOptions(LayoutExportOptions());
  if (!parser.parse(arguments)) {
    *usageError = parserError(parser);
    return options;
  }
  // Default CliOptions already carry Command::Help, so --help needs nothing set. It wins over
  // --version and every other argument.
  if (parser.isSet(help))
    return options;
  if (parser.isSet(version)) {
    options.command = Command::Version;
    return options;
  }

  // Exactly one word must remain after the options: the command. The program name is not counted
  // here.
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) {
    *usageError = cliText(CliTexts::NoCommand);
    return options;
  }
  if (positional.size() > 1) {
    *usageError = cliText(CliTexts::UnexpectedArgument).arg(positional[1]);
    return options;
  }
  // Repeats of the layout options are checked inside readLayoutExportOptions(), and those of the
  // base options here.
  for (const QCommandLineOption *option : {&format, &settings, &output}) {
    if (parser.values(*option).size() > 1) {
      *usageError =
          cliText(CliTexts::GivenTwice).arg(QStringLiteral("--") + option->names().first());
      return options;
    }
  }

  const QString &command = positional.first();
  if (command == QLatin1String("export")) {
    options.command = Command::Export;
    *usageError = readLayoutExportOptions(parser, options);
    if (!usageError->isEmpty())
      return options;
    // Without --layout, export requires --format, and the two cannot be combined.
    if (!options.layoutExport) {
      if (!parser.isSet(format)) {
        *usageError = cliText(CliTexts::ExportNeedsFormat);
        return options;
      }
      const std::optional<tallymint::CounterFormat> parsed = parseFormat(parser.value(format));
      if (!parsed) {
        *usageError = cliText(CliTexts::UnknownFormat).arg(parser.value(format));
        return options;
      }
      options.format = *parsed;
    }
  } else if (command == QLatin1String("save")) {
    options.command = Command::Save;
    *usageError = readLayoutExportOptions(parser, options);
    if (!usageError->isEmpty())
      return options;
    // `save` writes a settings file, so --format is refused for it.
    if (parser.isSet(format)) {
      *usageError =
          cliText(CliTexts::TakesNo).arg(QStringLiteral("save"), QStringLiteral("format"));
      return options;
    }
  } else {
    *usageError = cliText(CliTexts::UnknownCommand).arg(command);
    return options;
  }

  options.output = parser.value(output);
  options.settingsFile = parser.value(settings);
  if (options.output.isEmpty()) {
    *usageError = cliText(CliTexts::NeedsOutput).arg(command);
    return options;
  }
  // A folder is not a file name: "out/" would otherwise become the hidden file "out/.png".
  const bool folderOutput =
      options.layoutExport && tallymint::writesFolder(options.layoutExport->layout);
  // The trailing-slash test only looks at the text; whether the path exists is not checked here.
  if (options.output.endsWith(QLatin1Char('/')) && !folderOutput) {
    *usageError = cliText(CliTexts::OutputNotFolder).arg(options.output);
    return options;
  }
  // An explicitly empty --settings is an error, whereas leaving it out selects the reset design.
  if (parser.isSet(settings) && options.settingsFile.isEmpty())
    *usageError = cliText(CliTexts::SettingsNeedsFile);
  return options;
}

} // namespace

} // namespace cli
