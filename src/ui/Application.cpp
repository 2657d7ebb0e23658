/*
 * Wraps each event delivery so that an exception escaping a handler is logged and the event loop
 * is told to exit with failure.
 */
#include "Application.h"

#include "ErrorReporter.h"

#include <QtGlobal>

#include <cstdlib>

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    qCritical("tallymint: an error escaped the command that raised it: %s",
              qPrintable(currentExceptionMessage()));
    QCoreApplication::exit(EXIT_FAILURE);
    return false;
  }
}
