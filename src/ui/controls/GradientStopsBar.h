#pragma once
/// The stops bar of the gradient editor: the gradient drawn left to right with a handle under
/// it for each stop. A click on the bar or below it where no handle is adds a stop (in the
/// colour the gradient has there); a handle is dragged along to move its stop, and dragged
/// off downwards (or Delete) to remove it, as long as two stops remain. Ignorant of designs.

#include "settings/DesignFills.h"

#include <QWidget>

class GradientStopsBar : public QWidget {
  Q_OBJECT
public:
  explicit GradientStopsBar(QWidget *parent = nullptr);

  /// The stops, sorted by position.
  QList<tallymint::GradientStop> stops() const;
  void setStops(const QList<tallymint::GradientStop> &stops);
  /// The selected stop's index in stops(), or -1.
  int selectedIndex() const;
  void setSelectedColor(QRgb color);

  /// The x coordinate of a position (0..100) and the handle row's centre, for tests.
  QPoint handlePoint(int position) const;
  QSize sizeHint() const override;

signals:
  void stopsChanged();
  void selectionChanged(int index);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  QRect barRect() const;
  int positionAt(int x) const;
  int handleAt(const QPoint &point) const;
  void select(int index);
  void removeSelected();

  struct Stop {
    tallymint::GradientStop stop;
    bool offBar = false; // dragged off, removed on release
  };
  QList<Stop> stops_;
  int selected_ = -1;
  bool dragging_ = false;
};
