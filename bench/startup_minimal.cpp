// The yardstick of bench/startup.sh: the least a Qt Widgets program does to show a window
// (one label in a main window), ending after its first paint like tallymint does under the
// same probe.

#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("minimal"));
  window.setCentralWidget(new QLabel(QStringLiteral("Tallymint"), &window));
  window.resize(833, 561);
  StartupProbe::armIfRequested(&window);
  window.show();
  return app.exec();
}
