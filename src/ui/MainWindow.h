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

class QAction;
class ColorChooser;
class QFileDialog;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class CheckerboardImage;
class FixedTabWidget;
class BaseSettingsPanel;
class FontSettingsPanel;
class CharacterPanel;
class CounterCheckPanel;
class CellFrameOverlay;
class StripImage;

namespace tallymint {
class DesignDocument;
class DesignRenderer;
} // namespace tallymint

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  /// `document` outlives the window.
  explicit MainWindow(tallymint::DesignDocument *document, QWidget *parent = nullptr);
  ~MainWindow() override;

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

  /// The per-character panel of character `index` (0..14), or null outside that range.
  CharacterPanel *characterPanel(int index) const;
  /// The tab page of character `index` (0..14), or null outside that range.
  QWidget *characterTab(int index) const;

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
  QWidget *counterCheckTab = nullptr;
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

  // Non-visual: the file dialogs of the settings-file and export commands.
  QFileDialog *openDesignDialog = nullptr;
  QFileDialog *saveFileDialog = nullptr;

protected:
  void closeEvent(QCloseEvent *event) override;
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
  // The counter check tab (MainWindowCounterCheck.cpp).
  void createCounterCheckTab();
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

  tallymint::DesignDocument *document_;
  tallymint::DesignRenderer *renderer_;
  std::unique_ptr<ColorChooser> chooser_;
};
