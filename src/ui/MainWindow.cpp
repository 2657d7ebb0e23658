#include "MainWindow.h"

#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "ErrorReport.h"
#include "FixedTabWidget.h"
#include "FontSettingsPanel.h"
#include "InterfaceLanguage.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowTexts.h"
#include "PreviewImage.h"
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
constexpr QRect Panel1Rect(0, 0, 833, 205);
constexpr QRect GroupBoxRect(8, 8, 817, 153);
constexpr QSize CheckerboardBaseSize(801, 129);
constexpr QMargins CheckerboardMargins(8, 16, 8, 8);
constexpr QRect Layout1Rect(0, 169, 833, 36);
constexpr QRect Button1Rect(8, 4, 41, 22);
constexpr QRect Button2Rect(56, 4, 41, 22);
constexpr QRect SettingTabsRect(0, 205, 833, 332);
constexpr int SettingTabHeight = 26;
constexpr int NumberTabHeight = 30;
constexpr QRect BasePanelRect(0, 0, 201, 306);
constexpr QRect FontPanelRect(201, 0, 620, 306);
constexpr QRect IndividualPanelRect(0, 0, 318, 276);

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
    CHARACTER_TAB(TabItem_Number_Number0, FPIndividualSetting_Number0, 50),
    CHARACTER_TAB(TabItem_Number_Number1, FPIndividualSetting_Number1, 50),
    CHARACTER_TAB(TabItem_Number_Number2, FPIndividualSetting_Number2, 50),
    CHARACTER_TAB(TabItem_Number_Number3, FPIndividualSetting_Number3, 50),
    CHARACTER_TAB(TabItem_Number_Number4, FPIndividualSetting_Number4, 50),
    CHARACTER_TAB(TabItem_Number_Number5, FPIndividualSetting_Number5, 50),
    CHARACTER_TAB(TabItem_Number_Number6, FPIndividualSetting_Number6, 50),
    CHARACTER_TAB(TabItem_Number_Number7, FPIndividualSetting_Number7, 50),
    CHARACTER_TAB(TabItem_Number_Number8, FPIndividualSetting_Number8, 50),
    CHARACTER_TAB(TabItem_Number_Number9, FPIndividualSetting_Number9, 50),
    CHARACTER_TAB(TabItem_Symbol_Minus, FPIndividualSetting_Minus, 60),
    CHARACTER_TAB(TabItem_Symbol_Space, FPIndividualSetting_Space, 60),
    CHARACTER_TAB(TabItem_Symbol_Dot, FPIndividualSetting_DecimalPoint, 60),
    CHARACTER_TAB(TabItem_Symbol_Percent, FPIndividualSetting_Percent, 60),
    CHARACTER_TAB(TabItem_Symbol_Slash, FPIndividualSetting_Slash, 60),
};
#undef CHARACTER_TAB

} // namespace

