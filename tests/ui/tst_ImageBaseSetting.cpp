/*
 * Tests the digit background panel of the main form by driving its number boxes, fill-mode popup
 * and colour buttons and reading back the form's stored fields, its two render counters and its
 * background and text strip images. Each test gets a new form and colour chooser, the chooser also
 * set as the global Dialog_ColorChoice, and any error report fails the test. The counters show
 * which strip an edit redrew: an edit should redraw only the strips it affects, and nothing is
 * written or drawn while the panel's NowSettingLoad flag is set.
 */
#include "D_ColorChoice.h"
#include "ErrorReport.h"
#include "F_Main.h"
#include "FillModeNames.h"
#include "FrameParts_ImageBaseSetting.h"
#include "PreviewImage.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
// Selecting all first makes the typed text replace the box's contents rather than add to them; the
// tests read the stored values right after the Return.
void typeInto(QLineEdit *edit, const QString &text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}
} // namespace

class TestImageBaseSetting : public QObject {
  Q_OBJECT
private:
  // Both objects are rebuilt in init and destroyed in cleanup, so no edit carries over from one
  // test to the next.
  std::unique_ptr<TForm_Main> window;
  std::unique_ptr<TDialog_ColorChoice> chooser;
  // Valid only between init and cleanup, while the window exists.
  TFPImageBaseSetting *panel() const { return window->FPImageBaseSetting1; }

