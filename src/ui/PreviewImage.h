#pragma once
/// The preview of the main window: a checkerboard image that holds the two strip images.
/// All three take no mouse input. The checkerboard has a display scale (1 or 2) that applies
/// to its tiling and to both strips: at scale s it occupies s times its base size, every
/// strip pixel covers s x s screen pixels, and its children are clipped to its area.

#include <QImage>
#include <QPixmap>
#include <QWidget>

/// Tiles its bitmap over its whole area (checkerboardImage). Its children fill it.
class CheckerboardImage : public QWidget {
  Q_OBJECT
public:
  CheckerboardImage(const QSize &baseSize, QWidget *parent = nullptr);

  void setBitmap(const QPixmap &tile);
  const QPixmap &bitmap() const { return tile_; }

  /// Sets the absolute display scale (whole numbers >= 1) and resizes to match.
  void setScale(int scale);
  /// Grows the area beyond its design size until it holds `content` (at scale 1), and back,
  /// so that a strip wider or taller than the preview is scrolled to rather than cut off.
  void holdContent(const QSize &content);
  /// The area it takes at scale 1 when its content is smaller: the preview's visible area,
  /// which grows and shrinks with the window.
  void setDesignSize(const QSize &size);
  int scale() const { return scale_; }
  QSize baseSize() const { return baseSize_; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void childEvent(QChildEvent *event) override;

private:
  void fitChildren();

  QSize designSize_;
  QSize baseSize_;
  QSize content_;
  QPixmap tile_;
  int scale_ = 1;
  /// The tile enlarged to the scale and the screen's pixels, made when either changes.
  QPixmap scaledTile_;
};

/// Shows one image at its natural pixel size, centred, never stretched, scaled by the
/// checkerboard it lies on (backgroundStripImage, textStripImage).
class StripImage : public QWidget {
  Q_OBJECT
public:
  explicit StripImage(CheckerboardImage *board);

  /// Takes a copy; a null image shows nothing. `detail` says how many of its pixels make one
  /// design pixel: a strip re-rendered for a display scale above 1 is drawn at its design size,
  /// pixel for pixel on such a screen.
  void setBitmap(const QImage &image, int detail = 1);
  const QImage &bitmap() const { return image_; }
  int detail() const { return detail_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  CheckerboardImage *board_;
  QImage image_;
  int detail_ = 1;
};
