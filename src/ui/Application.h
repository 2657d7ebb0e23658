#pragma once
/// The program's QApplication. Commands catch and report their own errors where they run
/// (runCommand); an exception that still escapes an event handler is a fault of the
/// program: it is logged and the program quits, instead of unwinding through Qt's event loop.

#include <QApplication>

class Application : public QApplication {
  Q_OBJECT
public:
  Application(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};
