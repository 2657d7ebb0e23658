#pragma once
/// Shows a composed counter sample at its natural pixel size (the sample is composed at the
/// preview's scale already), top-left, over a checkerboard when the page is transparent so
/// that the cells' transparent edges show as they would on a see-through page.

#include <QImage>
#include <QWidget>

class SampleImage : public QWidget {
  Q_OBJECT
public:
  explicit SampleImage(QWidget *parent = nullptr);

  /// Takes a copy and resizes to it; a null image shows nothing.
  void setImage(const QImage &image, bool overChecker);
  const QImage &image() const { return image_; }
  bool overChecker() const { return overChecker_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage image_;
  bool overChecker_ = false;
};
