/*
 * Lists face names and delays drawing each item in its own face until after the first paint.
 * setFaceNames first gives every item the list's font and marks facesPending_; paintEvent then
 * schedules showOwnFaces once, or setFaceNames calls it directly once painting has happened.
 * showCurrentFace keeps one extra grey item at row 0, tagged with AddedFaceRole, for a face that
 * is not among the names, and faceOf and isAddedFace read that tag. Clicks that end in the
 * viewport, and Space or Enter, become faceClicked.
 */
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
  // Once the list has been painted the faces are applied now; before that, the first paintEvent
  // schedules them.
  if (painted_)
    showOwnFaces();
  setUpdatesEnabled(true);
}

void FontListBox::showOwnFaces() {
  if (!facesPending_)
    return;
  facesPending_ = false;
  // Restores the caller's update state, so that the suspension made by setFaceNames stays in force
  // until it ends.
  const bool updating = updatesEnabled();
  setUpdatesEnabled(false);
  for (int i = 0; i < count(); ++i) {
    QListWidgetItem *entry = item(i);
    // The item's own face and size, nothing from the window's look.
    QFont face(faceOf(entry));
    face.setPixelSize(ItemFontPixelSize);
    face.setItalic(isAddedFace(entry)); // the mark of a face from outside the list
    entry->setFont(face);
  }
  setUpdatesEnabled(updating);
}

void FontListBox::paintEvent(QPaintEvent *event) {
  QListWidget::paintEvent(event);
  if (painted_)
    return;
  painted_ = true;
  // A zero-delay timer lets this first paint reach the screen before any face is loaded; painted_
  // lets this happen only once.
  if (facesPending_)
    QTimer::singleShot(0, this, &FontListBox::showOwnFaces);
}

namespace {
/// Set on the item showCurrentFace() adds: the face it stands for.
constexpr int AddedFaceRole = Qt::UserRole + 1;
} // namespace

QString FontListBox::selectedFaceName() const {
  const QList<QListWidgetItem *> selected = selectedItems();
  return selected.isEmpty() ? QString() : faceOf(selected.first());
}

QString FontListBox::faceOf(const QListWidgetItem *item) {
  const QVariant added = item->data(AddedFaceRole);
  // An added item's text is its caption, not the face, so the face is kept under AddedFaceRole.
  return added.isValid() ? added.toString() : item->text();
}

bool FontListBox::isAddedFace(const QListWidgetItem *item) {
  return item->data(AddedFaceRole).isValid();
}

void FontListBox::showCurrentFace(const QString &face, const QString &missingCaption) {
  QListWidgetItem *current = currentItem();
  // This face's item is already selected: nothing changes, and any added item stays.
  if (current && current->isSelected() && faceOf(current) == face)
    return;
  // An item added for an earlier face goes.
  if (count() > 0 && isAddedFace(item(0))) {
    // The added item already stands for this face, so it is reused rather than rebuilt.
    if (faceOf(item(0)) == face) {
      current = item(0);
    } else {
      // current is cleared before its item is deleted, so the comparison below never touches a
      // deleted item.
      if (current == item(0))
        current = nullptr;
      delete takeItem(0);
    }
  }
  // findItems matches item text, so an added item, whose text is the caption, is never found here;
  // showing an unlisted face "X" inserts missingCaption with %1 as "X", and showing a listed face
  // afterwards deletes that item.
  if (!current || faceOf(current) != face) {
    const QList<QListWidgetItem *> found = findItems(face, Qt::MatchExactly);
    current = found.isEmpty() ? nullptr : found.first();
  }
  // An empty face skips this and ends below with nothing selected.
  if (!current && !face.isEmpty()) {
    current = new QListWidgetItem(missingCaption.arg(face));
    current->setData(AddedFaceRole, face);
    QFont shownIn(face);
    shownIn.setPixelSize(ItemFontPixelSize);
    shownIn.setItalic(true);
    current->setFont(shownIn);
    current->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    current->setSizeHint(QSize(1, ItemHeight));
    insertItem(0, current);
  }
  if (!current) {
    setCurrentRow(-1, QItemSelectionModel::Clear);
    return;
  }
  setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
  scrollToItem(current);
}

void FontListBox::mousePressEvent(QMouseEvent *event) {
  // Remembered for the release: only a left press made on this list can count as a click.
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
  // The release counts when it ends inside the viewport, whether or not an item lies under it.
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
    // Accepted and returned early, so the base list never handles these keys.
    event->accept();
    emit faceClicked();
    return;
  default:
    QListWidget::keyPressEvent(event);
  }
}
