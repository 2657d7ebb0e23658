#include "cli_options.h"

#include "settings/Gallery.h"

#include "cli_inspect_options.h"
#include "cli_layout_options.h"

#include <QCommandLineParser>

#include <optional>

namespace cli {

QString usageText() {
  return QStringLiteral(
             "Usage:\n"
             "  tallymint-cli export --format ZelkoN|Zelko2 [--settings FILE] --output PATH\n"
             "  tallymint-cli save [--settings FILE] --output PATH\n") +
         inspectUsageLines() +
         QStringLiteral(
             "  tallymint-cli gallery\n"
             "  tallymint-cli --help | --version\n"
             "\n"
             "--preset NAME  (every command that takes --settings) stands for --settings with\n"
             "        the gallery design NAME: a built-in one or one of the user's own.\n"
             "gallery lists the built-in designs: their names and titles, one a line.\n"
             "--font-file PATH  (every command but --help and --version) draws the design with\n"
             "        the first face of the font file PATH (.ttf .otf .ttc .otc), as the\n"
             "        program's ファイルから… does; save writes it as DigitBaseFont_File.\n"
             "        Without it, a design whose DigitBaseFont_File cannot be used is drawn\n"
             "        with its face name, after a warning on stderr.\n"
             "\n"
             "export  writes the counter image of the design in FILE (or of the reset design):\n"
             "        ZelkoN, a PNG of 15 cells with alpha; Zelko2, a BMP of 12 cells on white.\n"
             "        \".png\" or \".bmp\" is appended to PATH unless it already ends so.\n"
             "save    writes the design as a settings file, in place when PATH exists.\n") +
         inspectCommandsText() +
         QStringLiteral(
             "export, save and preview print the name of the written file. Exit status: 0 done,\n"
             "1 a file could not be read or written or the design cannot be exported, 2 wrong\n"
             "usage, 3 check found a character cut off.\n") +
         layoutExportUsage() + AnimationUsage();
}

namespace {

CliOptions parseCommand(const QStringList &arguments, QString *usageError);

std::optional<tallymint::CounterFormat> parseFormat(const QString &text) {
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
  const QString name = QStringLiteral("--") + option;
  int found = 0;
  for (qsizetype i = 1; i < arguments.size();) {
    // The single-dash form too, as the command parsers take every long option.
    const QString word = arguments[i].startsWith(QLatin1Char('-') + option)
                             ? QLatin1Char('-') + arguments[i]
                             : arguments[i];
    if (word == QLatin1String("--")) // the end of the options
      break;
    if (word == name) {
      if (i + 1 >= arguments.size())
        return QStringLiteral("%1 needs %2").arg(name, valueName);
      *value = arguments[i + 1];
      arguments.remove(i, 2);
    } else if (word.startsWith(name + QLatin1Char('='))) {
      *value = word.mid(name.size() + 1);
      arguments.remove(i);
    } else {
      ++i;
      continue;
    }
    if (++found > 1)
      return QStringLiteral("%1 given more than once").arg(name);
    if (value->isEmpty())
      return QStringLiteral("%1 needs %2").arg(name, valueName);
  }
  return QString();
}

/// Puts the settings file of the gallery design `preset` in place of --settings.
QString applyPreset(const QString &preset, CliOptions &options) {
  if (preset.isEmpty())
    return QString();
  if (!options.settingsFile.isEmpty())
    return QStringLiteral("--preset and --settings cannot be used together");
  const std::optional<tallymint::GalleryEntry> entry = tallymint::findGalleryDesign(preset);
  if (!entry)
    return QStringLiteral("unknown preset '%1' (tallymint-cli gallery lists them)").arg(preset);
  options.settingsFile = entry->path;
  return QString();
}

} // namespace

CliOptions parseCommandLine(const QStringList &givenArguments, QString *usageError) {
  QStringList arguments = givenArguments;
  QString fontFile, preset;
  *usageError = takeValueOption(arguments, QStringLiteral("font-file"),
                                QStringLiteral("a file name"), &fontFile);
  if (usageError->isEmpty())
    *usageError =
        takeValueOption(arguments, QStringLiteral("preset"), QStringLiteral("a name"), &preset);
  if (!usageError->isEmpty())
    return CliOptions();
  std::optional<AnimationRequest> animation;
  *usageError = takeAnimationOptions(arguments, &animation);
  if (!usageError->isEmpty())
    return CliOptions();
  if (arguments.size() >= 2 && arguments[1] == QLatin1String("gallery")) {
    CliOptions options;
    options.command = Command::Gallery;
    if (arguments.size() > 2 || !fontFile.isEmpty() || !preset.isEmpty() || animation)
      *usageError = QStringLiteral("gallery takes no options");
    return options;
  }
  CliOptions options = parseCommand(arguments, usageError);
  options.fontFile = fontFile;
  if (usageError->isEmpty() && options.command != Command::Help &&
      options.command != Command::Version)
    *usageError = applyPreset(preset, options);
  if (usageError->isEmpty() && animation) {
    *usageError =
        animationUsageProblem(options.command == Command::Export,
                              options.layoutExport ? &options.layoutExport->layout : nullptr);
    if (usageError->isEmpty() && !options.pairDark.isEmpty())
      *usageError =
          QStringLiteral("--animate writes no light and dark pair: leave out --pair-dark");
    options.animation = animation;
  }
  return options;
}

namespace {

CliOptions parseCommand(const QStringList &arguments, QString *usageError) {
  if (std::optional<CliOptions> inspect = parseInspectCommandLine(arguments, usageError))
    return *inspect;
  CliOptions options;
  usageError->clear();

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
  const QCommandLineOption settings(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("PATH"));
  parser.addOptions({help, version, format, settings, output});
  parser.addOptions(LayoutExportOptions());
  if (!parser.parse(arguments)) {
    *usageError = parser.errorText();
    return options;
  }
  if (parser.isSet(help))
    return options;
  if (parser.isSet(version)) {
    options.command = Command::Version;
    return options;
  }

  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) {
    *usageError = QStringLiteral("no command given (export, save, check, preview, fit or gallery)");
    return options;
  }
  if (positional.size() > 1) {
    *usageError = QStringLiteral("unexpected argument '%1'").arg(positional[1]);
    return options;
  }
  for (const QCommandLineOption *option : {&format, &settings, &output}) {
    if (parser.values(*option).size() > 1) {
      *usageError = QStringLiteral("--%1 given more than once").arg(option->names().first());
      return options;
    }
  }

