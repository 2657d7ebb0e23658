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

void SampleImage::setImage(const QImage &image, bool overChecker) {
  image_ = image;
  overChecker_ = overChecker;
  resize(image_.isNull() ? QSize(0, 0) : image_.size());
  update();
}

void SampleImage::paintEvent(QPaintEvent *) {
  if (image_.isNull())
    return;
  QPainter painter(this);
  if (overChecker_)
    painter.fillRect(QRect(QPoint(0, 0), image_.size()), checkerBrush(CheckerSquare));
  painter.drawImage(0, 0, image_);
}
