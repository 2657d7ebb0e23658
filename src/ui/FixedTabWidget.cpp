/*
 * FixedTabBar gives every tab one fixed height and at least a stored per-tab width. FixedTabWidget
 * installs that bar and, after every page change, steps off hidden tabs.
 */
#include "FixedTabWidget.h"

FixedTabBar::FixedTabBar(int tabHeight, QWidget *parent) : QTabBar(parent), tabHeight_(tabHeight) {
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(false);
  setDrawBase(false);
}

void FixedTabBar::setCaptionTabWidth(int index, int minimumWidth) {
  if (index < 0)
    return;
  // The list grows with zeros, and an unset width of 0 leaves just the caption's width.
  while (minimumWidths_.size() <= index)
    minimumWidths_.append(0);
  minimumWidths_[index] = minimumWidth;
  updateGeometry();
}

QSize FixedTabBar::tabSizeHint(int index) const {
  // value() gives 0 for an index past the list.
  return QSize(qMax(minimumWidths_.value(index), QTabBar::tabSizeHint(index).width()), tabHeight_);
}

// The minimum equals the hint, so tabs never shrink or elide.
QSize FixedTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

FixedTabWidget::FixedTabWidget(int tabHeight, QWidget *parent)
    : QTabWidget(parent), bar_(new FixedTabBar(tabHeight, this)) {
  setTabBar(bar_);
  setDocumentMode(true);
  // Connected to the widget's own signal, which comes after its page has changed, so a
  // redirect made here is the last word on the page shown.
  connect(this, &QTabWidget::currentChanged, this, &FixedTabWidget::skipHiddenTab);
}

void FixedTabWidget::skipHiddenTab(int index) {
  if (index < 0 || isTabVisible(index)) {
    lastIndex_ = index;
    return;
  }
  // Example: last tab 4, landing on hidden 3, tries 2, 1, 0, then 4 upward. setCurrentIndex
  // re-enters here with a visible tab and records it.
  const int step = index < lastIndex_ ? -1 : 1;
  for (int direction : {step, -step})
    for (int i = index + direction; i >= 0 && i < count(); i += direction)
      if (isTabVisible(i)) {
        setCurrentIndex(i);
        return;
      }
}

int FixedTabWidget::addCaptionTab(QWidget *page, const QString &caption, int minimumWidth) {
  const int index = addTab(page, caption);
  bar_->setCaptionTabWidth(index, minimumWidth);
  return index;
}
