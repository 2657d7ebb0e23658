// The main window in process: start-up state, layout, commands, preview, zoom, reset,
// closing and the error report.

#include "ErrorReport.h"
#include "F_Main.h"
#include "F_Main_Texts.h"
#include "FixedTabWidget.h"
#include "FrameParts_IndividualSetting.h"
#include "PreviewImage.h"
#include "settings/DigitReset.h"
#include "settings/TallymintError.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {
constexpr QRgb Grey = 0xFFC3C3C3;
constexpr QRgb White = 0xFFFFFFFF;

QRgb pixelOf(QWidget *widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }

/// A window as the program creates it, shown.
std::unique_ptr<TForm_Main> makeShownWindow() {
  auto window = std::make_unique<TForm_Main>();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get()))
    qWarning("the main window was not exposed");
  return window;
}

QStringList visibleTabCaptions(QTabWidget *tabs) {
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->isTabVisible(i))
      captions << tabs->tabText(i);
  return captions;
}

void verifyDefaultDesign(const TForm_Main &window) {
  using namespace tallymint;
  QVERIFY(window.IsLive());
  QCOMPARE(window.DigitWidth, DigitDefaults::DigitWidth);
  QCOMPARE(window.DigitHeight, DigitDefaults::DigitHeight);
  QCOMPARE(window.DigitBackFillGradientTypeIndex, DigitDefaults::DigitBackFillGradientTypeIndex);
  QCOMPARE(window.DigitBackFillBaseColor, DigitDefaults::DigitBackFillBaseColor);
  QCOMPARE(window.DigitBackFillAddedColor, DigitDefaults::DigitBackFillAddedColor);
  QCOMPARE(window.DigitBaseFont->Family, DefaultInterfaceFace());
  QCOMPARE(window.DigitBaseFont->Size(), DigitDefaults::FontSize);
  QCOMPARE(window.DigitBaseFont->StyleBits(), DigitDefaults::FontStyleBits);
  QCOMPARE(window.DigitBaseFontGradientTypeIndex, DigitDefaults::DigitBaseFontGradientTypeIndex);
  QCOMPARE(window.DigitBaseFontColor, DigitDefaults::DigitBaseFontColor);
  QCOMPARE(window.DigitBaseFontAddColor, DigitDefaults::DigitBaseFontAddColor);
  QCOMPARE(window.DigitBaseOuterLineColor, DigitDefaults::DigitBaseOuterLineColor);
  QCOMPARE(window.DigitBaseOuterLineTickness, DigitDefaults::DigitBaseOuterLineTickness);
  for (int i = 0; i < DigitCharCount; ++i) {
    const TDigitCharSetting &ch = window.DigitTextSetting[i];
    QCOMPARE(ch.PosX, 0);
    QCOMPARE(ch.PosY, 0);
    QCOMPARE(ch.IndividualFontSizeEnabled, false);
    QCOMPARE(ch.IndividualFontSize, DigitDefaults::IndividualFontSize);
    QVERIFY(ch.CharMaskImage);
    QVERIFY(ch.CharOuterLineImage);
    QCOMPARE(window.IndividualPanel(i)->BoundTargetIndex(), i);
  }
}

/// Both previews hold exactly what the renderer put into the work strips.
void verifyPreviewsShowWorkStrips(const TForm_Main &window) {
  QVERIFY(window.workDigitImageBase);
  QVERIFY(window.workDigitTextImage);
  QCOMPARE(window.Image_DigitImage_Back->Bitmap(), *window.workDigitImageBase);
  QCOMPARE(window.Image_DigitTextImage->Bitmap(), *window.workDigitTextImage);
}
} // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  QStringList reported_;

