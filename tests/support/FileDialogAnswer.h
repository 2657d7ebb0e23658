#pragma once
/// Answers a modal file dialog from inside its own event loop, as a user would: the name is
/// typed into the dialog's name field and Enter pressed; an empty name cancels. A dialog that
/// refuses the name is cancelled and the test fails, so a test never hangs in a dialog.
/// (QFileDialog::selectFile() is not used: it can keep a stale directory selection when the
/// same dialog is reused for a file that does not exist yet.)

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

/// Arms an answer for the next time `dialog` runs. `onShown`, when given, sees the dialog as
/// it came up, before anything is typed.
inline void answerNextFileDialog(QFileDialog *dialog, const QString &fileName,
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
}
