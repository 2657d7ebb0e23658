#pragma once
/// The アニメーション tab: the design's motion (kind, frames, delay, loop and each motion's
/// value), each change one undo step, and a preview of the first digits that plays the motion
/// while 再生 is on. Handed its document; reads it on its change signal and writes only
/// through its edits. 再生 is the window's one switch (MotionPlayer): playing, the preview
/// shows the player's frames, which every other view shares.

#include "render/MotionFrames.h"
#include "settings/DesignMotion.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class MotionPlayer;

namespace tallymint {
class DesignDocument;
}

class MotionPanel : public QWidget {
  Q_OBJECT
public:
  /// `player`, the window's 再生, outlives the panel.
  MotionPanel(tallymint::DesignDocument *document, MotionPlayer *player, QWidget *parent = nullptr);
  ~MotionPanel() override;

  /// Plays the motion in the preview (再生 on) or shows its first frame.
  void setPlaying(bool playing);
  bool isPlaying() const;
  /// The frame the preview shows, 0-based.
  int shownFrame() const;
  /// The preview's image (the first four digits on a checkerboard-free page of white).
  /// Drawn while the tab is shown: the frames of a hidden tab wait until it is shown.
  QImage previewImage() const;

signals:
  /// 再生 was switched on or off (by the user or by setPlaying()).
  void playingChanged(bool playing);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void showDesign();
  void edit(const QString &what, void (*change)(tallymint::DesignMotion &, int), int value);
  void rebuildFrames();
  void showFrame();

  tallymint::DesignDocument *document_;
  QComboBox *kindBox_;
  QSpinBox *framesBox_, *delayBox_, *loopBox_, *shineWidthBox_, *shineAngleBox_, *pulseMinimumBox_,
      *lightUpHoldBox_;
  QCheckBox *playBox_;
  QLabel *preview_;
  MotionPlayer *player_;
  QImage stack_; // the preview's frames, stacked
  int frameCount_ = 1;
  int frame_ = 0;
  /// The design changed while the tab was hidden: the frames are drawn when it shows.
  bool framesStale_ = true;
};
