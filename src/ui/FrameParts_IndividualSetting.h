#pragma once
/// The per-character adjustment panel: one instance on each character tab, bound by
/// SettingInit to element TargetIndex of the design's DigitTextSetting. Edits are written
/// straight into that element and both strips are rendered again.

#include "settings/DigitSettings.h"

#include <QFrame>

class QCheckBox;
class QGroupBox;
class QLabel;
class TNumberBox;

/// The panel's own texts, one place for the code and its tests.
namespace IndividualSettingTexts {
inline const char *const Position = "位置調整";
inline const char *const PosX = "X位置";
inline const char *const PosY = "Y位置";
inline const char *const FontSize = "フォントサイズ";
inline const char *const Enabled = "個別に設定する";
inline const char *const Size = "サイズ";
} // namespace IndividualSettingTexts

class TFPIndividualSetting : public QFrame {
  Q_OBJECT
public:
  explicit TFPIndividualSetting(QWidget *parent = nullptr);

  /// Binds the panel to character TargetIndex and shows that character's values.
  /// Changes no model field and renders nothing.
  void SettingInit(int TargetIndex);
  /// The element this panel edits; -1 until the first SettingInit.
  int BoundTargetIndex() const { return workTargetIndex; }

  /// True only while SettingInit fills the controls; the handlers then write nothing.
  bool NowSettingLoad = false;

  QGroupBox *GroupBox_Position;
  QLabel *Label1;
  TNumberBox *NumberBox_PosX;
  QLabel *Label2;
  TNumberBox *NumberBox_PosY;
  QGroupBox *GroupBox_FontSize;
  QCheckBox *CheckBox_IndividualFontSizeEnabled;
  QLabel *Label3;
  TNumberBox *NumberBox_IndividualFontSize;

public slots:
  void NumberBox_PosXChange();
  void CheckBox_IndividualFontSizeEnabledChange();
  void NumberBox_IndividualFontSizeChange();

private:
  /// The bound element, or null before the first SettingInit or after the window closed.
  tallymint::TDigitCharSetting *boundElement() const;

  int workTargetIndex = -1;
};
