// The Tallymint desktop program: the main window, then the colour chooser, then the event
// loop until the main window has closed.

#include "D_ColorChoice.h"
#include "ErrorReport.h"
#include "F_Main.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
bool environmentSet(const char *name) { return !qEnvironmentVariableIsEmpty(name); }

/// Whether Qt has anything to show the window on. Without this test Qt aborts with a
/// message about platform plugins that does not tell the user what to do.
bool displayAvailable(int argc, char **argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0)
      return true;
  return environmentSet("QT_QPA_PLATFORM") || environmentSet("DISPLAY") ||
         environmentSet("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char **argv) {
  if (!displayAvailable(argc, argv)) {
    std::fprintf(stderr,
                 "tallymint: no display to open a window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); to run it without one, use Xvfb: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }

  TApplication app(argc, argv);
  TApplication::setApplicationName(QStringLiteral("tallymint"));
  TApplication::setApplicationDisplayName(QStringLiteral("Tallymint"));
  TApplication::setApplicationVersion(QStringLiteral("0.1"));
  TApplication::setDesktopFileName(QStringLiteral("tallymint"));

  // The interface is Japanese, so are the texts Qt draws itself (file dialogs, message box
  // buttons, context menus), whatever the session's language.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                   QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    TApplication::installTranslator(&qtTexts);

  std::unique_ptr<TForm_Main> window;
  std::unique_ptr<TDialog_ColorChoice> chooser;
  try {
    // The window sets Form_Main and runs its creation handler while it is constructed.
    window = std::make_unique<TForm_Main>();
    chooser = std::make_unique<TDialog_ColorChoice>();
    Dialog_ColorChoice = chooser.get();
  } catch (...) {
    const QString message = CurrentExceptionMessage();
    std::fprintf(stderr, "tallymint: cannot start: %s\n", qPrintable(message));
    ShowErrorReport(message);
    return 1;
  }
  // Only the main window decides when the program ends, even with the chooser open.
  chooser->setAttribute(Qt::WA_QuitOnClose, false);

  window->show();
  const int status = TApplication::exec();

  Dialog_ColorChoice = nullptr;
  chooser.reset();
  window.reset();
  return status;
}
