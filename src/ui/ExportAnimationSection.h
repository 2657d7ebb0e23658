#pragma once
/// The アニメーション section of "export in another form": a switch that exports the design's
/// motion as animated GIF or WebP, the motion, frame count, delay and loop to play. The dialog
/// tells it whether the chosen layout and type can move; when they cannot, it is disabled and
/// its tooltip says why. Knows nothing of the design: the dialog fills and reads it.

#include "export/ExportOptionsStore.h"

#include <QGroupBox>

class NumberBox;
class PopupBox;
class QLabel;
class Switch;

class ExportAnimationSection : public QGroupBox {
  Q_OBJECT
public:
  explicit ExportAnimationSection(QWidget *parent = nullptr);

  /// What the controls show (animated: the switch, whether or not the section is available).
  tallymint::ExportAnimationChoice choice() const;
  void setChoice(const tallymint::ExportAnimationChoice &choice);

  /// Enables the section, or disables it with `reason` as its tooltip.
  void setAvailable(bool available, const QString &reason);
  bool isAvailable() const { return available_; }
  /// The switch is on and the section available: the dialog exports animated.
  bool animates() const;

  Switch *animateSwitch() const { return animateSwitch_; }
  PopupBox *motionBox() const { return motionBox_; }
  NumberBox *framesBox() const { return framesBox_; }
  NumberBox *delayBox() const { return delayBox_; }
  NumberBox *loopBox() const { return loopBox_; }

signals:
  /// Any control changed, by the user or by setChoice().
  void choiceChanged();

private:
  void updateEnabledControls();

  Switch *animateSwitch_;
  QLabel *animateLabel_;
  PopupBox *motionBox_;
  NumberBox *framesBox_;
  NumberBox *delayBox_;
  NumberBox *loopBox_;
  bool available_ = true;
  bool filling_ = false;
};
