// The カウンタ確認 tab of the main window and the marks it leaves elsewhere: red frames over
// the clipped cells of the preview and a mark on their 微調整 tab captions.

#include "CellFrameOverlay.h"
#include "CounterCheckPanel.h"
#include "CounterCheckTexts.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "PreviewImage.h"
#include "ScrollingPage.h"
#include "document/DesignDocument.h"
#include "settings/Design.h"

#include <QPushButton>

namespace {
/// As wide as the tab's caption needs, like the other two setting tabs.
constexpr int CounterCheckTabWidth = 90;
constexpr QRect CounterCheckPanelRect(0, 0, 833, 306);
} // namespace

void MainWindow::createCounterCheckTab() {
  counterCheckTab = new QWidget;
  counterCheckTab->setObjectName(QStringLiteral("counterCheckTab"));
  QWidget *content = addScrollingContent(counterCheckTab, CounterCheckPanelRect.size());
  counterCheckPanel = new CounterCheckPanel(document_, renderer_, chooser_.get(), content);
  counterCheckPanel->setObjectName(QStringLiteral("counterCheckPanel"));
  counterCheckPanel->setGeometry(CounterCheckPanelRect);
  settingTabs->addCaptionTab(counterCheckTab, CounterCheckTexts::Tab, CounterCheckTabWidth);

  // Created after both strips, so the frames lie over them.
  clippedCellsOverlay = new CellFrameOverlay(checkerboardImage);
  clippedCellsOverlay->setObjectName(QStringLiteral("clippedCellsOverlay"));
}

void MainWindow::connectCounterCheck() {
  connect(counterCheckPanel, &CounterCheckPanel::clippedCharactersChanged, this,
          &MainWindow::markClippedCharacters);
  // The frames follow the cell size even when the set of clipped characters stays the same.
  connect(document_, &tallymint::DesignDocument::changed, this,
          [this](tallymint::DesignDocument::Parts parts) {
            if (parts & tallymint::DesignDocument::CellSize)
              markClippedCharacters(counterCheckPanel->clippedIndexes());
          });
  // The zoom buttons have already set the preview's scale when these run.
  for (QPushButton *zoom : {zoomNormalButton, zoomLargeButton})
    connect(zoom, &QPushButton::clicked, counterCheckPanel,
            [this] { counterCheckPanel->setScale(checkerboardImage->scale()); });
  counterCheckPanel->setScale(checkerboardImage->scale());
  // One 再生 for the window: the sample plays the frames every view shares.
  counterCheckPanel->setMotionPlayer(motionPlayer);
  // The first measurement waits for the preview's first paint (eventFilter()): the window shows
  // without it, and its frames and tab marks follow a moment later.
  checkerboardImage->installEventFilter(this);
}

void MainWindow::markClippedCharacters(const QList<int> &indexes) {
  const tallymint::Design &design = document_->design();
  clippedCellsOverlay->setFramedCells(QSize(design.cellWidth, design.cellHeight), indexes);
  for (int i = 0; i < tallymint::CharacterCount; ++i) {
    const int tab = characterTabs->indexOf(characterTab(i));
    const bool clipped = indexes.contains(i);
    characterTabs->setTabText(tab, clipped ? MainWindowTexts::CharacterTabs[size_t(i)] +
                                                 CounterCheckTexts::ClippedTabMark
                                           : MainWindowTexts::CharacterTabs[size_t(i)]);
    characterTabs->tabBar()->setTabTextColor(
        tab, clipped ? QColor::fromRgba(CellFrameOverlay::FrameColor) : QColor());
  }
}
