#pragma once
/// Answers the next modal message box from inside its own event loop, as a user would: by
/// clicking one of its standard buttons. The box's object name and text are handed back, so a
/// test can say which question it answered; a test that expects no box checks `seen` stays
/// false.

#include <QApplication>
#include <QMessageBox>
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
/// to `onShown` (a screenshot) and clicks `button`. The timer stops after `timeoutMs` so a
/// box that never comes leaves none behind.
inline void AnswerNextMessageBox(QMessageBox::StandardButton button, SeenMessageBox *seen,
                                 std::function<void(QMessageBox *)> onShown = {},
                                 int timeoutMs = 5000) {
  auto *poll = new QTimer(qApp);
  poll->setInterval(5);
  auto *elapsed = new int(0);
  QObject::connect(poll, &QTimer::timeout, qApp, [=] {
    *elapsed += poll->interval();
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box && *elapsed < timeoutMs)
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
}
