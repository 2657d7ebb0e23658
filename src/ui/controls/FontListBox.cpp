#include "FontListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

TFontListBox::TFontListBox(QWidget *parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every item is ItemHeight high: the view need not measure each one.
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
}

void TFontListBox::SetFaceNames(const QStringList &names) {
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

QString TFontListBox::SelectedFaceName() const {
  const QList<QListWidgetItem *> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void TFontListBox::mousePressEvent(QMouseEvent *event) {
  pressedInside = event->button() == Qt::LeftButton;
  if (itemAt(event->position().toPoint())) {
    QListWidget::mousePressEvent(event);
    return;
  }
  // Below the last item: take the focus but leave the selection alone.
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void TFontListBox::mouseReleaseEvent(QMouseEvent *event) {
  QListWidget::mouseReleaseEvent(event);
  const bool click = pressedInside && event->button() == Qt::LeftButton &&
                     viewport()->rect().contains(event->position().toPoint());
  pressedInside = false;
  if (click)
    emit Click();
}

void TFontListBox::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    event->accept();
    emit Click();
    return;
  default:
    QListWidget::keyPressEvent(event);
  }
}
