// The 効果 tab of the main window, between 微調整 and カウンタ確認: the effects panel, handed
// the document and the colour chooser like the other panels.

#include "ColorChooser.h"
#include "ControlTips.h"
#include "EffectsPanel.h"
#include "EffectsTexts.h"
#include "FirstShowPage.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "ScrollingPage.h"

namespace {
/// As wide as the caption needs, like the other setting tabs.
constexpr int EffectsTabWidth = 60;
constexpr QRect EffectsPanelRect(0, 0, 833, 306);
} // namespace

void MainWindow::createEffectsTab() {
  // The panel is built when the tab first shows (or by finishStartup()).
  effectsTab = new FirstShowPage([this] { buildEffectsPanel(); });
  effectsTab->setObjectName(QStringLiteral("effectsTab"));
  effectsContent_ = addScrollingContent(effectsTab, EffectsPanelRect.size());
  settingTabs->addCaptionTab(effectsTab, EffectsTexts::Tab, EffectsTabWidth);
}

void MainWindow::buildEffectsPanel() {
  if (effectsPanel)
    return;
  effectsPanel = new EffectsPanel(document_, chooser_.get(), errors_, effectsContent_);
  effectsPanel->setGeometry(EffectsPanelRect);
  applyControlTips(effectsPanel, ControlTips::effects());
  if (effectsTab->isVisible()) // built while its page is being shown
    effectsPanel->show();
}
