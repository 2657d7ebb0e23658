#pragma once
/// Answers a modal file dialog from inside its own event loop, as a user would: the name is
/// typed into the dialog's name field and Enter pressed; an empty name cancels. A dialog that
/// refuses the name is cancelled and the test fails, so a test never hangs in a dialog.
/// (QFileDialog::selectFile() is not used: it can keep a stale directory selection when the
/// same dialog is reused for a file that does not exist yet.)

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

/// Arms an answer for the next time `dialog` runs. `onShown`, when given, sees the dialog as
/// it came up, before anything is typed.
/// Returns the arming timer, which deletes itself once it has answered: a test that expects no
/// dialog deletes it (through a QPointer) when done.
inline QTimer *answerNextFileDialog(QFileDialog *dialog, const QString &fileName,
                                    std::function<void(QFileDialog *)> onShown = {}) {
  // A timer owned by the dialog polls until the dialog runs, answers it once and goes.
  auto *poll = new QTimer(dialog);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, dialog, [=] {
    if (!dialog->isVisible())
      return;
    poll->stop();
    poll->deleteLater();
    if (onShown)
      onShown(dialog);
    if (fileName.isEmpty()) {
      dialog->reject();
      return;
    }
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!nameField) {
      dialog->reject();
      QFAIL("the file dialog has no name field");
    }
    nameField->setText(fileName);
    QTest::keyClick(nameField, Qt::Key_Return);
    if (dialog->isVisible()) {
      dialog->reject();
      QFAIL(qPrintable(QStringLiteral("the file dialog refused ") + fileName));
    }
  });
  poll->start();
  return poll;
}

/// Answers the next file dialog that comes up, whichever it is (the modal QFileDialog on top),
/// as a user would by hand: goes to `folder`, types `name` key by key into the name field, so
/// that the field's completion list opens on the names it matches, then presses Enter.
/// `completionShown`, when given, learns whether the completion list was on screen when Enter
/// was pressed. Returns the polling timer, which deletes itself once it has answered.
inline QTimer *typeIntoNextFileDialog(const QString &folder, const QString &name,
                                      bool *completionShown = nullptr) {
  auto *poll = new QTimer(qApp);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, qApp, [=] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
      return;
    poll->stop();
    poll->deleteLater();
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!nameField) {
      dialog->reject();
      QFAIL("the file dialog has no name field");
    }
    dialog->setDirectory(folder);
    nameField->clear();
    QTest::keyClicks(nameField, name.chopped(1));
    // The list fills as the folder is read in the background: the last key once more until
    // it shows (a user types on while it does).
    QWidget *completion = nameField->completer() ? nameField->completer()->popup() : nullptr;
    for (int attempt = 0; attempt < 20; ++attempt) {
      QTest::keyClick(nameField, name.back().toLatin1());
      if (!completion || QTest::qWaitFor([&] { return completion->isVisible(); }, 250))
        break;
      QTest::keyClick(nameField, Qt::Key_Backspace);
    }
    if (nameField->text() != name)
      nameField->setText(name);
    if (completionShown)
      *completionShown = completion && completion->isVisible();
    QTest::keyClick(nameField, Qt::Key_Return);
    if (dialog->isVisible()) {
      dialog->reject();
      QFAIL(qPrintable(QStringLiteral("the file dialog refused ") + name));
    }
  });
  poll->start();
  return poll;
}
