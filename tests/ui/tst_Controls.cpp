/*
 * Tests three input controls through QTest: NumberBox, PopupBox and Switch. Each test builds a
 * fresh control, attaches a QSignalSpy to its valueChanged signal and counts how often it fires.
 * The NumberBox tests check typed text that is held to the range when Return is pressed,
 * unfinished entries, assigned doubles with rounding and NaN, and stepping. The PopupBox and
 * Switch tests check that a signal comes only when the state really changes. Each _data function
 * supplies named columns that QFETCH reads in the test of the same name.
 */
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <limits>

class TestControls : public QObject {
  Q_OBJECT
private slots:
  void numberBoxClampsTypedValues_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("too wide a cell is held to 64") << 8 << 64 << "100" << 64;
    QTest::newRow("too narrow a cell is held to 8") << 8 << 64 << "4" << 8;
    QTest::newRow("offset far left is held to -16") << -16 << 16 << "-20" << -16;
    QTest::newRow("offset far right is held to 16") << -16 << 16 << "20" << 16;
    QTest::newRow("a number beyond 32 bits is held") << 0 << 2 << "99999999999" << 2;
    QTest::newRow("in range is kept") << 8 << 96 << "37" << 37;
  }
  void numberBoxClampsTypedValues() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    NumberBox box;
    box.setRange(minimum, maximum);
    // The start value lies inside every row's range (16 for the 8-based rows, 0 for the others),
    // so each row's result differs from it and exactly one change is expected; e.g. 8..64 starting
    // at 16 with "4" typed ends at 8.
    box.setValue(minimum == 8 ? 16 : 0);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &NumberBox::valueChanged);
    box.findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(box.findChild<QLineEdit *>(), typed);
    QCOMPARE(changes.count(), 0); // nothing is committed while typing
    // Return is what commits the text; the value is clamped only at this point.
    QTest::keyClick(box.findChild<QLineEdit *>(), Qt::Key_Return);
    QCOMPARE(box.value(), shown);
    QCOMPARE(box.text().toInt(), shown);
    QCOMPARE(changes.count(), 1);
  }

  void numberBoxGivesBackItsValueForAnUnfinishedEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("emptied") << "";
    QTest::newRow("only a sign") << "-";
  }
  void numberBoxGivesBackItsValueForAnUnfinishedEntry() {
    QFETCH(QString, typed);
    NumberBox box;
    box.setRange(8, 64);
    box.setValue(20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy changes(&box, &NumberBox::valueChanged);
    auto *edit = box.findChild<QLineEdit *>();
    edit->selectAll();
    // Delete clears the selected text first, so the "emptied" row really leaves the field empty
    // before Return.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(box.value(), 20);
    QCOMPARE(changes.count(), 0);
  }

  void numberBoxClampsAssignedValuesAndReportsOnlyChanges_data() {
    QTest::addColumn<double>("assigned");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("changes");
    QTest::newRow("same value raises nothing") << 1.0 << 1 << 0;
    QTest::newRow("new value raises once") << 2.0 << 2 << 1;
    QTest::newRow("a half rounds up") << 1.5 << 2 << 1;
    QTest::newRow("below a half rounds down") << 0.49 << 0 << 1;
    QTest::newRow("unsigned 4294967295 is held to the maximum") << 4294967295.0 << 2 << 1;
    QTest::newRow("most negative int is held to the minimum") << -2147483648.0 << 0 << 1;
    QTest::newRow("NaN is ignored") << std::numeric_limits<double>::quiet_NaN() << 1 << 0;
  }
  void numberBoxClampsAssignedValuesAndReportsOnlyChanges() {
    QFETCH(double, assigned);
    QFETCH(int, held);
    QFETCH(int, changes);
    NumberBox box;
    box.setRange(0, 2);
    box.setValue(1);
    QSignalSpy spy(&box, &NumberBox::valueChanged);
    // The range is 0..2 from a start of 1, so 1.5 gives 2 and 0.49 gives 0; each of these differs
    // from 1 and raises one signal.
    box.setNumber(assigned);
    QCOMPARE(box.value(), held);
    QCOMPARE(spy.count(), changes);
  }

  void numberBoxStepsByOne() {
    NumberBox box;
    box.setRange(8, 64);
    box.setValue(16);
    box.stepUp();
    QCOMPARE(box.value(), 17);
    box.setValue(64);
    box.stepUp();
    // 64 is the maximum, so stepping up stays at 64.
    QCOMPARE(box.value(), 64);
  }

  void popupBoxShowsNoSelectionOutsideItsItems() {
    PopupBox box;
    box.addItems({"a", "b", "c"});
    box.setItemIndex(0);
    QSignalSpy spy(&box, &PopupBox::valueChanged);
    box.setItemIndex(0);
    QCOMPARE(spy.count(), 0);
    box.setItemIndex(2);
    QCOMPARE(box.itemIndex(), 2);
    QCOMPARE(spy.count(), 1);
    box.setItemIndex(7);
    QCOMPARE(box.itemIndex(), -1);
    QCOMPARE(box.currentText(), QString());
    QCOMPARE(spy.count(), 2);
    // The most negative int is written as -2147483647 - 1 because the literal 2147483648 does not
    // fit in an int; the index is already -1, so no signal is expected.
    box.setItemIndex(-2147483647 - 1);
    QCOMPARE(box.itemIndex(), -1);
    QCOMPARE(spy.count(), 2);
  }

  void switchReportsEveryStateChangeOnly() {
    Switch sw;
    // The size gives mouseClick a widget centre to press inside.
    sw.resize(32, 21);
    QSignalSpy spy(&sw, &Switch::valueChanged);
    sw.setChecked(false);
    QCOMPARE(spy.count(), 0);
    sw.setChecked(true);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(sw.isChecked(), false);
    QCOMPARE(spy.count(), 2);
  }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