MainWindow::MainWindow(tallymint::DesignDocument *document, QWidget *parent)
    : QMainWindow(parent), document_(document), renderer_(new tallymint::DesignRenderer(this)),
      chooser_(std::make_unique<ColorChooser>()) {
  // The resources live in a static library: referencing them here keeps them linked in.
  Q_INIT_RESOURCE(tallymint);

  setObjectName(QStringLiteral("Form_Main"));
  setWindowTitle(MainWindowTexts::Caption);
  setAcceptDrops(true); // a settings file dropped on the window opens
  setWindowIcon(QIcon(WindowIcon));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(ClientSize);

  auto *central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form_Main_Client"));
  setCentralWidget(central);

  createMenus();
  createPreview();
  createSettingTabs();
  createZoomCommands();

  OpenDialog1 = new QFileDialog(this);
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));

  // Only the main window decides when the program ends, even with the chooser open.
  chooser_->setAttribute(Qt::WA_QuitOnClose, false);
  chooser_->setDocument(document_);
  FPImageBaseSetting1->setColorChooser(chooser_.get());
  FPImageFontSetting1->setColorChooser(chooser_.get());
  FPImageBaseSetting1->setDocument(document_);
  FPImageFontSetting1->setDocument(document_);
  for (int i = 0; i < tallymint::CharacterCount; ++i)
    IndividualPanel(i)->setDocument(document_, i);
  connectEffects();
  connectCounterCheck();

  // One change of the document, one render: the renderer redraws what differs and says
  // which strips it redrew.
  connect(renderer_, &tallymint::DesignRenderer::backgroundStripChanged, this,
          &MainWindow::showBackgroundStrip);
  connect(renderer_, &tallymint::DesignRenderer::textStripChanged, this,
          &MainWindow::showTextStrip);
  connect(document_, &tallymint::DesignDocument::changed, renderer_,
          [this] { renderer_->render(document_->design()); });
  connectFillProblems();
  renderer_->render(document_->design());

  QUndoStack *stack = document_->undoStack();
  for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
    connect(stack, signal, this, &MainWindow::updateUndoActions);
  for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
    connect(stack, signal, this, &MainWindow::updateUndoActions);
  updateUndoActions();

  TabControl_Number->setTabVisible(TabControl_Number->indexOf(TabItem_Symbol_Space), false);
  TabControl_Setting->setCurrentWidget(TabItem_Setting_1_Base);
  TabControl_Number->setCurrentWidget(TabItem_Number_Number0);
  createDocumentCommands();
  addGalleryCommand();
  applyWindowTips();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus() {
  MenuBar1 = new QMenuBar(this);
  MenuBar1->setObjectName(QStringLiteral("MenuBar1"));
  MenuBar1->setNativeMenuBar(false);
  MenuBar1->setFixedHeight(MenuBarHeight);
  setMenuBar(MenuBar1);

  auto makeAction = [this](const char *name, const QString &caption, const char *category,
                           const char *menuItemName, auto execute) {
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("category", QString::fromLatin1(category));
    // Qt shows an action itself as its menu item; the item's own name rides along.
    action->setProperty("menuItem", QString::fromLatin1(menuItemName));
    action->setMenuRole(QAction::NoRole);
    connect(action, &QAction::triggered, this, [execute] { runCommand(execute); });
    return action;
  };
  Action_File_Load = makeAction("Action_File_Load", MainWindowTexts::FileLoad, "File",
                                "MenuItem_File_Load", [this] { loadDesign(); });
  Action_File_Save = makeAction("Action_File_Save", MainWindowTexts::FileSave, "File",
                                "MenuItem_File_Save", [this] { saveDesign(); });
  Action_File_Exit = makeAction("Action_File_Exit", MainWindowTexts::FileExit, "File",
                                "MenuItem_File_Exit", [this] { close(); });
  Action_Edit_Undo =
      makeAction("Action_Edit_Undo", MainWindowTexts::Undo, "Edit", "MenuItem_Edit_Undo", [this] {
        chooser_->keepAndClose();
        document_->undo();
      });
  Action_Edit_Undo->setShortcut(QKeySequence::Undo);
  Action_Edit_Redo =
      makeAction("Action_Edit_Redo", MainWindowTexts::Redo, "Edit", "MenuItem_Edit_Redo", [this] {
        chooser_->keepAndClose();
        document_->redo();
      });
  Action_Edit_Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  Action_ImageExport_ZelkoN = makeAction("Action_ImageExport_ZelkoN", MainWindowTexts::ExportZelkoN,
                                         "ImageExport", "MenuItem1", [this] { exportZelkoN(); });
  Action_ImageExport_Zelko2 = makeAction("Action_ImageExport_Zelko2", MainWindowTexts::ExportZelko2,
                                         "ImageExport", "MenuItem2", [this] { exportZelko2(); });
  Action_ImageExport_OtherForm =
      makeAction("Action_ImageExport_OtherForm", MainWindowTexts::ExportOtherForm, "ImageExport",
                 "MenuItem_ImageExport_OtherForm", [this] { exportOtherForm(); });
  Action_Reset_Reset = makeAction("Action_Reset_Reset", MainWindowTexts::Reset, "Reset",
                                  "MenuItem_Reset_Reset", [this] { resetDesign(); });
  Action_About = makeAction("Action_About", MainWindowTexts::About, "About", "MenuItem_About",
                            [this] { showAbout(); });

  auto makeMenu = [this](const char *name, const QString &caption) {
    QMenu *menu = MenuBar1->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  MenuItem_File = makeMenu("MenuItem_File", MainWindowTexts::MenuFile);
  MenuItem_File->addAction(Action_File_Load);
  MenuItem_File->addAction(Action_File_Save);
  MenuItem_File_separator = MenuItem_File->addSeparator();
  MenuItem_File_separator->setObjectName(QStringLiteral("MenuItem_File_separator"));
  MenuItem_File->addAction(Action_File_Exit);

  MenuItem_Edit = makeMenu("MenuItem_Edit", MainWindowTexts::MenuEdit);
  MenuItem_Edit->addAction(Action_Edit_Undo);
  MenuItem_Edit->addAction(Action_Edit_Redo);

  MenuItem_ImageExport = makeMenu("MenuItem_ImageExport", MainWindowTexts::MenuImageExport);
  MenuItem_ImageExport->addAction(Action_ImageExport_ZelkoN);
  MenuItem_ImageExport->addAction(Action_ImageExport_Zelko2);
  MenuItem_ImageExport->addAction(Action_ImageExport_OtherForm);

  MenuItem_Reset = makeMenu("MenuItem_Reset", MainWindowTexts::MenuReset);
  MenuItem_Reset->addAction(Action_Reset_Reset);

  MenuItem3 = makeMenu("MenuItem3", MainWindowTexts::MenuAbout);
  MenuItem3->addAction(Action_About);
  createLanguageMenu();
}

void MainWindow::createLanguageMenu() {
  MenuItem_Language = MenuItem3->addMenu(MainWindowTexts::Language);
  MenuItem_Language->setObjectName(QStringLiteral("MenuItem_Language"));
  auto *group = new QActionGroup(MenuItem_Language);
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
    MenuItem_Language->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, language] { runCommand([this, language] { chooseLanguage(language); }); });
    return action;
  };
  Action_Language_Japanese = add("Action_Language_Japanese", MainWindowTexts::LanguageJapanese,
                                 InterfaceLanguage::Japanese, !english);
  Action_Language_English = add("Action_Language_English", MainWindowTexts::LanguageEnglish,
                                InterfaceLanguage::English, english);
}

