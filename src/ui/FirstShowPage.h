#pragma once
/// A tab page that builds its contents the first time it is shown rather than with the window:
/// the window shows sooner when the pages nobody has opened yet cost nothing. Building early
/// (when the contents are needed before the page shows) is the builder's own business; the
/// page only makes sure a page shown for the first time has been built.

#include <QWidget>

#include <functional>

class FirstShowPage : public QWidget {
public:
  /// `build` runs once, at the page's first show at the latest.
  explicit FirstShowPage(std::function<void()> build, QWidget *parent = nullptr)
      : QWidget(parent), build_(std::move(build)) {}

protected:
  void showEvent(QShowEvent *event) override {
    if (build_) {
      const std::function<void()> build = std::move(build_);
      build_ = nullptr;
      build();
    }
    QWidget::showEvent(event);
  }

private:
  std::function<void()> build_;
};
