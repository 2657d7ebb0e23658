#include "CellFrameOverlay.h"

#include "PreviewImage.h"
#include "settings/Design.h"

#include <QPainter>

CellFrameOverlay::CellFrameOverlay(CheckerboardImage *board) : QWidget(board), board_(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CellFrameOverlay::setFramedCells(const QSize &cellSize, const QList<int> &indexes) {
  if (cellSize == cellSize_ && indexes == indexes_)
    return;
  cellSize_ = cellSize;
  indexes_ = indexes;
  update();
}

void CellFrameOverlay::paintEvent(QPaintEvent *) {
  if (indexes_.isEmpty() || cellSize_.isEmpty())
    return;
  const int scale = board_->scale();
  const QSize area = board_->baseSize();
  const QSize strip(cellSize_.width() * tallymint::CharacterCount, cellSize_.height());
  // The strips' own whole-pixel centring (StripImage), so a frame lies on its cell.
  const QPoint topLeft((area.width() - strip.width()) / 2, (area.height() - strip.height()) / 2);
  QPainter painter(this);
  painter.setClipRect(QRect(QPoint(0, 0), area * scale));
  // One screen pixel wide at either scale, on the cell's outermost screen pixels.
  painter.setPen(QPen(QColor::fromRgba(FrameColor), 0));
  for (int index : indexes_) {
    const QRect cell(topLeft + QPoint(index * cellSize_.width(), 0), cellSize_);
    const QRect screen(cell.topLeft() * scale, cell.size() * scale);
    painter.drawRect(screen.adjusted(0, 0, -1, -1));
  }
}
