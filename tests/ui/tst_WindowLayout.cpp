// The main window's layout as it is resized: the default size keeps every control in place,
// a larger window gives the room to the preview, the size and place come back at the next
// start.

#include "BaseSettingsPanel.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "PreviewImage.h"
#include "Program.h"
#include "TestPreferences.h"
#include "controls/FontListBox.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
/// A window as the program creates it, shown at its default size.
Program makeShownWindow() {
  Program program;
  program->show();
  if (!QTest::qWaitForWindowExposed(program.get()))
    qWarning("the main window was not exposed");
  return program;
}

// Returns the widget's rectangle in the coordinates of its top-level window, so expected
// rectangles hold however deeply the widget is nested; for example, a group 8 px into a panel
// whose top left in the window is 0,255 comes out at 8,263.
QRect inWindow(const QWidget *widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

/// The control `name` ("panel/control" where a name repeats) on settings page `tab`.
QWidget *childOfPage(const MainWindow &window, int tab, const QString &name) {
  // Each segment of the path is looked up recursively under the widget found by the previous one,
  // so "digit0Panel/fontSizeGroup" finds the size group inside digit0Panel on page 1 rather than
  // the base page's group of the same name; once a step finds nothing, the result stays nullptr
  // and the caller's QVERIFY2 reports the name.
  QWidget *parent = window.settingTabs->widget(tab);
  const QStringList path = name.split(QLatin1Char('/'));
  for (const QString &step : path)
    parent = parent ? parent->findChild<QWidget *>(step) : nullptr;
  return parent;
}
} // namespace

class TestWindowLayout : public QObject {
  Q_OBJECT

private slots:
  // Clears the remembered preferences before every test, so each one starts from the program's
  // default size and place.
  void init() { ClearTestPreferences(); }

