/*
 * Parses the command lines of check, preview and fit, leaving any other command line to
 * parseCommandLine. A result of none means the line is not one of these: a parse failure, --help,
 * --version, no positional word or an unknown command. Once the command is known, every error
 * instead returns the partly filled options with `*usageError` set. Checks run in a fixed order: a
 * stray argument, repeated values, options the command does not take, then each command's own
 * values.
 */
#include "cli_inspect_options.h"

#include "cli_texts.h"

#include "inspect/CounterSample.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace cli {

QString inspectUsageLines() {
  return QStringLiteral(
      "  tallymint-cli check [--settings FILE]\n"
      "  tallymint-cli preview --text TEXT [--pad N] [--page RRGGBB|transparent] [--scale 1|2]\n"
      "                       [--settings FILE] --output PATH\n"
      "  tallymint-cli fit [--each-character] [--settings FILE] --output PATH\n");
}

QString inspectCommandsText() { return cliText(CliTexts::InspectHelp); }

std::optional<CliOptions> parseInspectCommandLine(const QStringList &arguments,
                                                  QString *usageError) {
  usageError->clear();
  QCommandLineParser parser;
  // With ParseAsLongOptions, "-text" is read like "--text".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Every option of the tool, so that the command can be found wherever it stands.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
  const QCommandLineOption settings(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("PATH"));
  const QCommandLineOption text(QStringLiteral("text"), QString(), QStringLiteral("TEXT"));
  const QCommandLineOption pad(QStringLiteral("pad"), QString(), QStringLiteral("N"));
  const QCommandLineOption page(QStringLiteral("page"), QString(), QStringLiteral("COLOUR"));
  const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("SCALE"));
  const QCommandLineOption each(QStringLiteral("each-character"), QString());
  parser.addOptions({help, version, format, settings, output, text, pad, page, scale, each});
  if (!parser.parse(arguments) || parser.isSet(help) || parser.isSet(version))
    return std::nullopt;
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty())
    return std::nullopt;
  const QString &command = positional.first();
  CliOptions options;
  if (command == QLatin1String("check"))
    options.command = Command::Check;
  else if (command == QLatin1String("preview"))
    options.command = Command::Preview;
  else if (command == QLatin1String("fit"))
    options.command = Command::Fit;
  else
    return std::nullopt;

  // refuse records the message and returns the options built so far, so the caller must look at
  // `*usageError`, not at whether a value came back.
  const auto refuse = [&](const QString &why) {
    *usageError = why;
    return options;
  };
  if (positional.size() > 1)
    return refuse(cliText(CliTexts::UnexpectedArgument).arg(positional[1]));
  // Only value-taking options are checked for repeats; a repeated --each-character passes.
  for (const QCommandLineOption *option : {&settings, &output, &text, &pad, &page, &scale})
    if (parser.values(*option).size() > 1)
      return refuse(
          cliText(CliTexts::GivenTwice).arg(QStringLiteral("--") + option->names().first()));
  // check takes only --settings; fit takes --settings, --output and --each-character; preview
  // takes everything except --format and --each-character.
  const QList<const QCommandLineOption *> notFor =
      options.command == Command::Check
          ? QList<const QCommandLineOption *>{&format, &output, &text, &pad, &page, &scale, &each}
      : options.command == Command::Fit
          ? QList<const QCommandLineOption *>{&format, &text, &pad, &page, &scale}
          : QList<const QCommandLineOption *>{&format, &each};
  for (const QCommandLineOption *option : notFor)
    if (parser.isSet(*option))
      return refuse(cliText(CliTexts::TakesNo).arg(command, option->names().first()));
  options.settingsFile = parser.value(settings);
  // --settings given with an empty value is refused, whereas leaving it out keeps the file name
  // empty and the reset design in use.
  if (parser.isSet(settings) && options.settingsFile.isEmpty())
    return refuse(cliText(CliTexts::SettingsNeedsFile));
  if (options.command == Command::Check)
    return options;
  if (options.command == Command::Fit) {
    options.fitEachCharacter = parser.isSet(each);
    options.output = parser.value(output);
    if (options.output.isEmpty())
      return refuse(cliText(CliTexts::NeedsOutput).arg(QStringLiteral("fit")));
    // A trailing '/' names a folder and is refused, as for preview.
    if (options.output.endsWith(QLatin1Char('/')))
      return refuse(cliText(CliTexts::OutputNotFolder).arg(options.output));
    return options;
  }

  if (!parser.isSet(text))
    return refuse(cliText(CliTexts::PreviewNeedsText));
  options.sample.text = parser.value(text);
  if (!tallymint::isSampleText(options.sample.text))
    return refuse(tallymint::invalidSampleTextMessage());
  if (parser.isSet(pad)) {
    bool ok = false;
    options.sample.padding = parser.value(pad).toInt(&ok);
    // The padding must be a whole number from 0 to MaxSamplePadding; text that is not a number
    // clears `ok`.
    if (!ok || options.sample.padding < 0 || options.sample.padding > tallymint::MaxSamplePadding)
      return refuse(
          cliText(CliTexts::PadRange).arg(tallymint::MaxSamplePadding).arg(parser.value(pad)));
  }
  // Empty text is refused unless the padding is above zero.
  if (options.sample.text.isEmpty() && options.sample.padding == 0)
    return refuse(cliText(CliTexts::EmptyText));
  if (parser.isSet(page)) {
    const QString colour = parser.value(page);
    // Exactly six hex digits, stored opaque: "336699" becomes 0xFF336699.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    // "transparent" clears the page colour.
    if (colour == QLatin1String("transparent"))
      options.sample.page.reset();
    else if (hex.match(colour).hasMatch())
      options.sample.page = 0xFF000000u | colour.toUInt(nullptr, 16);
    else
      return refuse(cliText(CliTexts::PageValue).arg(parser.value(page)));
  }
  if (parser.isSet(scale)) {
    const QString value = parser.value(scale);
    // Only the literal texts "1" and "2" are accepted, so "2.0" or "02" is refused.
    if (value != QLatin1String("1") && value != QLatin1String("2"))
      return refuse(cliText(CliTexts::PreviewScale).arg(value));
    options.sample.scale = value.toInt();
  }
  options.output = parser.value(output);
  if (options.output.isEmpty())
    return refuse(cliText(CliTexts::NeedsOutput).arg(QStringLiteral("preview")));
  // A folder is not a file name: "out/" would otherwise become the hidden file "out/.png".
  if (options.output.endsWith(QLatin1Char('/')))
    return refuse(cliText(CliTexts::OutputNotFolder).arg(options.output));
  return options;
}

} // namespace cli
