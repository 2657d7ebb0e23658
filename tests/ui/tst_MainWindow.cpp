// The main window in process: start-up state, layout, commands, preview, zoom, reset,
// closing and the error report.

#include "Application.h"
#include "BaseSettingsPanel.h"
#include "CellFrameOverlay.h"
#include "CellImages.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "CounterCheckTexts.h"
#include "DefaultDesign.h"
#include "DesignText.h"
#include "FillTexts.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowTexts.h"
#include "MessageBoxAnswer.h"
#include "MotionPanel.h"
#include "PreviewImage.h"
#include "Program.h"
#include "RecordingErrorReporter.h"
#include "StripRenders.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/TallymintError.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <stdexcept>

namespace {
constexpr QRgb Grey = 0xFFC3C3C3;
constexpr QRgb White = 0xFFFFFFFF;

QRgb pixelOf(QWidget *widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::DesignRenderer;

/// A window as the program creates it, shown.
Program makeShownWindow() {
  Program program;
  program->show();
  if (!QTest::qWaitForWindowExposed(program.get()))
    qWarning("the main window was not exposed");
  return program;
}

/// The caption of character `index`'s tab for `design`: marked when the cell cuts it off.
QString characterTabCaption(int index, const tallymint::Design &design) {
  bool clipped = false;
  for (const tallymint::CharacterFit &fit : tallymint::clippedCharacters(design))
    clipped = clipped || fit.index == index;
  return MainWindowTexts::CharacterTabs[size_t(index)] +
         (clipped ? CounterCheckTexts::ClippedTabMark : QString());
}

QStringList visibleTabCaptions(QTabWidget *tabs) {
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->isTabVisible(i))
      captions << tabs->tabText(i);
  return captions;
}

void verifyDefaultDesign(const MainWindow &window) {
  using namespace tallymint;
  const Design &design = window.document()->design();
  QCOMPARE(design, resetDesign());
  QCOMPARE(design.font.family, defaultInterfaceFace());
  for (int i = 0; i < CharacterCount; ++i) {
    QVERIFY(!cellimages::characterMask(*window.renderer(), i).isNull());
    QVERIFY(!cellimages::characterOutline(*window.renderer(), i).isNull());
    QCOMPARE(window.characterPanel(i)->characterIndex(), i);
  }
}

/// Both previews hold the renderer's strips, and those are what a fresh renderer draws for
/// the document's design: redrawing only what changed left nothing stale behind.
void verifyPreviewsShowTheDesign(const MainWindow &window) {
  const DesignRenderer &renderer = *window.renderer();
  QVERIFY(renderer.renderedDesign());
  QCOMPARE(*renderer.renderedDesign(), window.document()->design());
  QCOMPARE(window.backgroundStripImage->bitmap(), renderer.backgroundStrip());
  QCOMPARE(window.textStripImage->bitmap(), renderer.textStrip());
  DesignRenderer fresh;
  fresh.render(window.document()->design());
  QCOMPARE(renderer.backgroundStrip(), fresh.backgroundStrip());
  QCOMPARE(renderer.textStrip(), fresh.textStrip());
}
} // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

