#pragma once
/// 8-bit coverage over part of a larger area (a text rectangle, a cell): only the part that
/// anything covers is stored, so a large cell with a small glyph costs the glyph's pixels.

#include <QImage>
#include <QRect>

namespace tallymint {

struct CoverageImage {
  /// Format_Alpha8, coverage 0..255; null when nothing is covered.
  QImage alpha;
  /// Where alpha's top-left pixel lies in the area.
  QPoint origin;

  bool isEmpty() const { return alpha.isNull(); }
  /// The stored part, in the area's coordinates.
  QRect rect() const { return QRect(origin, alpha.size()); }
  /// Coverage at (x, y) of the area, 0 outside the stored part.
  int at(int x, int y) const {
    const QPoint p = QPoint(x, y) - origin;
    if (isEmpty() || p.x() < 0 || p.y() < 0 || p.x() >= alpha.width() || p.y() >= alpha.height())
      return 0;
    return alpha.constScanLine(p.y())[p.x()];
  }
};

} // namespace tallymint
