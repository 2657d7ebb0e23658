// The Tallymint desktop program: the design document, the main window showing it, then the
// event loop until the main window has closed.

#include "Application.h"
#include "ErrorReporter.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "StartupProbe.h"
#include "Version.h"
#include "document/DesignDocument.h"
#include "render/ImageMemory.h"
#include "settings/DesignKeys.h"

#include <QByteArray>
#include <QStringList>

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

  tallymint::reuseFreedImageMemory();
  Application app(argc, argv);
  Application::setApplicationName(QStringLiteral("tallymint"));
  Application::setApplicationDisplayName(QStringLiteral("Tallymint"));
  Application::setApplicationVersion(QStringLiteral(TALLYMINT_VERSION));
  Application::setDesktopFileName(QStringLiteral("tallymint"));
  // QSettings (the dialogs' last folder) in ~/.config/tallymint/.
  Application::setOrganizationName(QStringLiteral("tallymint"));

  // The interface is Japanese, so are the texts Qt draws itself (file dialogs, message box
  // buttons, context menus), whatever the session's language; English only when asked for.
  QStringList files = Application::arguments().mid(1);
  const QString language = InterfaceLanguage::choose(files, qEnvironmentVariable("TALLYMINT_LANG"),
                                                     InterfaceLanguage::remembered());
  if (!InterfaceLanguage::install(language))
    std::fprintf(stderr, "tallymint: the English translation is missing; showing Japanese\n");

  MessageBoxErrorReporter errors;
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  try {
    document = std::make_unique<tallymint::DesignDocument>(
        tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window = std::make_unique<MainWindow>(document.get(), errors);
  } catch (...) {
    const QString message = currentExceptionMessage();
    std::fprintf(stderr, "tallymint: cannot start: %s\n", qPrintable(message));
    errors.reportError(message);
    return 1;
  }

  StartupProbe::armIfRequested(window.get());
  window->restorePlacement();
  window->show();
  // A settings file named on the command line (a file manager passes it) opens as the load
  // command opens one; an error shows the usual message over the window and the default
  // design stays.
  if (!files.isEmpty())
    window->openAtStartup(files.first());
  const int status = Application::exec();
  window.reset();
  document.reset();
  return status;
}
