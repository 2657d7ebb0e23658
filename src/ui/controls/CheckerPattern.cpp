/*
 * Paints a tile of 2 x 2 squares, light with dark squares at top-left and bottom-right, and
 * returns it as a tiling brush.
 */
#include "controls/CheckerPattern.h"

#include <QPainter>
#include <QPixmap>

QBrush checkerBrush(int square, QRgb dark, QRgb light) {
  QPixmap tile(2 * square, 2 * square);
  tile.fill(QColor::fromRgba(light));
  QPainter painter(&tile);
  painter.fillRect(0, 0, square, square, QColor::fromRgba(dark));
  painter.fillRect(square, square, square, square, QColor::fromRgba(dark));
  painter.end();
  return QBrush(tile);
}
