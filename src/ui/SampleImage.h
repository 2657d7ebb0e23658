#pragma once
/// Shows a composed counter sample at its natural pixel size (the sample is composed at the
/// preview's scale already), centred on its page: the page colour, or a checkerboard when the
/// page is transparent so that the cells' transparent edges show as they would on a
/// see-through page, fills the whole widget, which a scroll area sizes to its view (never
/// smaller than the sample).

#include <QImage>
#include <QWidget>

#include <optional>

class SampleImage : public QWidget {
  Q_OBJECT
public:
  explicit SampleImage(QWidget *parent = nullptr);

  /// Takes a copy and grows to hold it; a null image shows the page alone. `page` fills the
  /// rest of the widget; none: the checkerboard.
  void setImage(const QImage &image, std::optional<QRgb> page);
  /// Where the sample lies in the widget.
  QRect imageRect() const;
  const QImage &image() const { return image_; }
  bool overChecker() const { return overChecker_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage image_;
  bool overChecker_ = false;
  QRgb page_ = 0xFFFFFFFF;
};
