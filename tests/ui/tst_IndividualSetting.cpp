/*
 * Tests the per-character settings panels: each panel is bound to its character index, shows and
 * restores the reset values, clamps typed positions and sizes, and writes only its own entry in
 * DigitTextSetting. While a panel's loading flag is raised, it writes nothing. Other tests check
 * that tab navigation never lands on the space tab, and that an X offset shifts the character's
 * ink in the rendered text strip by the same amount. Each test gets a fresh main window from init.
 */
#include "F_Main.h"
#include "FixedTabWidget.h"
#include "FrameParts_IndividualSetting.h"
#include "controls/NumberBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {
// Selecting all lets the typed text replace the old value, and Return commits it through the
// typed-input path.
void typeInto(TNumberBox *box, const QString &text) {
  QLineEdit *edit = box->findChild<QLineEdit *>();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}
} // namespace

class TestIndividualSetting : public QObject {
  Q_OBJECT
private:
  std::unique_ptr<TForm_Main> window;
  TFPIndividualSetting *panel(int index) const { return window->IndividualPanel(index); }

private slots:
  void init() {
    window = std::make_unique<TForm_Main>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() { window.reset(); }

  void everyPanelIsBoundToItsCharacterAndShowsTheResetValues() {
    for (int i = 0; i < tallymint::DigitCharCount; ++i) {
      TFPIndividualSetting *p = panel(i);
      // Panel i edits character i, for every character index.
      QCOMPARE(p->BoundTargetIndex(), i);
      QCOMPARE(p->NumberBox_PosX->Value(), 0.0);
      QCOMPARE(p->NumberBox_PosY->Value(), 0.0);
      QCOMPARE(p->CheckBox_IndividualFontSizeEnabled->isChecked(), false);
      QCOMPARE(p->NumberBox_IndividualFontSize->Value(), 18.0);
    }
    // After edits, a reset brings every panel back.
    panel(3)->NumberBox_PosX->SetValue(5);
    panel(3)->CheckBox_IndividualFontSizeEnabled->setChecked(true);
    // A reset restores both the panel controls and the model entry.
    window->SettingReset();
    QCOMPARE(panel(3)->NumberBox_PosX->Value(), 0.0);
    QCOMPARE(panel(3)->CheckBox_IndividualFontSizeEnabled->isChecked(), false);
    QCOMPARE(window->DigitTextSetting[3].PosX, 0);
  }

  // Positions clamp to -16..16 and the individual size to 8..64, both on the box and in the stored
  // field.
  void typedValuesAreClamped_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("X 20 becomes 16") << "NumberBox_PosX"
                                     << "20" << 16;
    QTest::newRow("X -20 becomes -16") << "NumberBox_PosX"
                                       << "-20" << -16;
    QTest::newRow("Y -20 becomes -16") << "NumberBox_PosY"
                                       << "-20" << -16;
    QTest::newRow("size 100 becomes 64") << "NumberBox_IndividualFontSize"
                                         << "100" << 64;
    QTest::newRow("size 3 becomes 8") << "NumberBox_IndividualFontSize"
                                      << "3" << 8;
  }
  void typedValuesAreClamped() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // Panel 2's page is brought to the front before typing into it.
    window->TabControl_Setting->setCurrentIndex(1);
    window->TabControl_Number->setCurrentIndex(2);
    TFPIndividualSetting *p = panel(2);
    auto *numberBox = p->findChild<TNumberBox *>(box);
    QVERIFY(numberBox);
    typeInto(numberBox, typed);
    QCOMPARE(numberBox->Value(), double(stored));
    const tallymint::TDigitCharSetting &ch = window->DigitTextSetting[2];
    // Picks the model field that belongs to the edited box.
    const int field = box == "NumberBox_PosX"   ? ch.PosX
                      : box == "NumberBox_PosY" ? ch.PosY
                                                : ch.IndividualFontSize;
    QCOMPARE(field, stored);
  }

  void pairedFieldsAreStoredTogetherAndBothStripsRender() {
    // Values only a file can bring, shown clamped, kept until the first edit.
    tallymint::TDigitCharSetting &ch = window->DigitTextSetting[7];
    ch.PosX = 40;
    ch.PosY = -3;
    ch.IndividualFontSize = 200;
    // SettingInit refreshes the panel's controls from the model entry at index 7.
    panel(7)->SettingInit(7);
    QCOMPARE(panel(7)->NumberBox_PosX->Value(), 16.0);
    QCOMPARE(ch.PosX, 40);
    QCOMPARE(panel(7)->NumberBox_IndividualFontSize->Value(), 64.0);
    QCOMPARE(ch.IndividualFontSize, 200);

    const int base = window->BaseRenderCount;
    const int text = window->TextRenderCount;
    panel(7)->NumberBox_PosY->SetValue(2); // a Y edit stores X as shown too
    QCOMPARE(ch.PosX, 16);
    QCOMPARE(ch.PosY, 2);
    // A position edit renders both strips once.
    QCOMPARE(window->BaseRenderCount, base + 1);
    QCOMPARE(window->TextRenderCount, text + 1);

    // Changing the size while the flag is off stores the size and keeps the flag off.
    panel(7)->NumberBox_IndividualFontSize->SetValue(30);
    QCOMPARE(ch.IndividualFontSize, 30);
    QCOMPARE(ch.IndividualFontSizeEnabled, false);
    // The size edit renders the base strip again even with the flag off.
    QCOMPARE(window->BaseRenderCount, base + 2);
    // Ticking the box stores the size box's value, clamped or not.
    ch.IndividualFontSize = 5;
    panel(7)->CheckBox_IndividualFontSizeEnabled->setChecked(true);
    QCOMPARE(ch.IndividualFontSizeEnabled, true);
    QCOMPARE(ch.IndividualFontSize, 30);
    // The size edit and the tick each add one text render after the Y edit.
    QCOMPARE(window->TextRenderCount, text + 3);
  }

  void anEditTouchesOnlyItsOwnCharacter() {
    // Panel 12 gets an X edit and a tick; every other character must keep its reset values.
    panel(12)->NumberBox_PosX->SetValue(-4);
    panel(12)->CheckBox_IndividualFontSizeEnabled->setChecked(true);
    for (int i = 0; i < tallymint::DigitCharCount; ++i) {
      const tallymint::TDigitCharSetting &ch = window->DigitTextSetting[i];
      if (i == 12) {
        QCOMPARE(ch.PosX, -4);
        QCOMPARE(ch.IndividualFontSizeEnabled, true);
      } else {
        QCOMPARE(ch.PosX, 0);
        QCOMPARE(ch.IndividualFontSizeEnabled, false);
      }
    }
  }

  void nothingIsWrittenWhileLoading() {
    const int renders = window->TextRenderCount;
    // Only panel 5's flag is raised; it is lowered before the model is checked.
    panel(5)->NowSettingLoad = true;
    panel(5)->NumberBox_PosX->SetValue(9);
    panel(5)->CheckBox_IndividualFontSizeEnabled->setChecked(true);
    panel(5)->NumberBox_IndividualFontSize->SetValue(40);
    panel(5)->NowSettingLoad = false;
    QCOMPARE(window->DigitTextSetting[5].PosX, 0);
    QCOMPARE(window->DigitTextSetting[5].IndividualFontSizeEnabled, false);
    QCOMPARE(window->DigitTextSetting[5].IndividualFontSize, 18);
    QCOMPARE(window->TextRenderCount, renders);
  }

  void theHiddenSpaceTabCannotBeReached() {
    QTabWidget *tabs = window->TabControl_Number;
    QTabBar *bar = tabs->tabBar();
    // Tab 11 is the space tab; arrow keys and Ctrl+Tab in both directions must jump from 10
    // straight to 12 and back.
    const int minus = 10, space = 11, point = 12;
    window->TabControl_Setting->setCurrentIndex(1);
    tabs->setCurrentIndex(minus);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), point);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(tabs->currentIndex(), minus);
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), point);
    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), minus);
    QVERIFY(tabs->currentWidget() != window->IndividualTabItem(space));
  }

  void anOffsetMovesTheCharacterInTheTextStrip() {
    // Character 1 in its cell: moving it right moves its leftmost covered column.
    auto leftmostInk = [&](int cell) {
      const QImage &strip = *window->workDigitTextImage;
      for (int x = 0; x < window->DigitWidth; ++x)
        for (int y = 0; y < window->DigitHeight; ++y)
          if (qAlpha(strip.pixel(cell * window->DigitWidth + x, y)) > 0)
            return x;
      return -1;
    };
    const int before = leftmostInk(1);
    QVERIFY(before >= 0);
    panel(1)->NumberBox_PosX->SetValue(3);
    // An X offset of 3 moves the leftmost inked column exactly 3 pixels to the right.
    QCOMPARE(leftmostInk(1), before + 3);
  }
};

QTEST_MAIN(TestIndividualSetting)
#include "tst_IndividualSetting.moc"
