#include "D_ColorChoice.h"
#include "controls/ColorBox.h"
#include "controls/ColorButton.h"
#include "controls/ColorListBox.h"
#include "controls/ColorPanel.h"
#include "controls/ComboTrackBar.h"
#include "controls/CommitLineEdit.h"
#include "controls/FilledRectangle.h"
#include "controls/HexColorEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

using Colors = QList<QRgb>;

/// Stands in for a settings panel: two colour buttons in a group, each logging every colour
/// it is given, and opening the chooser on a click as the panels do.
class THarness : public QWidget {
public:
  TColorButton *first;
  TColorButton *second;
  Colors firstLog;
  Colors secondLog;

  explicit THarness(TDialog_ColorChoice &chooser) {
    setGeometry(120, 90, 300, 200);
    auto *group = new QWidget(this);
    group->setGeometry(16, 118, 153, 123);
    first = new TColorButton(group);
    first->move(72, 59);
    second = new TColorButton(group);
    second->move(72, 91);
    for (auto [button, log] : {std::pair{first, &firstLog}, std::pair{second, &secondLog}}) {
      connect(button, &TColorButton::Change, this, [button, log] { log->append(button->Color()); });
      connect(button, &TColorButton::Click, this,
              [button, &chooser] { chooser.ColorChoiceShow(button); });
    }
  }
};

class TestColorChoice : public QObject {
  Q_OBJECT

  std::unique_ptr<TDialog_ColorChoice> chooser;
  std::unique_ptr<THarness> harness;

  template <typename T> T *Control(const char *name) const {
    T *control = chooser->findChild<T *>(QString::fromLatin1(name));
    if (!control)
      qFatal("no control %s", name);
    return control;
  }
  TColorPanel *Panel() const { return Control<TColorPanel>("ColorPanel1"); }
  THexColorEdit *Edit() const { return Control<THexColorEdit>("Edit_ColorValue"); }
  TComboTrackBar *Field(const char *channel) const {
    return Control<TComboTrackBar>(
        qPrintable(QStringLiteral("ComboTrackBar_Color_%1").arg(channel)));
  }

  /// Sets a button's colour and opens the chooser for it, with an empty log.
  bool OpenFor(TColorButton *button, QRgb color) {
    button->SetColor(color);
    chooser->ColorChoiceShow(button);
    harness->firstLog.clear();
    harness->secondLog.clear();
    return QTest::qWaitFor([&] { return chooser->isActiveWindow(); });
  }

