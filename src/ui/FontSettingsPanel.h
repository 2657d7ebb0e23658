#pragma once
/// The font settings panel: the face (chosen from the installed faces of one character
/// set), size and style of the characters, their fill and their outline. It is handed the
/// design document and shows its values; each user edit becomes one named edit of the
/// document. The character set is the panel's own state: it only refills the font list.
/// The three colour buttons open the colour chooser.

#include <QCoreApplication>

#include <QFrame>

#include <memory>

class QFileDialog;
class QGroupBox;
class QPushButton;
class QLabel;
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
/// An entry in the interface's language.
inline QString text(const char *source) {
  return QCoreApplication::translate("ImageFontSettingTexts", source);
}
inline const char *const FontSetting = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント設定");
inline const char *const FontName = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "現在のフォント：");
inline const char *const FontSelect = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント選択");
inline const char *const FromFile = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "ファイルから…");
inline const char *const FontFileTitle =
    QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントファイルを開く");
inline const char *const FontFileFilter =
    QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントファイル (*.ttf *.otf *.ttc *.otc)");
/// The current-face label of a face added from a font file; %1 the face, %2 the file's name.
inline const char *const FaceFromFile =
    QT_TRANSLATE_NOOP("ImageFontSettingTexts", "%1（ファイル %2）");
inline const char *const ShiftJisCharSet = "SHIFTJIS_CHARSET";
inline const char *const AnsiCharSet = "ANSI_CHARSET";
inline const char *const FontStyle = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントスタイル");
inline const char *const Bold = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "太字");
inline const char *const Italic = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "斜体");
inline const char *const UnderLine = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "下線");
inline const char *const StrikeOut = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "取り消し線");
inline const char *const FontSize = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォントサイズ");
inline const char *const FontColor = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "フォント色");
inline const char *const BaseColor = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "基本色");
inline const char *const AddColor = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "追加色");
inline const char *const OuterLine = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "輪郭線");
inline const char *const OuterLineColor = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "輪郭色");
inline const char *const OuterLineTickness = QT_TRANSLATE_NOOP("ImageFontSettingTexts", "太さ");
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
  /// Refills the font list with the installed faces of the current character set, none
  /// selected. When there are none, the list keeps its items and selection.
  void makeFontList();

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
  void onCharacterSetChanged();
  void onFaceClicked();

  std::unique_ptr<Ui::FontSettingsPanelForm> ui;
  tallymint::DesignDocument *document_;
  ErrorReporter &errors_;
  qint32 characterSet_ = 0;
};
