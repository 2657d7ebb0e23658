#include "PreviewImage.h"

#include <QChildEvent>
#include <QPainter>

CheckerboardImage::CheckerboardImage(const QSize &baseSize, QWidget *parent)
    : QWidget(parent), designSize_(baseSize), baseSize_(baseSize) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(baseSize_);
}

void CheckerboardImage::setBitmap(const QPixmap &tile) {
  tile_ = tile;
  update();
}

void CheckerboardImage::setScale(int scale) {
  scale_ = qMax(1, scale);
  resize(baseSize_ * scale_);
  fitChildren(); // a hidden widget gets its resize event only when shown
  update();
}

void CheckerboardImage::holdContent(const QSize &content) {
  content_ = content;
  const QSize held = designSize_.expandedTo(content);
  if (held == baseSize_)
    return;
  baseSize_ = held;
  setScale(scale_);
}

void CheckerboardImage::setDesignSize(const QSize &size) {
  designSize_ = size.expandedTo(QSize(1, 1));
  holdContent(content_);
}

void CheckerboardImage::paintEvent(QPaintEvent *) {
  if (tile_.isNull())
    return;
  QPainter painter(this);
  // The tile is enlarged in device pixels, square by square, so its edges stay sharp at any
  // display scale instead of being smoothed when the painter scales it.
  const qreal ratio = devicePixelRatioF();
  const QSize device = (QSizeF(tile_.size() * scale_) * ratio).toSize();
  if (scaledTile_.isNull() || scaledTile_.size() != device) {
    scaledTile_ = QPixmap::fromImage(
        tile_.toImage().scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    scaledTile_.setDevicePixelRatio(ratio);
  }
  painter.drawTiledPixmap(rect(), scaledTile_);
}

void CheckerboardImage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  fitChildren();
}

void CheckerboardImage::childEvent(QChildEvent *event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType())
    static_cast<QWidget *>(event->child())->setGeometry(rect());
}

void CheckerboardImage::fitChildren() {
  for (QObject *child : children())
    if (child->isWidgetType())
      static_cast<QWidget *>(child)->setGeometry(rect());
}

StripImage::StripImage(CheckerboardImage *board) : QWidget(board), board_(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StripImage::setBitmap(const QImage &image, int detail) {
  image_ = image;
  detail_ = std::max(1, detail);
  update();
}

void StripImage::paintEvent(QPaintEvent *) {
  if (image_.isNull())
    return;
  const int scale = board_->scale();
  const QSize area = board_->baseSize();
  // Whole-pixel centring, the same for both strips, so their cells line up. A strip larger
  // than the area gets a negative offset and shows its middle part.
  const QSize designSize = image_.size() / detail_;
  const QPoint topLeft((area.width() - designSize.width()) / 2,
                       (area.height() - designSize.height()) / 2);
  QPainter painter(this);
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), area));
  // A strip drawn for more device pixels than it gets is smoothed down (a scale such as 1.25);
  // enlarged beyond its pixels (pixel zoom) it keeps them square.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, detail_ > scale * devicePixelRatioF());
  painter.drawImage(QRect(topLeft, designSize), image_);
}
