#pragma once
/// The window's one 再生: plays the design's motion for every view that shows it (the main
/// preview, the カウンタ確認 sample, the アニメーション tab's preview). The frames are drawn
/// once, as counter images of all 15 cells stacked (motionFrameStack()), when playing starts
/// and after each change of the design while it plays; every view reads the same frame.
/// A still design, or a motion out of range, plays nothing: the views show the still design.

#include "document/DesignDocument.h"

#include <QImage>
#include <QObject>
#include <QTimer>

class MotionPlayer : public QObject {
  Q_OBJECT
public:
  /// Plays `document`'s design, which outlives the player.
  explicit MotionPlayer(tallymint::DesignDocument *document, QObject *parent = nullptr);

  void setPlaying(bool playing);
  bool isPlaying() const { return playing_; }
  /// How many frames play (1 when nothing moves) and the one shown now, 0-based.
  int frameCount() const { return frameCount_; }
  int frame() const { return frame_; }
  /// Whether a frame is there to show: playing a design that moves.
  bool hasFrames() const { return !stack_.isNull(); }
  /// The shown frame as a counter image of 15 cells (Format_ARGB32, straight alpha), or null
  /// without frames.
  QImage currentFrame() const;
  /// The width of a cell of the frames.
  int cellWidth() const;
  /// Draws the frames at `detail` times the design's size (a screen whose scale is above 1),
  /// again now if they play. Frames too large at that size are drawn at the design's size.
  void setDetail(int detail);
  /// How many pixels of the frames make one design pixel.
  int detail() const { return shownDetail_; }

signals:
  /// 再生 was switched on or off.
  void playingChanged(bool playing);
  /// Another frame shows, or the frames were drawn again or dropped.
  void frameChanged();

private:
  void rebuild();

  tallymint::DesignDocument *document_;
  bool playing_ = false;
  QImage stack_;
  int frameCount_ = 1;
  int frame_ = 0;
  int detail_ = 1;      ///< asked for
  int shownDetail_ = 1; ///< that of the frames drawn
  QTimer timer_;
};
