// The main window's own layout: at its default size every control sits where it always did;
// a larger window gives the room to the preview (and a little height to the font list), a
// smaller one shrinks the preview to a least height and then lets the settings pages scroll.
// The size, place and maximised state are remembered between runs.

#include "FixedTabWidget.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "PreviewImage.h"
#include "settings/Preferences.h"

#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {
/// The central area (below the menu bar) at the default size, and its two parts.
constexpr QSize DefaultCentralSize(833, 537);
constexpr int DefaultPreviewHeight = 205;
constexpr int SettingsHeight = 332;
/// Below this the preview keeps its height and the settings give way (they scroll).
constexpr int MinimumPreviewHeight = 120;
/// A taller window gives the settings a third of the extra height, up to this: the font
/// list shows more faces, the preview keeps most of the room.
constexpr int MaximumSettingsGrowth = 240;
// The preview panel's inner geometry, kept at every size.
constexpr QMargins GroupMargins(8, 8, 8, 44); // the zoom row below the group box
constexpr QMargins BoardInGroupMargins(8, 16, 8, 8);
constexpr int ZoomRowHeight = 36;
/// Allowance for a title bar and frame before the window manager has told their size.
constexpr QSize FrameAllowance(0, 32);
} // namespace

void MainWindow::layoutWindow() {
  const QSize area = centralWidget()->size();
  const int extra = area.height() - DefaultCentralSize.height();
  int previewHeight;
  if (extra >= 0)
    previewHeight = DefaultPreviewHeight + extra - std::min(extra / 3, MaximumSettingsGrowth);
  else
    previewHeight = std::max(MinimumPreviewHeight, DefaultPreviewHeight + extra);
  const int width = area.width();
  previewPanel->setGeometry(0, 0, width, previewHeight);
  const QRect group = QRect(0, 0, width, previewHeight) - GroupMargins;
  exportImageGroup->setGeometry(group);
  stripScrollArea->setGeometry(QRect(QPoint(0, 0), group.size()));
  checkerboardImage->setDesignSize(
      group.size().shrunkBy(BoardInGroupMargins).expandedTo(QSize(1, 1)));
  zoomButtons->setGeometry(0, previewHeight - ZoomRowHeight, width, ZoomRowHeight);
  settingTabs->setGeometry(0, previewHeight, width, std::max(0, area.height() - previewHeight));
  placeZoomRow();
  fitPreview();
  // A window moved to a screen of another scale is laid out again: the detail follows.
  if (wantedDetail() != previewDetail())
    renderDetail();
}

void MainWindow::fitBasePage() {
  // The font panel reaches down to the page's bottom; its font list takes the extra height.
  fontSettingsPanel->resize(fontSettingsPanel->width(),
                            std::max(baseSettingsContent_->height(), baseSettingsPanel->height()));
}

void MainWindow::restorePlacement() {
  const QByteArray stored =
      tallymint::Preferences().value(tallymint::Pref::WindowGeometry).toByteArray();
  // restoreGeometry() brings a window back onto a screen it no longer fits or reaches.
  if (!stored.isEmpty() && restoreGeometry(stored))
    return;
  if (const QScreen *shown = screen()) {
    const QSize available = shown->availableGeometry().size() - FrameAllowance;
    resize(size().boundedTo(available).expandedTo(minimumSize()));
  }
}

void MainWindow::rememberPlacement() const {
  tallymint::Preferences().setValue(tallymint::Pref::WindowGeometry, saveGeometry());
}
