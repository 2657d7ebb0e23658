#include "CounterPreview.h"

#include "controls/CheckerPattern.h"

#include <QPainter>

namespace {
/// The squares of the preview's checkerboard.
constexpr int CheckerSquare = 8;
} // namespace

CounterPreview::CounterPreview(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CounterPreview::setPages(const QList<Page> &pages, int zoom) {
  pages_ = pages;
  zoom_ = std::max(1, zoom);
  update();
}

QRect CounterPreview::countRect(int index) const {
  const int count = int(pages_.size());
  if (index < 0 || index >= count)
    return {};
  const QRect area(width() * index / count, 0,
                   width() * (index + 1) / count - width() * index / count, height());
  const Page &page = pages_.at(index);
  // The count's size on screen, in the widget's (logical) pixels, centred on whole pixels.
  const QSize shown = page.count.size() * zoom_ / std::max(1, page.detail);
  return QRect(area.x() + (area.width() - shown.width()) / 2,
               area.y() + (area.height() - shown.height()) / 2, shown.width(), shown.height());
}

void CounterPreview::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (pages_.isEmpty()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  const int count = int(pages_.size());
  for (int i = 0; i < count; ++i) {
    const QRect area(width() * i / count, 0, width() * (i + 1) / count - width() * i / count,
                     height());
    const Page &page = pages_.at(i);
    painter.fillRect(area, page.colour ? QBrush(QColor::fromRgba(*page.colour))
                                       : checkerBrush(CheckerSquare));
    if (page.count.isNull())
      continue;
    const QRect target = countRect(i);
    painter.save();
    painter.setClipRect(area);
    // A count drawn for more device pixels than it gets is smoothed down; one enlarged
    // beyond its pixels keeps them square.
    const qreal devicePixels = zoom_ * devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, page.detail > devicePixels);
    painter.drawImage(target, page.count);
    painter.restore();
  }
}
