#include "FontListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

FontListBox::FontListBox(QWidget *parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every item is ItemHeight high: the view need not measure each one.
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
}

void FontListBox::setFaceNames(const QStringList &names) {
  setUpdatesEnabled(false);
  clear();
  for (const QString &name : names) {
    auto *item = new QListWidgetItem(name);
    // The item's own face and size, nothing from the window's look.
    QFont face(name);
    face.setPixelSize(ItemFontPixelSize);
    item->setFont(face);
    item->setSizeHint(QSize(1, ItemHeight));
    addItem(item);
  }
  setCurrentRow(-1, QItemSelectionModel::Clear);
  setUpdatesEnabled(true);
}

QString FontListBox::selectedFaceName() const {
  const QList<QListWidgetItem *> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FontListBox::mousePressEvent(QMouseEvent *event) {
  pressedInside = event->button() == Qt::LeftButton;
  if (itemAt(event->position().toPoint())) {
    QListWidget::mousePressEvent(event);
    return;
  }
  // Below the last item: take the focus but leave the selection alone.
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void FontListBox::mouseReleaseEvent(QMouseEvent *event) {
  QListWidget::mouseReleaseEvent(event);
  const bool click = pressedInside && event->button() == Qt::LeftButton &&
                     viewport()->rect().contains(event->position().toPoint());
  pressedInside = false;
  if (click)
    emit faceClicked();
}

void FontListBox::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    event->accept();
    emit faceClicked();
    return;
  default:
    QListWidget::keyPressEvent(event);
  }
}
