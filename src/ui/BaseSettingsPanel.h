#pragma once
/// The base settings panel: cell size and background fill. It is handed the design document
/// and shows its values; each user edit becomes one named edit of the document. The colour
/// buttons open the colour chooser. Widgets carry their component names as objectNames.

#include <QFrame>

class QGroupBox;
class QLabel;
class ColorButton;
class ColorChooser;
namespace tallymint {
class DesignDocument;
}
class NumberBox;
class PopupBox;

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

class BaseSettingsPanel : public QFrame {
  Q_OBJECT
public:
  explicit BaseSettingsPanel(QWidget *parent = nullptr);

  /// Binds the controls to `document`'s design (which outlives the panel).
  void setDocument(tallymint::DesignDocument *document);
  /// The chooser the colour buttons open; none until set.
  void setColorChooser(ColorChooser *chooser);

  QGroupBox *GroupBox_BGSetting;
  QGroupBox *GroupBoxDigitSize;
  QLabel *Label1;
  NumberBox *NumberBox_DigitWidth;
  QLabel *Label2;
  NumberBox *NumberBox_DigitHeight;
  QGroupBox *GroupBox_BGColor;
  PopupBox *PopupBox_GradientType;
  QLabel *Label_GradientColor_BaseColor;
  ColorButton *ColorButton_GradientBaseColor;
  QLabel *Label_GradientColor_AddColor;
  ColorButton *ColorButton_GradientAddColor;

private:
  ColorChooser *chooser_ = nullptr;
};
