#pragma once
/// The font settings panel: the face (chosen from the installed faces of one character
/// set), size and style of the characters, their fill and their outline. It is handed the
/// design document and shows its values; each user edit becomes one named edit of the
/// document. The character set is the panel's own state: it only refills the font list.
/// The three colour buttons open the colour chooser.

#include "UiText.h"

#include <QCoreApplication>

#include <QFrame>

#include <array>
#include <memory>

class QFileDialog;
class QGroupBox;
class QPushButton;
class QLabel;
class QLineEdit;
class ColorButton;
class ColorChooser;
class ErrorReporter;
namespace tallymint {
class DesignDocument;
}
class FontListBox;
class NumberBox;
class PopupBox;
class Switch;

/// The panel's own texts, one place for the code and its tests.
namespace ImageFontSettingTexts {
inline constexpr UiText FontSetting{"ImageFontSettingTexts",
                                    QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント設定")};
inline constexpr UiText FontName{"ImageFontSettingTexts",
                                 QT_TRANSLATE_NOOP("ImageFontSettingTexts", "現在のフォント：")};
inline constexpr UiText FontSelect{"ImageFontSettingTexts",
                                   QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント選択")};
inline constexpr UiText FromFile{"ImageFontSettingTexts",
                                 QT_TRANSLATE_NOOP("ImageFontSettingTexts", "ファイルから…")};
inline constexpr UiText FontFileTitle{
    "ImageFontSettingTexts", QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントファイルを開く")};
inline constexpr UiText FontFileFilter{
    "ImageFontSettingTexts",
    QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントファイル (*.ttf *.otf *.ttc *.otc)")};
/// The current-face label of a face added from a font file; %1 the face, %2 the file's name.
inline constexpr UiText FaceFromFile{
    "ImageFontSettingTexts", QT_TRANSLATE_NOOP("ImageFontSettingTexts", "%1（ファイル %2）")};
inline constexpr UiText ShiftJisCharSet{"ImageFontSettingTexts",
                                        "SHIFTJIS_CHARSET"}; // the same in every language
inline constexpr UiText AnsiCharSet{"ImageFontSettingTexts",
                                    "ANSI_CHARSET"}; // the same in every language
inline constexpr UiText FontStyle{"ImageFontSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントスタイル")};
inline constexpr UiText Bold{"ImageFontSettingTexts",
                             QT_TRANSLATE_NOOP("ImageFontSettingTexts", "太字")};
inline constexpr UiText Italic{"ImageFontSettingTexts",
                               QT_TRANSLATE_NOOP("ImageFontSettingTexts", "斜体")};
inline constexpr UiText UnderLine{"ImageFontSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageFontSettingTexts", "下線")};
inline constexpr UiText StrikeOut{"ImageFontSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageFontSettingTexts", "取り消し線")};
inline constexpr UiText FontSize{"ImageFontSettingTexts",
                                 QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントサイズ")};
inline constexpr UiText FontColor{"ImageFontSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント色")};
inline constexpr UiText BaseColor{"ImageFontSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageFontSettingTexts", "基本色")};
inline constexpr UiText AddColor{"ImageFontSettingTexts",
                                 QT_TRANSLATE_NOOP("ImageFontSettingTexts", "追加色")};
inline constexpr UiText OuterLine{"ImageFontSettingTexts",
                                  QT_TRANSLATE_NOOP("ImageFontSettingTexts", "輪郭線")};
inline constexpr UiText OuterLineColor{"ImageFontSettingTexts",
                                       QT_TRANSLATE_NOOP("ImageFontSettingTexts", "輪郭色")};
inline constexpr UiText OuterLineTickness{"ImageFontSettingTexts",
                                          QT_TRANSLATE_NOOP("ImageFontSettingTexts", "太さ")};
/// The font list's search field, while empty.
inline constexpr UiText FontSearch{
    "ImageFontSettingTexts", QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント名で絞り込み")};
/// The design's face in the list when the chosen character set does not hold it; %1 the face.
inline constexpr UiText FaceNotInCharacterSet{
    "ImageFontSettingTexts",
    QT_TRANSLATE_NOOP("ImageFontSettingTexts", "%1（この文字セット以外）")};
} // namespace ImageFontSettingTexts

/// The form (FontSettingsPanel.ui) gives the widgets, named for their role.
namespace Ui {
class FontSettingsPanelForm;
}

class FontSettingsPanel : public QFrame {
  Q_OBJECT
public:
  /// The controls show and edit `document`'s design; the colour buttons open `chooser`; a
  /// font or image file that cannot be used goes to `errors`. All three outlive the panel.
  FontSettingsPanel(tallymint::DesignDocument *document, ColorChooser *chooser,
                    ErrorReporter &errors, QWidget *parent = nullptr);
  ~FontSettingsPanel() override;
  /// Back to the first character set ("SHIFTJIS_CHARSET") with its faces listed, none
  /// selected: what 設定の初期化 does to the panel besides the design.
  void resetCharacterSet();
  /// The character-set code whose faces the list shows (ShiftJisCharSet or AnsiCharSet).
  qint32 characterSet() const { return characterSet_; }
  /// Refills the font list with the installed faces of the current character set, the
  /// design's face selected (see showCurrentFaceInList()). When there are none, the list keeps
  /// its items.
  void makeFontList();
  /// The search field below the font list: typing filters the list (any part of the
  /// face name, case ignored).
  QLineEdit *fontSearchEdit = nullptr;

  /// Adds the faces of the font file `path` for this run and makes its first face the
  /// design's face, from that file, as one undoable step; the list is refilled so that the
  /// face shows among the installed ones. Throws TallymintError (nothing changes) when the
  /// file cannot be used.
  void loadFontFile(const QString &path);
  /// ファイルから…: asks for a font file with fontFileDialog, then loadFontFile().
  void chooseFontFile();

  /// The button ファイルから… beside the current face; the font list's context menu has the
  /// same command.
  QPushButton *fontFileButton = nullptr;
  QAction *fontFileAction = nullptr;
  /// Non-visual: the dialog of ファイルから…, made by createFontFileDialog() (at the latest
  /// when the command runs).
  QFileDialog *fontFileDialog = nullptr;
  /// Makes fontFileDialog; a window builds it once it is on screen, as it costs more to
  /// build than the whole panel.
  void createFontFileDialog();

private:
  void bindControls(ColorChooser *chooser);
  void showCurrentFace();
  /// Selects the design's face in the list; a face the character set does not hold is listed
  /// first, marked as such, and selected all the same.
  void showCurrentFaceInList();
  /// Hides the faces that do not hold the search field's text.
  void filterFontList();
  void onCharacterSetChanged();
  void onFaceClicked();

  std::unique_ptr<Ui::FontSettingsPanelForm> ui;
  tallymint::DesignDocument *document_;
  ErrorReporter &errors_;
  qint32 characterSet_ = 0;
  /// The form's heights of the font group, the face group and the font list.
  std::array<int, 3> formHeights_{};

protected:
  /// The font list takes whatever height the panel gains over its form's.
  void resizeEvent(QResizeEvent *event) override;
};
