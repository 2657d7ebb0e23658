#include "FixedTabWidget.h"

TFixedTabBar::TFixedTabBar(int tabHeight, QWidget *parent)
    : QTabBar(parent), tabHeight_(tabHeight) {
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(false);
  setDrawBase(false);
}

void TFixedTabBar::SetTabWidth(int index, int width) {
  if (index < 0)
    return;
  while (widths_.size() <= index)
    widths_.append(50);
  widths_[index] = width;
  updateGeometry();
}

QSize TFixedTabBar::tabSizeHint(int index) const {
  return QSize(widths_.value(index, 50), tabHeight_);
}

QSize TFixedTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

TFixedTabWidget::TFixedTabWidget(int tabHeight, QWidget *parent)
    : QTabWidget(parent), bar_(new TFixedTabBar(tabHeight, this)) {
  setTabBar(bar_);
  setDocumentMode(true);
}

int TFixedTabWidget::AddFixedTab(QWidget *page, const QString &caption, int tabWidth) {
  const int index = addTab(page, caption);
  bar_->SetTabWidth(index, tabWidth);
  return index;
}
