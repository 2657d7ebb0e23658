#pragma once
/// The per-character panel: offset and own font size of one character, the element of
/// DigitTextSetting that SettingInit binds it to. Its controls are still to come.

#include <QFrame>

class TFPIndividualSetting : public QFrame {
  Q_OBJECT
public:
  explicit TFPIndividualSetting(QWidget *parent = nullptr);

  /// True only while SettingInit fills the controls.
  bool NowSettingLoad = false;

  /// Binds the panel to element `TargetIndex` (0..14) and copies its values into the
  /// controls. Changes no field, renders nothing.
  void SettingInit(int TargetIndex);
  /// The element this panel edits; -1 until the first SettingInit.
  int BoundTargetIndex() const { return workTargetIndex; }

private:
  int workTargetIndex = -1;
};
