// The アニメーション tab of the main window: the last setting tab, after カウンタ確認, so the
// tabs of 0.2 keep their places (and the effects tab goes between 微調整 and カウンタ確認).

#include "ControlTips.h"
#include "CounterCheckPanel.h"
#include "FirstShowPage.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MotionPanel.h"
#include "MotionTexts.h"
#include "ScrollingPage.h"

namespace {
/// As wide as the caption needs; with the other setting tabs well inside the window's width.
constexpr int MotionTabWidth = 110;
constexpr QRect MotionPanelRect(0, 0, 833, 306);
} // namespace

void MainWindow::createMotionTab() {
  // The panel is built when the tab first shows (or by finishStartup()): 再生 is on it, so
  // nothing plays before.
  motionTab = new FirstShowPage([this] { buildMotionPanel(); });
  motionTab->setObjectName(QStringLiteral("motionTab"));
  motionContent_ = addScrollingContent(motionTab, MotionPanelRect.size());
  settingTabs->addCaptionTab(motionTab, MotionTexts::Tab, MotionTabWidth);
}

void MainWindow::buildMotionPanel() {
  if (motionPanel)
    return;
  motionPanel = new MotionPanel(document_, motionPlayer, motionContent_);
  motionPanel->setObjectName(QStringLiteral("motionPanel"));
  motionPanel->setGeometry(MotionPanelRect);
  applyControlTips(motionPanel, ControlTips::motion());
  if (motionTab->isVisible()) // built while its page is being shown
    motionPanel->show();
}
