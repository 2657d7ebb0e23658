#pragma once
/// The main window: the menu of commands, the preview of both strips over a checkerboard with
/// two zoom buttons, and the settings area whose tab pages host the setting panels.
/// The window is handed the design document and hands it on to the panels and the colour
/// chooser; it owns the renderer that draws the preview. Every change of the document
/// reaches the renderer once, which redraws only the strips the change touches.
/// Widgets carry their role names (the member names below) as objectNames.

#include <QList>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class CounterPreview;
class MotionPlayer;
class QTimer;
class ColorChooser;
class QFileDialog;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class StripTransfer;
class CheckerboardImage;
class EffectsPanel;
class FixedTabWidget;
class BaseSettingsPanel;
class FontSettingsPanel;
class CharacterPanel;
class CounterCheckPanel;
class CellFrameOverlay;
class ErrorReporter;
class StripImage;

namespace tallymint {
class DesignDocument;
class DesignRenderer;
struct Design;
} // namespace tallymint

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  /// `document` and `errors` (where the commands' errors are shown) outlive the window; the
  /// window hands them on to its panels and dialogs.
  MainWindow(tallymint::DesignDocument *document, ErrorReporter &errors, QWidget *parent = nullptr);
  ~MainWindow() override;

  /// Builds now what start-up leaves until it is first needed, so the window shows sooner:
  /// the file dialogs (Qt's own cost more to build than the rest of the window), which the
  /// commands otherwise build on first use; the colour chooser's controls, built when it first
  /// opens; the per-character panels, each built when its page first shows (or when
  /// characterPanel() asks for it); and the 効果 and アニメーション panels, built when their
  /// tab first shows (effectsPanel and motionPanel are null until then); and the first
  /// measurement of the characters the cells cut off (their frames and tab marks), made after
  /// the preview's first paint. A test that reaches for them before using them calls it
  /// first. Does nothing the second time.
  void finishStartup();

  tallymint::DesignDocument *document() const { return document_; }
  tallymint::DesignRenderer *renderer() const { return renderer_; }
  /// The pop-up colour chooser the colour buttons open.
  ColorChooser *colorChooser() const { return chooser_.get(); }

  // --- Commands.
  /// Brings the design to its defaults (one undoable step) and the font panel to its first
  /// character set. Leaves the active tabs, the hidden space tab and the zoom as they are.
  void resetDesign();
  void loadDesign();
  /// Loads the settings file `path` as 設定の読み込み does, as one undoable step; a file that
  /// cannot be read throws TallymintError and leaves the design as it was. For a file named
  /// on the command line or dropped on the window.
  void openDesignFile(const QString &path);
  /// `tallymint FILE`: openDesignFile() with its error shown in the usual message, and no
  /// step to undo, since the design starts from the file.
  void openAtStartup(const QString &path);
  void saveDesign();
  void exportZelkoN();
  void exportZelko2();
  /// Opens the modal dialog of the other layouts and image types (ExportDialog).
  void exportOtherForm();

  /// The per-character panel of character `index` (0..14), or null outside that range; built
  /// now if its page has not shown yet.
  CharacterPanel *characterPanel(int index) const;
  /// The tab page of character `index` (0..14), or null outside that range.
  QWidget *characterTab(int index) const;

  // --- Keeping work (MainWindowDocument.cpp, MainWindowZoom.cpp).
  /// The settings file the design was last loaded from or saved to; empty for a new design.
  const QString &currentFile() const { return currentFile_; }
  /// 上書き保存: writes currentFile() without a dialog; 設定の保存 while there is none.
  void saveDesignInPlace();

  // --- The window's size and place (MainWindowLayout.cpp).
  /// Brings back the size, place and maximised state of the last run (the preferences'
  /// window/geometry), or, the first time, the default size; either way no larger than the
  /// screen's available area. The program calls it before the first show.
  void restorePlacement();
  /// Remembers the size, place and maximised state for the next run; done on closing.
  void rememberPlacement() const;
  /// A design of 最近使った設定; one that has gone leaves the list with a message.
  void openRecentDesign(const QString &path);
  /// The preview's zoom, 1..MaxPreviewScale; `steps` up or down from the current one.
  int previewScale() const;
  void zoomBy(int steps);
  static constexpr int MaxPreviewScale = 8;
  QAction *saveInPlaceAction = nullptr;
  QMenu *recentDesignsMenu = nullptr;
  QAction *zoomInAction = nullptr;
  QAction *zoomOutAction = nullptr;
  QAction *zoomResetAction = nullptr;
  /// "保存しました: name" beside the zoom buttons, fading after a few seconds; after an
  /// export it offers フォルダを開く.
  QLabel *savedNotice = nullptr;
  /// 編集 → 画像をコピー (Ctrl+C while the preview has the focus) and dragging the preview out
  /// (MainWindowTransfer.cpp).
  QAction *copyImageAction = nullptr;
  StripTransfer *stripTransfer = nullptr;

  // --- What the preview shows (MainWindowPreview.cpp).
  enum class PreviewMode { Strip, Sample };
  /// The strips as they are exported, or the カウンタ確認 sample on the page colour (with
  /// the dark design's beside it when a light and dark pair is set).
  void setPreviewMode(PreviewMode mode);
  PreviewMode previewMode() const;
  /// The page the count is seen on: one setting of the window, shared by カウンタ確認, the
  /// preview and the export dialog, and remembered (none: a see-through page).
  std::optional<QRgb> pageColor() const { return page_; }
  void setPageColor(std::optional<QRgb> page);
  /// The dark design of a light and dark pair (chosen in the export dialog), shown beside
  /// the design in the sample mode on `darkPage`; an empty path or an unreadable file: none.
  void setDarkDesignFile(const QString &path, QRgb darkPage = 0xFF000000);
  const QString &darkDesignFile() const { return darkFile_; }
  /// How many device pixels of the preview's images make one design pixel: 1, or more on a
  /// screen whose scale is above 1 at 標準 and 拡大 (the design is rendered again at that size).
  int previewDetail() const { return detail_; }
  QComboBox *previewModeBox = nullptr;
  /// The window's one 再生 (also on the アニメーション tab).
  QCheckBox *previewPlayBox = nullptr;
  CounterPreview *counterPreview = nullptr;
  MotionPlayer *motionPlayer = nullptr;

  // --- Components, from the top of the window down.
  QMenuBar *mainMenuBar = nullptr;
  QMenu *fileMenu = nullptr;
  QMenu *editMenu = nullptr;
  QMenu *exportMenu = nullptr;
  QMenu *resetMenu = nullptr;
  QMenu *aboutMenu = nullptr;
  QAction *fileMenuSeparator = nullptr;

  QAction *loadDesignAction = nullptr;
  QAction *saveDesignAction = nullptr;
  QAction *galleryAction = nullptr; // ギャラリーから選ぶ…
  QAction *exitAction = nullptr;
  QAction *undoAction = nullptr;
  QAction *redoAction = nullptr;
  QAction *exportZelkoNAction = nullptr;
  QAction *exportZelko2Action = nullptr;
  QAction *exportOtherFormAction = nullptr;
  QAction *resetDesignAction = nullptr;
  QAction *aboutAction = nullptr;
  QMenu *languageMenu = nullptr;
  QAction *japaneseAction = nullptr;
  QAction *englishAction = nullptr;

  QWidget *previewPanel = nullptr;
  QGroupBox *exportImageGroup = nullptr;
  QScrollArea *stripScrollArea = nullptr;
  CheckerboardImage *checkerboardImage = nullptr;
  StripImage *backgroundStripImage = nullptr;
  StripImage *textStripImage = nullptr;
  QWidget *zoomButtons = nullptr;
  QPushButton *zoomNormalButton = nullptr;
  QPushButton *zoomLargeButton = nullptr;

  FixedTabWidget *settingTabs = nullptr;
  QWidget *baseSettingsTab = nullptr;
  QWidget *characterSettingsTab = nullptr;
  BaseSettingsPanel *baseSettingsPanel = nullptr;
  FontSettingsPanel *fontSettingsPanel = nullptr;
  FixedTabWidget *characterTabs = nullptr;
  /// The 効果 tab and its panel (MainWindowEffects.cpp).
  QWidget *effectsTab = nullptr;
  EffectsPanel *effectsPanel = nullptr;
  QWidget *counterCheckTab = nullptr;
  QWidget *motionTab = nullptr;
  class MotionPanel *motionPanel = nullptr;
  CounterCheckPanel *counterCheckPanel = nullptr;
  /// Red frames over the preview's clipped cells, above both strips.
  CellFrameOverlay *clippedCellsOverlay = nullptr;

  QWidget *digit0Tab = nullptr;
  QWidget *digit1Tab = nullptr;
  QWidget *digit2Tab = nullptr;
  QWidget *digit3Tab = nullptr;
  QWidget *digit4Tab = nullptr;
  QWidget *digit5Tab = nullptr;
  QWidget *digit6Tab = nullptr;
  QWidget *digit7Tab = nullptr;
  QWidget *digit8Tab = nullptr;
  QWidget *digit9Tab = nullptr;
  QWidget *minusTab = nullptr;
  QWidget *spaceTab = nullptr;
  QWidget *decimalPointTab = nullptr;
  QWidget *percentTab = nullptr;
  QWidget *slashTab = nullptr;

  // Null until built: see characterPanel().
  CharacterPanel *digit0Panel = nullptr;
  CharacterPanel *digit1Panel = nullptr;
  CharacterPanel *digit2Panel = nullptr;
  CharacterPanel *digit3Panel = nullptr;
  CharacterPanel *digit4Panel = nullptr;
  CharacterPanel *digit5Panel = nullptr;
  CharacterPanel *digit6Panel = nullptr;
  CharacterPanel *digit7Panel = nullptr;
  CharacterPanel *digit8Panel = nullptr;
  CharacterPanel *digit9Panel = nullptr;
  CharacterPanel *minusPanel = nullptr;
  CharacterPanel *spacePanel = nullptr;
  CharacterPanel *decimalPointPanel = nullptr;
  CharacterPanel *percentPanel = nullptr;
  CharacterPanel *slashPanel = nullptr;

  // Non-visual: the file dialogs of the settings-file and export commands; null until
  // finishStartup().
  QFileDialog *openDesignDialog = nullptr;
  QFileDialog *saveFileDialog = nullptr;

