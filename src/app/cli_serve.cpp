#include "cli_serve.h"

#include "cli_options.h"
#include "cli_texts.h"

#include "serve/CountStore.h"
#include "serve/ServeRun.h"
#include "settings/TallymintError.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace cli {

namespace {

constexpr int ExitDone = 0, ExitFailed = 1, ExitUsage = 2;

void printLine(FILE *stream, const QString &text) {
  std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stream);
}

int usageError(const QString &message) {
  printLine(stderr, QStringLiteral("tallymint-cli: %1").arg(message));
  printLine(stderr, cliText(CliTexts::TryHelp));
  return ExitUsage;
}

/// A whole number from `low` to `high`, or nothing.
std::optional<int> boundedNumber(const QString &text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high || text.startsWith(u'+'))
    return std::nullopt;
  return value;
}

/// "HOST:PORT", "[IPv6]:PORT" or ":PORT" (every address) into `options`; false when wrong.
bool parseListen(const QString &text, tallymint::serve::ServeOptions &options) {
  static const QRegularExpression form(
      QStringLiteral("^(\\[[0-9A-Fa-f:.]+\\]|[^:\\[\\]]*):(\\d{1,5})$"));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch())
    return false;
  const std::optional<int> port = boundedNumber(match.captured(2), 0, 65535);
  if (!port)
    return false;
  options.host = match.captured(1).isEmpty() ? QStringLiteral("0.0.0.0") : match.captured(1);
  options.port = *port;
  return true;
}

int runServe(const QStringList &arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption listen(QStringLiteral("listen"), QString(), QStringLiteral("HOST:PORT"));
  const QCommandLineOption designs(QStringLiteral("designs"), QString(), QStringLiteral("DIR"));
  const QCommandLineOption db(QStringLiteral("db"), QString(), QStringLiteral("STORE"));
  const QCommandLineOption threads(QStringLiteral("threads"), QString(), QStringLiteral("N"));
  const QCommandLineOption newNames(QStringLiteral("max-new-names-per-minute"), QString(),
                                    QStringLiteral("N"));
  const QCommandLineOption accessLog(QStringLiteral("access-log"));
  parser.addOptions({listen, designs, db, threads, newNames, accessLog});
  if (!parser.parse(arguments))
    return usageError(parserError(parser));
  if (parser.positionalArguments().size() > 1)
    return usageError(
        cliText(CliTexts::UnexpectedArgument).arg(parser.positionalArguments().at(1)));
  for (const QCommandLineOption *option : {&listen, &designs, &db, &threads, &newNames})
    if (parser.values(*option).size() > 1)
      return usageError(
          cliText(CliTexts::GivenTwice).arg(QStringLiteral("--") + option->names().first()));

  tallymint::serve::ServeOptions options;
  if (parser.isSet(listen) && !parseListen(parser.value(listen), options))
    return usageError(cliText(CliTexts::ListenValue));
  if (parser.isSet(designs)) {
    options.designsFolder = parser.value(designs);
    if (options.designsFolder.isEmpty())
      return usageError(cliText(CliTexts::DesignsNeedsFolder));
  }
  if (parser.isSet(db)) {
    options.store = parser.value(db);
    if (options.store.isEmpty())
      return usageError(cliText(CliTexts::DbNeedsStore));
  }
  if (parser.isSet(threads)) {
    const std::optional<int> value = boundedNumber(parser.value(threads), 1, 256);
    if (!value)
      return usageError(
          cliText(CliTexts::WholeNumberRange).arg(QStringLiteral("--threads")).arg(1).arg(256));
    options.threads = *value;
  }
  if (parser.isSet(newNames)) {
    const std::optional<int> value = boundedNumber(parser.value(newNames), 0, 1000000);
    if (!value)
      return usageError(cliText(CliTexts::WholeNumberRange)
                            .arg(QStringLiteral("--max-new-names-per-minute"))
                            .arg(0)
                            .arg(1000000));
    options.maxNewNamesPerMinute = *value;
  }
  options.accessLog = parser.isSet(accessLog);
  return tallymint::serve::runServe(options);
}

int runCounts(const QStringList &arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption db(QStringLiteral("db"), QString(), QStringLiteral("STORE"));
  const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("PATH"));
  parser.addOptions({db, output});
  if (!parser.parse(arguments))
    return usageError(parserError(parser));
  const QStringList positional = parser.positionalArguments(); // "counts", action, ...
  const QString action = positional.value(1);
  for (const QCommandLineOption *option : {&db, &output})
    if (parser.values(*option).size() > 1)
      return usageError(
          cliText(CliTexts::GivenTwice).arg(QStringLiteral("--") + option->names().first()));
  const QString store = parser.isSet(db) ? parser.value(db) : QStringLiteral("counts.sqlite");
  if (store.isEmpty())
    return usageError(cliText(CliTexts::DbNeedsStore));
  try {
    if (action == QLatin1String("import")) {
      if (positional.size() != 3)
        return usageError(cliText(CliTexts::ImportNeedsFile));
      if (parser.isSet(output))
        return usageError(cliText(CliTexts::TakesNo)
                              .arg(QStringLiteral("counts import"), QStringLiteral("output")));
      for (const QString &line : tallymint::serve::importCounts(store, positional[2]))
        printLine(stdout, line);
      return ExitDone;
    }
    if (action == QLatin1String("export")) {
      if (positional.size() != 2)
        return usageError(cliText(CliTexts::UnexpectedArgument).arg(positional.value(2)));
      if (parser.isSet(output) && parser.value(output).isEmpty())
        return usageError(cliText(CliTexts::OutputNeedsFile));
      const QByteArray csv = tallymint::serve::exportCounts(store, parser.value(output));
      if (parser.isSet(output))
        printLine(stdout, parser.value(output));
      else
        std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
      return ExitDone;
    }
  } catch (const tallymint::serve::StoreError &error) {
    printLine(stderr,
              QStringLiteral("tallymint-cli: %1").arg(QString::fromStdString(error.what())));
    return ExitFailed;
  } catch (const tallymint::TallymintError &error) {
    printLine(stderr, QStringLiteral("tallymint-cli: %1").arg(error.message()));
    return ExitFailed;
  }
  return usageError(cliText(CliTexts::CountsNeedsAction));
}

} // namespace

bool isServeCommand(const QStringList &arguments) {
  return arguments.size() >= 2 &&
         (arguments[1] == QLatin1String("serve") || arguments[1] == QLatin1String("counts"));
}

int runServeCommand(const QStringList &arguments) {
  if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
    std::fputs(qUtf8Printable(serveUsageText()), stdout);
    return ExitDone;
  }
  return arguments[1] == QLatin1String("serve") ? runServe(arguments) : runCounts(arguments);
}

QString serveUsageText() {
  // The usage lines are the same in every language; the rest is the tool's text.
  return cliText(CliTexts::ServeTitle) +
         QStringLiteral(
             "  tallymint-cli serve [--listen HOST:PORT] [--designs DIR] [--db STORE] [--threads "
             "N]\n"
             "        [--max-new-names-per-minute N] [--access-log]\n"
             "  tallymint-cli counts import FILE [--db STORE]\n"
             "  tallymint-cli counts export [--output PATH] [--db STORE]\n") +
         cliText(CliTexts::ServeHelp);
}

} // namespace cli
