#include "PreviewImage.h"

#include <QChildEvent>
#include <QPainter>

TCheckerboardImage::TCheckerboardImage(const QSize &baseSize, QWidget *parent)
    : QWidget(parent), designSize_(baseSize), baseSize_(baseSize) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(baseSize_);
}

void TCheckerboardImage::SetBitmap(const QPixmap &tile) {
  tile_ = tile;
  update();
}

void TCheckerboardImage::SetScale(int scale) {
  scale_ = qMax(1, scale);
  resize(baseSize_ * scale_);
  fitChildren(); // a hidden widget gets its resize event only when shown
  update();
}

void TCheckerboardImage::HoldContent(const QSize &content) {
  const QSize held = designSize_.expandedTo(content);
  if (held == baseSize_)
    return;
  baseSize_ = held;
  SetScale(scale_);
}

void TCheckerboardImage::paintEvent(QPaintEvent *) {
  if (tile_.isNull())
    return;
  QPainter painter(this);
  painter.scale(scale_, scale_);
  painter.drawTiledPixmap(QRect(QPoint(0, 0), baseSize_), tile_);
}

void TCheckerboardImage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  fitChildren();
}

void TCheckerboardImage::childEvent(QChildEvent *event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType())
    static_cast<QWidget *>(event->child())->setGeometry(rect());
}

void TCheckerboardImage::fitChildren() {
  for (QObject *child : children())
    if (child->isWidgetType())
      static_cast<QWidget *>(child)->setGeometry(rect());
}

TStripImage::TStripImage(TCheckerboardImage *board) : QWidget(board), board_(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TStripImage::SetBitmap(const QImage &image) {
  image_ = image;
  update();
}

void TStripImage::paintEvent(QPaintEvent *) {
  if (image_.isNull())
    return;
  const int scale = board_->Scale();
  const QSize area = board_->BaseSize();
  // Whole-pixel centring, the same for both strips, so their cells line up. A strip larger
  // than the area gets a negative offset and shows its middle part.
  const QPoint topLeft((area.width() - image_.width()) / 2, (area.height() - image_.height()) / 2);
  QPainter painter(this);
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), area));
  painter.drawImage(topLeft, image_);
}
