#pragma once
/// The base settings panel: cell size and background fill. Edits are written straight into
/// Form_Main: a new cell size renders both strips, a new fill mode or fill colour renders
/// the background strip only. The colour buttons open the colour chooser.

#include <QFrame>

class QGroupBox;
class QLabel;
class TColorButton;
class TNumberBox;
class TPopupBox;

/// The panel's own texts, one place for the code and its tests.
namespace ImageBaseSettingTexts {
inline const char *const BGSetting = "画像基本設定";
inline const char *const DigitSize = "1桁分の画像サイズ";
inline const char *const DigitWidth = "1桁の幅";
inline const char *const DigitHeight = "1桁の高さ";
inline const char *const BGColor = "画像背景色";
inline const char *const BaseColor = "基本色";
inline const char *const AddColor = "追加色";
} // namespace ImageBaseSettingTexts

class TFPImageBaseSetting : public QFrame {
  Q_OBJECT
public:
  explicit TFPImageBaseSetting(QWidget *parent = nullptr);

  /// True only while BaseInit or SettingLoadFromMain fills the controls; the change
  /// handlers then write nothing and render nothing.
  bool NowSettingLoad = false;

  /// Puts the default values into the controls and from them into the model. Renders nothing.
  void BaseInit();
  /// Copies the model's values into the controls. Changes no field, renders nothing.
  void SettingLoadFromMain();

  QGroupBox *GroupBox_BGSetting;
  QGroupBox *GroupBoxDigitSize;
  QLabel *Label1;
  TNumberBox *NumberBox_DigitWidth;
  QLabel *Label2;
  TNumberBox *NumberBox_DigitHeight;
  QGroupBox *GroupBox_BGColor;
  TPopupBox *PopupBox_GradientType;
  QLabel *Label_GradientColor_BaseColor;
  TColorButton *ColorButton_GradientBaseColor;
  QLabel *Label_GradientColor_AddColor;
  TColorButton *ColorButton_GradientAddColor;

public slots:
  void NumberBox_DigitWidthChange();
  void PopupBox_GradientTypeChange();
  void ColorButton_GradientBaseColorChange();
  void ColorButton_GradientAddColorChange();
  void ColorButton_GradientBaseColorClick();
  void ColorButton_GradientAddColorClick();
};