  void TypeInto(QLineEdit *field, const QString &text) {
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  /// Every view of the chooser shows `color`.
  void VerifyShown(QRgb color) {
    QCOMPARE(Panel()->Color(), color);
    QCOMPARE(Control<TColorBox>("ColorBox1")->Color(), color);
    QCOMPARE(Edit()->text(), TDialog_ColorChoice::HexText(color));
    QCOMPARE(Field("Alpha")->Value(), qAlpha(color));
    QCOMPARE(Field("Red")->Value(), qRed(color));
    QCOMPARE(Field("Green")->Value(), qGreen(color));
    QCOMPARE(Field("Blue")->Value(), qBlue(color));
  }

private slots:
  void init() {
    chooser = std::make_unique<TDialog_ColorChoice>();
    harness = std::make_unique<THarness>(*chooser);
    harness->show();
    QVERIFY(QTest::qWaitForWindowExposed(harness.get()));
  }
  void cleanup() {
    harness.reset();
    chooser.reset();
  }

  void layoutHasEveryControlInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    const QString window = QStringLiteral("Dialog_ColorChoice");
    const QString page = QStringLiteral("Rectangle_ColorPanel");
    auto row = [](const char *name, const QString &parent, QRect geometry) {
      QTest::newRow(name) << QString::fromLatin1(name) << parent << geometry;
    };
    row("Rectangle_Base", window, QRect(0, 0, 266, 270));
    row("Rectangle_ColorPanel", window, QRect(8, 8, 250, 217));
    row("ColorPanel1", page, QRect(8, 8, 161, 153));
    row("Rectangle_ColorBox", page, QRect(176, 15, 50, 50));
    row("ColorBox1", QStringLiteral("Rectangle_ColorBox"), QRect(1, 1, 48, 48));
    row("Edit_ColorValue", page, QRect(176, 72, 65, 22));
    row("ComboTrackBar_Color_Alpha", page, QRect(8, 178, 53, 22));
    row("ComboTrackBar_Color_Red", page, QRect(68, 178, 53, 22));
    row("ComboTrackBar_Color_Green", page, QRect(128, 178, 53, 22));
    row("ComboTrackBar_Color_Blue", page, QRect(188, 178, 53, 22));
    row("Label_Color_Alpha", page, QRect(12, 162, 49, 16));
    row("Label_Color_Red", page, QRect(72, 162, 49, 16));
    row("Label_Color_Green", page, QRect(132, 162, 49, 16));
    row("Label_Color_Blue", page, QRect(192, 162, 49, 16));
    row("Rectangle_ColorList", window, QRect(8, 8, 250, 217));
    row("ColorListBox1", QStringLiteral("Rectangle_ColorList"), QRect(8, 8, 234, 201));
    row("Button_PanelChange", window, QRect(8, 240, 49, 22));
    row("Button_OK", window, QRect(104, 240, 72, 22));
    row("Button_Cancel", window, QRect(184, 240, 72, 22));
  }
  void layoutHasEveryControlInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QVERIFY(OpenFor(harness->first, 0xFF000000));
    const QWidget *control = chooser->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
  }

  void windowIsBorderlessAndButtonsTakeNoFocus() {
    QVERIFY(chooser->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(chooser->isWindow());
    for (const char *name : {"Button_PanelChange", "Button_OK", "Button_Cancel"})
      QCOMPARE(Control<QPushButton>(name)->focusPolicy(), Qt::NoFocus);
    for (const char *name : {"ColorPanel1", "ColorListBox1"})
      QVERIFY(!(Control<QWidget>(name)->focusPolicy() & Qt::TabFocus));
    QCOMPARE(Edit()->maxLength(), 8);
    QVERIFY(Edit()->alignment() & Qt::AlignRight);
  }

  void openingShowsTheButtonColourEverywhere_data() {
    QTest::addColumn<QRgb>("color");
    QTest::newRow("opaque red") << QRgb(0xFFFF0000);
    QTest::newRow("fully transparent") << QRgb(0);
    QTest::newRow("translucent, every byte different") << QRgb(0x80123456);
    QTest::newRow("a colour no hue round trip keeps") << QRgb(0x01020304);
  }
  void openingShowsTheButtonColourEverywhere() {
    QFETCH(QRgb, color);
    QVERIFY(OpenFor(harness->first, color));
    VerifyShown(color);
    QCOMPARE(harness->first->Color(), color);
    const QPoint lowerLeft = harness->first->mapToGlobal(QPoint(0, harness->first->height()));
    QCOMPARE(chooser->pos(), lowerLeft);
    QCOMPARE(chooser->size(), TDialog_ColorChoice::ShownClientSize);
  }

  void openingWithTheColourThePanelHoldsAssignsItOnce() {
    // The panel starts opaque black, so no change of its own runs the chain: the chooser
    // runs it itself and the button gets its colour exactly once more.
    harness->first->SetColor(0xFF000000);
    harness->firstLog.clear();
    chooser->ColorChoiceShow(harness->first);
    QCOMPARE(harness->firstLog, (Colors{0xFF000000}));
    VerifyShown(0xFF000000);
  }

  void everyOpeningIsShownAtItsSize() {
    QVERIFY(OpenFor(harness->first, 0xFF00FF00));
    chooser->resize(553, 273);
    Control<QPushButton>("Button_Cancel")->click();
    QVERIFY(chooser->isHidden());
    QVERIFY(OpenFor(harness->second, 0xFF00FF00));
    QCOMPARE(chooser->size(), TDialog_ColorChoice::ShownClientSize);
    QCOMPARE(chooser->pos(), harness->second->mapToGlobal(QPoint(0, harness->second->height())));
  }

  void hexFieldCommit_data() {
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("commitKey");
    QTest::addColumn<QRgb>("result");
    QTest::addColumn<QString>("shown");
    QTest::newRow("six digits give alpha 0")
        << QRgb(0xFF000000) << "FFFFFF" << int(Qt::Key_Return) << QRgb(0x00FFFFFF) << "00FFFFFF";
    QTest::newRow("lower case eight digits")
        << QRgb(0xFF000000) << "ff0000ff" << int(Qt::Key_Return) << QRgb(0xFF0000FF) << "FF0000FF";
    QTest::newRow("leaving the field commits")
        << QRgb(0xFF000000) << "80FF8000" << int(Qt::Key_Tab) << QRgb(0x80FF8000) << "80FF8000";
    QTest::newRow("non-hex keys are refused")
        << QRgb(0xFFFFFFFF) << "G1Z2-x" << int(Qt::Key_Return) << QRgb(0x00000012) << "00000012";
    QTest::newRow("a ninth digit is refused")
        << QRgb(0xFFFFFFFF) << "123456789" << int(Qt::Key_Enter) << QRgb(0x12345678) << "12345678";
    QTest::newRow("the same colour again")
        << QRgb(0xFF112233) << "FF112233" << int(Qt::Key_Return) << QRgb(0xFF112233) << "FF112233";
  }
  void hexFieldCommit() {
    QFETCH(QRgb, start);
    QFETCH(QString, typed);
    QFETCH(int, commitKey);
    QFETCH(QRgb, result);
    QFETCH(QString, shown);
    QVERIFY(OpenFor(harness->first, start));
    TypeInto(Edit(), typed);
    QCOMPARE(harness->firstLog, Colors{}); // nothing happens while typing
    QTest::keyClick(Edit(), Qt::Key(commitKey));
    QCOMPARE(Edit()->text(), shown);
    VerifyShown(result);
    QCOMPARE(harness->first->Color(), result);
  }

  void emptyHexFieldChangesNothing() {
    QVERIFY(OpenFor(harness->first, 0xFF336699));
    TypeInto(Edit(), QString());
    QTest::keyClick(Edit(), Qt::Key_Return);
    QCOMPARE(harness->firstLog, Colors{});
    QCOMPARE(Panel()->Color(), QRgb(0xFF336699));
    QCOMPARE(Field("Blue")->Value(), 0x99);
    QCOMPARE(Edit()->text(), QString());
  }

  void buttonReceivesEveryColourOfAHexCommit_data() {
    // The number fields are set alpha, red, green, blue, each composing the colour from
    // all four, so the panel passes through the intermediate colours.
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Colors>("received");
    QTest::newRow("black to transparent white")
        << QRgb(0xFF000000) << "FFFFFF"
        << Colors{0x00FFFFFF, 0x00000000, 0x00FF0000, 0x00FFFF00, 0x00FFFFFF};
    QTest::newRow("lower case typed, so the chain rewrites the text")
        << QRgb(0xFF102030) << "ff0000ff" << Colors{0xFF0000FF, 0xFF002030, 0xFF000030, 0xFF0000FF};
    QTest::newRow("only the alpha byte") << QRgb(0xFF808080) << "80808080" << Colors{0x80808080};
  }
  void buttonReceivesEveryColourOfAHexCommit() {
    QFETCH(QRgb, start);
    QFETCH(QString, typed);
    QFETCH(Colors, received);
    QVERIFY(OpenFor(harness->first, start));
    TypeInto(Edit(), typed);
    QTest::keyClick(Edit(), Qt::Key_Return);
    QCOMPARE(harness->firstLog, received);
    QCOMPARE(harness->secondLog, Colors{});
  }

  void numberFieldsSetTheirByte_data() {
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QRgb>("result");
    QTest::newRow("300 in red is held to 255") << QByteArray("Red") << "300" << QRgb(0x80FF3344);
    QTest::newRow("300 in alpha is held to 255")
        << QByteArray("Alpha") << "300" << QRgb(0xFF223344);
    QTest::newRow("0 in green") << QByteArray("Green") << "0" << QRgb(0x80220044);
    QTest::newRow("blue in range") << QByteArray("Blue") << "171" << QRgb(0x802233AB);
  }
  void numberFieldsSetTheirByte() {
    QFETCH(QByteArray, channel);
    QFETCH(QString, typed);
    QFETCH(QRgb, result);
    QVERIFY(OpenFor(harness->first, 0x80223344));
    TComboTrackBar *field = Field(channel.constData());
    TypeInto(field->Field(), typed);
    QTest::keyClick(field->Field(), Qt::Key_Return);
    QCOMPARE(field->Field()->text(), QString::number(field->Value()));
    VerifyShown(result);
    QCOMPARE(harness->firstLog, Colors{result});
  }

  void redSliderChangesOnlyTheRedByte() {
    QVERIFY(OpenFor(harness->first, 0x80C0FFEE));
    TComboTrackBar *red = Field("Red");
    red->ShowSlider();
    QVERIFY(red->Slider()->isVisible());
    for (int value : {0x10, 0x11, 0x7F}) {
      red->Slider()->setValue(value);
      const QRgb expected = (0x80C0FFEE & 0xFF00FFFF) | QRgb(value) << 16;
      VerifyShown(expected);
      QCOMPARE(harness->firstLog.last(), expected);
    }
    QCOMPARE(harness->firstLog, (Colors{0x8010FFEE, 0x8011FFEE, 0x807FFFEE}));
  }

  void closing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QRgb>("kept");
    QTest::addColumn<Colors>("tail"); // the last colours the button receives
    const QRgb opening = 0xFF204060;
    const QRgb chosen = 0x80A0B0C0;
    QTest::newRow("決定 keeps the chosen colour and writes it once more")
        << "ok" << chosen << Colors{chosen, chosen};
    QTest::newRow("キャンセル writes back the opening colour")
        << "cancel" << opening << Colors{chosen, opening};
    QTest::newRow("another window becoming active writes it back twice")
        << "deactivate" << opening << Colors{chosen, opening, opening};
  }
  void closing() {
    QFETCH(QString, how);
    QFETCH(QRgb, kept);
    QFETCH(Colors, tail);
    QVERIFY(OpenFor(harness->first, 0xFF204060));
    TypeInto(Edit(), QStringLiteral("80A0B0C0"));
    QTest::keyClick(Edit(), Qt::Key_Return);
    QCOMPARE(harness->first->Color(), QRgb(0x80A0B0C0));
    harness->firstLog = {harness->firstLog.last()};

    QWidget elsewhere;
    if (how == QLatin1String("ok"))
      QTest::mouseClick(Control<QPushButton>("Button_OK"), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
      QTest::mouseClick(Control<QPushButton>("Button_Cancel"), Qt::LeftButton);
    else {
      elsewhere.show();
      elsewhere.activateWindow();
    }
    QTRY_VERIFY(chooser->isHidden());
    QCOMPARE(harness->first->Color(), kept);
    QCOMPARE(harness->firstLog, tail);
    QCOMPARE(harness->secondLog, Colors{});
  }

  void clickOnAnotherButtonRestoresTheFirst() {
    QVERIFY(OpenFor(harness->first, 0xFF111111));
    harness->second->SetColor(0xFF222222);
    TypeInto(Edit(), QStringLiteral("FF999999"));
    QTest::keyClick(Edit(), Qt::Key_Return);
    QCOMPARE(harness->first->Color(), QRgb(0xFF999999));
    harness->firstLog.clear();
    harness->secondLog.clear();

    QTest::mouseClick(harness->second, Qt::LeftButton);
    QCOMPARE(harness->first->Color(), QRgb(0xFF111111));
    QCOMPARE(harness->firstLog.first(), QRgb(0xFF111111)); // restored before the reopening
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->pos(), harness->second->mapToGlobal(QPoint(0, harness->second->height())));
    VerifyShown(0xFF222222);

    harness->firstLog.clear();
    Control<QPushButton>("Button_Cancel")->click();
    QCOMPARE(harness->first->Color(), QRgb(0xFF111111));
    QCOMPARE(harness->firstLog, Colors{});
    QCOMPARE(harness->second->Color(), QRgb(0xFF222222));
  }

  void openingForSomethingElseWritesNothingBack() {
    QVERIFY(OpenFor(harness->first, 0xFF445566));
    Control<QPushButton>("Button_OK")->click();
    QLabel label(QStringLiteral("not a colour button"), harness.get());
    label.setGeometry(10, 20, 100, 17);
    harness->firstLog.clear();
    chooser->ColorChoiceShow(&label);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chooser->pos(), label.mapToGlobal(QPoint(0, 17)));
    VerifyShown(0xFF445566); // the panel keeps the colour it last had
    Field("Red")->SetValue(0);
    Control<QPushButton>("Button_Cancel")->click();
    QVERIFY(chooser->isHidden());
    QCOMPARE(harness->firstLog, Colors{});
  }

  void switchShowsTheNamedColourPage() {
    QVERIFY(OpenFor(harness->first, 0xFF000000));
    auto *list = Control<TFilledRectangle>("Rectangle_ColorList");
    auto *page = Control<TFilledRectangle>("Rectangle_ColorPanel");
    auto *toggle = Control<QPushButton>("Button_PanelChange");
    QVERIFY(!list->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(list->isVisible());
    QCOMPARE(list->geometry(), page->geometry());
    // Lying over the editing page, the list is what a click in the page reaches.
    QCOMPARE(chooser->childAt(page->geometry().center()),
             Control<TColorListBox>("ColorListBox1")->viewport());
    for (const char *name : {"Button_PanelChange", "Button_OK", "Button_Cancel"})
      QVERIFY(Control<QPushButton>(name)->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!list->isVisible());

    QTest::mouseClick(toggle, Qt::LeftButton);
    Control<QPushButton>("Button_OK")->click();
    QVERIFY(OpenFor(harness->first, 0xFF000000));
    QVERIFY(!list->isVisible()); // every opening starts on the editing page
  }

  void namedColourSetsTheColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("the transparent entry") << "transparent" << QRgb(0);
    QTest::newRow("red") << "red" << QRgb(0xFFFF0000);
    QTest::newRow("cornsilk") << "cornsilk" << QRgb(0xFFFFF8DC);
    QTest::newRow("lightgrey") << "lightgrey" << QRgb(0xFFD3D3D3);
  }
  void namedColourSetsTheColour() {
    QFETCH(QString, name);
    QFETCH(QRgb, color);
    QVERIFY(OpenFor(harness->first, 0x80FFFFFF));
    QTest::mouseClick(Control<QPushButton>("Button_PanelChange"), Qt::LeftButton);
    auto *list = Control<TColorListBox>("ColorListBox1");
    const int row = list->RowOf(name);
    QVERIFY(row >= 0);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->Color(), color);
    VerifyShown(color);
    QCOMPARE(harness->first->Color(), color);
  }

  void namedColoursAreTheCssKeywords() {
    TColorListBox list;
    // 147 keywords of CSS Color Module Level 3 and "transparent".
    QCOMPARE(list.count(), 148);
    for (const char *name : {"aliceblue", "darkslategray", "darkslategrey", "grey", "gray",
                             "lightgoldenrodyellow", "mediumvioletred", "yellowgreen", "black"})
      QVERIFY2(list.RowOf(QString::fromLatin1(name)) >= 0, name);
    for (int row = 0; row < list.count(); ++row) {
      const QListWidgetItem *item = list.item(row);
      QVERIFY(!item->icon().isNull());
      const bool transparent = item->text() == QLatin1String("transparent");
      QCOMPARE(qAlpha(item->data(Qt::UserRole).toUInt()), transparent ? 0 : 255);
    }
    QCOMPARE(list.Color(), QRgb(0)); // nothing selected
  }

  void reopeningLetsTheSameNameBePickedAgain() {
    QVERIFY(OpenFor(harness->first, 0xFF000000));
    auto *list = Control<TColorListBox>("ColorListBox1");
    list->setCurrentRow(list->RowOf(QStringLiteral("navy")));
    QCOMPARE(harness->first->Color(), QRgb(0xFF000080));
    Control<QPushButton>("Button_OK")->click();
    QVERIFY(OpenFor(harness->second, 0xFFFFFFFF));
    QCOMPARE(list->Color(), QRgb(0)); // no entry selected, and nothing was changed by it
    QCOMPARE(harness->second->Color(), QRgb(0xFFFFFFFF));
    list->setCurrentRow(list->RowOf(QStringLiteral("navy")));
    QCOMPARE(harness->second->Color(), QRgb(0xFF000080));
  }

  // The chooser's own controls.

  void panelAssignmentRule() {
    TColorPanel panel;
    QSignalSpy changes(&panel, &TColorPanel::Change);
    panel.SetColor(panel.Color());
    QCOMPARE(changes.count(), 0);
    for (const QRgb color : {0x01020304u, 0xFEFDFCFBu, 0x00FFFFFFu, 0u}) {
      panel.SetColor(color);
      QCOMPARE(panel.Color(), color);
    }
    QCOMPARE(changes.count(), 4);
  }

  void panelUserEditsRaiseChangeEveryTime() {
    TColorPanel panel;
    panel.resize(161, 153);
    panel.SetColor(0x80FF0000);
    QSignalSpy changes(&panel, &TColorPanel::Change);
    const QRect field = panel.FieldRect();
    // The top edge of the field is white whatever the saturation; alpha is kept.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(field.center().x(), field.top()));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(field.center().x(), field.top()));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(panel.Color(), QRgb(0x80FFFFFF));
    // Top of the alpha bar is opaque.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.AlphaBarRect().topLeft());
    QCOMPARE(panel.Color(), QRgb(0xFFFFFFFF));
    // Bottom-right of the field: black.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, field.bottomRight());
    QCOMPARE(panel.Color(), QRgb(0xFF000000));
    QCOMPARE(changes.count(), 4);
  }

  void hexEditProgramAssignment_data() {
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::newRow("the same text raises nothing") << "FF000000"
                                                  << "FF000000" << 0;
    QTest::newRow("a different text raises once") << "FF000001"
                                                  << "FF000001" << 1;
    QTest::newRow("non-hex characters are dropped") << "#zz12-ab"
                                                    << "12ab" << 1;
    QTest::newRow("cut to eight digits") << "0123456789"
                                         << "01234567" << 1;
  }
  void hexEditProgramAssignment() {
    QFETCH(QString, assigned);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    THexColorEdit edit;
    edit.SetText(QStringLiteral("FF000000"));
    QSignalSpy spy(&edit, &THexColorEdit::Change);
    edit.SetText(assigned);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(spy.count(), changes);
  }

  void numberFieldRaisesOnlyRealChanges() {
    TComboTrackBar field;
    field.SetRange(0, 255);
    QSignalSpy changes(&field, &TComboTrackBar::Change);
    field.SetValue(0);
    QCOMPARE(changes.count(), 0);
    field.SetValue(-4);
    QCOMPARE(changes.count(), 0);
    field.SetValue(1000);
    QCOMPARE(field.Value(), 255);
    field.Slider()->setValue(255);
    QCOMPARE(changes.count(), 1);
    field.Slider()->setValue(3);
    QCOMPARE(field.Value(), 3);
    QCOMPARE(field.Field()->text(), QStringLiteral("3"));
    QCOMPARE(changes.count(), 2);
  }
};

QTEST_MAIN(TestColorChoice)
#include "tst_ColorChoice.moc"
