#pragma once
/// The font settings panel: the face (chosen from the installed faces of one character
/// set), size and style of the characters, their fill and their outline. Edits are written
/// straight into Form_Main: a new face or size renders both strips, a new style, fill or
/// outline the text strip only, and a new character set only refills the font list.
/// The three colour buttons open the colour chooser.

#include <QFrame>

class QGroupBox;
class QLabel;
class TColorButton;
class TFontListBox;
class TNumberBox;
class TPopupBox;
class TSwitch;

/// The panel's own texts, one place for the code and its tests.
namespace ImageFontSettingTexts {
inline const char *const FontSetting = "フォント設定";
inline const char *const FontName = "現在のフォント：";
inline const char *const FontSelect = "フォント選択";
inline const char *const ShiftJisCharSet = "SHIFTJIS_CHARSET";
inline const char *const AnsiCharSet = "ANSI_CHARSET";
inline const char *const FontStyle = "フォントスタイル";
inline const char *const Bold = "太字";
inline const char *const Italic = "斜体";
inline const char *const UnderLine = "下線";
inline const char *const StrikeOut = "取り消し線";
inline const char *const FontSize = "フォントサイズ";
inline const char *const FontColor = "フォント色";
inline const char *const BaseColor = "基本色";
inline const char *const AddColor = "追加色";
inline const char *const OuterLine = "輪郭線";
inline const char *const OuterLineColor = "輪郭色";
inline const char *const OuterLineTickness = "太さ";
} // namespace ImageFontSettingTexts

class TFPImageFontSetting : public QFrame {
  Q_OBJECT
public:
  explicit TFPImageFontSetting(QWidget *parent = nullptr);

  /// True only while BaseInit or SettingLoadFromMain fills the controls; the handlers that
  /// write the model then write nothing and render nothing.
  bool NowSettingLoad = false;

  /// Puts the default values into the controls and from them into the model, selects
  /// "SHIFTJIS_CHARSET" and fills the font list. The face name is left alone; renders nothing.
  void BaseInit();
  /// Copies the model's values into the controls. Leaves the character set and the font
  /// list alone; changes no field, renders nothing.
  void SettingLoadFromMain();
  /// Refills the font list with the installed faces of SelectedFontCharSet, none selected.
  /// When there are none, the list keeps its items and selection.
  void MakeFontList();

  QGroupBox *GroupBox1;
  QGroupBox *GroupBox_FontSize;
  QGroupBox *GroupBox_FontStyle;
  TSwitch *Switch_FontStyle_Bold;
  QLabel *Label3;
  TSwitch *Switch_FontStyle_Italic;
  QLabel *Label4;
  TSwitch *Switch_FontStyle_UnderLine;
  QLabel *Label5;
  TSwitch *Switch_FontStyle_StrikeOut;
  QLabel *Label6;
  QGroupBox *GroupBox_FontName;
  TFontListBox *ListBox_FontList;
  TPopupBox *PopupBox_FontCharSet;
  QLabel *Label_FontName;
  QLabel *Label_NowUseFontName;
  QGroupBox *GroupBox_FontColor;
  TNumberBox *NumberBox_FontSize;
  TPopupBox *PopupBox_GradientType;
  TColorButton *ColorButton_GradientBaseColor;
  TColorButton *ColorButton_GradientAddColor;
  QLabel *Label_GradientColor_AddColor;
  QLabel *Label_GradientColor_BaseColor;
  QGroupBox *GroupBox_OuterLine;
  TColorButton *ColorButton_OuterLineColor;
  QLabel *Label_OuterLineColor;
  QLabel *Label_OuterLineTickness;
  TNumberBox *NumberBox_OuterLineTickness;

public slots:
  void PopupBox_FontCharSetChange();
  void ListBox_FontListClick();
  void NumberBox_FontSizeChange();
  void Switch_FontStyle_BoldSwitch();
  void PopupBox_GradientTypeChange();
  void ColorButton_GradientBaseColorChange();
  void ColorButton_GradientAddColorChange();
  void ColorButton_OuterLineColorChange();
  void NumberBox_OuterLineTicknessChange();
  void ColorButton_GradientBaseColorClick();
  void ColorButton_GradientAddColorClick();
  void ColorButton_OuterLineColorClick();

private:
  TSwitch *styleSwitch(QWidget *parent, const char *name, const char *labelName, QLabel *&label,
                       const char *caption, int y);
};
