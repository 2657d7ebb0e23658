#pragma once
/// The base settings panel: cell size and background fill. It is handed the design document
/// and shows its values; each user edit becomes one named edit of the document. The colour
/// buttons open the colour chooser. Widgets carry their role names as objectNames.

#include "UiText.h"

#include <QCoreApplication>

#include <QFrame>

#include <memory>

class QGroupBox;
class QLabel;
class ColorButton;
class ColorChooser;
class ErrorReporter;
namespace tallymint {
class DesignDocument;
}
class NumberBox;
class PopupBox;

/// The panel's own texts, one place for the code and its tests.
namespace ImageBaseSettingTexts {
inline constexpr UiText BGSetting{"ImageBaseSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "画像基本設定")};
inline constexpr UiText DigitSize{"ImageBaseSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "1桁分の画像サイズ")};
inline constexpr UiText DigitWidth{"ImageBaseSettingTexts",
                                   QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "1桁の幅")};
inline constexpr UiText DigitHeight{"ImageBaseSettingTexts",
                                    QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "1桁の高さ")};
inline constexpr UiText BGColor{"ImageBaseSettingTexts",
                                QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "画像背景色")};
inline constexpr UiText BaseColor{"ImageBaseSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "基本色")};
inline constexpr UiText AddColor{"ImageBaseSettingTexts",
                                 QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "追加色")};
/// The switch beside the fill list that makes the page transparent; also its undo step.
inline constexpr UiText Transparent{"ImageBaseSettingTexts",
                                    QT_TRANSLATE_NOOP("ImageBaseSettingTexts", "透明")};
} // namespace ImageBaseSettingTexts

/// The form (BaseSettingsPanel.ui) gives the widgets, named for their role.
namespace Ui {
class BaseSettingsPanelForm;
}

class BaseSettingsPanel : public QFrame {
  Q_OBJECT
public:
  /// The controls show and edit `document`'s design; the colour buttons open `chooser`; an
  /// image fill that cannot be read goes to `errors`. All three outlive the panel.
  BaseSettingsPanel(tallymint::DesignDocument *document, ColorChooser *chooser,
                    ErrorReporter &errors, QWidget *parent = nullptr);
  ~BaseSettingsPanel() override;

private:
  void bindControls(tallymint::DesignDocument *document, ColorChooser *chooser,
                    ErrorReporter &errors);

  std::unique_ptr<Ui::BaseSettingsPanelForm> ui;
};
