#include "SampleImage.h"

#include "controls/CheckerPattern.h"

#include <QPainter>

namespace {
/// The squares of the preview's checkerboard (its 16 x 16 tile), so both read alike.
constexpr int CheckerSquare = 8;
} // namespace

SampleImage::SampleImage(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SampleImage::setImage(const QImage &image, std::optional<QRgb> page) {
  image_ = image;
  overChecker_ = !page.has_value();
  page_ = page.value_or(0xFFFFFFFF);
  // A sample composed for a screen's pixels has their ratio: its size here is its design size.
  setMinimumSize(image_.isNull() ? QSize(0, 0) : image_.deviceIndependentSize().toSize());
  update();
}

QRect SampleImage::imageRect() const {
  const QSize size = image_.deviceIndependentSize().toSize();
  return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void SampleImage::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(),
                   overChecker_ ? checkerBrush(CheckerSquare) : QBrush(QColor::fromRgba(page_)));
  if (!image_.isNull())
    painter.drawImage(imageRect().topLeft(), image_);
}
