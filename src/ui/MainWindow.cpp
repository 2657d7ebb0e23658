#include "MainWindow.h"

#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "ControlTips.h"
#include "CounterCheckPanel.h"
#include "ErrorReporter.h"
#include "FirstShowPage.h"
#include "FixedTabWidget.h"
#include "FontSettingsPanel.h"
#include "InterfaceLanguage.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowTexts.h"
#include "PreviewImage.h"
#include "ScrollingPage.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
// Geometry of the window, in pixels.
constexpr QSize ClientSize(833, 561); // menu bar included
constexpr int MenuBarHeight = 24;
constexpr QRect PreviewPanelRect(0, 0, 833, 205);
constexpr QRect GroupBoxRect(8, 8, 817, 153);
constexpr QSize CheckerboardBaseSize(801, 129);
constexpr QMargins CheckerboardMargins(8, 16, 8, 8);
constexpr QRect ZoomButtonsRect(0, 169, 833, 36);
constexpr QRect ZoomNormalButtonRect(8, 4, 41, 22);
constexpr QRect ZoomLargeButtonRect(56, 4, 41, 22);
constexpr QRect SettingTabsRect(0, 205, 833, 332);
constexpr int SettingTabHeight = 26;
constexpr int NumberTabHeight = 30;
constexpr QRect BasePanelRect(0, 0, 201, 306);
constexpr QRect FontPanelRect(201, 0, 620, 306);
constexpr QRect CharacterPanelRect(0, 0, 318, 276);
/// A settings page at the default size: what its contents are laid out for.
constexpr QSize SettingPageSize(833, 306);
/// Small enough for a 960 x 540 screen (a 1920 x 1080 one at scale 2) with its title bar and
/// a panel; the settings scroll below their default size.
constexpr QSize MinimumClientSize(480, 320);

const QString CheckerboardTile = QStringLiteral(":/images/checkerboard16.png");
const QString WindowIcon = QStringLiteral(":/icons/tallymint.png");

/// One tab of the per-character area: its page, its panel and its tab's width, by index.
struct CharacterTab {
  QWidget *MainWindow::*tab;
  const char *tabName;
  CharacterPanel *MainWindow::*panel;
  const char *panelName;
  int tabWidth;
};

#define CHARACTER_TAB(tab, panel, width)                                                           \
  { &MainWindow::tab, #tab, &MainWindow::panel, #panel, width }
const CharacterTab CharacterTabs[tallymint::CharacterCount] = {
    CHARACTER_TAB(digit0Tab, digit0Panel, 50),
    CHARACTER_TAB(digit1Tab, digit1Panel, 50),
    CHARACTER_TAB(digit2Tab, digit2Panel, 50),
    CHARACTER_TAB(digit3Tab, digit3Panel, 50),
    CHARACTER_TAB(digit4Tab, digit4Panel, 50),
    CHARACTER_TAB(digit5Tab, digit5Panel, 50),
    CHARACTER_TAB(digit6Tab, digit6Panel, 50),
    CHARACTER_TAB(digit7Tab, digit7Panel, 50),
    CHARACTER_TAB(digit8Tab, digit8Panel, 50),
    CHARACTER_TAB(digit9Tab, digit9Panel, 50),
    CHARACTER_TAB(minusTab, minusPanel, 60),
    CHARACTER_TAB(spaceTab, spacePanel, 60),
    CHARACTER_TAB(decimalPointTab, decimalPointPanel, 60),
    CHARACTER_TAB(percentTab, percentPanel, 60),
    CHARACTER_TAB(slashTab, slashPanel, 60),
};
#undef CHARACTER_TAB

} // namespace

