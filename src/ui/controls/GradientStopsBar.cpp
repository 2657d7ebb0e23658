/*
 * Edits gradient stops shown as a bar with a handle under it for each stop. stops_ holds the stops
 * in the order they were added, and selected_ indexes into it; stops() and selectedIndex() turn
 * that into the position-sorted view callers see. A press selects a handle or adds a stop, and
 * moves drag the selected stop along or mark it offBar when it is pulled below the bar. Release
 * deletes a stop that is still marked, and Delete or Backspace removes the selected stop directly.
 * Changes repaint the bar and raise stopsChanged or selectionChanged.
 */
#include "controls/GradientStopsBar.h"

#include "controls/CheckerPattern.h"
#include "render/MultiStopGradient.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using tallymint::GradientStop;

namespace {
constexpr int Margin = 8;
constexpr int BarHeight = 28;
constexpr int HandleSize = 12;
/// How far below the handles a stop is dragged before it counts as dragged off.
constexpr int RemoveDistance = 30;
} // namespace

GradientStopsBar::GradientStopsBar(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, BarHeight + HandleSize + 2 * Margin);
}

QSize GradientStopsBar::sizeHint() const { return {320, BarHeight + HandleSize + 2 * Margin + 4}; }

QRect GradientStopsBar::barRect() const {
  return QRect(Margin, Margin, width() - 2 * Margin, BarHeight);
}

QPoint GradientStopsBar::handlePoint(int position) const {
  const QRect bar = barRect();
  // Maps 0..100 onto the bar's first to last pixel with integer division: on a 304-wide bar,
  // position 50 gives x = 8 + 303 * 50 / 100 = 159, and y is 35 + 2 + 6 = 43.
  return QPoint(bar.left() + (bar.width() - 1) * position / 100, bar.bottom() + 2 + HandleSize / 2);
}

int GradientStopsBar::positionAt(int x) const {
  const QRect bar = barRect();
  // Inverse of handlePoint, rounded and clamped; max(1, …) avoids dividing by zero on a bar one
  // pixel wide or less. x = 159 on a 304-wide bar gives round(15100 / 303) = round(49.83) = 50.
  return std::clamp(qRound((x - bar.left()) * 100.0 / std::max(1, bar.width() - 1)), 0, 100);
}

QList<GradientStop> GradientStopsBar::stops() const {
  QList<GradientStop> sorted;
  for (const Stop &stop : stops_)
    if (!stop.offBar)
      sorted.append(stop.stop);
  // stable_sort keeps stops at equal positions in stops_ order, which selectedIndex counts on.
  std::stable_sort(sorted.begin(), sorted.end(), [](const GradientStop &a, const GradientStop &b) {
    return a.position < b.position;
  });
  return sorted;
}

void GradientStopsBar::setStops(const QList<GradientStop> &stops) {
  stops_.clear();
  for (const GradientStop &stop : stops)
    stops_.append({stop, false});
  // The first stop given is selected, and selectionChanged is raised even if the index is the
  // same.
  selected_ = stops_.isEmpty() ? -1 : 0;
  update();
  emit selectionChanged(selectedIndex());
}

int GradientStopsBar::selectedIndex() const {
  if (selected_ < 0 || selected_ >= stops_.size() || stops_[selected_].offBar)
    return -1;
  // Its place among the sorted stops: those before it in position, and equal ones before it.
  int index = 0;
  for (int i = 0; i < stops_.size(); ++i) {
    const Stop &other = stops_[i];
    if (i == selected_ || other.offBar)
      continue;
    // stops_ at positions 50, 0, 50 with selected_ = 2 counts the 0 and the earlier 50, so the
    // index is 2.
    if (other.stop.position < stops_[selected_].stop.position ||
        (other.stop.position == stops_[selected_].stop.position && i < selected_))
      ++index;
  }
  return index;
}

void GradientStopsBar::setSelectedColor(QRgb color) {
  // With no selection or the same colour, nothing changes and no signal is raised.
  if (selected_ < 0 || selected_ >= stops_.size() || stops_[selected_].stop.color == color)
    return;
  stops_[selected_].stop.color = color;
  update();
  emit stopsChanged();
}

void GradientStopsBar::select(int index) {
  selected_ = index;
  update();
  emit selectionChanged(selectedIndex());
}

