#include "MainWindow.h"

#include "CounterCheckPanel.h"
#include "PreviewImage.h"

#include <QAction>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// Zoom steps of the preview beyond 標準 (1x) and 拡大 (2x): Ctrl+wheel, Ctrl++ and Ctrl+-
// step through 1x..8x, Ctrl+0 returns to 1x. The checkerboard scales its pixels without
// smoothing, so every pixel of a small cell can be inspected.

void MainWindow::createZoomCommands() {
  auto make = [this](const char *name, const QList<QKeySequence> &keys, auto step) {
    auto *action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action); // no menu item: the shortcuts act on the whole window
    connect(action, &QAction::triggered, this, step);
    return action;
  };
  zoomInAction =
      make("zoomInAction",
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
           [this] { zoomBy(1); });
  zoomOutAction =
      make("zoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomBy(-1); });
  zoomResetAction =
      make("zoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setPreviewScale(1); });
  stripScrollArea->viewport()->installEventFilter(this);
}

int MainWindow::previewScale() const { return checkerboardImage->scale(); }

void MainWindow::zoomBy(int steps) {
  const int scale = std::clamp(previewScale() + steps, 1, MaxPreviewScale);
  if (scale != previewScale())
    setPreviewScale(scale);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize) {
    if (watched == centralWidget())
      layoutWindow();
    else if (watched == baseSettingsContent_)
      fitBasePage();
  }
  if (event->type() == QEvent::Paint && watched == checkerboardImage) {
    // Once: the first fit check follows the preview's first paint (connectCounterCheck()).
    checkerboardImage->removeEventFilter(this);
    QTimer::singleShot(0, counterCheckPanel, &CounterCheckPanel::ensureFitChecked);
  }
  if (event->type() == QEvent::Wheel && watched == stripScrollArea->viewport()) {
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // One step per notch; a touchpad's small deltas add up to one.
      wheelZoomDelta_ += wheel->angleDelta().y();
      const int steps = wheelZoomDelta_ / QWheelEvent::DefaultDeltasPerStep;
      wheelZoomDelta_ -= steps * QWheelEvent::DefaultDeltasPerStep;
      if (steps != 0)
        zoomBy(steps);
      return true; // not a scroll
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
