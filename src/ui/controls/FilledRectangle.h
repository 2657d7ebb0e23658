#pragma once
/// A plain rectangle: a fill colour and, unless transparent, a one-pixel stroke inside its
/// edge. The chooser builds its pages and frames from it.

#include <QColor>
#include <QWidget>

class FilledRectangle : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
  Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor)
public:
  explicit FilledRectangle(QWidget *parent = nullptr);

  QColor fillColor() const { return fill_; }
  void setFillColor(const QColor &color);
  QColor strokeColor() const { return stroke_; }
  void setStrokeColor(const QColor &color);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor fill_ = Qt::white;
  QColor stroke_ = Qt::transparent;
};
