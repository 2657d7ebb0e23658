#pragma once
/// Answers the next modal message box from inside its own event loop, as a user would: by
/// clicking one of its standard buttons. The box's object name and text are handed back, so a
/// test can say which question it answered; a test that expects no box checks `seen` stays
/// false.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

struct SeenMessageBox {
  bool seen = false;
  QString name;
  QString text;
  QStringList buttons; // the captions, in the box's order
};

/// Arms an answer: polls until a QMessageBox is the active modal widget, records it, hands it
/// to `onShown` (a screenshot) and clicks `button`. The timer stops after `timeoutMs` of real
/// time so a box that never comes leaves none behind; the timer is handed back, and is gone
/// once it stopped, so a test that expects no box can wait for that before it goes on (an
/// answer still armed would take the next test's box).
inline QPointer<QTimer> AnswerNextMessageBox(QMessageBox::StandardButton button,
                                             SeenMessageBox *seen,
                                             std::function<void(QMessageBox *)> onShown = {},
                                             int timeoutMs = 5000) {
  auto *poll = new QTimer(qApp);
  poll->setInterval(5);
  auto *elapsed = new QElapsedTimer;
  elapsed->start();
  QObject::connect(poll, &QTimer::timeout, qApp, [=] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box && !elapsed->hasExpired(timeoutMs))
      return;
    poll->stop();
    poll->deleteLater();
    delete elapsed;
    if (!box)
      return;
    seen->seen = true;
    seen->name = box->objectName();
    seen->text = box->text();
    for (QAbstractButton *shown : box->buttons())
      seen->buttons << shown->text();
    if (onShown)
      onShown(box);
    if (QAbstractButton *answer = box->button(button))
      answer->click();
    else
      box->reject();
  });
  poll->start();
  return poll;
}
