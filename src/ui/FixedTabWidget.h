#pragma once
/// A tab widget whose tabs have fixed sizes instead of sizes taken from their captions:
/// each tab its own width (given when the page is added) and all tabs one height.
/// Pages fill the area below the tabs without a frame.

#include <QTabBar>
#include <QTabWidget>

class TFixedTabBar : public QTabBar {
  Q_OBJECT
public:
  TFixedTabBar(int tabHeight, QWidget *parent = nullptr);

  /// Width of tab `index`; tabs without one get 50.
  void SetTabWidth(int index, int width);
  int TabHeight() const { return tabHeight_; }

protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

private:
  int tabHeight_;
  QList<int> widths_;
};

class TFixedTabWidget : public QTabWidget {
  Q_OBJECT
public:
  TFixedTabWidget(int tabHeight, QWidget *parent = nullptr);

  /// Adds `page` with its caption and its tab's fixed width; returns its index.
  int AddFixedTab(QWidget *page, const QString &caption, int tabWidth);
  TFixedTabBar *FixedTabBar() const { return bar_; }

private:
  TFixedTabBar *bar_;
};
