// The カウンタ確認 tab of the main window and the marks it leaves elsewhere: red frames over
// the clipped cells of the preview and a mark on their 微調整 tab captions.

#include "CellFrameOverlay.h"
#include "CounterCheckPanel.h"
#include "CounterCheckTexts.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "PreviewImage.h"
#include "document/DesignDocument.h"
#include "settings/Design.h"

#include <QPushButton>

namespace {
/// As wide as the tab's caption needs, like the other two setting tabs.
constexpr int CounterCheckTabWidth = 90;
constexpr QRect CounterCheckPanelRect(0, 0, 833, 306);
} // namespace

void MainWindow::createCounterCheckTab() {
  TabItem_Setting_3_Check = new QWidget;
  TabItem_Setting_3_Check->setObjectName(QStringLiteral("TabItem_Setting_3_Check"));
  FPCounterCheck1 = new CounterCheckPanel(TabItem_Setting_3_Check);
  FPCounterCheck1->setObjectName(QStringLiteral("FPCounterCheck1"));
  FPCounterCheck1->setGeometry(CounterCheckPanelRect);
  TabControl_Setting->addCaptionTab(TabItem_Setting_3_Check, CounterCheckTexts::Tab,
                                    CounterCheckTabWidth);

  // Created after both strips, so the frames lie over them.
  Image_ClippedCells = new CellFrameOverlay(Image_BackNull);
  Image_ClippedCells->setObjectName(QStringLiteral("Image_ClippedCells"));
}

void MainWindow::connectCounterCheck() {
  connect(FPCounterCheck1, &CounterCheckPanel::clippedCharactersChanged, this,
          &MainWindow::markClippedCharacters);
  // The frames follow the cell size even when the set of clipped characters stays the same.
  connect(document_, &tallymint::DesignDocument::changed, this,
          [this] { markClippedCharacters(FPCounterCheck1->clippedIndexes()); });
  // The zoom buttons have already set the preview's scale when these run.
  for (QPushButton *zoom : {Button1, Button2})
    connect(zoom, &QPushButton::clicked, FPCounterCheck1,
            [this] { FPCounterCheck1->setScale(Image_BackNull->scale()); });
  FPCounterCheck1->setScale(Image_BackNull->scale());
  FPCounterCheck1->setColorChooser(chooser_.get());
  FPCounterCheck1->setDocument(document_);
  FPCounterCheck1->setRenderer(renderer_);
  markClippedCharacters(FPCounterCheck1->clippedIndexes());
}

void MainWindow::markClippedCharacters(const QList<int> &indexes) {
  const tallymint::Design &design = document_->design();
  Image_ClippedCells->setFramedCells(QSize(design.cellWidth, design.cellHeight), indexes);
  for (int i = 0; i < tallymint::CharacterCount; ++i) {
    const int tab = TabControl_Number->indexOf(IndividualTabItem(i));
    const bool clipped = indexes.contains(i);
    TabControl_Number->setTabText(tab, clipped ? MainWindowTexts::CharacterTabs[size_t(i)] +
                                                     CounterCheckTexts::ClippedTabMark
                                               : MainWindowTexts::CharacterTabs[size_t(i)]);
    TabControl_Number->tabBar()->setTabTextColor(
        tab, clipped ? QColor::fromRgba(CellFrameOverlay::FrameColor) : QColor());
  }
}