MainWindow::MainWindow(tallymint::DesignDocument *document, ErrorReporter &errors, QWidget *parent)
    : QMainWindow(parent), document_(document), errors_(errors),
      renderer_(new tallymint::DesignRenderer(this)),
      chooser_(std::make_unique<ColorChooser>(document)) {
  // The resources live in a static library: referencing them here keeps them linked in.
  Q_INIT_RESOURCE(tallymint);

  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(MainWindowTexts::Caption);
  setAcceptDrops(true); // a settings file dropped on the window opens
  setWindowIcon(QIcon(WindowIcon));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // The default size lays every control out as it always was; the window may grow (the
  // preview takes the room) and shrink (the settings scroll): see layoutWindow().
  resize(ClientSize);
  setMinimumSize(MinimumClientSize);

  auto *central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralArea"));
  setCentralWidget(central);

  createMenus();
  createPreview();
  createPreviewModes();
  createSettingTabs();
  createZoomCommands();
  central->installEventFilter(this); // layoutWindow() on every resize

  // Only the main window decides when the program ends, even with the chooser open.
  chooser_->setAttribute(Qt::WA_QuitOnClose, false);
  connectCounterCheck();
  // The page colour is the window's: the カウンタ確認 tab shows and changes it.
  counterCheckPanel->setPage(page_);
  connect(counterCheckPanel, &CounterCheckPanel::pageChanged, this, &MainWindow::setPageColor);
  connect(counterCheckPanel, &CounterCheckPanel::sampleTextChanged, this,
          &MainWindow::showSamplePreview);

  // One change of the document, one render: the renderer redraws what differs and says
  // which strips it redrew.
  connect(renderer_, &tallymint::DesignRenderer::backgroundStripChanged, this,
          &MainWindow::showBackgroundStrip);
  connect(renderer_, &tallymint::DesignRenderer::textStripChanged, this,
          &MainWindow::showTextStrip);
  connect(document_, &tallymint::DesignDocument::changed, renderer_,
          [this] { renderer_->render(document_->design()); });
  // After the renderer: the preview's detail and sample follow its strips.
  connect(document_, &tallymint::DesignDocument::changed, this, [this] { renderDetail(); });
  connectFillProblems();
  renderer_->render(document_->design());

  QUndoStack *stack = document_->undoStack();
  for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
    connect(stack, signal, this, &MainWindow::updateUndoActions);
  for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
    connect(stack, signal, this, &MainWindow::updateUndoActions);
  updateUndoActions();

  characterTabs->setTabVisible(characterTabs->indexOf(spaceTab), false);
  settingTabs->setCurrentWidget(baseSettingsTab);
  characterTabs->setCurrentWidget(digit0Tab);
  createDocumentCommands();
  addGalleryCommand();
  createImageTransfer();
  applyWindowTips();
}

MainWindow::~MainWindow() = default;

void MainWindow::finishStartup() {
  createFileDialogs();
  chooser_->buildForm();
  for (int i = 0; i < tallymint::CharacterCount; ++i)
    buildCharacterPanel(i);
  buildEffectsPanel();
  buildMotionPanel();
  counterCheckPanel->ensureFitChecked();
}

void MainWindow::createFileDialogs() {
  if (openDesignDialog)
    return;
  openDesignDialog = new QFileDialog(this);
  openDesignDialog->setObjectName(QStringLiteral("openDesignDialog"));
  saveFileDialog = new QFileDialog(this);
  saveFileDialog->setObjectName(QStringLiteral("saveFileDialog"));
  fontSettingsPanel->createFontFileDialog();
}