int GradientStopsBar::handleAt(const QPoint &point) const {
  // The selected handle first, so that one on top of another can be taken again.
  QList<int> order;
  if (selected_ >= 0)
    order.append(selected_);
  // The other stops are tried from last added to first, matching paint, which draws later stops on
  // top.
  for (int i = stops_.size() - 1; i >= 0; --i)
    if (i != selected_)
      order.append(i);
  for (int i : order) {
    const QPoint centre = handlePoint(stops_[i].stop.position);
    // The hit box reaches one pixel past the drawn handle: within 7 pixels of the centre either
    // way for HandleSize 12.
    if (std::abs(point.x() - centre.x()) <= HandleSize / 2 + 1 &&
        std::abs(point.y() - centre.y()) <= HandleSize / 2 + 1)
      return i;
  }
  return -1;
}

void GradientStopsBar::removeSelected() {
  // Refused while stops() holds no more than MinStops, so the bar never drops below that count.
  if (selected_ < 0 || stops().size() <= tallymint::RichFill::MinStops)
    return;
  stops_.removeAt(selected_);
  // The selection falls back to the first stop in stops_.
  select(stops_.isEmpty() ? -1 : 0);
  emit stopsChanged();
}

void GradientStopsBar::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return;
  setFocus();
  const QPoint point = event->position().toPoint();
  const int handle = handleAt(point);
  if (handle >= 0) {
    select(handle);
    dragging_ = true;
    return;
  }
  // No new stop at MaxStops, or for a press more than one handle size below the handle row's
  // centre.
  if (stops_.size() >= tallymint::RichFill::MaxStops || point.y() > handlePoint(0).y() + HandleSize)
    return;
  const int position = positionAt(point.x());
  const QList<GradientStop> current = stops();
  // A new stop takes the colour the current stops give at its position; with no stops it starts as
  // opaque black.
  const QRgb color =
      current.isEmpty() ? 0xFF000000u : tallymint::stopsColourAt(current, position / 100.0);
  // Appended rather than inserted in order, so selected_ stays valid while the drag moves it past
  // other stops.
  stops_.append({{position, color}, false});
  select(int(stops_.size()) - 1);
  // The new stop can be dragged at once, within the same press.
  dragging_ = true;
  emit stopsChanged();
}

void GradientStopsBar::mouseMoveEvent(QMouseEvent *event) {
  if (!dragging_ || selected_ < 0)
    return;
  const QPoint point = event->position().toPoint();
  Stop &stop = stops_[selected_];
  // Pulled more than RemoveDistance below the handle row, the stop leaves stops(), but only while
  // stops_ holds more than MinStops; moving back up restores it.
  const bool off = point.y() > handlePoint(0).y() + RemoveDistance &&
                   stops_.size() > tallymint::RichFill::MinStops;
  const int position = positionAt(point.x());
  // A move that changes neither the position step nor offBar raises no signals.
  if (stop.offBar == off && stop.stop.position == position)
    return;
  stop.offBar = off;
  stop.stop.position = position;
  update();
  emit stopsChanged();
  // The sorted index can change as the stop passes others, or become -1 while it is off the bar.
  emit selectionChanged(selectedIndex());
}

void GradientStopsBar::mouseReleaseEvent(QMouseEvent *) {
  dragging_ = false;
  // A stop still off the bar is deleted here; stopsChanged was already raised when it left
  // stops().
  if (selected_ >= 0 && stops_[selected_].offBar) {
    stops_.removeAt(selected_);
    select(stops_.isEmpty() ? -1 : 0);
  }
}

void GradientStopsBar::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
    removeSelected();
  else
    QWidget::keyPressEvent(event);
}

void GradientStopsBar::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect bar = barRect();
  // The checker shows through the transparent parts of the gradient.
  painter.fillRect(bar, checkerBrush(6));
  const QList<GradientStop> current = stops();
  if (!current.isEmpty()) {
    tallymint::RichFill fill;
    fill.kind = tallymint::FillKind::Gradient;
    fill.stops = current;
    fill.angle = 0;
    painter.drawImage(bar, tallymint::multiStopGradientCell(fill, bar.size()));
  }
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(bar.adjusted(0, 0, -1, -1));
  for (int i = 0; i < stops_.size(); ++i) {
    if (stops_[i].offBar)
      continue;
    const QPoint centre = handlePoint(stops_[i].stop.position);
    const QRect handle(centre.x() - HandleSize / 2, centre.y() - HandleSize / 2, HandleSize,
                       HandleSize);
    painter.setPen(QPen(i == selected_ ? palette().color(QPalette::Highlight) : Qt::black,
                        i == selected_ ? 2 : 1));
    // Handles are always filled opaque, whatever the stop's alpha.
    painter.setBrush(QColor::fromRgba(stops_[i].stop.color | 0xFF000000u));
    painter.drawRect(handle.adjusted(0, 0, -1, -1));
  }
}
