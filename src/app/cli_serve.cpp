/*
 * Parses the command lines of `serve` and `counts`, the two commands that main() dispatches before
 * normal option parsing. The tool's general options do not apply here. isServeCommand() decides
 * which path main takes, and runServeCommand() then shows help or calls runServe() or runCounts().
 * Each of those builds its own QCommandLineParser, validates every value into ServeOptions or a
 * store name, and hands off to the serve library. Usage errors exit with 2, and store or design
 * failures caught from the library exit with 1.
 */
#include "cli_serve.h"

#include "serve/CountStore.h"
#include "serve/ServeRun.h"
#include "settings/TallymintError.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace cli {

namespace {

// These values mirror main()'s own exit codes, so scripts see the same meanings on both paths.
constexpr int ExitDone = 0, ExitFailed = 1, ExitUsage = 2;

void printLine(FILE *stream, const QString &text) {
  std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stream);
}

// Returns ExitUsage so that each caller can write `return usageError(...)`.
int usageError(const QString &message) {
  printLine(stderr, QStringLiteral("tallymint-cli: %1").arg(message));
  printLine(stderr, QStringLiteral("Try 'tallymint-cli --help'."));
  return ExitUsage;
}

/// A whole number from `low` to `high`, or nothing.
std::optional<int> boundedNumber(const QString &text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  // A leading '+' is refused even though toInt() would accept it. With low 0 and high 65535,
  // "8080" passes, while "65536" and "+80" give nothing.
  if (!ok || value < low || value > high || text.startsWith(u'+'))
    return std::nullopt;
  return value;
}

/// "HOST:PORT", "[IPv6]:PORT" or ":PORT" (every address) into `options`; false when wrong.
bool parseListen(const QString &text, tallymint::serve::ServeOptions &options) {
  // The host is either a bracketed IPv6 literal or any text without colons or brackets, followed
  // by one to five port digits. For example, "[::1]:8080" and ":8080" match, but "a:b:80" does
  // not.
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

// The arguments still begin with the program name and "serve", so "serve" itself is the one
// allowed positional word and a second word is extra.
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
    return usageError(parser.errorText());
  if (parser.positionalArguments().size() > 1)
    return usageError(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().at(1)));
  for (const QCommandLineOption *option : {&listen, &designs, &db, &threads, &newNames})
    if (parser.values(*option).size() > 1)
      return usageError(QStringLiteral("--%1 given more than once").arg(option->names().first()));

  tallymint::serve::ServeOptions options;
  // Options that are not given keep the defaults that ServeOptions holds.
  if (parser.isSet(listen) && !parseListen(parser.value(listen), options))
    return usageError(QStringLiteral("--listen needs HOST:PORT (a port from 0 to 65535)"));
  if (parser.isSet(designs)) {
    options.designsFolder = parser.value(designs);
    if (options.designsFolder.isEmpty())
      return usageError(QStringLiteral("--designs needs a folder"));
  }
  if (parser.isSet(db)) {
    options.store = parser.value(db);
    if (options.store.isEmpty())
      return usageError(QStringLiteral("--db needs a file name or a postgresql:// URL"));
  }
  if (parser.isSet(threads)) {
    const std::optional<int> value = boundedNumber(parser.value(threads), 1, 256);
    if (!value)
      return usageError(QStringLiteral("--threads must be a whole number from 1 to 256"));
    options.threads = *value;
  }
  if (parser.isSet(newNames)) {
    // Zero is in range; how the server treats a limit of 0 is up to runServe().
    const std::optional<int> value = boundedNumber(parser.value(newNames), 0, 1000000);
    if (!value)
      return usageError(
          QStringLiteral("--max-new-names-per-minute must be a whole number from 0 to 1000000"));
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
    return usageError(parser.errorText());
  // For example, "tallymint-cli counts import old.db" gives the positionals "counts", "import" and
  // "old.db". A missing action reads as empty text.
  const QStringList positional = parser.positionalArguments(); // "counts", action, ...
  const QString action = positional.value(1);
  for (const QCommandLineOption *option : {&db, &output})
    if (parser.values(*option).size() > 1)
      return usageError(QStringLiteral("--%1 given more than once").arg(option->names().first()));
  // Without --db, the store is the file counts.sqlite in the working directory. An explicit empty
  // --db is refused before the action is even looked at.
  const QString store = parser.isSet(db) ? parser.value(db) : QStringLiteral("counts.sqlite");
  if (store.isEmpty())
    return usageError(QStringLiteral("--db needs a file name or a postgresql:// URL"));
  // The usage checks inside the try still return exit code 2. Only errors thrown by the store and
  // serve functions become exit code 1.
  try {
    if (action == QLatin1String("import")) {
      if (positional.size() != 3)
        return usageError(QStringLiteral("counts import needs one FILE"));
      if (parser.isSet(output))
        return usageError(QStringLiteral("counts import takes no --output"));
      for (const QString &line : tallymint::serve::importCounts(store, positional[2]))
        printLine(stdout, line);
      return ExitDone;
    }
    if (action == QLatin1String("export")) {
      if (positional.size() != 2)
        return usageError(QStringLiteral("unexpected argument '%1'").arg(positional.value(2)));
      if (parser.isSet(output) && parser.value(output).isEmpty())
        return usageError(QStringLiteral("--output needs a file name"));
      // With --output, the CSV goes to that file and only its path is printed. Without it, the
      // returned bytes go unchanged to stdout, with no added newline.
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
  // Reached when the action is missing or is neither "import" nor "export".
  return usageError(QStringLiteral("counts needs import FILE or export"));
}

} // namespace

bool isServeCommand(const QStringList &arguments) {
  // Only the word right after the program name counts, so options placed before "serve" or
  // "counts" send the line to the ordinary parser instead.
  return arguments.size() >= 2 &&
         (arguments[1] == QLatin1String("serve") || arguments[1] == QLatin1String("counts"));
}

int runServeCommand(const QStringList &arguments) {
  // --help or -h anywhere in the list shows this help, even where it would otherwise be an
  // option's value.
  if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
    std::fputs(qUtf8Printable(serveUsageText()), stdout);
    return ExitDone;
  }
  return arguments[1] == QLatin1String("serve") ? runServe(arguments) : runCounts(arguments);
}

