// 編集 → 画像をコピー and dragging the preview out (StripTransfer).

#include "MainWindow.h"

#include "ErrorReporter.h"
#include "StripTransfer.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>

void MainWindow::createImageTransfer() {
  stripTransfer = new StripTransfer(renderer_, stripScrollArea->viewport(), errors_, this);
  copyImageAction = new QAction(StripTransferTexts::CopyImage, this);
  copyImageAction->setObjectName(QStringLiteral("copyImageAction"));
  copyImageAction->setMenuRole(QAction::NoRole);
  // Ctrl+C copies the image only while the preview has the focus (a click on it gives it):
  // in a text field it stays the field's copy.
  copyImageAction->setShortcut(QKeySequence::Copy);
  copyImageAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  stripScrollArea->addAction(copyImageAction);
  connect(copyImageAction, &QAction::triggered, this,
          [this] { runCommand(errors_, [this] { stripTransfer->copyToClipboard(); }); });
  editMenu->addSeparator();
  editMenu->addAction(copyImageAction);
}