private slots:
  void initTestCase() {
    // Errors land here instead of in a modal box that would block an offscreen run.
    SetErrorReportHook([this](const QString &message) { reported_ << message; });
  }
  void init() { reported_.clear(); }

  void startUpState() {
    auto window = makeShownWindow();
    QCOMPARE(Form_Main, window.get());
    QCOMPARE(window->windowTitle(), MainWindowTexts::Caption);
    QCOMPARE(window->size(), QSize(833, 561));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(window->TabControl_Setting->currentWidget(), window->TabItem_Setting_1_Base);
    QCOMPARE(window->TabControl_Number->currentWidget(), window->TabItem_Number_Number0);
    QStringList expectedTabs(MainWindowTexts::CharacterTabs.begin(),
                             MainWindowTexts::CharacterTabs.end());
    expectedTabs.removeAt(tallymint::DigitSpaceIndex);
    QCOMPARE(visibleTabCaptions(window->TabControl_Number), expectedTabs);
    QVERIFY(!window->TabControl_Number->isTabVisible(
        window->TabControl_Number->indexOf(window->TabItem_Symbol_Space)));
    QCOMPARE(window->Image_BackNull->Scale(), 1);

    verifyDefaultDesign(*window);
    // The creation handler rendered both strips exactly once.
    QCOMPARE(window->BaseRenderCount, 1);
    QCOMPARE(window->TextRenderCount, 1);
    QCOMPARE(window->workDigitImageBase->size(), QSize(15 * 16, 24));
    QCOMPARE(window->workDigitTextImage->size(), QSize(15 * 16, 24));
    verifyPreviewsShowWorkStrips(*window);
  }

  void componentGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("inWindow");
    QTest::newRow("menu bar across the top") << "MenuBar1" << QRect(0, 0, 833, 24);
    QTest::newRow("preview panel under the menu") << "Panel1" << QRect(0, 24, 833, 205);
    QTest::newRow("group box with margins 8") << "GroupBox_ExportImage" << QRect(8, 32, 817, 153);
    QTest::newRow("scroll box fills the group box") << "ScrollBox1" << QRect(8, 32, 817, 153);
    QTest::newRow("checkerboard inside its margins") << "Image_BackNull" << QRect(16, 48, 801, 129);
    QTest::newRow("background strip fills the checkerboard")
        << "Image_DigitImage_Back" << QRect(16, 48, 801, 129);
    QTest::newRow("text strip fills the checkerboard")
        << "Image_DigitTextImage" << QRect(16, 48, 801, 129);
    QTest::newRow("zoom buttons row") << "Layout1" << QRect(0, 193, 833, 36);
    QTest::newRow("standard zoom button") << "Button1" << QRect(8, 197, 41, 22);
    QTest::newRow("large zoom button") << "Button2" << QRect(56, 197, 41, 22);
    QTest::newRow("settings tabs at the bottom") << "TabControl_Setting" << QRect(0, 229, 833, 332);
    QTest::newRow("base panel under 26-high tabs")
        << "FPImageBaseSetting1" << QRect(0, 255, 201, 306);
    QTest::newRow("font panel right of it") << "FPImageFontSetting1" << QRect(201, 255, 620, 306);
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
    window->TabControl_Setting->setCurrentWidget(window->TabItem_Setting_2_Number);
    for (int i = 0; i < tallymint::DigitCharCount; ++i) {
      window->TabControl_Number->setCurrentIndex(i);
      QWidget *panel = window->IndividualPanel(i);
      QCOMPARE(panel->parentWidget(), window->IndividualTabItem(i));
      QCOMPARE(window->TabControl_Number->tabText(i), MainWindowTexts::CharacterTabs[i]);
      // 26-high settings tabs, then 30-high character tabs.
      QCOMPARE(QRect(panel->mapTo(window.get(), QPoint(0, 0)), panel->size()),
               QRect(0, 285, 318, 276));
    }
  }

  void tabSizes() {
    auto window = makeShownWindow();
    // The settings tabs fit their captions in whatever font the desktop uses.
    QTabBar *settingBar = window->TabControl_Setting->tabBar();
    const QFontMetrics metrics(settingBar->font());
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(settingBar->tabRect(i).height(), 26);
      QVERIFY(settingBar->tabRect(i).width() >= (i == 0 ? 68 : 148));
      QVERIFY(settingBar->tabRect(i).width() > metrics.horizontalAdvance(settingBar->tabText(i)));
    }
    // Character tabs: 50 for digits and 60 for symbols, wider only where a caption needs it.
    QTabBar *numberBar = window->TabControl_Number->tabBar();
    for (int i = 0; i < tallymint::DigitCharCount; ++i) {
      if (i == tallymint::DigitSpaceIndex)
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
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("menuItemName");
    QTest::addColumn<int>("position");
    QTest::newRow("load") << "Action_File_Load" << MainWindowTexts::FileLoad << "File"
                          << "MenuItem_File"
                          << "MenuItem_File_Load" << 0;
    QTest::newRow("save") << "Action_File_Save" << MainWindowTexts::FileSave << "File"
                          << "MenuItem_File"
                          << "MenuItem_File_Save" << 1;
    QTest::newRow("exit after the separator")
        << "Action_File_Exit" << MainWindowTexts::FileExit << "File"
        << "MenuItem_File"
        << "MenuItem_File_Exit" << 3;
    QTest::newRow("ZelkoN") << "Action_ImageExport_ZelkoN" << MainWindowTexts::ExportZelkoN
                            << "ImageExport"
                            << "MenuItem_ImageExport"
                            << "MenuItem1" << 0;
    QTest::newRow("Zelko2") << "Action_ImageExport_Zelko2" << MainWindowTexts::ExportZelko2
                            << "ImageExport"
                            << "MenuItem_ImageExport"
                            << "MenuItem2" << 1;
    QTest::newRow("reset") << "Action_Reset_Reset" << MainWindowTexts::Reset << "Reset"
                           << "MenuItem_Reset"
                           << "MenuItem_Reset_Reset" << 0;
    QTest::newRow("about") << "Action_About" << MainWindowTexts::About << "About"
                           << "MenuItem3"
                           << "MenuItem_About" << 0;
  }
  void menusAndActions() {
    QFETCH(QString, actionName);
    QFETCH(QString, caption);
    QFETCH(QString, category);
    QFETCH(QString, menuName);
    QFETCH(QString, menuItemName);
    QFETCH(int, position);
    auto window = makeShownWindow();
    auto *action = window->findChild<QAction *>(actionName);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->property("category").toString(), category);
    QCOMPARE(action->property("menuItem").toString(), menuItemName);
    QVERIFY(action->isEnabled());
    QVERIFY(action->shortcuts().isEmpty());
    QVERIFY(action->icon().isNull());
    auto *menu = window->findChild<QMenu *>(menuName);
    QVERIFY(menu);
    QCOMPARE(menu->actions().value(position), action);
  }

  void menuBarOrder() {
    auto window = makeShownWindow();
    QStringList menus;
    for (QAction *entry : window->MenuBar1->actions())
      menus << entry->menu()->objectName() + '=' + entry->text();
    QCOMPARE(menus, QStringList({"MenuItem_File=" + MainWindowTexts::MenuFile,
                                 "MenuItem_ImageExport=" + MainWindowTexts::MenuImageExport,
                                 "MenuItem_Reset=" + MainWindowTexts::MenuReset,
                                 "MenuItem3=" + MainWindowTexts::MenuAbout}));
    const QList<QAction *> file = window->MenuItem_File->actions();
    QCOMPARE(file.size(), 4);
    QVERIFY(file[2]->isSeparator());
    QCOMPARE(file[2], window->MenuItem_File_separator);
    QCOMPARE(window->MenuItem_ImageExport->actions().size(), 2);
  }

  void zoomSetsAnAbsoluteScale() {
    auto window = makeShownWindow();
    const int baseRenders = window->BaseRenderCount;
    const int textRenders = window->TextRenderCount;
    TCheckerboardImage *board = window->Image_BackNull;
    QCOMPARE(pixelOf(board, 7, 0), Grey);
    QCOMPARE(pixelOf(board, 8, 0), White);

    QTest::mouseClick(window->Button2, Qt::LeftButton);
    QTest::mouseClick(window->Button2, Qt::LeftButton);
    QCOMPARE(board->Scale(), 2); // not 4
    QCOMPARE(board->size(), QSize(1602, 258));
    // The tiling scales too: every checkerboard square is 16 x 16.
    QCOMPARE(pixelOf(board, 15, 0), Grey);
    QCOMPARE(pixelOf(board, 16, 0), White);
    QCOMPARE(pixelOf(board, 16, 16), Grey);
    // The enlarged preview scrolls, and the view starts on its middle, where the strips are.
    QVERIFY(window->ScrollBox1->horizontalScrollBar()->maximum() > 0);
    QVERIFY(window->ScrollBox1->verticalScrollBar()->maximum() > 0);
    const QPoint boardCentre = board->rect().center();
    QVERIFY(window->ScrollBox1->viewport()->rect().contains(
        board->mapTo(window->ScrollBox1->viewport(), boardCentre)));

    QTest::mouseClick(window->Button1, Qt::LeftButton);
    QCOMPARE(board->Scale(), 1);
    QCOMPARE(board->size(), QSize(801, 129));
    QCOMPARE(window->ScrollBox1->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(window->ScrollBox1->verticalScrollBar()->maximum(), 0);
    // Zooming renders nothing again.
    QCOMPARE(window->BaseRenderCount, baseRenders);
    QCOMPARE(window->TextRenderCount, textRenders);
  }

  void previewCentresStripsOverTheCheckerboard_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
  }
  void previewCentresStripsOverTheCheckerboard() {
    QFETCH(int, scale);
    TCheckerboardImage board(QSize(40, 20));
    board.SetBitmap(QPixmap(":/images/checkerboard16.png"));
    TStripImage back(&board);
    TStripImage text(&board);
    QImage backStrip(10, 4, QImage::Format_ARGB32_Premultiplied);
    backStrip.fill(QColor(255, 0, 0));
    backStrip.setPixel(9, 3, 0); // transparent: the checkerboard shows
    QImage textStrip(10, 4, QImage::Format_ARGB32_Premultiplied);
    textStrip.fill(Qt::transparent);
    textStrip.setPixel(0, 0, 0xFF0000FF);
    back.SetBitmap(backStrip);
    text.SetBitmap(textStrip);
    board.SetScale(scale);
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
    TCheckerboardImage board(QSize(40, 20));
    TStripImage back(&board);
    QImage wide(60, 4, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 60; ++x)
      for (int y = 0; y < 4; ++y)
        wide.setPixel(x, y, qRgb(x, 0, 0));
    back.SetBitmap(wide);
    const QImage shown = board.grab().toImage();
    // Centred at (40 - 60) / 2 = -10: the left edge shows strip column 10.
    QCOMPARE(qRed(shown.pixel(0, 8)), 10);
    QCOMPARE(qRed(shown.pixel(39, 8)), 49);
  }

  void previewsFollowEachRender() {
    auto window = makeShownWindow();
    const int baseRenders = window->BaseRenderCount;
    const int textRenders = window->TextRenderCount;

    window->DigitBackFillBaseColor = 0xFF00FF00;
    window->MakeDigitImageBase();
    QCOMPARE(window->BaseRenderCount, baseRenders + 1);
    QCOMPARE(window->TextRenderCount, textRenders);
    verifyPreviewsShowWorkStrips(*window);

    window->DigitBaseFontColor = 0xFF0000FF;
    window->MakeDigitTextImage();
    QCOMPARE(window->BaseRenderCount, baseRenders + 1);
    QCOMPARE(window->TextRenderCount, textRenders + 1);
    verifyPreviewsShowWorkStrips(*window);

    window->DigitWidth = 20;
    window->GenerateDigitImage();
    QCOMPARE(window->BaseRenderCount, baseRenders + 2);
    QCOMPARE(window->TextRenderCount, textRenders + 2);
    QCOMPARE(window->Image_DigitImage_Back->Bitmap().size(), QSize(15 * 20, 24));
    verifyPreviewsShowWorkStrips(*window);
  }

  void resetKeepsTabsAndZoomAndRestoresTheDesign() {
    auto window = makeShownWindow();
    window->TabControl_Setting->setCurrentWidget(window->TabItem_Setting_2_Number);
    window->TabControl_Number->setCurrentWidget(window->TabItem_Symbol_Percent);
    QTest::mouseClick(window->Button2, Qt::LeftButton);

    window->DigitWidth = 40;
    window->DigitHeight = 60;
    window->DigitBackFillGradientTypeIndex = 3;
    window->DigitBackFillBaseColor = 0x80123456;
    window->DigitBaseFont->Family = QStringLiteral("IPAGothic");
    window->DigitBaseFont->SetSize(77);
    window->DigitBaseFont->Bold = true;
    window->DigitBaseFontAddColor = 0xFF00FF00;
    window->DigitBaseOuterLineTickness = 2;
    window->DigitTextSetting[3].PosX = 7;
    window->DigitTextSetting[11].IndividualFontSizeEnabled = true;
    window->DigitTextSetting[11].IndividualFontSize = 40;
    window->GenerateDigitImage();
    const QImage *maskBefore = window->DigitTextSetting[0].CharMaskImage.get();
    const int baseRenders = window->BaseRenderCount;
    const int textRenders = window->TextRenderCount;

    window->Action_Reset_Reset->trigger();

    QVERIFY(reported_.isEmpty());
    verifyDefaultDesign(*window);
    // The cell images survive a reset; both strips are rendered once more.
    QCOMPARE(window->DigitTextSetting[0].CharMaskImage.get(), maskBefore);
    QCOMPARE(window->BaseRenderCount, baseRenders + 1);
    QCOMPARE(window->TextRenderCount, textRenders + 1);
    verifyPreviewsShowWorkStrips(*window);
    QCOMPARE(window->workDigitImageBase->size(), QSize(15 * 16, 24));

    QCOMPARE(window->TabControl_Setting->currentWidget(), window->TabItem_Setting_2_Number);
    QCOMPARE(window->TabControl_Number->currentWidget(), window->TabItem_Symbol_Percent);
    QVERIFY(!window->TabControl_Number->isTabVisible(tallymint::DigitSpaceIndex));
    QCOMPARE(window->Image_BackNull->Scale(), 2);
  }

  void closingReleasesTheDesign_data() {
    QTest::addColumn<bool>("throughExitCommand");
    QTest::newRow("window's close box") << false;
    QTest::newRow("終了 command") << true;
  }
  void closingReleasesTheDesign() {
    QFETCH(bool, throughExitCommand);
    auto window = makeShownWindow();
    if (throughExitCommand)
      window->Action_File_Exit->trigger();
    else
      QVERIFY(window->close());

    QVERIFY(!window->isVisible());
    QVERIFY(!window->IsLive());
    QVERIFY(!window->DigitBaseFont);
    QVERIFY(!window->workDigitImageBase);
    QVERIFY(!window->workDigitTextImage);
    for (const tallymint::TDigitCharSetting &ch : window->DigitTextSetting) {
      QVERIFY(!ch.CharMaskImage);
      QVERIFY(!ch.CharOuterLineImage);
    }

    // Later renders and a reset touch nothing released and render nothing.
    const int baseRenders = window->BaseRenderCount;
    const int textRenders = window->TextRenderCount;
    const QImage shownBack = window->Image_DigitImage_Back->Bitmap();
    window->MakeDigitImageBase();
    window->MakeDigitTextImage();
    window->GenerateDigitImage();
    window->SettingReset();
    QCOMPARE(window->BaseRenderCount, baseRenders);
    QCOMPARE(window->TextRenderCount, textRenders);
    QVERIFY(!window->workDigitImageBase);
    QCOMPARE(window->Image_DigitImage_Back->Bitmap(), shownBack);
    QVERIFY(reported_.isEmpty());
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
    window->Action_About->trigger(); // returns once OK is pressed
    QVERIFY(wasModal);
    QCOMPARE(text, MainWindowTexts::AboutMessage);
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
    RunCommand([&] {
      if (kind == 0)
        throw tallymint::TTallymintError(message);
      if (kind == 1)
        throw std::runtime_error(message.toStdString());
      throw 42;
    });
    QCOMPARE(reported_.size(), 1);
    if (!message.isEmpty())
      QCOMPARE(reported_.first(), message);
    else
      QVERIFY(!reported_.first().isEmpty());
  }

  void anErrorInAnEventHandlerIsReportedAndTheProgramGoesOn() {
    auto window = makeShownWindow();
    bool laterEventRan = false;
    QTimer::singleShot(0, window.get(), [] {
      throw tallymint::TTallymintError(QStringLiteral("ファイルに書き込めません"));
    });
    QTimer::singleShot(1, window.get(), [&] { laterEventRan = true; });
    QTRY_VERIFY(laterEventRan);
    QCOMPARE(reported_, QStringList({QStringLiteral("ファイルに書き込めません")}));

    // Nothing is lost: the design is live and the next command works.
    QVERIFY(window->IsLive());
    window->DigitWidth = 30;
    window->Action_Reset_Reset->trigger();
    QCOMPARE(window->DigitWidth, tallymint::DigitDefaults::DigitWidth);
    QCOMPARE(reported_.size(), 1);
  }
};

int main(int argc, char **argv) {
  TApplication app(argc, argv);
  // Closing test windows must not end the application between tests.
  TApplication::setQuitOnLastWindowClosed(false);
  TestMainWindow test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindow.moc"
