#pragma once
/// The base settings panel: cell size and background fill. Writes its edits into Form_Main
/// and asks for the matching render. Its controls are still to come; until then BaseInit
/// stores the values the finished panel stores, so a reset yields the default design.

#include <QFrame>

class TFPImageBaseSetting : public QFrame {
  Q_OBJECT
public:
  explicit TFPImageBaseSetting(QWidget *parent = nullptr);

  /// True only while BaseInit or SettingLoadFromMain fills the controls.
  bool NowSettingLoad = false;

  /// Puts the default values into the controls and from them into the model. Renders nothing.
  void BaseInit();
  /// Copies the model's values into the controls. Changes no field, renders nothing.
  void SettingLoadFromMain();
};
