#pragma once
/// For bench/startup.sh: with TALLYMINT_QUIT_AFTER_PAINT set, a program ends as soon as its
/// window has been painted once, so the time from start to a painted window can be measured
/// from outside. Shared by the desktop program and the minimal window it is compared with.
/// The process ends there and then, without returning from the event loop: what a program
/// does after its first frame (work it deferred, closing its windows, freeing its memory) is
/// not part of that time.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace StartupProbe {

class QuitAfterPaint : public QObject {
public:
  explicit QuitAfterPaint(QWidget *window) : QObject(window), window_(window) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!done_ && event->type() == QEvent::Paint && widget && widget->window() == window_) {
      done_ = true;
      // After this round of painting has reached the screen.
      QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
    }
    return false;
  }

private:
  QWidget *window_;
  bool done_ = false;
};

/// Arms the probe for `window` when the environment asks for it.
inline void armIfRequested(QWidget *window) {
  if (qEnvironmentVariableIsEmpty("TALLYMINT_QUIT_AFTER_PAINT"))
    return;
  qApp->installEventFilter(new QuitAfterPaint(window));
}

} // namespace StartupProbe
