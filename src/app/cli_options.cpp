#include "cli_options.h"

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
             "  tallymint-cli --help | --version\n"
             "\n"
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
         layoutExportUsage();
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

/// Takes "--font-file PATH" (or "--font-file=PATH") out of `arguments`: it belongs to every
/// command, so neither command parser needs to know it. Empty text, or the usage error.
QString takeFontFile(QStringList &arguments, QString *fontFile) {
  const QString name = QStringLiteral("--font-file");
  int found = 0;
  for (qsizetype i = 1; i < arguments.size();) {
    // The single-dash form too, as the command parsers take every long option.
    const QString word = arguments[i].startsWith(QLatin1String("-font-file"))
                             ? QLatin1Char('-') + arguments[i]
                             : arguments[i];
    if (word == QLatin1String("--")) // the end of the options
      break;
    if (word == name) {
      if (i + 1 >= arguments.size())
        return QStringLiteral("--font-file needs a file name");
      *fontFile = arguments[i + 1];
      arguments.remove(i, 2);
    } else if (word.startsWith(name + QLatin1Char('='))) {
      *fontFile = word.mid(name.size() + 1);
      arguments.remove(i);
    } else {
      ++i;
      continue;
    }
    if (++found > 1)
      return QStringLiteral("--font-file given more than once");
    if (fontFile->isEmpty())
      return QStringLiteral("--font-file needs a file name");
  }
  return QString();
}

} // namespace

CliOptions parseCommandLine(const QStringList &givenArguments, QString *usageError) {
  QStringList arguments = givenArguments;
  QString fontFile;
  *usageError = takeFontFile(arguments, &fontFile);
  if (!usageError->isEmpty())
    return CliOptions();
  CliOptions options = parseCommand(arguments, usageError);
  options.fontFile = fontFile;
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
    *usageError = QStringLiteral("no command given (export, save, check or preview)");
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
        QStringLiteral("unknown command '%1' (export, save, check or preview)").arg(command);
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
