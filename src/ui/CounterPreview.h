#pragma once
/// The main preview's sample mode: the count as a visitor's page shows it, each count centred
/// on its own page that fills its share of the area (one page, or a light and a dark one side
/// by side). The counts come composed (CounterSample) at their own `detail` pixels per design
/// pixel; the view shows them at `zoom` times the design's size: sharp at the screen's pixel
/// ratio where a count was composed for it, pixel for pixel (no smoothing) when enlarged past
/// it. A see-through page shows the checkerboard.

#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

class CounterPreview : public QWidget {
  Q_OBJECT
public:
  struct Page {
    QImage count;               ///< straight alpha; null shows the page alone
    std::optional<QRgb> colour; ///< none: see-through
    int detail = 1;             ///< the count's pixels per design pixel
  };

  explicit CounterPreview(QWidget *parent = nullptr);

  /// Shows `pages` side by side, each count drawn at `zoom` times its design size.
  void setPages(const QList<Page> &pages, int zoom);
  const QList<Page> &pages() const { return pages_; }
  int zoom() const { return zoom_; }
  /// Where page `index`'s count lies in the widget.
  QRect countRect(int index) const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QList<Page> pages_;
  int zoom_ = 1;
};