protected:
  /// With unsaved changes asks 保存 / 破棄 / キャンセル first.
  void closeEvent(QCloseEvent *event) override;
  /// Ctrl+wheel over the preview zooms.
  bool eventFilter(QObject *watched, QEvent *event) override;
  /// A dropped .TLM_Setting file (any case) is opened as openDesignFile() does.
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void createMenus();
  /// The load shared by the menu, the command line and drops; see openDesignFile().
  void loadDesignFrom(const QString &path, bool refuseUnreadable);
  void createPreview();
  void createSettingTabs();
  void createCharacterTabs();
  CharacterPanel *buildCharacterPanel(int index);
  /// The file dialogs of finishStartup(), which each file command builds first.
  void createFileDialogs();
  // The effects tab (MainWindowEffects.cpp).
  void createEffectsTab();
  void buildEffectsPanel();
  // The counter check tab (MainWindowCounterCheck.cpp).
  void createCounterCheckTab();
  void createMotionTab(); // MainWindowMotion.cpp
  void buildMotionPanel();
  void connectCounterCheck();
  /// Frames the clipped cells in the preview and marks their per-character tabs.
  void markClippedCharacters(const QList<int> &indexes);
  void setPreviewScale(int scale);
  /// Sizes the checkerboard and the scroll box's content to the strips and the scale; the
  /// view starts in the middle whenever that size changes.
  void fitPreview();
  void showBackgroundStrip();
  void showTextStrip();
  /// The undo and redo items name the step they take back or make again.
  void updateUndoActions();
  void showAbout();
  void createLanguageMenu();
  void chooseLanguage(const QString &language);
  // The gallery and image fills (MainWindowGallery.cpp).
  void addGalleryCommand();
  void openGallery();
  void connectFillProblems();
  void reportFillProblems();

  // Keeping work.
  void createDocumentCommands();
  void createZoomCommands();
  void updateTitle();
  void designLoadedFrom(const QString &path);
  void designSavedTo(const QString &path);
  void exportedTo(const QString &path);
  /// `openFolder`, when given, is the folder the notice's フォルダを開く shows.
  void showSavedNotice(const QString &path, const QString &openFolder = QString());
  void createImageTransfer();
  void fillRecentDesignsMenu();
  /// Asks about unsaved changes; true when the window may go on (saved or discarded).
  bool mayDiscardChanges();
  void showOutOfRangeNotice();
  void applyWindowTips();

  // The preview's modes (MainWindowPreview.cpp).
  void createPreviewModes();
  /// Brings the strips and the sample view up to the design, the zoom and the screen.
  void showPreview();
  void showStrips();
  void showSamplePreview();
  /// Renders the design again at previewDetail() when that is above 1.
  void renderDetail();
  int wantedDetail() const;
  void placeZoomRow();

  // The window's own layout (MainWindowLayout.cpp).
  /// Places the preview and the settings in the central area: see MainWindowLayout.cpp.
  void layoutWindow();
  /// The font panel takes the base page's height, its font list growing.
  void fitBasePage();

  tallymint::DesignDocument *document_;
  ErrorReporter &errors_;
  QWidget *baseSettingsContent_ = nullptr;
  std::optional<QRgb> page_ = 0xFFFFFFFF;
  QString darkFile_;
  QRgb darkPage_ = 0xFF000000;
  std::unique_ptr<tallymint::DesignRenderer> detailRenderer_;
  std::unique_ptr<tallymint::DesignRenderer> darkRenderer_;
  std::unique_ptr<tallymint::Design> darkDesign_;
  int detail_ = 1;
  /// What the 効果 and アニメーション pages scroll, where their panels go when built.
  QWidget *effectsContent_ = nullptr;
  QWidget *motionContent_ = nullptr;
  tallymint::DesignRenderer *renderer_;
  QString currentFile_;
  QTimer *noticeTimer_ = nullptr;
  /// The folder the saved notice's フォルダを開く opens; empty when it offers none.
  QString noticeFolder_;
  std::unique_ptr<ColorChooser> chooser_;
  QStringList reportedFillProblems_;
  /// What Ctrl+wheel has turned short of a whole zoom step.
  int wheelZoomDelta_ = 0;
};