  // Where each control sat before the window could be resized, at its default size.
  void defaultSizeKeepsEveryControlInPlace_data() {
    // A tab of -1 marks a control outside the settings pages, searched for in the whole window; 0
    // or more is the settings page to open before searching it.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Rectangles are in window coordinates at the default 833 x 561 size; the setting tabs, for
    // example, run from y 229 for 332 px and end on the window's last row, 560.
    QTest::newRow("preview group") << -1 << "exportImageGroup" << QRect(8, 32, 817, 153);
    QTest::newRow("checkerboard") << -1 << "checkerboardImage" << QRect(16, 48, 801, 129);
    QTest::newRow("zoom row") << -1 << "zoomButtons" << QRect(0, 193, 833, 36);
    QTest::newRow("large zoom button") << -1 << "zoomLargeButton" << QRect(56, 197, 41, 22);
    QTest::newRow("setting tabs") << -1 << "settingTabs" << QRect(0, 229, 833, 332);
    QTest::newRow("baseSettingsPanel") << 0 << "baseSettingsPanel" << QRect(0, 255, 201, 306);
    QTest::newRow("backgroundGroup") << 0 << "backgroundGroup" << QRect(8, 263, 185, 257);
    QTest::newRow("transparentSwitch") << 0 << "transparentSwitch" << QRect(112, 528, 32, 21);
    QTest::newRow("backgroundFillEditButton")
        << 0 << "backgroundFillEditButton" << QRect(24, 527, 80, 24);
    QTest::newRow("fontSettingsPanel") << 0 << "fontSettingsPanel" << QRect(201, 255, 620, 306);
    QTest::newRow("fontGroup") << 0 << "fontGroup" << QRect(209, 261, 601, 291);
    QTest::newRow("currentFontLabel") << 0 << "currentFontLabel" << QRect(328, 285, 258, 17);
    QTest::newRow("fontNameGroup") << 0 << "fontNameGroup" << QRect(225, 309, 249, 217);
    QTest::newRow("characterSetCombo") << 0 << "characterSetCombo" << QRect(241, 333, 217, 22);
    QTest::newRow("fontList") << 0 << "fontList" << QRect(241, 365, 217, 145);
    QTest::newRow("fontStyleGroup") << 0 << "fontStyleGroup" << QRect(481, 309, 137, 129);
    QTest::newRow("font size group") << 0 << "fontSizeGroup" << QRect(481, 445, 137, 65);
    QTest::newRow("fontColorGroup") << 0 << "fontColorGroup" << QRect(625, 309, 153, 131);
    QTest::newRow("outlineGroup") << 0 << "outlineGroup" << QRect(625, 445, 153, 97);
    QTest::newRow("outlineThicknessBox") << 0 << "outlineThicknessBox" << QRect(697, 509, 57, 22);
    QTest::newRow("fontFileButton") << 0 << "fontFileButton" << QRect(689, 281, 105, 22);
    QTest::newRow("textFillEditButton") << 0 << "textFillEditButton" << QRect(481, 517, 137, 24);
    QTest::newRow("characterTabs") << 1 << "characterTabs" << QRect(0, 255, 833, 306);
    QTest::newRow("digit0Panel") << 1 << "digit0Panel" << QRect(0, 285, 318, 276);
    // A slash-separated name picks the control inside that panel, because the base settings page
    // also has a fontSizeGroup.
    QTest::newRow("own size group") << 1 << "digit0Panel/fontSizeGroup" << QRect(160, 291, 145, 91);
    QTest::newRow("centreCharacterButton")
        << 1 << "digit0Panel/centreCharacterButton" << QRect(8, 389, 145, 26);
    QTest::newRow("EffectsPanel") << 2 << "EffectsPanel" << QRect(0, 255, 833, 306);
    QTest::newRow("shadowGroup") << 2 << "shadowGroup" << QRect(6, 261, 200, 218);
    QTest::newRow("innerShadowGroup") << 2 << "innerShadowGroup" << QRect(624, 261, 200, 186);
    QTest::newRow("innerShadowBlurBox") << 2 << "innerShadowBlurBox" << QRect(724, 415, 80, 24);
    QTest::newRow("ghostGroup") << 2 << "ghostGroup" << QRect(6, 485, 200, 70);
    QTest::newRow("cardGroup") << 2 << "cardGroup" << QRect(212, 453, 612, 102);
    QTest::newRow("counterCheckPanel") << 3 << "counterCheckPanel" << QRect(0, 255, 833, 306);
    QTest::newRow("sampleGroup") << 3 << "sampleGroup" << QRect(8, 263, 257, 161);
    QTest::newRow("pageColorButton") << 3 << "pageColorButton" << QRect(96, 351, 65, 22);
    QTest::newRow("fitFontSizeButton") << 3 << "fitFontSizeButton" << QRect(8, 433, 257, 26);
    QTest::newRow("fitEachCharacterButton")
        << 3 << "fitEachCharacterButton" << QRect(8, 523, 257, 26);
    QTest::newRow("sampleScrollArea") << 3 << "sampleScrollArea" << QRect(273, 263, 552, 161);
    QTest::newRow("reportGroup") << 3 << "reportGroup" << QRect(273, 429, 552, 124);
    QTest::newRow("fitReportText") << 3 << "fitReportText" << QRect(281, 451, 536, 94);
    QTest::newRow("motionPanel") << 4 << "motionPanel" << QRect(0, 255, 833, 306);
    QTest::newRow("motionKindBox") << 4 << "motionKindBox" << QRect(100, 264, 78, 22);
    QTest::newRow("lightUpHoldBox") << 4 << "lightUpHoldBox" << QRect(100, 466, 78, 23);
    QTest::newRow("motionPlayBox") << 4 << "motionPlayBox" << QRect(184, 264, 640, 20);
  }
  void defaultSizeKeepsEveryControlInPlace() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto window = makeShownWindow();
    window->finishStartup();
    // The page is made current first, because controls on a hidden page are not visible and the
    // QTRY_VERIFY below waits until the control shows.
    if (tab >= 0)
      window->settingTabs->setCurrentIndex(tab);
    QWidget *control =
        tab < 0 ? window->findChild<QWidget *>(name) : childOfPage(*window, tab, name);
    QVERIFY2(control, qPrintable(name));
    QTRY_VERIFY(control->isVisible());
    QCOMPARE(inWindow(control), geometry);
    // Nothing scrolls at the default size.
    if (QScrollArea *page =
            window->settingTabs->widget(tab < 0 ? 0 : tab)->findChild<QScrollArea *>()) {
      QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
      QCOMPARE(page->verticalScrollBar()->maximum(), 0);
    }
  }

  void largerWindowGivesThePreviewTheRoom_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("settingsGrowth"); // the font list's extra height
    QTest::newRow("default") << QSize(833, 561) << 0;
    QTest::newRow("wider only") << QSize(1400, 561) << 0;
    // The window grows 300 px over the default height, and a third of that, 100 px, goes to the
    // settings.
    QTest::newRow("taller: a third to the settings") << QSize(1000, 861) << 100;
    // This window is 1263 px taller than the default; a third would be 421, but the settings'
    // share stops at 240.
    QTest::newRow("1920 x 1080: the settings' growth capped")
        << QSize(1920, 1080 + 24 + 720) << 240;
  }
  void largerWindowGivesThePreviewTheRoom() {
    QFETCH(QSize, size);
    QFETCH(int, settingsGrowth);
    auto window = makeShownWindow();
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    // The preview starts 24 px below the window's top. It gets what is left once the 332-px
    // settings and their growth are taken off; at the default 561 px, central is 537 and
    // previewHeight is 205, which gives the checkerboard's 129 px (205 - 76) and the large zoom
    // button's y of 197 (24 + 205 - 32) seen in the default rows.
    const int central = size.height() - 24;
    const int previewHeight = central - 332 - settingsGrowth;
    // The preview spans the width and takes the rest of the height.
    QCOMPARE(inWindow(window->previewPanel), QRect(0, 24, size.width(), previewHeight));
    QCOMPARE(inWindow(window->exportImageGroup),
             QRect(8, 32, size.width() - 16, previewHeight - 52));
    QCOMPARE(window->checkerboardImage->size(), QSize(size.width() - 32, previewHeight - 76));
    QCOMPARE(inWindow(window->zoomLargeButton), QRect(56, 24 + previewHeight - 32, 41, 22));
    // The settings stay anchored at the bottom, their controls where they were in them.
    QCOMPARE(inWindow(window->settingTabs).bottom(), size.height() - 1);
    const QPoint tabs = inWindow(window->settingTabs).topLeft();
    // These offsets are the default positions measured from the tabs' top left at 0,229: the panel
    // at 255 = 229 + 26, the thickness box at 509 = 229 + 280, and the font list at 365 = 229 +
    // 136.
    QCOMPARE(inWindow(window->baseSettingsPanel), QRect(tabs + QPoint(0, 26), QSize(201, 306)));
    auto *outline = window->findChild<QWidget *>(QStringLiteral("outlineThicknessBox"));
    QCOMPARE(inWindow(outline).topLeft(), tabs + QPoint(697, 280));
    // Only the font list takes the settings' extra height.
    auto *fonts = window->findChild<FontListBox *>(QStringLiteral("fontList"));
    QCOMPARE(inWindow(fonts), QRect(tabs + QPoint(241, 136), QSize(217, 145 + settingsGrowth)));
  }

  void previewHoldsAStripLargerThanItself() {
    // The strip at 2x over a grown preview: centred, scrolled to, never cut off.
    auto window = makeShownWindow();
    // At 2x, the checkerboard is twice its base area, which is the preview group's width less 32
    // px and its height less 24 px. The widget is then wider than its scroll area, so the
    // horizontal bar has a range, and the strip is shown centred when the bar stands at half its
    // maximum.
    window->resize(1400, 900);
    QTRY_COMPARE(window->width(), 1400);
    window->zoomBy(1);
    const QSize area = window->checkerboardImage->baseSize();
    QCOMPARE(area, QSize(1400 - 32, window->exportImageGroup->height() - 24));
    QCOMPARE(window->checkerboardImage->size(), area * 2);
    const QScrollBar *bar = window->stripScrollArea->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum() / 2);
  }

  void maximiseFillsTheScreen() {
    auto window = makeShownWindow();
    // Maximising must make the frame exactly the screen's available size, with the preview panel
    // still spanning the window's full width.
    window->showMaximized();
    const QRect available = window->screen()->availableGeometry();
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(window->frameGeometry().size(), available.size());
    QCOMPARE(window->previewPanel->width(), window->width());
  }

  void sizeAndPlaceComeBackAtTheNextStart() {
    {
      // The inner block ends this window's life before a second Program is created. Both windows
      // are in the same test, so the init cleanup does not run between them, and the second one
      // restores the first one's size and place without being shown.
      auto window = makeShownWindow();
      window->setGeometry(40, 60, 1000, 700);
      QTRY_COMPARE(window->size(), QSize(1000, 700));
      QVERIFY(window->close());
    }
    auto window = Program();
    window->restorePlacement();
    QCOMPARE(window->size(), QSize(1000, 700));
    QCOMPARE(window->geometry().topLeft(), QPoint(40, 60));
  }

  void firstStartFitsTheScreen() {
    // No remembered size: the default, or the screen's available area when that is smaller
    // (here the offscreen platform's 800 x 600).
    auto window = Program();
    // The 32 px taken off the available height is part of the rule being checked. On an available
    // height of 600, min(561, 568) is 561, so the default height stays; only the width has to
    // shrink to stay within the screen.
    window->restorePlacement();
    const QSize available = window->screen()->availableGeometry().size();
    QVERIFY(window->width() <= available.width());
    QVERIFY(window->height() <= available.height());
    QCOMPARE(window->height(), std::min(561, available.height() - 32));
  }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init called before
// every one.
QTEST_MAIN(TestWindowLayout)
#include "tst_WindowLayout.moc"
