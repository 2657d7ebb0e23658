#include "FixedTabWidget.h"

TFixedTabBar::TFixedTabBar(int tabHeight, QWidget *parent)
    : QTabBar(parent), tabHeight_(tabHeight) {
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(false);
  setDrawBase(false);
}

void TFixedTabBar::setTabWidth(int index, TTabWidth width) {
  if (index < 0)
    return;
  while (widths_.size() <= index)
    widths_.append(TTabWidth{});
  widths_[index] = width;
  updateGeometry();
}

void TFixedTabBar::SetFixedTabWidth(int index, int width) { setTabWidth(index, {width, false}); }

void TFixedTabBar::SetCaptionTabWidth(int index, int minimumWidth) {
  setTabWidth(index, {minimumWidth, true});
}

QSize TFixedTabBar::tabSizeHint(int index) const {
  const TTabWidth width = widths_.value(index);
  if (!width.fitsCaption)
    return QSize(width.width, tabHeight_);
  return QSize(qMax(width.width, QTabBar::tabSizeHint(index).width()), tabHeight_);
}

QSize TFixedTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

TFixedTabWidget::TFixedTabWidget(int tabHeight, QWidget *parent)
    : QTabWidget(parent), bar_(new TFixedTabBar(tabHeight, this)) {
  setTabBar(bar_);
  setDocumentMode(true);
  // Connected to the widget's own signal, which comes after its page has changed, so a
  // redirect made here is the last word on the page shown.
  connect(this, &QTabWidget::currentChanged, this, &TFixedTabWidget::skipHiddenTab);
}

void TFixedTabWidget::skipHiddenTab(int index) {
  if (index < 0 || isTabVisible(index)) {
    lastIndex_ = index;
    return;
  }
  const int step = index < lastIndex_ ? -1 : 1;
  for (int direction : {step, -step})
    for (int i = index + direction; i >= 0 && i < count(); i += direction)
      if (isTabVisible(i)) {
        setCurrentIndex(i);
        return;
      }
}

int TFixedTabWidget::AddFixedTab(QWidget *page, const QString &caption, int tabWidth) {
  const int index = addTab(page, caption);
  bar_->SetFixedTabWidth(index, tabWidth);
  return index;
}

int TFixedTabWidget::AddCaptionTab(QWidget *page, const QString &caption, int minimumWidth) {
  const int index = addTab(page, caption);
  bar_->SetCaptionTabWidth(index, minimumWidth);
  return index;
}