private slots:

  void startUpState() {
    Program window;
    // The window rendered both strips while it was made; showing it renders nothing more.
    StripRenders renders(window->renderer());
    // Which cells cut their characters off is measured after the preview's first paint: the
    // window shows without it, and the frames and tab marks follow.
    QList<int> clipped;
    for (const tallymint::CharacterFit &fit :
         tallymint::clippedCharacters(window->document()->design()))
      clipped << fit.index;
    QVERIFY(!clipped.isEmpty()); // the default design's % overflows its 16-pixel cell
    QVERIFY(window->clippedCellsOverlay->framedCells().isEmpty());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(window->clippedCellsOverlay->framedCells(), clipped);
    QCOMPARE(renders.background.count(), 0);
    QCOMPARE(renders.text.count(), 0);

    // The window works on the document it was handed.
    QCOMPARE(window->document(), window.document.get());
    QVERIFY(window->colorChooser());
    QVERIFY(!window->colorChooser()->isVisible());
    // A new design: "Tallymint", with the place of the unsaved mark in front.
    QCOMPARE(window->windowTitle(), "[*]" + MainWindowTexts::Caption);
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->size(), QSize(833, 561));
    // It can be resized and maximised (tst_WindowLayout follows its layout).
    QVERIFY(window->minimumSize().width() < window->maximumSize().width());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    QCOMPARE(window->settingTabs->currentWidget(), window->baseSettingsTab);
    QCOMPARE(window->characterTabs->currentWidget(), window->digit0Tab);
    QStringList expectedTabs;
    for (int i = 0; i < tallymint::CharacterCount; ++i)
      if (i != tallymint::SpaceIndex)
        expectedTabs << characterTabCaption(i, window->document()->design());
    QCOMPARE(visibleTabCaptions(window->characterTabs), expectedTabs);
    QVERIFY(!window->characterTabs->isTabVisible(window->characterTabs->indexOf(window->spaceTab)));
    QCOMPARE(window->checkerboardImage->scale(), 1);

    verifyDefaultDesign(*window);
    QCOMPARE(window.document->undoStack()->count(), 0);
    QCOMPARE(window->renderer()->backgroundStrip().size(), QSize(15 * 16, 24));
    QCOMPARE(window->renderer()->textStrip().size(), QSize(15 * 16, 24));
    verifyPreviewsShowTheDesign(*window);
  }

  void componentGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("inWindow");
    QTest::newRow("menu bar across the top") << "mainMenuBar" << QRect(0, 0, 833, 24);
    QTest::newRow("preview panel under the menu") << "previewPanel" << QRect(0, 24, 833, 205);
    QTest::newRow("group box with margins 8") << "exportImageGroup" << QRect(8, 32, 817, 153);
    QTest::newRow("scroll box fills the group box") << "stripScrollArea" << QRect(8, 32, 817, 153);
    QTest::newRow("checkerboard inside its margins")
        << "checkerboardImage" << QRect(16, 48, 801, 129);
    QTest::newRow("background strip fills the checkerboard")
        << "backgroundStripImage" << QRect(16, 48, 801, 129);
    QTest::newRow("text strip fills the checkerboard")
        << "textStripImage" << QRect(16, 48, 801, 129);
    QTest::newRow("zoom buttons row") << "zoomButtons" << QRect(0, 193, 833, 36);
    QTest::newRow("standard zoom button") << "zoomNormalButton" << QRect(8, 197, 41, 22);
    QTest::newRow("large zoom button") << "zoomLargeButton" << QRect(56, 197, 41, 22);
    QTest::newRow("settings tabs at the bottom") << "settingTabs" << QRect(0, 229, 833, 332);
    QTest::newRow("base panel under 26-high tabs")
        << "baseSettingsPanel" << QRect(0, 255, 201, 306);
    QTest::newRow("font panel right of it") << "fontSettingsPanel" << QRect(201, 255, 620, 306);
  }
  void componentGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, inWindow);
    auto window = makeShownWindow();
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size()), inWindow);
  }

  void characterPanelsSitUnderTheirTabs() {
    auto window = makeShownWindow();
    window->settingTabs->setCurrentWidget(window->characterSettingsTab);
    for (int i = 0; i < tallymint::CharacterCount; ++i) {
      window->characterTabs->setCurrentIndex(i);
      QWidget *panel = window->characterPanel(i);
      QCOMPARE(panel->parentWidget(), window->characterTab(i));
      // The marks of clipped characters follow the window's first paint.
      QTRY_COMPARE(window->characterTabs->tabText(i),
                   characterTabCaption(i, window->document()->design()));
      // 26-high settings tabs, then 30-high character tabs.
      QCOMPARE(QRect(panel->mapTo(window.get(), QPoint(0, 0)), panel->size()),
               QRect(0, 285, 318, 276));
    }
  }

  void tabSizes() {
    auto window = makeShownWindow();
    // The settings tabs fit their captions in whatever font the desktop uses.
    QTabBar *settingBar = window->settingTabs->tabBar();
    const QFontMetrics metrics(settingBar->font());
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(settingBar->tabRect(i).height(), 26);
      QVERIFY(settingBar->tabRect(i).width() >= (i == 0 ? 68 : 148));
      QVERIFY(settingBar->tabRect(i).width() > metrics.horizontalAdvance(settingBar->tabText(i)));
    }
    // Character tabs: 50 for digits and 60 for symbols, wider only where a caption needs it.
    QTabBar *numberBar = window->characterTabs->tabBar();
    for (int i = 0; i < tallymint::CharacterCount; ++i) {
      if (i == tallymint::SpaceIndex)
        continue;
      const QRect tab = numberBar->tabRect(i);
      QCOMPARE(tab.height(), 30);
      if (i < 10)
        QCOMPARE(tab.width(), 50);
      else
        QVERIFY(tab.width() >= 60);
      QVERIFY(tab.width() > metrics.horizontalAdvance(numberBar->tabText(i)));
    }
  }

  void menusAndActions_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<int>("position");
    QTest::newRow("load") << "loadDesignAction" << QString(MainWindowTexts::FileLoad) << "fileMenu"
                          << 0;
    QTest::newRow("save") << "saveDesignAction" << QString(MainWindowTexts::FileSave) << "fileMenu"
                          << 1;
    QTest::newRow("choose from gallery after the file commands")
        << "galleryAction" << QString(FillTexts::ChooseFromGallery) << "fileMenu" << 4;
    QTest::newRow("exit after the separator")
        << "exitAction" << QString(MainWindowTexts::FileExit) << "fileMenu" << 6;
    QTest::newRow("ZelkoN") << "exportZelkoNAction" << QString(MainWindowTexts::ExportZelkoN)
                            << "exportMenu" << 0;
    QTest::newRow("Zelko2") << "exportZelko2Action" << QString(MainWindowTexts::ExportZelko2)
                            << "exportMenu" << 1;
    QTest::newRow("other forms after the two")
        << "exportOtherFormAction" << QString(MainWindowTexts::ExportOtherForm) << "exportMenu"
        << 2;
    QTest::newRow("reset") << "resetDesignAction" << QString(MainWindowTexts::Reset) << "resetMenu"
                           << 0;
    QTest::newRow("about") << "aboutAction" << QString(MainWindowTexts::About) << "aboutMenu" << 0;
  }
  void menusAndActions() {
    QFETCH(QString, actionName);
    QFETCH(QString, caption);
    QFETCH(QString, menuName);
    QFETCH(int, position);
    auto window = makeShownWindow();
    auto *action = window->findChild<QAction *>(actionName);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QVERIFY(action->isEnabled());
    // The file commands have the usual keys; the others none.
    const QMap<QString, QKeySequence> keys{
        {"loadDesignAction", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"saveDesignAction", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {"exitAction", QKeySequence(QStringLiteral("Ctrl+Q"))}};
    QCOMPARE(action->shortcut(), keys.value(actionName));
    QVERIFY(action->icon().isNull());
    auto *menu = window->findChild<QMenu *>(menuName);
    QVERIFY(menu);
    QCOMPARE(menu->actions().value(position), action);
  }

  void menuBarOrder() {
    auto window = makeShownWindow();
    QStringList menus;
    for (QAction *entry : window->mainMenuBar->actions())
      menus << entry->menu()->objectName() + '=' + entry->text();
    QCOMPARE(menus, QStringList({"fileMenu=" + MainWindowTexts::MenuFile,
                                 "editMenu=" + MainWindowTexts::MenuEdit,
                                 "exportMenu=" + MainWindowTexts::MenuImageExport,
                                 "resetMenu=" + MainWindowTexts::MenuReset,
                                 "aboutMenu=" + MainWindowTexts::MenuAbout}));
    // ファイル: the four items of old, 上書き保存 and 最近使った設定 beside 設定の保存, then
    // ギャラリーから選ぶ… before the separator.
    const QList<QAction *> file = window->fileMenu->actions();
    QCOMPARE(file.size(), 7);
    QCOMPARE(file[2], window->saveInPlaceAction);
    QCOMPARE(file[2]->text(), QString(MainWindowDocumentTexts::SaveInPlace));
    QCOMPARE(file[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(file[3]->menu(), window->recentDesignsMenu);
    QCOMPARE(file[3]->text(), QString(MainWindowDocumentTexts::RecentDesigns));
    QCOMPARE(file[4], window->galleryAction);
    QVERIFY(file[5]->isSeparator());
    QCOMPARE(file[5], window->fileMenuSeparator);
    // 編集: 元に戻す and やり直し, then 画像をコピー after a separator.
    const QList<QAction *> edit = window->editMenu->actions();
    QCOMPARE(edit.size(), 4);
    QVERIFY(edit[2]->isSeparator());
    QCOMPARE(edit[3], window->copyImageAction);
    QCOMPARE(edit[3]->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(window->exportMenu->actions().size(), 3);
  }

  void undoAndRedoItems_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::newRow("undo") << "undoAction" << QString(MainWindowTexts::Undo) << 0
                          << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)};
    QTest::newRow("redo") << "redoAction" << QString(MainWindowTexts::Redo) << 1
                          << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                 QKeySequence(Qt::CTRL | Qt::Key_Y)};
  }
  void undoAndRedoItems() {
    QFETCH(QString, actionName);
    QFETCH(QString, caption);
    QFETCH(int, position);
    QFETCH(QList<QKeySequence>, shortcuts);
    auto window = makeShownWindow();
    auto *action = window->findChild<QAction *>(actionName);
    QVERIFY(action);
    QCOMPARE(window->editMenu->actions().value(position), action);
    QVERIFY(action->icon().isNull());
    // Every listed shortcut is bound; the order among them is Qt's business.
    const QList<QKeySequence> bound = action->shortcuts();
    QCOMPARE(QSet<QKeySequence>(bound.begin(), bound.end()),
             QSet<QKeySequence>(shortcuts.begin(), shortcuts.end()));
    // A new window has nothing to undo or redo: the item is plain and disabled.
    QCOMPARE(action->text(), caption);
    QVERIFY(!action->isEnabled());
  }

  void zoomSetsAnAbsoluteScale() {
    auto window = makeShownWindow();
    StripRenders renders(window->renderer());
    CheckerboardImage *board = window->checkerboardImage;
    QCOMPARE(pixelOf(board, 7, 0), Grey);
    QCOMPARE(pixelOf(board, 8, 0), White);

    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    QCOMPARE(board->scale(), 2); // not 4
    QCOMPARE(board->size(), QSize(1602, 258));
    // The tiling scales too: every checkerboard square is 16 x 16.
    QCOMPARE(pixelOf(board, 15, 0), Grey);
    QCOMPARE(pixelOf(board, 16, 0), White);
    QCOMPARE(pixelOf(board, 16, 16), Grey);
    // The enlarged preview scrolls, and the view starts on its middle, where the strips are.
    QVERIFY(window->stripScrollArea->horizontalScrollBar()->maximum() > 0);
    QVERIFY(window->stripScrollArea->verticalScrollBar()->maximum() > 0);
    const QPoint boardCentre = board->rect().center();
    QVERIFY(window->stripScrollArea->viewport()->rect().contains(
        board->mapTo(window->stripScrollArea->viewport(), boardCentre)));

    QTest::mouseClick(window->zoomNormalButton, Qt::LeftButton);
    QCOMPARE(board->scale(), 1);
    QCOMPARE(board->size(), QSize(801, 129));
    QCOMPARE(window->stripScrollArea->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(window->stripScrollArea->verticalScrollBar()->maximum(), 0);
    // Zooming renders nothing again and is no step of the design.
    QCOMPARE(renders.background.count(), 0);
    QCOMPARE(renders.text.count(), 0);
    QCOMPARE(window.document->undoStack()->count(), 0);
  }

  void previewCentresStripsOverTheCheckerboard_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
  }
  void previewCentresStripsOverTheCheckerboard() {
    QFETCH(int, scale);
    CheckerboardImage board(QSize(40, 20));
    board.setBitmap(QPixmap(":/images/checkerboard16.png"));
    StripImage back(&board);
    StripImage text(&board);
    QImage backStrip(10, 4, QImage::Format_ARGB32_Premultiplied);
    backStrip.fill(QColor(255, 0, 0));
    backStrip.setPixel(9, 3, 0); // transparent: the checkerboard shows
    QImage textStrip(10, 4, QImage::Format_ARGB32_Premultiplied);
    textStrip.fill(Qt::transparent);
    textStrip.setPixel(0, 0, 0xFF0000FF);
    back.setBitmap(backStrip);
    text.setBitmap(textStrip);
    board.setScale(scale);
    QVERIFY(board.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(back.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(text.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(back.geometry(), board.rect());

    // Both strips start at ((40 - 10) / 2, (20 - 4) / 2) = (15, 8) in strip pixels.
    const QImage shown = board.grab().toImage();
    auto at = [&](int x, int y) { return shown.pixel(x * scale, y * scale); };
    QCOMPARE(at(15, 8), 0xFF0000FFu); // text over background
    QCOMPARE(at(16, 8), 0xFFFF0000u); // background where the text is transparent
    QCOMPARE(at(7, 0), Grey);         // the checkerboard, scaled with the strips
    QCOMPARE(at(8, 0), White);
    QCOMPARE(at(14, 8), Grey);  // left of the strips
    QCOMPARE(at(24, 11), Grey); // through the transparent background pixel
    QCOMPARE(at(23, 11), 0xFFFF0000u);
    QCOMPARE(shown.pixel(15 * scale + scale - 1, 8 * scale + scale - 1), 0xFF0000FFu);
  }

  void previewClipsAWideStripToItsMiddle() {
    CheckerboardImage board(QSize(40, 20));
    StripImage back(&board);
    QImage wide(60, 4, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 60; ++x)
      for (int y = 0; y < 4; ++y)
        wide.setPixel(x, y, qRgb(x, 0, 0));
    back.setBitmap(wide);
    const QImage shown = board.grab().toImage();
    // Centred at (40 - 60) / 2 = -10: the left edge shows strip column 10.
    QCOMPARE(qRed(shown.pixel(0, 8)), 10);
    QCOMPARE(qRed(shown.pixel(39, 8)), 49);
  }

  void previewsFollowEachRender() {
    auto window = makeShownWindow();
    DesignDocument &document = *window.document;
    StripRenders renders(window->renderer());

    document.setBackgroundBaseColor(0xFF00FF00, QStringLiteral("background"));
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 0);
    QCOMPARE(window->backgroundStripImage->bitmap().pixel(0, 0), 0xFF00FF00u);
    verifyPreviewsShowTheDesign(*window);

    document.setTextBaseColor(0xFF0000FF, QStringLiteral("text"));
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 1);
    verifyPreviewsShowTheDesign(*window);

    document.setCellSize(20, 24, QStringLiteral("width"));
    QCOMPARE(renders.background.count(), 2);
    QCOMPARE(renders.text.count(), 2);
    QCOMPARE(window->backgroundStripImage->bitmap().size(), QSize(15 * 20, 24));
    verifyPreviewsShowTheDesign(*window);
  }

  void resetKeepsTabsAndZoomAndRestoresTheDesign() {
    auto window = makeShownWindow();
    window->settingTabs->setCurrentWidget(window->characterSettingsTab);
    window->characterTabs->setCurrentWidget(window->percentTab);
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);

    Design edited = resetDesign();
    edited.cellWidth = 40;
    edited.cellHeight = 60;
    edited.backgroundFillMode = 3;
    edited.backgroundBaseColor = 0x80123456;
    edited.font.family = QStringLiteral("IPAGothic");
    edited.font.setSize(77);
    edited.font.bold = true;
    edited.textAddedColor = 0xFF00FF00;
    edited.outlineThickness = 2;
    edited.characters[3].offsetX = 7;
    edited.characters[11].ownSizeEnabled = true;
    edited.characters[11].ownSize = 40;
    window.document->replaceDesign(edited, QStringLiteral("edited"));
    StripRenders renders(window->renderer());

    window->resetDesignAction->trigger();

    QVERIFY(window.errors->messages.isEmpty());
    verifyDefaultDesign(*window);
    // Both strips are rendered once more, and are what the reset design looks like.
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 1);
    verifyPreviewsShowTheDesign(*window);
    QCOMPARE(window->renderer()->backgroundStrip().size(), QSize(15 * 16, 24));

    QCOMPARE(window->settingTabs->currentWidget(), window->characterSettingsTab);
    QCOMPARE(window->characterTabs->currentWidget(), window->percentTab);
    QVERIFY(!window->characterTabs->isTabVisible(tallymint::SpaceIndex));
    QCOMPARE(window->checkerboardImage->scale(), 2);
  }

  void closingClosesTheChooserAndKeepsTheDesign_data() {
    QTest::addColumn<bool>("throughExitCommand");
    QTest::newRow("window's close box") << false;
    QTest::newRow("終了 command") << true;
  }
  void closingClosesTheChooserAndKeepsTheDesign() {
    QFETCH(bool, throughExitCommand);
    auto window = makeShownWindow();
    window.document->setCellSize(20, 24, QStringLiteral("width"));
    const Design before = window.document->design();
    // The unsaved change brings the question; 破棄 lets the window close.
    SeenMessageBox question;
    AnswerNextMessageBox(QMessageBox::Discard, &question);
    // A colour session is open when the window closes, its colour shown live.
    ColorButton *button = widget<ColorButton>(window->baseSettingsPanel, "gradientBaseColorButton");
    ColorChooser *chooser = window->colorChooser();
    button->click();
    QVERIFY(chooser->isVisible());
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit"));
    QVERIFY(hex);
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("FF123456"));
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(window.document->design().backgroundBaseColor, 0xFF123456u);
    StripRenders renders(window->renderer());

    if (throughExitCommand)
      window->exitAction->trigger();
    else
      QVERIFY(window->close());

    QVERIFY(!window->isVisible());
    QVERIFY(question.seen);
    // The chooser went with the window, as キャンセル would: the button has its colour back
    // and the session left no step.
    QVERIFY(!chooser->isVisible());
    QCOMPARE(button->color(), QRgb(before.backgroundBaseColor));
    QCOMPARE(window.document->design(), before);
    QCOMPARE(window.document->undoStack()->count(), 1);
    QCOMPARE(window->undoAction->text(),
             MainWindowTexts::StepItem.arg(MainWindowTexts::Undo, QStringLiteral("width")));
    // Giving the colour back redrew the background once; closing drew nothing else.
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 0);
    verifyPreviewsShowTheDesign(*window);
    QVERIFY(window.errors->messages.isEmpty());
  }

  void aboutMessage() {
    auto window = makeShownWindow();
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool okIsDefault = false;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box)
        return;
      wasModal = box->isModal();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
      box->button(QMessageBox::Ok)->click();
    });
    window->aboutAction->trigger(); // returns once OK is pressed
    QVERIFY(wasModal);
    QCOMPARE(text, MainWindowTexts::AboutMessage + MainWindowDocumentTexts::AboutCredit);
    QCOMPARE(text.split(QStringLiteral("\r\n")).mid(0, 3),
             QStringList({"Tallymint", "ver 0.1", ""}));
    QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 4);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(okIsDefault);
  }

  void commandErrorsReachTheReport_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("an error for the user") << 0 << "画像を保存できません: out.png";
    QTest::newRow("a standard exception") << 1 << "bad thing";
    QTest::newRow("anything else still gets a message") << 2 << "";
  }
  void commandErrorsReachTheReport() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    RecordingErrorReporter errors;
    runCommand(errors, [&] {
      if (kind == 0)
        throw tallymint::TallymintError(message);
      if (kind == 1)
        throw std::runtime_error(message.toStdString());
      throw 42;
    });
    QCOMPARE(errors.messages.size(), 1);
    if (!message.isEmpty())
      QCOMPARE(errors.messages.first(), message);
    else
      QVERIFY(!errors.messages.first().isEmpty());
  }

  /// Commands report their own errors (above); one that still escapes an event handler is a
  /// fault of the program: it is logged and ends the event loop with a failure, instead of
  /// unwinding through Qt or showing up as a user's error.
  void anErrorEscapingAnEventHandlerIsLoggedAndEndsTheProgram() {
    auto window = makeShownWindow();
    QTest::ignoreMessage(QtCriticalMsg, "tallymint: an error escaped the command that raised "
                                        "it: ファイルに書き込めません");
    QTimer::singleShot(0, window.get(), [] {
      throw tallymint::TallymintError(QStringLiteral("ファイルに書き込めません"));
    });
    // Should the loop not end, this ends it with a status the comparison below refuses.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(EXIT_SUCCESS); });
    guard.start(10000);
    QCOMPARE(Application::exec(), EXIT_FAILURE);
    QVERIFY(window.errors->messages.isEmpty());
    QCOMPARE(window.document->design(), resetDesign());
  }

  // The アニメーション tab draws its preview only while it is shown (start-up skips it); a
  // change made while another tab is shown reaches the preview once the tab shows again.
  void motionPreviewFollowsChangesMadeWhileHidden() {
    const auto showMotionTab = [](const Program &program) {
      program->settingTabs->setCurrentWidget(program->motionTab);
      return program->motionPanel->previewImage();
    };
    Program window = makeShownWindow();
    const QImage before = showMotionTab(window);
    QVERIFY(!before.isNull());
    window->settingTabs->setCurrentWidget(window->baseSettingsTab);
    window.document->setCellSize(40, 30, QStringLiteral("size"));
    const QImage after = showMotionTab(window);
    QVERIFY(after != before);
    Program fresh = makeShownWindow();
    fresh.document->setCellSize(40, 30, QStringLiteral("size"));
    QCOMPARE(after, showMotionTab(fresh));
  }
};

int main(int argc, char **argv) {
  Application app(argc, argv);
  // Closing test windows must not end the application between tests.
  Application::setQuitOnLastWindowClosed(false);
  TestMainWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindow.moc"
