#include "FontListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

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
  QFont listFont = font();
  listFont.setPixelSize(ItemFontPixelSize);
  for (const QString &name : names) {
    auto *item = new QListWidgetItem(name);
    item->setFont(listFont);
    item->setSizeHint(QSize(1, ItemHeight));
    addItem(item);
  }
  setCurrentRow(-1, QItemSelectionModel::Clear);
  facesPending_ = true;
  if (painted_)
    showOwnFaces();
  setUpdatesEnabled(true);
}

void FontListBox::showOwnFaces() {
  if (!facesPending_)
    return;
  facesPending_ = false;
  const bool updating = updatesEnabled();
  setUpdatesEnabled(false);
  for (int i = 0; i < count(); ++i) {
    QListWidgetItem *entry = item(i);
    // The item's own face and size, nothing from the window's look.
    QFont face(entry->text());
    face.setPixelSize(ItemFontPixelSize);
    entry->setFont(face);
  }
  setUpdatesEnabled(updating);
}

void FontListBox::paintEvent(QPaintEvent *event) {
  QListWidget::paintEvent(event);
  if (painted_)
    return;
  painted_ = true;
  if (facesPending_)
    QTimer::singleShot(0, this, &FontListBox::showOwnFaces);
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