void MainWindow::createMenus() {
  mainMenuBar = new QMenuBar(this);
  mainMenuBar->setObjectName(QStringLiteral("mainMenuBar"));
  mainMenuBar->setNativeMenuBar(false);
  mainMenuBar->setFixedHeight(MenuBarHeight);
  setMenuBar(mainMenuBar);

  auto makeAction = [this](const char *name, const QString &caption, auto execute) {
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setMenuRole(QAction::NoRole);
    connect(action, &QAction::triggered, this, [this, execute] { runCommand(errors_, execute); });
    return action;
  };
  loadDesignAction =
      makeAction("loadDesignAction", MainWindowTexts::FileLoad, [this] { loadDesign(); });
  saveDesignAction =
      makeAction("saveDesignAction", MainWindowTexts::FileSave, [this] { saveDesign(); });
  exitAction = makeAction("exitAction", MainWindowTexts::FileExit, [this] { close(); });
  undoAction = makeAction("undoAction", MainWindowTexts::Undo, [this] {
    chooser_->keepAndClose();
    document_->undo();
  });
  undoAction->setShortcut(QKeySequence::Undo);
  redoAction = makeAction("redoAction", MainWindowTexts::Redo, [this] {
    chooser_->keepAndClose();
    document_->redo();
  });
  redoAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  exportZelkoNAction =
      makeAction("exportZelkoNAction", MainWindowTexts::ExportZelkoN, [this] { exportZelkoN(); });
  exportZelko2Action =
      makeAction("exportZelko2Action", MainWindowTexts::ExportZelko2, [this] { exportZelko2(); });
  exportOtherFormAction = makeAction("exportOtherFormAction", MainWindowTexts::ExportOtherForm,
                                     [this] { exportOtherForm(); });
  resetDesignAction =
      makeAction("resetDesignAction", MainWindowTexts::Reset, [this] { resetDesign(); });
  aboutAction = makeAction("aboutAction", MainWindowTexts::About, [this] { showAbout(); });

  auto makeMenu = [this](const char *name, const QString &caption) {
    QMenu *menu = mainMenuBar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  fileMenu = makeMenu("fileMenu", MainWindowTexts::MenuFile);
  fileMenu->addAction(loadDesignAction);
  fileMenu->addAction(saveDesignAction);
  fileMenuSeparator = fileMenu->addSeparator();
  fileMenuSeparator->setObjectName(QStringLiteral("fileMenuSeparator"));
  fileMenu->addAction(exitAction);

  editMenu = makeMenu("editMenu", MainWindowTexts::MenuEdit);
  editMenu->addAction(undoAction);
  editMenu->addAction(redoAction);

  exportMenu = makeMenu("exportMenu", MainWindowTexts::MenuImageExport);
  exportMenu->addAction(exportZelkoNAction);
  exportMenu->addAction(exportZelko2Action);
  exportMenu->addAction(exportOtherFormAction);

  resetMenu = makeMenu("resetMenu", MainWindowTexts::MenuReset);
  resetMenu->addAction(resetDesignAction);

  aboutMenu = makeMenu("aboutMenu", MainWindowTexts::MenuAbout);
  aboutMenu->addAction(aboutAction);
  createLanguageMenu();
}

void MainWindow::createLanguageMenu() {
  languageMenu = aboutMenu->addMenu(MainWindowTexts::Language);
  languageMenu->setObjectName(QStringLiteral("languageMenu"));
  auto *group = new QActionGroup(languageMenu);
  // The check shows the language the window runs in; a change applies from the next start,
  // since the window's texts are set once when it is built.
  const bool english = MainWindowTexts::LanguageJapanese.text() !=
                       QString::fromUtf8(MainWindowTexts::LanguageJapanese.source);
  auto add = [&](const char *name, const QString &caption, const QString &language, bool current) {
    auto *action = new QAction(caption, group);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setChecked(current);
    action->setMenuRole(QAction::NoRole);
    languageMenu->addAction(action);
    connect(action, &QAction::triggered, this, [this, language] {
      runCommand(errors_, [this, language] { chooseLanguage(language); });
    });
    return action;
  };
  japaneseAction = add("japaneseAction", MainWindowTexts::LanguageJapanese,
                       InterfaceLanguage::Japanese, !english);
  englishAction =
      add("englishAction", MainWindowTexts::LanguageEnglish, InterfaceLanguage::English, english);
}

void MainWindow::chooseLanguage(const QString &language) {
  InterfaceLanguage::remember(language);
  QMessageBox box(QMessageBox::Information, MainWindowTexts::Caption,
                  MainWindowTexts::LanguageNextStart, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("LanguageMessage"));
  box.exec();
}

void MainWindow::createPreview() {
  previewPanel = new QWidget(centralWidget());
  previewPanel->setObjectName(QStringLiteral("previewPanel"));
  previewPanel->setGeometry(PreviewPanelRect);

  exportImageGroup = new QGroupBox(MainWindowTexts::ExportImageGroup, previewPanel);
  exportImageGroup->setObjectName(QStringLiteral("exportImageGroup"));
  exportImageGroup->setGeometry(GroupBoxRect);

  // The scroll box fills the group box; its transparent viewport lets the caption show.
  stripScrollArea = new QScrollArea(exportImageGroup);
  stripScrollArea->setObjectName(QStringLiteral("stripScrollArea"));
  stripScrollArea->setGeometry(QRect(QPoint(0, 0), GroupBoxRect.size()));
  stripScrollArea->setFrameShape(QFrame::NoFrame);
  stripScrollArea->setWidgetResizable(false);
  stripScrollArea->viewport()->setAutoFillBackground(false);

  auto *content = new QWidget;
  content->setObjectName(QStringLiteral("stripScrollContent"));
  content->setAutoFillBackground(false);
  checkerboardImage = new CheckerboardImage(CheckerboardBaseSize, content);
  checkerboardImage->setObjectName(QStringLiteral("checkerboardImage"));
  checkerboardImage->move(CheckerboardMargins.left(), CheckerboardMargins.top());
  checkerboardImage->setBitmap(QPixmap(CheckerboardTile));
  backgroundStripImage = new StripImage(checkerboardImage);
  backgroundStripImage->setObjectName(QStringLiteral("backgroundStripImage"));
  textStripImage = new StripImage(checkerboardImage);
  textStripImage->setObjectName(QStringLiteral("textStripImage"));
  stripScrollArea->setWidget(content);
  content->setAutoFillBackground(false); // setWidget turned it on; the caption shows through
  setPreviewScale(1);

  zoomButtons = new QWidget(previewPanel);
  zoomButtons->setObjectName(QStringLiteral("zoomButtons"));
  zoomButtons->setGeometry(ZoomButtonsRect);
  zoomNormalButton = new QPushButton(MainWindowTexts::ZoomNormal, zoomButtons);
  zoomNormalButton->setObjectName(QStringLiteral("zoomNormalButton"));
  zoomNormalButton->setGeometry(ZoomNormalButtonRect);
  connect(zoomNormalButton, &QPushButton::clicked, this, [this] { setPreviewScale(1); });
  zoomLargeButton = new QPushButton(MainWindowTexts::ZoomLarge, zoomButtons);
  zoomLargeButton->setObjectName(QStringLiteral("zoomLargeButton"));
  zoomLargeButton->setGeometry(ZoomLargeButtonRect);
  connect(zoomLargeButton, &QPushButton::clicked, this, [this] { setPreviewScale(2); });
}

void MainWindow::createSettingTabs() {
  settingTabs = new FixedTabWidget(SettingTabHeight, centralWidget());
  settingTabs->setObjectName(QStringLiteral("settingTabs"));
  settingTabs->setGeometry(SettingTabsRect);

  baseSettingsTab = new QWidget;
  baseSettingsTab->setObjectName(QStringLiteral("baseSettingsTab"));
  baseSettingsContent_ = addScrollingContent(baseSettingsTab, SettingPageSize);
  baseSettingsContent_->installEventFilter(this); // the font panel takes the page's height
  baseSettingsPanel =
      new BaseSettingsPanel(document_, chooser_.get(), errors_, baseSettingsContent_);
  baseSettingsPanel->setObjectName(QStringLiteral("baseSettingsPanel"));
  baseSettingsPanel->setGeometry(BasePanelRect);
  fontSettingsPanel =
      new FontSettingsPanel(document_, chooser_.get(), errors_, baseSettingsContent_);
  fontSettingsPanel->setObjectName(QStringLiteral("fontSettingsPanel"));
  fontSettingsPanel->setGeometry(FontPanelRect);
  settingTabs->addCaptionTab(baseSettingsTab, MainWindowTexts::SettingTabBase, 68);

  characterSettingsTab = new QWidget;
  characterSettingsTab->setObjectName(QStringLiteral("characterSettingsTab"));
  settingTabs->addCaptionTab(characterSettingsTab, MainWindowTexts::SettingTabNumber, 148);
  createCharacterTabs();
  createEffectsTab();
  createCounterCheckTab();
  createMotionTab();
}

void MainWindow::createCharacterTabs() {
  QWidget *content = addScrollingContent(characterSettingsTab, SettingPageSize);
  characterTabs = new FixedTabWidget(NumberTabHeight, content);
  characterTabs->setObjectName(QStringLiteral("characterTabs"));
  auto *fill = new QVBoxLayout(content);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(characterTabs);

  for (int i = 0; i < tallymint::CharacterCount; ++i) {
    const CharacterTab &entry = CharacterTabs[i];
    // Only one character's panel shows at a time: each is built when its page first shows.
    QWidget *page = new FirstShowPage([this, i] { buildCharacterPanel(i); });
    page->setObjectName(QString::fromLatin1(entry.tabName));
    this->*entry.tab = page;
    // At least the nominal width, wider only where the caption would be cut off.
    characterTabs->addCaptionTab(page, MainWindowTexts::CharacterTabs[i], entry.tabWidth);
  }
}

CharacterPanel *MainWindow::buildCharacterPanel(int index) {
  const CharacterTab &entry = CharacterTabs[index];
  if (CharacterPanel *built = this->*entry.panel)
    return built;
  QWidget *page = this->*entry.tab;
  auto *panel = new CharacterPanel(document_, index, page);
  panel->setObjectName(QString::fromLatin1(entry.panelName));
  panel->setGeometry(CharacterPanelRect);
  applyControlTips(panel, ControlTips::character());
  this->*entry.panel = panel;
  if (page->isVisible()) // built while its page is being shown
    panel->show();
  return panel;
}

CharacterPanel *MainWindow::characterPanel(int index) const {
  if (index < 0 || index >= tallymint::CharacterCount)
    return nullptr;
  // Asking for a panel is needing it: one not yet built is built now, as its page would.
  return const_cast<MainWindow *>(this)->buildCharacterPanel(index);
}

QWidget *MainWindow::characterTab(int index) const {
  if (index < 0 || index >= tallymint::CharacterCount)
    return nullptr;
  return this->*CharacterTabs[index].tab;
}

void MainWindow::closeEvent(QCloseEvent *event) {
  if (!mayDiscardChanges()) {
    event->ignore();
    return;
  }
  chooser_->close();
  rememberPlacement();
  event->accept();
}

// The sample view follows in renderDetail(), which every change of the document reaches after
// the renderer: composed once per change, not once per strip.
void MainWindow::showBackgroundStrip() {
  showStrips();
  fitPreview();
}

void MainWindow::showTextStrip() {
  showStrips();
  fitPreview();
}

void MainWindow::updateUndoActions() {
  const QUndoStack *stack = document_->undoStack();
  undoAction->setEnabled(stack->canUndo());
  undoAction->setText(stack->canUndo()
                          ? MainWindowTexts::StepItem.arg(MainWindowTexts::Undo, stack->undoText())
                          : MainWindowTexts::Undo);
  redoAction->setEnabled(stack->canRedo());
  redoAction->setText(stack->canRedo()
                          ? MainWindowTexts::StepItem.arg(MainWindowTexts::Redo, stack->redoText())
                          : MainWindowTexts::Redo);
}

void MainWindow::resetDesign() {
  fontSettingsPanel->resetCharacterSet();
  document_->replaceDesign(tallymint::resetDesign(tallymint::defaultInterfaceFace()),
                           MainWindowTexts::Reset);
}

void MainWindow::setPreviewScale(int scale) {
  checkerboardImage->setScale(scale);
  fitPreview();
  // The カウンタ確認 sample shows at 標準 or 拡大, whichever way the zoom got there.
  if (counterCheckPanel && scale <= 2)
    counterCheckPanel->setScale(scale);
  renderDetail(); // the detail follows the zoom (1x and 2x only)
}

void MainWindow::fitPreview() {
  // A strip larger than the preview area widens the checkerboard instead of being cut off,
  // so every cell can be scrolled to at either scale.
  QSize strips;
  for (const QImage *strip : {&renderer_->backgroundStrip(), &renderer_->textStrip()})
    strips = strips.expandedTo(strip->size());
  checkerboardImage->holdContent(strips);
  // The scroll box scrolls over the scaled checkerboard, margins included.
  const QSize content = checkerboardImage->size().grownBy(CheckerboardMargins);
  if (stripScrollArea->widget()->size() == content)
    return;
  stripScrollArea->widget()->resize(content);
  // The strips sit in the middle of the checkerboard: start the view there.
  for (QScrollBar *bar :
       {stripScrollArea->horizontalScrollBar(), stripScrollArea->verticalScrollBar()})
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
}

void MainWindow::showAbout() {
  QMessageBox box(QMessageBox::Information, MainWindowTexts::Caption,
                  MainWindowTexts::AboutMessage + MainWindowDocumentTexts::AboutCredit,
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("AboutMessage"));
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}
