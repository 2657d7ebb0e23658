// The per-character panels in the real window: each bound to its character, clamping, the
// paired fields stored together, values only a file can bring, the hidden space tab and the
// offset showing in the text strip.

#include "CharacterPanel.h"
#include "DefaultDesign.h"
#include "DesignText.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "PreviewImage.h"
#include "RecordingErrorReporter.h"
#include "StripRenders.h"
#include "Typing.h"
#include "WidgetByName.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

#include <memory>

using tallymint::CharacterSettings;
using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::DesignRenderer;

namespace {} // namespace

class TestCharacterPanel : public QObject {
  Q_OBJECT
private:
  RecordingErrorReporter errors;
  std::unique_ptr<DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  // Panels and characters share one index, from 0 to CharacterCount - 1.
  CharacterPanel *panel(int index) const { return window->characterPanel(index); }
  const CharacterSettings &character(int index) const {
    return document->design().characters[size_t(index)];
  }

private slots:
  void init() {
    document = std::make_unique<DesignDocument>(resetDesign());
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() {
    window.reset();
    document.reset();
  }

  void everyPanelIsBoundToItsCharacterAndShowsTheResetValues() {
    for (int i = 0; i < tallymint::CharacterCount; ++i) {
      CharacterPanel *p = panel(i);
      QCOMPARE(p->characterIndex(), i);
      QCOMPARE(widget<NumberBox>(p, "offsetXBox")->value(), 0);
      QCOMPARE(widget<NumberBox>(p, "offsetYBox")->value(), 0);
      QCOMPARE(widget<QCheckBox>(p, "ownSizeCheckBox")->isChecked(), false);
      // The own-size box shows 18 by default while its check box is off.
      QCOMPARE(widget<NumberBox>(p, "ownSizeBox")->value(), 18);
    }
    // After edits, a reset brings every panel back.
    widget<NumberBox>(panel(3), "offsetXBox")->setValue(5);
    widget<QCheckBox>(panel(3), "ownSizeCheckBox")->setChecked(true);
    QCOMPARE(character(3).offsetX, 5);
    QCOMPARE(character(3).ownSizeEnabled, true);
    window->resetDesign();
    QCOMPARE(widget<NumberBox>(panel(3), "offsetXBox")->value(), 0);
    QCOMPARE(widget<QCheckBox>(panel(3), "ownSizeCheckBox")->isChecked(), false);
    QCOMPARE(character(3).offsetX, 0);
    // The whole design, not only character 3, must equal the defaults after the reset.
    QCOMPARE(document->design(), resetDesign());
  }

  // Offsets are held within -16 to 16 and the own size within 8 to 64.
  void typedValuesAreClamped_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("X 20 becomes 16") << "offsetXBox"
                                     << "20" << 16;
    QTest::newRow("X -20 becomes -16") << "offsetXBox"
                                       << "-20" << -16;
    QTest::newRow("Y -20 becomes -16") << "offsetYBox"
                                       << "-20" << -16;
    QTest::newRow("size 100 becomes 64") << "ownSizeBox"
                                         << "100" << 64;
    QTest::newRow("size 3 becomes 8") << "ownSizeBox"
                                      << "3" << 8;
  }
  void typedValuesAreClamped() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // The second settings tab and character 2's tab are made current so the box is shown and can
    // take the keyboard focus.
    window->settingTabs->setCurrentIndex(1);
    window->characterTabs->setCurrentIndex(2);
    CharacterPanel *p = panel(2);
    auto *numberBox = p->findChild<NumberBox *>(box);
    QVERIFY(numberBox);
    typeInto(numberBox, typed);
    QCOMPARE(numberBox->value(), stored);
    const CharacterSettings &ch = character(2);
    // Picks the design field matching the row's box; any box other than the two offsets is the own
    // size.
    const int field = box == "offsetXBox"   ? ch.offsetX
                      : box == "offsetYBox" ? ch.offsetY
                                            : ch.ownSize;
    QCOMPARE(field, stored);
  }

  void pairedFieldsAreStoredTogetherAndRenderTheTextStrip() {
    // Values only a file can bring, shown clamped, kept until the first edit.
    Design loaded = resetDesign();
    // Offset X 40 and size 200 lie outside their ranges and show as 16 and 64; offset Y -3 lies
    // inside.
    loaded.characters[7].offsetX = 40;
    loaded.characters[7].offsetY = -3;
    loaded.characters[7].ownSize = 200;
    document->replaceDesign(loaded, QStringLiteral("load"));
    QCOMPARE(widget<NumberBox>(panel(7), "offsetXBox")->value(), 16);
    QCOMPARE(widget<NumberBox>(panel(7), "ownSizeBox")->value(), 64);
    // Showing them wrote nothing back.
    QCOMPARE(document->design(), loaded);
    // Putting the design in is the only undo step; showing it added none.
    QCOMPARE(document->undoStack()->count(), 1);

    StripRenders renders(window->renderer());
    widget<NumberBox>(panel(7), "offsetYBox")->setValue(2); // a Y edit stores X as shown too
    // The X box showed 16 while the design held 40, and the Y edit stored that 16 along with the
    // new Y.
    QCOMPARE(character(7).offsetX, 16);
    QCOMPARE(character(7).offsetY, 2);
    // An offset moves a glyph: the text strip is drawn again, the background is not.
    QCOMPARE(renders.background.count(), 0);
    QCOMPARE(renders.text.count(), 1);

    // Changing the size while the flag is off stores the size and keeps the flag off.
    widget<NumberBox>(panel(7), "ownSizeBox")->setValue(30);
    QCOMPARE(character(7).ownSize, 30);
    QCOMPARE(character(7).ownSizeEnabled, false);
    QCOMPARE(renders.text.count(), 2);
    // Ticking the box stores the size box's value, which is clamped where the design's is not.
    loaded = document->design();
    // 5 lies below the minimum of 8, so the size box shows 8 while the design holds 5.
    loaded.characters[7].ownSize = 5;
    document->replaceDesign(loaded, QStringLiteral("load"));
    QCOMPARE(widget<NumberBox>(panel(7), "ownSizeBox")->value(), 8);
    // Only the text count is cleared; the background count must still be 0 from the start of the
    // tracking.
    renders.text.clear();
    widget<QCheckBox>(panel(7), "ownSizeCheckBox")->setChecked(true);
    QCOMPARE(character(7).ownSizeEnabled, true);
    // The flag stores the box's clamped 8, not the design's 5.
    QCOMPARE(character(7).ownSize, 8);
    QCOMPARE(renders.text.count(), 1);
    QCOMPARE(renders.background.count(), 0);
  }

  void anEditTouchesOnlyItsOwnCharacter() {
    widget<NumberBox>(panel(12), "offsetXBox")->setValue(-4);
    widget<QCheckBox>(panel(12), "ownSizeCheckBox")->setChecked(true);
    Design expected = resetDesign();
    expected.characters[12].offsetX = -4;
    expected.characters[12].ownSizeEnabled = true;
    // Every other character and every other field must keep its default value.
    QCOMPARE(document->design(), expected);
  }

  void theHiddenSpaceTabCannotBeReached() {
    QTabWidget *tabs = window->characterTabs;
    QTabBar *bar = tabs->tabBar();
    // Tab 11 is the hidden space tab; the keys must step from 10 straight to 12 and back.
    const int minus = 10, space = 11, point = 12;
    window->settingTabs->setCurrentIndex(1);
    tabs->setCurrentIndex(minus);
    // Right and Left on the tab bar move to the next and previous tab.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), point);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(tabs->currentIndex(), minus);
    // Ctrl+Tab and Ctrl+Shift+Backtab on the tab widget step through tabs as well, and must also
    // pass over the space tab.
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), point);
    QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), minus);
    QVERIFY(tabs->currentWidget() != window->characterTab(space));
  }

  void anOffsetMovesTheCharacterInTheTextStrip() {
    // Character 1 in its cell: moving it right moves its leftmost covered column.
    auto leftmostInk = [&](int cell) {
      // Reads the preview image's bitmap, so the check covers what is displayed, not only the
      // renderer's strip.
      const QImage &strip = window->textStripImage->bitmap();
      const int width = document->design().cellWidth;
      for (int x = 0; x < width; ++x)
        for (int y = 0; y < document->design().cellHeight; ++y)
          if (qAlpha(strip.pixel(cell * width + x, y)) > 0)
            return x;
      return -1;
    };
    const int before = leftmostInk(1);
    QVERIFY(before >= 0);
    widget<NumberBox>(panel(1), "offsetXBox")->setValue(3);
    // An offset of 3 must move the leftmost inked column right by exactly 3 pixels.
    QCOMPARE(leftmostInk(1), before + 3);
  }
};

QTEST_MAIN(TestCharacterPanel)
#include "tst_CharacterPanel.moc"
