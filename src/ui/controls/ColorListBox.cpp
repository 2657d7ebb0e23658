/*
 * Fills a single-selection list with Qt's named colours. Each item carries its ARGB value under
 * ColorRole and a swatch icon drawn over a checkerboard. Selection changes become valueChanged
 * with the selected colour.
 */
#include "controls/ColorListBox.h"

#include "controls/CheckerPattern.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace {
constexpr int ColorRole = Qt::UserRole;

// Matches the 22 x 14 icon size set in the constructor. The outline is drawn one pixel in so that
// it stays inside the pixmap.
QIcon swatch(QRgb color) {
  QPixmap swatch(22, 14);
  QPainter painter(&swatch);
  painter.fillRect(swatch.rect(), checkerBrush(3));
  painter.fillRect(swatch.rect(), QColor::fromRgba(color));
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  painter.end();
  return QIcon(swatch);
}
} // namespace

ColorListBox::ColorListBox(QWidget *parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIconSize(QSize(22, 14));
  setUniformItemSizes(true);
  // Qt's colour names are the SVG colour keywords, which CSS Color Module Level 3 adopted,
  // plus "transparent".
  for (const QString &name : QColor::colorNames()) {
    const QRgb color = QColor(name).rgba();
    auto *item = new QListWidgetItem(swatch(color), name, this);
    item->setData(ColorRole, color);
  }
  // Also raised when the selection becomes empty, in which case color() gives 0, the same value as
  // the "transparent" entry.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { emit valueChanged(color()); });
}

QRgb ColorListBox::color() const {
  const QList<QListWidgetItem *> selected = selectedItems();
  return selected.isEmpty() ? 0 : selected.first()->data(ColorRole).toUInt();
}

int ColorListBox::rowOf(const QString &name) const {
  const QList<QListWidgetItem *> found = findItems(name, Qt::MatchExactly);
  // When more than one item matches, the first one found wins.
  return found.isEmpty() ? -1 : row(found.first());
}

void ColorListBox::clearSelectionQuietly() {
  // The blocker silences itemSelectionChanged for both calls, so no valueChanged goes out.
  // Clearing the current item as well leaves no row holding the current-item marker.
  const QSignalBlocker quiet(this);
  clearSelection();
  setCurrentItem(nullptr);
}