  // Checks the widgets and the form's own fields separately, since a panel can show one value
  // while the form still holds another.
  void checkShowsDefaults() {
    QCOMPARE(panel()->NumberBox_DigitWidth->Value(), 16.0);
    QCOMPARE(panel()->NumberBox_DigitHeight->Value(), 24.0);
    QCOMPARE(panel()->PopupBox_GradientType->ItemIndex(), 0);
    QCOMPARE(panel()->PopupBox_GradientType->currentText(), FillModeNames().at(0));
    QCOMPARE(panel()->ColorButton_GradientBaseColor->Color(), 0xFFFFFFFFu);
    QCOMPARE(panel()->ColorButton_GradientAddColor->Color(), 0xFFADD8E6u);
    QCOMPARE(window->DigitWidth, 16);
    QCOMPARE(window->DigitHeight, 24);
    QCOMPARE(window->DigitBackFillGradientTypeIndex, 0);
    QCOMPARE(window->DigitBackFillBaseColor, 0xFFFFFFFFu);
    QCOMPARE(window->DigitBackFillAddedColor, 0xFFADD8E6u);
  }

private slots:
  void init() {
    // Any message sent to the error report fails the running test.
    SetErrorReportHook([](const QString &message) { QFAIL(qPrintable(message)); });
    window = std::make_unique<TForm_Main>();
    chooser = std::make_unique<TDialog_ColorChoice>();
    // Clicking a colour button opens this chooser through the global, so it has to be set before
    // any test clicks one.
    Dialog_ColorChoice = chooser.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() {
    // Cleared before the chooser is destroyed, so the global never points at a deleted dialog.
    Dialog_ColorChoice = nullptr;
    chooser.reset();
    window.reset();
  }

  void showsTheDefaultsAfterStartUpAndAfterAReset() {
    checkShowsDefaults();
    panel()->NumberBox_DigitWidth->SetValue(40);
    panel()->PopupBox_GradientType->SetItemIndex(3);
    panel()->ColorButton_GradientAddColor->SetColor(0x80123456);
    window->SettingReset();
    checkShowsDefaults();
  }

  // Each row types into one box; the other size keeps its default of 16 wide or 24 high. The rows
  // hold widths to the range 8 to 64 and heights to 8 to 96.
  void sizeBoxesClampTypedValues_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("width 100 is held to 64") << "NumberBox_DigitWidth"
                                             << "100" << 64 << 24;
    QTest::newRow("width 4 is held to 8") << "NumberBox_DigitWidth"
                                          << "4" << 8 << 24;
    QTest::newRow("height 200 is held to 96") << "NumberBox_DigitHeight"
                                              << "200" << 16 << 96;
    QTest::newRow("height 1 is held to 8") << "NumberBox_DigitHeight"
                                           << "1" << 16 << 8;
  }
  // The strips are 15 digit cells wide: a width of 64 gives 960 x 24 images, and one typed entry
  // redraws each strip exactly once.
  void sizeBoxesClampTypedValues() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(int, height);
    auto *numberBox = panel()->findChild<TNumberBox *>(box);
    const int base = window->BaseRenderCount;
    const int text = window->TextRenderCount;
    typeInto(numberBox->findChild<QLineEdit *>(), typed);
    QCOMPARE(window->DigitWidth, width);
    QCOMPARE(window->DigitHeight, height);
    QCOMPARE(window->BaseRenderCount, base + 1);
    QCOMPARE(window->TextRenderCount, text + 1);
    QCOMPARE(window->workDigitImageBase->size(), QSize(15 * width, height));
    QCOMPARE(window->workDigitTextImage->size(), QSize(15 * width, height));
  }

  // The edit number selects a case in the switch below. Case 1 picks index 0, which is already
  // selected. Case 2 sets the base colour to its current white and is still expected to redraw.
  void eachEditRendersItsStrip_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("baseRenders");
    QTest::addColumn<int>("textRenders");
    QTest::newRow("another fill mode: background only") << 0 << 1 << 0;
    QTest::newRow("the fill mode already selected: nothing") << 1 << 0 << 0;
    QTest::newRow("base colour, also an equal one: background only") << 2 << 1 << 0;
    QTest::newRow("added colour: background only") << 3 << 1 << 0;
  }
  void eachEditRendersItsStrip() {
    QFETCH(int, edit);
    QFETCH(int, baseRenders);
    QFETCH(int, textRenders);
    const int base = window->BaseRenderCount;
    const int text = window->TextRenderCount;
    // A copy of the text strip, to show that none of these edits change it.
    const QImage textStrip = *window->workDigitTextImage;
    switch (edit) {
    case 0:
      panel()->PopupBox_GradientType->SetItemIndex(2);
      QCOMPARE(window->DigitBackFillGradientTypeIndex, 2);
      break;
    case 1:
      panel()->PopupBox_GradientType->SetItemIndex(0);
      break;
    case 2:
      panel()->ColorButton_GradientBaseColor->SetColor(0xFFFFFFFF);
      QCOMPARE(window->DigitBackFillBaseColor, 0xFFFFFFFFu);
      break;
    case 3:
      panel()->ColorButton_GradientAddColor->SetColor(0x7F00FF00);
      QCOMPARE(window->DigitBackFillAddedColor, 0x7F00FF00u);
      break;
    }
    QCOMPARE(window->BaseRenderCount, base + baseRenders);
    QCOMPARE(window->TextRenderCount, text + textRenders);
    QCOMPARE(*window->workDigitTextImage, textStrip);
  }

  void aColourPickedInTheChooserIsStoredAndRenderedLive() {
    TColorButton *button = panel()->ColorButton_GradientBaseColor;
    const int before = window->BaseRenderCount;
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(chooser->isVisible());
    // Opening assigns the button its colour once more: stored and rendered.
    QVERIFY(window->BaseRenderCount > before);
    QCOMPARE(window->DigitBackFillBaseColor, 0xFFFFFFFFu);

    // The chooser's hex entry updates the form before OK is pressed, so the stored colour and the
    // background strip already match what was typed.
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("Edit_ColorValue"));
    QVERIFY(hex);
    typeInto(hex, QStringLiteral("FF204080"));
    QCOMPARE(window->DigitBackFillBaseColor, 0xFF204080u);
    QCOMPARE(window->workDigitImageBase->pixel(5, 5), 0xFF204080u);

    const int beforeOk = window->BaseRenderCount;
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("Button_OK")),
                      Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(window->DigitBackFillBaseColor, 0xFF204080u);
    QVERIFY(window->BaseRenderCount > beforeOk); // the kept colour is assigned once more
  }

  // Typing into the chooser changes the stored colour at once; Cancel has to restore the colour
  // the button had when the chooser opened, both in the form and on the button.
  void cancellingTheChooserGivesBackTheOpeningColour() {
    TColorButton *button = panel()->ColorButton_GradientAddColor;
    QTest::mouseClick(button, Qt::LeftButton);
    typeInto(chooser->findChild<QLineEdit *>(QStringLiteral("Edit_ColorValue")),
             QStringLiteral("00000000"));
    QCOMPARE(window->DigitBackFillAddedColor, 0u);
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("Button_Cancel")),
                      Qt::LeftButton);
    QCOMPARE(window->DigitBackFillAddedColor, 0xFFADD8E6u);
    QCOMPARE(button->Color(), 0xFFADD8E6u);
  }

  // The fields are set directly, then loaded into the panel. The box shows the clamped 64 and the
  // popup has no selection (-1), but the form keeps 100 and 7. The strip is 1500 = 15 x 100 wide,
  // so rendering uses the stored value, not the shown one.
  void loadedValuesOutsideTheRangesAreKeptUntilTheFirstEdit() {
    window->DigitWidth = 100;
    window->DigitHeight = 30;
    window->DigitBackFillGradientTypeIndex = 7;
    panel()->SettingLoadFromMain();
    window->GenerateDigitImage();
    QCOMPARE(panel()->NumberBox_DigitWidth->Value(), 64.0);
    QCOMPARE(panel()->PopupBox_GradientType->ItemIndex(), -1);
    QCOMPARE(window->DigitWidth, 100);
    QCOMPARE(window->DigitBackFillGradientTypeIndex, 7);
    QCOMPARE(window->workDigitImageBase->width(), 1500);

    // Editing the height also stores the width box's clamped 64, while the fill mode stays at 7
    // until the popup itself is edited.
    panel()->NumberBox_DigitHeight->SetValue(31); // the first size edit stores both boxes
    QCOMPARE(window->DigitWidth, 64);
    QCOMPARE(window->DigitHeight, 31);
    QCOMPARE(window->DigitBackFillGradientTypeIndex, 7);
    panel()->PopupBox_GradientType->SetItemIndex(1);
    QCOMPARE(window->DigitBackFillGradientTypeIndex, 1);
  }

  void nothingIsWrittenWhileLoading() {
    const int base = window->BaseRenderCount;
    // While the flag is set, panel changes are neither stored nor rendered; the values and the
    // counter stay at their defaults.
    panel()->NowSettingLoad = true;
    panel()->NumberBox_DigitWidth->SetValue(50);
    panel()->PopupBox_GradientType->SetItemIndex(4);
    panel()->ColorButton_GradientBaseColor->SetColor(0xFF000000);
    panel()->NowSettingLoad = false;
    QCOMPARE(window->DigitWidth, 16);
    QCOMPARE(window->DigitBackFillGradientTypeIndex, 0);
    QCOMPARE(window->DigitBackFillBaseColor, 0xFFFFFFFFu);
    QCOMPARE(window->BaseRenderCount, base);
  }

  // Width 64 makes a 15 x 64 = 960-pixel strip, wider than the preview, so it must scroll. After
  // Button2Click the preview is at least twice that width, and the scroll range covers it.
  void aStripWiderThanThePreviewCanBeScrolledToAtEitherScale() {
    QScrollArea *scroll = window->ScrollBox1;
    const QSize designArea = window->Image_BackNull->size();
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    panel()->NumberBox_DigitWidth->SetValue(64); // a 960-pixel strip
    QVERIFY(window->Image_BackNull->width() >= 960);
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    window->Button2Click();
    QVERIFY(window->Image_BackNull->width() >= 2 * 960);
    QVERIFY(scroll->horizontalScrollBar()->maximum() >= 2 * 960 - scroll->viewport()->width());
    window->Button1Click();
    // Button1Click comes first; the reset then restores a strip that fits, and the preview returns
    // to its design size with no scrolling.
    window->SettingReset(); // a strip that fits gives the preview its own size back
    QCOMPARE(window->Image_BackNull->size(), designArea);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
  }

  void keyboardOrderRunsThroughThePanel() {
    QWidget *expected[] = {panel()->NumberBox_DigitWidth, panel()->NumberBox_DigitHeight,
                           panel()->PopupBox_GradientType, panel()->ColorButton_GradientBaseColor,
                           panel()->ColorButton_GradientAddColor};
    // Checks each adjacent pair in the expected order, four pairs for five controls.
    for (int i = 0; i + 1 < 5; ++i) {
      // The next widget that Tab can reach, passing over a control's own inner widgets.
      QWidget *next = expected[i]->nextInFocusChain();
      // Moves past widgets that Tab cannot reach and past the current control's own children, such
      // as a number box's line edit.
      while (next && (!(next->focusPolicy() & Qt::TabFocus) || expected[i]->isAncestorOf(next)))
        next = next->nextInFocusChain();
      QCOMPARE(next, expected[i + 1]);
    }
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestImageBaseSetting)
#include "tst_ImageBaseSetting.moc"