  const QString &command = positional.first();
  if (command == QLatin1String("export")) {
    options.command = Command::Export;
    *usageError = readLayoutExportOptions(parser, options);
    if (!usageError->isEmpty())
      return options;
    if (!options.layoutExport) {
      if (!parser.isSet(format)) {
        *usageError = QStringLiteral("export needs --format ZelkoN|Zelko2 or --layout LAYOUT");
        return options;
      }
      const std::optional<tallymint::CounterFormat> parsed = parseFormat(parser.value(format));
      if (!parsed) {
        *usageError =
            QStringLiteral("unknown format '%1' (ZelkoN or Zelko2)").arg(parser.value(format));
        return options;
      }
      options.format = *parsed;
    }
  } else if (command == QLatin1String("save")) {
    options.command = Command::Save;
    *usageError = readLayoutExportOptions(parser, options);
    if (!usageError->isEmpty())
      return options;
    if (parser.isSet(format)) {
      *usageError = QStringLiteral("save takes no --format");
      return options;
    }
  } else {
    *usageError =
        QStringLiteral("unknown command '%1' (export, save, check, preview, fit or gallery)")
            .arg(command);
    return options;
  }

  options.output = parser.value(output);
  options.settingsFile = parser.value(settings);
  if (options.output.isEmpty()) {
    *usageError = QStringLiteral("%1 needs --output PATH").arg(command);
    return options;
  }
  // A folder is not a file name: "out/" would otherwise become the hidden file "out/.png".
  const bool folderOutput =
      options.layoutExport && tallymint::writesFolder(options.layoutExport->layout);
  if (options.output.endsWith(QLatin1Char('/')) && !folderOutput) {
    *usageError =
        QStringLiteral("--output needs a file name, not a folder: %1").arg(options.output);
    return options;
  }
  if (parser.isSet(settings) && options.settingsFile.isEmpty())
    *usageError = QStringLiteral("--settings needs a file name");
  return options;
}

} // namespace

} // namespace cli
