#pragma once
/// Thin red frames over chosen cells of the preview's strips: the cells whose ink the cell
/// edge cuts off. It lies on the preview's checkerboard above both strips and takes the same
/// centring and scale, so the frames sit on the cells. It exists only on screen; nothing of
/// it reaches a strip or an export.

#include <QList>
#include <QWidget>

class CheckerboardImage;

class CellFrameOverlay : public QWidget {
  Q_OBJECT
public:
  static constexpr QRgb FrameColor = 0xFFFF0000;

  explicit CellFrameOverlay(CheckerboardImage *board);

  /// Frames cells `indexes` (0..14) of a strip of cells `cellSize`; an empty list frames none.
  void setFramedCells(const QSize &cellSize, const QList<int> &indexes);
  const QList<int> &framedCells() const { return indexes_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  CheckerboardImage *board_;
  QSize cellSize_;
  QList<int> indexes_;
};
