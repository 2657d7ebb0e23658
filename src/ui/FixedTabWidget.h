#pragma once
/// A tab widget whose tabs all have one fixed height and either a fixed width (given when
/// the page is added) or the width their caption needs, but never less than a given width.
/// Pages fill the area below the tabs without a frame.

#include <QTabBar>
#include <QTabWidget>

class FixedTabBar : public QTabBar {
  Q_OBJECT
public:
  explicit FixedTabBar(int tabHeight, QWidget *parent = nullptr);

  /// Tab `index` is exactly `width` wide, whatever its caption.
  void setFixedTabWidth(int index, int width);
  /// Tab `index` is as wide as its caption needs, at least `minimumWidth`.
  void setCaptionTabWidth(int index, int minimumWidth);
  int tabHeight() const { return tabHeight_; }

protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

private:
  struct TabWidth {
    int width = 50;
    bool fitsCaption = false;
  };
  void setTabWidth(int index, TabWidth width);

  int tabHeight_;
  QList<TabWidth> widths_;
};

class FixedTabWidget : public QTabWidget {
  Q_OBJECT
public:
  explicit FixedTabWidget(int tabHeight, QWidget *parent = nullptr);

  /// Adds `page` on a tab of fixed width; returns its index.
  int addFixedTab(QWidget *page, const QString &caption, int tabWidth);
  /// Adds `page` on a tab sized to its caption, at least `minimumWidth`; returns its index.
  int addCaptionTab(QWidget *page, const QString &caption, int minimumWidth);
  FixedTabBar *fixedTabBar() const { return bar_; }

private:
  /// Keyboard, wheel and Ctrl+Tab navigation may land on a hidden tab; move on past it in
  /// the direction of travel, so a hidden tab's page can never be reached.
  void skipHiddenTab(int index);

  FixedTabBar *bar_;
  int lastIndex_ = -1;
};
