#pragma once
/// A tab widget whose tabs all have one fixed height and the width their caption needs, but
/// never less than a width given when the page is added.
/// Pages fill the area below the tabs without a frame.

#include <QTabBar>
#include <QTabWidget>

class FixedTabBar : public QTabBar {
  Q_OBJECT
public:
  explicit FixedTabBar(int tabHeight, QWidget *parent = nullptr);

  /// Tab `index` is as wide as its caption needs, at least `minimumWidth`.
  void setCaptionTabWidth(int index, int minimumWidth);

protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

private:
  int tabHeight_;
  /// The least width of each tab.
  QList<int> minimumWidths_;
};

class FixedTabWidget : public QTabWidget {
  Q_OBJECT
public:
  explicit FixedTabWidget(int tabHeight, QWidget *parent = nullptr);

  /// Adds `page` on a tab sized to its caption, at least `minimumWidth`; returns its index.
  int addCaptionTab(QWidget *page, const QString &caption, int minimumWidth);

private:
  /// Keyboard, wheel and Ctrl+Tab navigation may land on a hidden tab; move on past it in
  /// the direction of travel, so a hidden tab's page can never be reached.
  void skipHiddenTab(int index);

  FixedTabBar *bar_;
  int lastIndex_ = -1;
};