QString serveUsageText() {
  return QStringLiteral(
      "\n"
      "Counting visits:\n"
      "  tallymint-cli serve [--listen HOST:PORT] [--designs DIR] [--db STORE] [--threads N]\n"
      "        [--max-new-names-per-minute N] [--access-log]\n"
      "  tallymint-cli counts import FILE [--db STORE]\n"
      "  tallymint-cli counts export [--output PATH] [--db STORE]\n"
      "\n"
      "serve   counts visits and draws the count in a design: GET /@NAME counts one visit\n"
      "        of NAME (1 to 64 of A-Z a-z 0-9 . _ : -); /@NAME?num=N draws N without\n"
      "        counting; /record/@NAME gives the count as JSON; / lists the designs.\n"
      "        URL parameters: theme, padding (0-16), darkmode (0, 1, auto), scale\n"
      "        (0.1-4), pixelated (0, 1), align (top, center, bottom), format (svg, png,\n"
      "        webp, gif). Stops on SIGTERM; SIGHUP loads the designs again.\n"
      "--listen HOST:PORT  the address to answer on, default 127.0.0.1:8080\n"
      "--designs DIR  serves the .TLM_Setting files of DIR by their base names, beside the\n"
      "        built-in gallery; NAME-dark.TLM_Setting is the dark pair of NAME\n"
      "--db STORE  a SQLite file (default counts.sqlite) or a postgresql:// URL\n"
      "--threads N  worker threads, default one per core\n"
      "--max-new-names-per-minute N  new names one client address may start, default 60\n"
      "--access-log  one line per request on stderr\n"
      "counts  import FILE raises the counts to those of a Moe-Counter SQLite file\n"
      "        (tb_count); export writes every count as CSV, to stdout or --output PATH\n");
}

} // namespace cli