void MainWindow::chooseLanguage(const QString &language) {
  InterfaceLanguage::remember(language);
  QMessageBox box(QMessageBox::Information, MainWindowTexts::Caption,
                  MainWindowTexts::LanguageNextStart, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("LanguageMessage"));
  box.exec();
}

void MainWindow::createPreview() {
  Panel1 = new QWidget(centralWidget());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(Panel1Rect);

  GroupBox_ExportImage = new QGroupBox(MainWindowTexts::ExportImageGroup, Panel1);
  GroupBox_ExportImage->setObjectName(QStringLiteral("GroupBox_ExportImage"));
  GroupBox_ExportImage->setGeometry(GroupBoxRect);

  // The scroll box fills the group box; its transparent viewport lets the caption show.
  ScrollBox1 = new QScrollArea(GroupBox_ExportImage);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setGeometry(QRect(QPoint(0, 0), GroupBoxRect.size()));
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->viewport()->setAutoFillBackground(false);

  auto *content = new QWidget;
  content->setObjectName(QStringLiteral("ScrollBox1_Content"));
  content->setAutoFillBackground(false);
  Image_BackNull = new CheckerboardImage(CheckerboardBaseSize, content);
  Image_BackNull->setObjectName(QStringLiteral("Image_BackNull"));
  Image_BackNull->move(CheckerboardMargins.left(), CheckerboardMargins.top());
  Image_BackNull->setBitmap(QPixmap(CheckerboardTile));
  Image_DigitImage_Back = new StripImage(Image_BackNull);
  Image_DigitImage_Back->setObjectName(QStringLiteral("Image_DigitImage_Back"));
  Image_DigitTextImage = new StripImage(Image_BackNull);
  Image_DigitTextImage->setObjectName(QStringLiteral("Image_DigitTextImage"));
  ScrollBox1->setWidget(content);
  content->setAutoFillBackground(false); // setWidget turned it on; the caption shows through
  setPreviewScale(1);

  Layout1 = new QWidget(Panel1);
  Layout1->setObjectName(QStringLiteral("Layout1"));
  Layout1->setGeometry(Layout1Rect);
  Button1 = new QPushButton(MainWindowTexts::ZoomNormal, Layout1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(Button1Rect);
  connect(Button1, &QPushButton::clicked, this, [this] { setPreviewScale(1); });
  Button2 = new QPushButton(MainWindowTexts::ZoomLarge, Layout1);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(Button2Rect);
  connect(Button2, &QPushButton::clicked, this, [this] { setPreviewScale(2); });
}

void MainWindow::createSettingTabs() {
  TabControl_Setting = new FixedTabWidget(SettingTabHeight, centralWidget());
  TabControl_Setting->setObjectName(QStringLiteral("TabControl_Setting"));
  TabControl_Setting->setGeometry(SettingTabsRect);

  TabItem_Setting_1_Base = new QWidget;
  TabItem_Setting_1_Base->setObjectName(QStringLiteral("TabItem_Setting_1_Base"));
  FPImageBaseSetting1 = new BaseSettingsPanel(TabItem_Setting_1_Base);
  FPImageBaseSetting1->setObjectName(QStringLiteral("FPImageBaseSetting1"));
  FPImageBaseSetting1->setGeometry(BasePanelRect);
  FPImageFontSetting1 = new FontSettingsPanel(TabItem_Setting_1_Base);
  FPImageFontSetting1->setObjectName(QStringLiteral("FPImageFontSetting1"));
  FPImageFontSetting1->setGeometry(FontPanelRect);
  TabControl_Setting->addCaptionTab(TabItem_Setting_1_Base, MainWindowTexts::SettingTabBase, 68);

  TabItem_Setting_2_Number = new QWidget;
  TabItem_Setting_2_Number->setObjectName(QStringLiteral("TabItem_Setting_2_Number"));
  TabControl_Setting->addCaptionTab(TabItem_Setting_2_Number, MainWindowTexts::SettingTabNumber,
                                    148);
  createCharacterTabs();
  createEffectsTab();
  createCounterCheckTab();
  createMotionTab();
}

void MainWindow::createCharacterTabs() {
  TabControl_Number = new FixedTabWidget(NumberTabHeight, TabItem_Setting_2_Number);
  TabControl_Number->setObjectName(QStringLiteral("TabControl_Number"));
  auto *fill = new QVBoxLayout(TabItem_Setting_2_Number);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(TabControl_Number);

  for (int i = 0; i < tallymint::CharacterCount; ++i) {
    const CharacterTab &entry = CharacterTabs[i];
    QWidget *page = new QWidget;
    page->setObjectName(QString::fromLatin1(entry.tabName));
    auto *panel = new CharacterPanel(page);
    panel->setObjectName(QString::fromLatin1(entry.panelName));
    panel->setGeometry(IndividualPanelRect);
    this->*entry.tab = page;
    this->*entry.panel = panel;
    // At least the nominal width, wider only where the caption would be cut off.
    TabControl_Number->addCaptionTab(page, MainWindowTexts::CharacterTabs[i], entry.tabWidth);
  }
}

CharacterPanel *MainWindow::IndividualPanel(int index) const {
  if (index < 0 || index >= tallymint::CharacterCount)
    return nullptr;
  return this->*CharacterTabs[index].panel;
}

QWidget *MainWindow::IndividualTabItem(int index) const {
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
  event->accept();
}

void MainWindow::showBackgroundStrip() {
  Image_DigitImage_Back->setBitmap(renderer_->backgroundStrip());
  fitPreview();
}

void MainWindow::showTextStrip() {
  Image_DigitTextImage->setBitmap(renderer_->textStrip());
  fitPreview();
}

void MainWindow::updateUndoActions() {
  const QUndoStack *stack = document_->undoStack();
  Action_Edit_Undo->setEnabled(stack->canUndo());
  Action_Edit_Undo->setText(
      stack->canUndo() ? MainWindowTexts::StepItem.arg(MainWindowTexts::Undo, stack->undoText())
                       : MainWindowTexts::Undo);
  Action_Edit_Redo->setEnabled(stack->canRedo());
  Action_Edit_Redo->setText(
      stack->canRedo() ? MainWindowTexts::StepItem.arg(MainWindowTexts::Redo, stack->redoText())
                       : MainWindowTexts::Redo);
}

void MainWindow::resetDesign() {
  FPImageFontSetting1->resetCharacterSet();
  document_->replaceDesign(tallymint::resetDesign(tallymint::defaultInterfaceFace()),
                           MainWindowTexts::Reset);
}

void MainWindow::setPreviewScale(int scale) {
  Image_BackNull->setScale(scale);
  fitPreview();
}

void MainWindow::fitPreview() {
  // A strip larger than the preview area widens the checkerboard instead of being cut off,
  // so every cell can be scrolled to at either scale.
  QSize strips;
  for (const QImage *strip : {&renderer_->backgroundStrip(), &renderer_->textStrip()})
    strips = strips.expandedTo(strip->size());
  Image_BackNull->holdContent(strips);
  // The scroll box scrolls over the scaled checkerboard, margins included.
  const QSize content = Image_BackNull->size().grownBy(CheckerboardMargins);
  if (ScrollBox1->widget()->size() == content)
    return;
  ScrollBox1->widget()->resize(content);
  // The strips sit in the middle of the checkerboard: start the view there.
  for (QScrollBar *bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
}

void MainWindow::showAbout() {
  QMessageBox box(QMessageBox::Information, MainWindowTexts::Caption,
                  MainWindowTexts::AboutMessage + MainWindowDocumentTexts::AboutCredit, QMessageBox::Ok,
                  this);
  box.setObjectName(QStringLiteral("AboutMessage"));
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}
