// tallymint-cli: exports counter images, writes settings files and checks how the counter
// shows, without a window.

#include "cli_commands.h"
#include "cli_inspect_commands.h"
#include "cli_language.h"
#include "cli_options.h"
#include "cli_serve.h"
#include "cli_texts.h"

#include "export/ExportLock.h"
#include "settings/Gallery.h"
#include "settings/TallymintError.h"

#include "Version.h"
#include "render/ImageMemory.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFileOrDesign = 1;
constexpr int ExitUsage = 2;

/// Keeps Qt's remarks about the session (such as a missing XDG_RUNTIME_DIR, which a batch
/// run often lacks) off stderr, where a script expects only real errors. A failed image
/// allocation is reported once, in the tool's own message, not also in Qt's words.
void quietSessionWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
  if (type == QtWarningMsg && (message.startsWith(QLatin1String("QStandardPaths:")) ||
                               message.startsWith(QLatin1String("QImage: out of memory"))))
    return;
  if (type == QtDebugMsg || type == QtInfoMsg)
    return;
  std::fputs(qUtf8Printable(message + QLatin1Char('\n')), stderr);
}

void printLine(FILE *stream, const QString &text) {
  std::fputs(text.toUtf8().constData(), stream);
  std::fputc('\n', stream);
}

/// The arguments as the system gave them, decoded as local 8-bit text like Qt does.
QStringList commandLine(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

/// The bytes of the --font-file path as the system gave them, when they do not survive being
/// decoded (a name that is not UTF-8): such a font still opens by its real name.
QByteArray nativeFontFile(int argc, char **argv, const QString &fontFile) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray raw(argv[i]);
    const QString decoded = QString::fromLocal8Bit(raw);
    if (decoded.toLocal8Bit() == raw)
      continue;
    if (decoded == fontFile)
      return raw;
    if (decoded.startsWith(u'-') && decoded.endsWith(u'=' + fontFile))
      return raw.mid(raw.indexOf('=') + 1);
  }
  return {};
}

} // namespace

int main(int argc, char **argv) {
  // Fonts need a QGuiApplication, a window system does not. The offscreen platform is taken
  // even when the environment names another one: a batch run (cron, ssh, CI) that inherits
  // QT_QPA_PLATFORM=xcb or wayland without a display would otherwise abort.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tallymint::reuseFreedImageMemory();
  qInstallMessageHandler(quietSessionWarnings);
  // Qt would take its own options (-platform, -display, -reverse, ...) out of the command
  // line and act on them; the tool has none of those, so Qt sees only the program name and
  // every argument goes to the tool's own parser, which refuses what it does not know.
  QStringList arguments = commandLine(argc, argv);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("tallymint-cli"));
  QGuiApplication::setApplicationVersion(QStringLiteral(TALLYMINT_VERSION));

  // The language first: --help, a usage error and every message speak it.
  QString usageError;
  QStringList unread = arguments; // read once for the language, again for its message
  const std::optional<cli::CliLanguage> asked = cli::takeLanguageOption(unread, &usageError);
  cli::useLanguage(asked.value_or(cli::environmentLanguage()));
  usageError.clear();
  cli::takeLanguageOption(arguments, &usageError);
  if (usageError.isEmpty() && cli::isServeCommand(arguments))
    return cli::runServeCommand(arguments);
  cli::CliOptions options;
  if (usageError.isEmpty())
    options = cli::parseCommandLine(arguments, &usageError);
  if (!options.fontFile.isEmpty())
    options.fontFileNative = nativeFontFile(argc, argv, options.fontFile);
  if (!usageError.isEmpty()) {
    printLine(stderr, QStringLiteral("tallymint-cli: %1").arg(usageError));
    printLine(stderr, cli::cliText(cli::CliTexts::TryHelp));
    return ExitUsage;
  }
  switch (options.command) {
  case cli::Command::Help:
    std::fputs((cli::usageText() + cli::serveUsageText()).toUtf8().constData(), stdout);
    return ExitDone;
  case cli::Command::Version:
    printLine(stdout,
              QStringLiteral("tallymint-cli %1").arg(QGuiApplication::applicationVersion()));
    return ExitDone;
  case cli::Command::Gallery:
    for (const tallymint::GalleryEntry &entry : tallymint::builtInDesigns())
      printLine(stdout, entry.name + QLatin1Char('\t') + entry.title);
    return ExitDone;
  case cli::Command::Export:
  case cli::Command::Save:
  case cli::Command::Check:
  case cli::Command::Preview:
  case cli::Command::Fit:
    break;
  }
  // An export that waits for another one into the same place says so (ExportLock.h).
  tallymint::setExportWaitNotice([](const QString &message) {
    printLine(stderr, QStringLiteral("tallymint-cli: %1").arg(message));
  });
  try {
    if (options.command == cli::Command::Check) {
      const cli::CheckResult result = cli::runCheck(options);
      for (const QString &line : result.lines)
        printLine(stdout, line);
      return result.clipped ? cli::ExitClipped : ExitDone;
    }
    printLine(stdout, options.command == cli::Command::Preview ? cli::runPreview(options)
                      : options.command == cli::Command::Fit   ? cli::runFit(options)
                                                               : cli::runCommand(options));
  } catch (const tallymint::TallymintError &error) {
    printLine(stderr, QStringLiteral("tallymint-cli: %1").arg(error.message()));
    return ExitFileOrDesign;
  }
  return ExitDone;
}
