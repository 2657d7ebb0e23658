// The Tallymint desktop program: the main window, then the colour chooser, then the event
// loop until the main window has closed.

#include "D_ColorChoice.h"
#include "ErrorReport.h"
#include "F_Main.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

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

  // The window sets Form_Main and runs its creation handler while it is constructed.
  auto *window = new TForm_Main;
  Dialog_ColorChoice = new TDialog_ColorChoice;
  // Only the main window decides when the program ends, even with the chooser open.
  Dialog_ColorChoice->setAttribute(Qt::WA_QuitOnClose, false);

  window->show();
  const int status = TApplication::exec();

  delete Dialog_ColorChoice;
  Dialog_ColorChoice = nullptr;
  delete window;
  return status;
}
