// The font settings panel inside the main window: its layout, defaults, the font list and
// its clicks, the style switches, which strip each edit renders, loading values the
// controls cannot show, and the colour chooser's live edits.

#include "D_ColorChoice.h"
#include "F_Main.h"
#include "FillModeNames.h"
#include "FontEnumeration.h"
#include "FrameParts_ImageFontSetting.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/HexColorEdit.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "settings/DigitReset.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace T = ImageFontSettingTexts;
namespace D = tallymint::DigitDefaults;

namespace {
// Turns the UTF-8 caption constants from the texts namespace into QString, so they can be compared
// with widget text and with captions passed as test data.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// Computes the face list expected for a character set by briefly swapping the global
// SelectedFontCharSet and asking the same enumeration the panel uses. The previous value is put
// back before returning, because later assertions read SelectedFontCharSet and expect the panel's
// own choice, not the one the test asked about.
QStringList facesOf(qint32 charSet) {
  const qint32 kept = SelectedFontCharSet;
  SelectedFontCharSet = charSet;
  QStringList names;
  EnumerateFontNames(names, true);
  SelectedFontCharSet = kept;
  return names;
}

// Takes a snapshot of a list's rows in display order, so the contents can be compared as one
// value; an empty list gives an empty QStringList.
QStringList itemTexts(const QListWidget *list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    texts.append(list->item(i)->text());
  return texts;
}

// Edits the number box as a user would: selecting all first makes the keystrokes replace the old
// text, and Return commits it. The value then comes in through the typed-input path rather than
// through SetValue, which some tests below rely on.
void typeInto(TNumberBox *box, const QString &typed) {
  QLineEdit *edit = box->findChild<QLineEdit *>();
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  QTest::keyClick(edit, Qt::Key_Return);
}

/// The renders of each strip since the fixture was taken.
struct TRenderCounts {
  // Members are initialised in declaration order, so window must stay first: base and text read
  // their starting counters through it when the fixture is constructed.
  const TForm_Main &window;
  int base = window.BaseRenderCount;
  int text = window.TextRenderCount;
  // Each result is the current counter minus the counter at capture. For example, a text counter
  // of 7 at capture and 8 now gives 1.
  int baseSince() const { return window.BaseRenderCount - base; }
  int textSince() const { return window.TextRenderCount - text; }
};

/// The model fields the panel writes, to compare before and after.
struct TFontFields {
  // A value snapshot of every model field the panel can write, so one comparison can show that
  // nothing changed.
  QString family;
  double size;
  int style;
  qint32 gradient;
  quint32 base, add, outline, thickness;
  // The braced list fills the fields in declaration order, so it must follow the order of the
  // members above.
  static TFontFields of(const TForm_Main &w) {
    return {w.DigitBaseFont->Family,      w.DigitBaseFont->Size(),
            w.DigitBaseFont->StyleBits(), w.DigitBaseFontGradientTypeIndex,
            w.DigitBaseFontColor,         w.DigitBaseFontAddColor,
            w.DigitBaseOuterLineColor,    w.DigitBaseOuterLineTickness};
  }
  // The defaulted equality compares each member in turn, including size as an exact double.
  bool operator==(const TFontFields &) const = default;
};
} // namespace

// init builds a fresh main window before each test and cleanup destroys it, so every test starts
// from start-up state; panel is a non-owning pointer into that window.
class TestImageFontSetting : public QObject {
  Q_OBJECT
private:
  std::unique_ptr<TForm_Main> window;
  TFPImageFontSetting *panel = nullptr;

  TSwitch *styleSwitch(char which) const {
    switch (which) {
    case 'B':
      return panel->Switch_FontStyle_Bold;
    case 'I':
      return panel->Switch_FontStyle_Italic;
    case 'U':
      return panel->Switch_FontStyle_UnderLine;
    default:
      return panel->Switch_FontStyle_StrikeOut;
    }
  }

  // Clicks go to the viewport, because item rectangles of a list widget are given in viewport
  // coordinates.
  void clickList(QPoint at) {
    QTest::mouseClick(panel->ListBox_FontList->viewport(), Qt::LeftButton, {}, at);
  }
  // Returns the centre of a row as it is drawn; the row must exist in the list.
  QPoint centreOfItem(int row) const {
    TFontListBox *list = panel->ListBox_FontList;
    return list->visualItemRect(list->item(row)).center();
  }

  // Checks the controls and the model together: character-set entry 0 is Shift-JIS, the list holds
  // that set's faces with no row selected, and the face label still shows the default interface
  // face.
  void verifyShowsDefaults() {
    QCOMPARE(panel->PopupBox_FontCharSet->ItemIndex(), 0);
    QCOMPARE(panel->PopupBox_FontCharSet->currentText(), text(T::ShiftJisCharSet));
    QCOMPARE(SelectedFontCharSet, ShiftJisCharSet);
    QCOMPARE(itemTexts(panel->ListBox_FontList), facesOf(ShiftJisCharSet));
    QVERIFY(panel->ListBox_FontList->selectedItems().isEmpty());
    QCOMPARE(panel->Label_NowUseFontName->text(), tallymint::DefaultInterfaceFace());
    for (char which : {'B', 'I', 'U', 'S'})
      QVERIFY(!styleSwitch(which)->IsChecked());
    QCOMPARE(panel->NumberBox_FontSize->Value(), D::FontSize);
    QCOMPARE(panel->PopupBox_GradientType->currentText(), FillModeNames().at(0));
    QCOMPARE(panel->ColorButton_GradientBaseColor->Color(), 0xFFFFFFFFu);
    QCOMPARE(panel->ColorButton_GradientAddColor->Color(), 0xFFFF0000u);
    QCOMPARE(panel->ColorButton_OuterLineColor->Color(), 0xFF000000u);
    QCOMPARE(panel->NumberBox_OuterLineTickness->Value(), 1.0);

    // The expected model matches the control checks above: default face, size 18, no style bits,
    // fill mode 0, the same three colours as the buttons, and thickness 1.
    const TFontFields expected{
        tallymint::DefaultInterfaceFace(), 18, 0, 0, 0xFFFFFFFF, 0xFFFF0000, 0xFF000000, 1};
    QVERIFY(TFontFields::of(*window) == expected);
  }

private slots:
  // initTestCase runs before init has built any window, so this reads the global before any panel
  // has written it. The later Shift-JIS default therefore shows that constructing the panel sets
  // it.
  void initTestCase() {
    // No panel has initialised yet: the font list's character set is still 0.
    QCOMPARE(SelectedFontCharSet, 0);
  }

  // Showing the window and waiting until it is exposed gives real geometry, so mouse clicks land
  // on items and focus can move.
  void init() {
    window = std::make_unique<TForm_Main>();
    panel = window->FPImageFontSetting1;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  // The window is destroyed first and the pointer cleared after it, so panel never points into a
  // destroyed window across tests.
  void cleanup() {
    window.reset();
    panel = nullptr;
  }

  // Each row gives a control's objectName, its parent's objectName, its geometry in parent
  // coordinates and an optional caption.
  void layoutHasEveryControlInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    auto row = [](const char *name, const char *parent, QRect geometry, QString caption = {}) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                          << caption;
    };
    row("GroupBox1", "FPImageFontSetting1", {8, 6, 601, 291}, text(T::FontSetting));
    row("GroupBox_FontName", "GroupBox1", {16, 48, 249, 217}, text(T::FontSelect));
    row("PopupBox_FontCharSet", "GroupBox_FontName", {16, 24, 217, 22});
    row("ListBox_FontList", "GroupBox_FontName", {16, 56, 217, 145});
    row("GroupBox_FontStyle", "GroupBox1", {272, 48, 137, 129}, text(T::FontStyle));
    row("Switch_FontStyle_Bold", "GroupBox_FontStyle", {16, 24, 32, 21});
    row("Switch_FontStyle_Italic", "GroupBox_FontStyle", {16, 48, 32, 21});
    row("Switch_FontStyle_UnderLine", "GroupBox_FontStyle", {16, 72, 32, 21});
    row("Switch_FontStyle_StrikeOut", "GroupBox_FontStyle", {16, 96, 32, 21});
    row("GroupBox_FontSize", "GroupBox1", {272, 184, 137, 65}, text(T::FontSize));
    row("NumberBox_FontSize", "GroupBox_FontSize", {16, 24, 57, 22});
    row("GroupBox_FontColor", "GroupBox1", {416, 48, 153, 131}, text(T::FontColor));
    row("PopupBox_GradientType", "GroupBox_FontColor", {16, 24, 121, 22});
    row("Label_GradientColor_BaseColor", "GroupBox_FontColor", {16, 56, 49, 17},
        text(T::BaseColor));
    row("ColorButton_GradientBaseColor", "GroupBox_FontColor", {72, 59, 65, 22});
    row("Label_GradientColor_AddColor", "GroupBox_FontColor", {16, 88, 49, 17}, text(T::AddColor));
    row("ColorButton_GradientAddColor", "GroupBox_FontColor", {72, 91, 65, 22});
    row("GroupBox_OuterLine", "GroupBox1", {416, 184, 153, 97}, text(T::OuterLine));
    row("Label_OuterLineColor", "GroupBox_OuterLine", {16, 24, 49, 17}, text(T::OuterLineColor));
    row("ColorButton_OuterLineColor", "GroupBox_OuterLine", {72, 27, 65, 22});
    row("Label_OuterLineTickness", "GroupBox_OuterLine", {16, 64, 49, 17},
        text(T::OuterLineTickness));
    row("NumberBox_OuterLineTickness", "GroupBox_OuterLine", {72, 64, 57, 22});
  }
  void layoutHasEveryControlInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // findChild searches recursively, so controls nested inside group boxes are found from the
    // panel by name.
    auto *control = panel->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // Group boxes always compare their title; labels compare their text only when the row gives a
    // caption.
    if (auto *group = qobject_cast<QGroupBox *>(control))
      QCOMPARE(group->title(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control); label && !caption.isEmpty())
      QCOMPARE(label->text(), caption);
  }

  void currentFaceCaptionIsNeverCutOff() {
    // Designed as 81 wide at (24, 24), the face name at (104, 24) 273 wide; a window font
    // that needs more room for the caption moves the face name's left edge by as much.
    QLabel *caption = panel->Label_FontName;
    QLabel *name = panel->Label_NowUseFontName;
    QCOMPARE(caption->parentWidget(), panel->GroupBox1);
    QCOMPARE(name->parentWidget(), panel->GroupBox1);
    QCOMPARE(caption->text(), text(T::FontName));
    QCOMPARE(caption->pos(), QPoint(24, 24));
    // The caption never shrinks below its designed 81 pixels. For example, a hint of 95 gives
    // width 95 and growth 14, so the face name sits at x 118 and is 259 wide; a hint of 70 keeps
    // width 81 and growth 0.
    QCOMPARE(caption->width(), std::max(81, caption->sizeHint().width()));
    const int growth = caption->width() - 81;
    QCOMPARE(name->geometry(), QRect(104 + growth, 24, 273 - growth, 17));
  }

  void panelSitsRightOfTheBasePanel() {
    // Geometry is relative to the base settings tab page it is placed on.
    QCOMPARE(panel->geometry(), QRect(201, 0, 620, 306));
    QCOMPARE(panel->parentWidget(), window->TabItem_Setting_1_Base);
  }

  // Both popups must hold exactly these entries in this order. The size range 8 to 128 and the
  // thickness range 0 to 2 are the bounds the clamping tests below expect.
  void listsHoldTheirEntriesAndRanges() {
    const QStringList charSets{text(T::ShiftJisCharSet), text(T::AnsiCharSet)};
    QStringList entries;
    for (int i = 0; i < panel->PopupBox_FontCharSet->count(); ++i)
      entries.append(panel->PopupBox_FontCharSet->itemText(i));
    QCOMPARE(entries, charSets);
    entries.clear();
    for (int i = 0; i < panel->PopupBox_GradientType->count(); ++i)
      entries.append(panel->PopupBox_GradientType->itemText(i));
    QCOMPARE(entries, FillModeNames());
    QCOMPARE(panel->NumberBox_FontSize->minimum(), 8);
    QCOMPARE(panel->NumberBox_FontSize->maximum(), 128);
    QCOMPARE(panel->NumberBox_OuterLineTickness->minimum(), 0);
    QCOMPARE(panel->NumberBox_OuterLineTickness->maximum(), 2);
  }

  // Each row pairs a style switch with its caption label and with the style bit that label's font
  // must show.
  void switchCaptionsAreDrawnInTheStyleTheyName_data() {
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("styleBits");
    QTest::newRow("bold") << "Switch_FontStyle_Bold"
                          << "Label3" << text(T::Bold) << int(tallymint::StyleBold);
    QTest::newRow("italic") << "Switch_FontStyle_Italic"
                            << "Label4" << text(T::Italic) << int(tallymint::StyleItalic);
    QTest::newRow("underline") << "Switch_FontStyle_UnderLine"
                               << "Label5" << text(T::UnderLine) << int(tallymint::StyleUnderline);
    QTest::newRow("strike-out") << "Switch_FontStyle_StrikeOut"
                                << "Label6" << text(T::StrikeOut) << int(tallymint::StyleStrikeOut);
  }
  void switchCaptionsAreDrawnInTheStyleTheyName() {
    QFETCH(QString, switchName);
    QFETCH(QString, labelName);
    QFETCH(QString, caption);
    QFETCH(int, styleBits);
    auto *styleSwitch = panel->findChild<TSwitch *>(switchName);
    auto *label = panel->findChild<QLabel *>(labelName);
    QVERIFY(styleSwitch && label);
    QCOMPARE(label->text(), caption);
    // Each label starts exactly 37 pixels right of its switch's left edge.
    QCOMPARE(label->x(), styleSwitch->x() + 37);
    QVERIFY(!label->wordWrap());
    // Sized to its text, wholly inside the group box, beside its switch.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    // The band spans the whole parent width at the switch's rows, so the label must share at least
    // one pixel row with its switch.
    QVERIFY(label->geometry().intersects(
        QRect(0, styleSwitch->y(), label->parentWidget()->width(), styleSwitch->height())));
    const QFont font = label->font();
    // Encodes the label font as bold 1, italic 2, underline 4 and strike-out 8. For example, the
    // italic label must yield 2, and that value must equal the row's style constant.
    const int shown = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                      (font.strikeOut() ? 8 : 0);
    QCOMPARE(shown, styleBits);
    // The family must match the plain "font name" caption, so only the style differs between the
    // captions.
    QCOMPARE(font.family(), panel->Label_FontName->font().family());
  }

  void keyboardOrderRunsFromCharacterSetToThickness() {
    const QList<QWidget *> order{panel->PopupBox_FontCharSet,
                                 panel->ListBox_FontList,
                                 panel->Switch_FontStyle_Bold,
                                 panel->Switch_FontStyle_Italic,
                                 panel->Switch_FontStyle_UnderLine,
                                 panel->Switch_FontStyle_StrikeOut,
                                 panel->NumberBox_FontSize,
                                 panel->PopupBox_GradientType,
                                 panel->ColorButton_GradientBaseColor,
                                 panel->ColorButton_GradientAddColor,
                                 panel->ColorButton_OuterLineColor,
                                 panel->NumberBox_OuterLineTickness};
    // Tab moves focus only inside the active window, so the test waits for activation first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    order.first()->setFocus(Qt::TabFocusReason);
    for (QWidget *expected : order) {
      QWidget *focused = QApplication::focusWidget();
      // Focus may rest on a child of the expected control, such as the line edit inside a number
      // box, so an ancestor match also counts.
      QVERIFY2(focused == expected || expected->isAncestorOf(focused),
               qPrintable(QStringLiteral("expected %1, focus on %2")
                              .arg(expected->objectName(),
                                   focused ? focused->objectName() : QStringLiteral("nothing"))));
      // Tab is sent to whichever widget holds focus, which may be that inner child.
      QTest::keyClick(focused, Qt::Key_Tab);
    }
  }

  void startUpAndResetShowTheDefaults_data() {
    QTest::addColumn<bool>("editFirst");
    QTest::newRow("after start-up") << false;
    QTest::newRow("after a reset that follows edits everywhere") << true;
  }
  void startUpAndResetShowTheDefaults() {
    QFETCH(bool, editFirst);
    // Every control is changed before the reset, so the defaults check proves that each one is
    // restored.
    if (editFirst) {
      panel->PopupBox_FontCharSet->SetItemIndex(1);
      clickList(centreOfItem(0));
      // This guards that the Ansi face actually differs from the default; otherwise restoring the
      // family after the reset would prove nothing.
      QVERIFY(window->DigitBaseFont->Family != tallymint::DefaultInterfaceFace());
      panel->Switch_FontStyle_Bold->SetIsChecked(true);
      panel->Switch_FontStyle_StrikeOut->SetIsChecked(true);
      panel->NumberBox_FontSize->SetValue(40);
      panel->PopupBox_GradientType->SetItemIndex(3);
      panel->ColorButton_GradientBaseColor->SetColor(0x80123456);
      panel->ColorButton_GradientAddColor->SetColor(0xFF00FF00);
      panel->ColorButton_OuterLineColor->SetColor(0xFFFFFF00);
      panel->NumberBox_OuterLineTickness->SetValue(2);
      window->SettingReset();
    }
    verifyShowsDefaults();
  }

  void characterSetRefillsOnlyTheList() {
    // A face is selected first, so the test can show that the face label and the model survive the
    // list refills.
    panel->PopupBox_FontCharSet->SetItemIndex(0);
    clickList(centreOfItem(0));
    const TFontFields before = TFontFields::of(*window);
    const QString label = panel->Label_NowUseFontName->text();
    // The character-set handler does not wait for the loading state to end.
    panel->NowSettingLoad = true;
    // The counters are captured after the setup clicks, so only the character-set changes are
    // measured.
    const TRenderCounts renders{*window};

    panel->PopupBox_FontCharSet->SetItemIndex(1);
    QCOMPARE(SelectedFontCharSet, AnsiCharSet);
    QCOMPARE(itemTexts(panel->ListBox_FontList), facesOf(AnsiCharSet));
    // Refilling drops the selection.
    QVERIFY(panel->ListBox_FontList->selectedItems().isEmpty());

    panel->PopupBox_FontCharSet->SetItemIndex(-1); // no entry: the set stays, the list refills
    QCOMPARE(SelectedFontCharSet, AnsiCharSet);
    QCOMPARE(itemTexts(panel->ListBox_FontList), facesOf(AnsiCharSet));

    // Switching back to entry 0 restores the Shift-JIS set and its faces.
    panel->PopupBox_FontCharSet->SetItemIndex(0);
    QCOMPARE(SelectedFontCharSet, ShiftJisCharSet);
    QCOMPARE(itemTexts(panel->ListBox_FontList), facesOf(ShiftJisCharSet));

    // None of the three changes touched the model, the label or either strip.
    QVERIFY(TFontFields::of(*window) == before);
    QCOMPARE(panel->Label_NowUseFontName->text(), label);
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), 0);
  }

  void aCharacterSetWithoutFacesKeepsTheList() {
    // Row 1 is selected first, so the test can show that both the row and its selection are kept.
    clickList(centreOfItem(1));
    const QStringList items = itemTexts(panel->ListBox_FontList);
    SelectedFontCharSet = 2; // no installed face has it
    // With a set that enumerates no faces, MakeFontList leaves the items, the current row and the
    // selection as they were.
    panel->MakeFontList();
    QCOMPARE(itemTexts(panel->ListBox_FontList), items);
    QCOMPARE(panel->ListBox_FontList->currentRow(), 1);
    QVERIFY(panel->ListBox_FontList->item(1)->isSelected());
  }

  void listItemsAreShownInTheirOwnFace() {
    TFontListBox *list = panel->ListBox_FontList;
    QVERIFY(list->count() > 0);
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem *item = list->item(i);
      // Each row is drawn in the face it names, at an 18-pixel size.
      QCOMPARE(item->font().family(), item->text());
      QCOMPARE(item->font().pixelSize(), 18);
      // 22 high and as wide as the list, so a click anywhere on the row picks it.
      QCOMPARE(list->visualItemRect(item).height(), 22);
      QCOMPARE(list->visualItemRect(item).width(), list->viewport()->width());
    }
  }

  // In every column, -1 stands for the case named in its comment.
  void clicksInTheFontList_data() {
    QTest::addColumn<int>("selectedBefore"); // -1: none
    QTest::addColumn<int>("clickedRow");     // -1: below the last item
    QTest::addColumn<int>("appliedRow");     // -1: nothing happens
    QTest::newRow("an item with none selected") << -1 << 1 << 1;
    QTest::newRow("another item") << 0 << 2 << 2;
    QTest::newRow("the item already selected, again") << 1 << 1 << 1;
    QTest::newRow("below the last item with none selected does nothing") << -1 << -1 << -1;
    // A click in the empty area under the rows keeps row 2 selected and applies that face again,
    // rendering each strip once.
    QTest::newRow("below the last item keeps and applies the selection") << 2 << -1 << 2;
  }
  void clicksInTheFontList() {
    QFETCH(int, selectedBefore);
    QFETCH(int, clickedRow);
    QFETCH(int, appliedRow);
    TFontListBox *list = panel->ListBox_FontList;
    // The rows need faces at indices 0 to 2.
    if (list->count() < 3)
      QSKIP("fewer than three Japanese faces installed");
    if (selectedBefore >= 0)
      clickList(centreOfItem(selectedBefore));
    // A point 6 pixels below and 10 right of the last row's bottom-left corner; it is used only
    // when it falls inside the viewport.
    const QPoint below =
        list->visualItemRect(list->item(list->count() - 1)).bottomLeft() + QPoint(10, 6);
    if (clickedRow < 0 && !list->viewport()->rect().contains(below))
      QSKIP("the Japanese faces fill the list: no room below the last item");

    const TFontFields before = TFontFields::of(*window);
    const QString labelBefore = panel->Label_NowUseFontName->text();
    // The counters and snapshots are taken after the preselection, so only the measured click
    // counts.
    const TRenderCounts renders{*window};
    clickList(clickedRow >= 0 ? centreOfItem(clickedRow) : below);

    if (appliedRow < 0) {
      QVERIFY(list->selectedItems().isEmpty());
      QCOMPARE(panel->Label_NowUseFontName->text(), labelBefore);
      QVERIFY(TFontFields::of(*window) == before);
      QCOMPARE(renders.baseSince(), 0);
      QCOMPARE(renders.textSince(), 0);
      return;
    }
    const QString face = list->item(appliedRow)->text();
    QVERIFY(list->item(appliedRow)->isSelected());
    QCOMPARE(panel->Label_NowUseFontName->text(), face);
    QCOMPARE(window->DigitBaseFont->Family, face);
    // A face change renders the base strip and the text strip once each.
    QCOMPARE(renders.baseSince(), 1);
    QCOMPARE(renders.textSince(), 1);
  }

  void aClickInAnEmptyListDoesNothing() {
    // After clearing, the point (20, 10) can hit no item.
    panel->ListBox_FontList->clear();
    const TFontFields before = TFontFields::of(*window);
    const TRenderCounts renders{*window};
    clickList(QPoint(20, 10));
    QVERIFY(TFontFields::of(*window) == before);
    QCOMPARE(renders.textSince(), 0);
  }

  void enterOnTheFontListAppliesTheSelectedFace() {
    TFontListBox *list = panel->ListBox_FontList;
    // setCurrentRow only moves the current row; Return is what applies it.
    list->setCurrentRow(0);
    const TRenderCounts renders{*window};
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window->DigitBaseFont->Family, list->item(0)->text());
    // Return applies the face the same way a click does, with one base render.
    QCOMPARE(renders.baseSince(), 1);
  }

  void styleFollowsTheFourSwitches_data() {
    QTest::addColumn<QString>("sequence"); // switch letter, + on, - off
    QTest::addColumn<int>("styleBits");
    QTest::newRow("bold then underline gives 5") << "B+ U+" << 5;
    QTest::newRow("bold off again leaves underline") << "B+ U+ B-" << 4;
    QTest::newRow("italic and strike-out") << "I+ S+" << 10;
    QTest::newRow("all four") << "S+ U+ I+ B+" << 15;
    QTest::newRow("on and off again") << "I+ I-" << 0;
  }
  void styleFollowsTheFourSwitches() {
    QFETCH(QString, sequence);
    QFETCH(int, styleBits);
    // Steps are separated by single spaces; character 0 names the switch and character 1 is the
    // sign.
    const QStringList steps = sequence.split(QLatin1Char(' '));
    const TRenderCounts renders{*window};
    for (const QString &step : steps) {
      TSwitch *target = styleSwitch(step[0].toLatin1());
      // Before each click the switch must be in the opposite state: off for a '+' step and on for
      // a '-' step, so a wrongly written row fails here.
      QCOMPARE(target->IsChecked(), step[1] == QLatin1Char('-'));
      QTest::mouseClick(target, Qt::LeftButton);
    }
    // For example, "B+ U+ B-" sets bold 1 and underline 4 to make 5, then clearing bold leaves 4.
    QCOMPARE(window->DigitBaseFont->StyleBits(), styleBits);
    // Each click renders the text strip exactly once and never the base strip.
    QCOMPARE(renders.textSince(), steps.size());
    QCOMPARE(renders.baseSince(), 0);
  }

  void eachEditRendersItsStrip_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("baseRenders");
    QTest::addColumn<int>("textRenders");
    QTest::newRow("typed size renders both strips") << "size" << 1 << 1;
    QTest::newRow("fill mode renders the text strip") << "fill" << 0 << 1;
    // Fill mode 0 is already selected at start-up, so this row selects it again and expects no
    // render.
    QTest::newRow("the selected fill mode again renders nothing") << "same fill" << 0 << 0;
    QTest::newRow("base colour renders the text strip") << "base" << 0 << 1;
    QTest::newRow("added colour renders the text strip") << "add" << 0 << 1;
    QTest::newRow("outline colour renders the text strip") << "outline" << 0 << 1;
    // Unlike fill mode, setting the outline to its start-up value is still stored and renders the
    // text strip once.
    QTest::newRow("an unchanged colour is stored and rendered") << "same outline" << 0 << 1;
    QTest::newRow("typed thickness renders the text strip") << "thickness" << 0 << 1;
  }
  void eachEditRendersItsStrip() {
    QFETCH(QString, edit);
    QFETCH(int, baseRenders);
    QFETCH(int, textRenders);
    const TRenderCounts renders{*window};
    if (edit == "size") {
      typeInto(panel->NumberBox_FontSize, QStringLiteral("40"));
      QCOMPARE(window->DigitBaseFont->Size(), 40.0);
    } else if (edit == "fill") {
      panel->PopupBox_GradientType->SetItemIndex(2);
      QCOMPARE(window->DigitBaseFontGradientTypeIndex, 2);
    } else if (edit == "same fill") {
      panel->PopupBox_GradientType->SetItemIndex(0);
      QCOMPARE(window->DigitBaseFontGradientTypeIndex, 0);
    } else if (edit == "base") {
      panel->ColorButton_GradientBaseColor->SetColor(0x80123456);
      QCOMPARE(window->DigitBaseFontColor, 0x80123456u);
    } else if (edit == "add") {
      panel->ColorButton_GradientAddColor->SetColor(0xFF00FF00);
      QCOMPARE(window->DigitBaseFontAddColor, 0xFF00FF00u);
    } else if (edit == "outline") {
      panel->ColorButton_OuterLineColor->SetColor(0xFF0000FF);
      QCOMPARE(window->DigitBaseOuterLineColor, 0xFF0000FFu);
    } else if (edit == "same outline") {
      panel->ColorButton_OuterLineColor->SetColor(0xFF000000);
      QCOMPARE(window->DigitBaseOuterLineColor, 0xFF000000u);
    } else if (edit == "thickness") {
      typeInto(panel->NumberBox_OuterLineTickness, QStringLiteral("9"));
      // A typed 9 is above the box's maximum of 2, so both the box and the model get 2.
      QCOMPARE(panel->NumberBox_OuterLineTickness->Value(), 2.0);
      QCOMPARE(window->DigitBaseOuterLineTickness, 2u);
    } else {
      QFAIL("unknown edit");
    }
    QCOMPARE(renders.baseSince(), baseRenders);
    QCOMPARE(renders.textSince(), textRenders);
  }

  void nothingIsWrittenWhileLoading() {
    const TFontFields before = TFontFields::of(*window);
    const TRenderCounts renders{*window};
    // With the loading flag raised, programmatic changes to every control except the font list
    // must leave the model and both counters alone.
    panel->NowSettingLoad = true;
    panel->NumberBox_FontSize->SetValue(60);
    panel->Switch_FontStyle_Italic->SetIsChecked(true);
    panel->PopupBox_GradientType->SetItemIndex(4);
    panel->ColorButton_GradientBaseColor->SetColor(0x11111111);
    panel->ColorButton_GradientAddColor->SetColor(0x22222222);
    panel->ColorButton_OuterLineColor->SetColor(0x33333333);
    panel->NumberBox_OuterLineTickness->SetValue(0);
    QVERIFY(TFontFields::of(*window) == before);
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), 0);

    // The font list's click does not wait for the loading state to end.
    clickList(centreOfItem(0));
    QCOMPARE(window->DigitBaseFont->Family, panel->ListBox_FontList->item(0)->text());
    // The face change also renders the base strip.
    QCOMPARE(renders.baseSince(), 1);
    panel->NowSettingLoad = false;
  }

  // Each row writes values directly into the model, then gives the values the controls are
  // expected to show after loading.
  void loadedValuesOutsideTheControlsAreShownClampedAndKept_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<qint32>("fillMode");
    QTest::addColumn<double>("shownSize");
    QTest::addColumn<double>("shownThickness");
    QTest::addColumn<int>("shownFillMode");
    QTest::newRow("size 200 shows 128, thickness 5 shows 2")
        << 200.0 << quint32(5) << 1 << 128.0 << 2.0 << 1;
    QTest::newRow("size 4 shows 8") << 4.0 << quint32(0) << 0 << 8.0 << 0.0 << 0;
    // Because the field is read unsigned, the largest 32-bit value clamps to the maximum of 2;
    // read as signed it would be -1 and clamp to 0.
    QTest::newRow("thickness 2^32-1 is read unsigned and shows 2")
        << 18.0 << quint32(0xFFFFFFFF) << 0 << 18.0 << 2.0 << 0;
    // Fill mode 7 is past the popup's entries, so no entry is selected and ItemIndex reports -1.
    QTest::newRow("fill mode 7 selects no entry") << 18.0 << quint32(1) << 7 << 18.0 << 1.0 << -1;
  }
  void loadedValuesOutsideTheControlsAreShownClampedAndKept() {
    QFETCH(double, size);
    QFETCH(quint32, thickness);
    QFETCH(qint32, fillMode);
    QFETCH(double, shownSize);
    QFETCH(double, shownThickness);
    QFETCH(int, shownFillMode);
    window->DigitBaseFont->SetSize(size);
    window->DigitBaseOuterLineTickness = thickness;
    window->DigitBaseFontGradientTypeIndex = fillMode;
    const TRenderCounts renders{*window};
    // Loading copies the model into the controls. The model keeps its unclamped values, and
    // loading causes no render.
    panel->SettingLoadFromMain();
    QCOMPARE(panel->NumberBox_FontSize->Value(), shownSize);
    QCOMPARE(panel->NumberBox_OuterLineTickness->Value(), shownThickness);
    QCOMPARE(panel->PopupBox_GradientType->ItemIndex(), shownFillMode);
    QCOMPARE(window->DigitBaseFont->Size(), size);
    QCOMPARE(window->DigitBaseOuterLineTickness, thickness);
    QCOMPARE(window->DigitBaseFontGradientTypeIndex, fillMode);
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), 0);
  }

  void theBoxWritesOnlyWhenTheUserChangesIt() {
    // A loaded size of 200 is shown as 128; typing 100 is a real user edit, so it is stored.
    window->DigitBaseFont->SetSize(200);
    panel->SettingLoadFromMain();
    typeInto(panel->NumberBox_FontSize, QStringLiteral("100"));
    QCOMPARE(window->DigitBaseFont->Size(), 100.0);
  }

  void aLoadedFaceThatIsNotInstalledIsShownKeptAndSaved() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString face = QStringLiteral("Tallymint No Such Face");
    const QString loaded = dir.filePath(QStringLiteral("loaded.TLM_Setting"));
    {
      QFile file(loaded);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Style 5 is bold 1 plus underline 4, as the switch checks below confirm.
      file.write("[BaseSetting]\nDigitBaseFont_Name=" + face.toUtf8() +
                 "\nDigitBaseFont_Style=5\nDigitBaseFont_Size=200\n"
                 "DigitOuterLineTickness=5\n");
    }
    // The Ansi set and row 2 are chosen first, so the test can show that loading leaves them
    // untouched.
    panel->PopupBox_FontCharSet->SetItemIndex(1);
    clickList(centreOfItem(2));
    const QStringList items = itemTexts(panel->ListBox_FontList);

    tallymint::LoadDesignFile(*window, loaded, tallymint::DefaultInterfaceFace());
    // The file fills only the model; the panel shows it only after SettingLoadFromMain.
    panel->SettingLoadFromMain();
    QCOMPARE(panel->Label_NowUseFontName->text(), face);
    QCOMPARE(window->DigitBaseFont->Family, face);
    QVERIFY(panel->Switch_FontStyle_Bold->IsChecked());
    QVERIFY(!panel->Switch_FontStyle_Italic->IsChecked());
    QVERIFY(panel->Switch_FontStyle_UnderLine->IsChecked());
    QVERIFY(!panel->Switch_FontStyle_StrikeOut->IsChecked());
    // The character set, the list and its selection stay as they were.
    QCOMPARE(panel->PopupBox_FontCharSet->ItemIndex(), 1);
    QCOMPARE(SelectedFontCharSet, AnsiCharSet);
    QCOMPARE(itemTexts(panel->ListBox_FontList), items);
    QVERIFY(panel->ListBox_FontList->item(2)->isSelected());

    const QString saved = dir.filePath(QStringLiteral("saved.TLM_Setting"));
    // Saving writes the model as loaded, so a face that is not installed and the unclamped size
    // and thickness survive the round trip.
    tallymint::SaveDesignFile(*window, saved);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("DigitBaseFont_Name=" + face.toUtf8()), content.constData());
    QVERIFY(content.contains("DigitBaseFont_Size=200"));
    QVERIFY(content.contains("DigitOuterLineTickness=5"));
  }

  void theChooserStoresEveryColourItPassesThrough_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("keep");
    QTest::newRow("base colour, kept") << "ColorButton_GradientBaseColor" << true;
    QTest::newRow("added colour, cancelled") << "ColorButton_GradientAddColor" << false;
    QTest::newRow("outline colour, kept") << "ColorButton_OuterLineColor" << true;
  }
  void theChooserStoresEveryColourItPassesThrough() {
    QFETCH(QString, buttonName);
    QFETCH(bool, keep);
    TDialog_ColorChoice chooser;
    // The scope guard clears the global pointer on every exit, including an early return from a
    // failed check, before the local chooser is destroyed.
    Dialog_ColorChoice = &chooser;
    auto cleanup = qScopeGuard([] { Dialog_ColorChoice = nullptr; });
    auto *button = panel->findChild<TColorButton *>(buttonName);
    QVERIFY(button);
    // A pointer to member selects the model field that belongs to the clicked button; reading it
    // through the window requires TForm_Main to derive from TDigitDesign.
    quint32 tallymint::TDigitDesign::*field =
        buttonName == "ColorButton_GradientBaseColor" ? &tallymint::TDigitDesign::DigitBaseFontColor
        : buttonName == "ColorButton_GradientAddColor"
            ? &tallymint::TDigitDesign::DigitBaseFontAddColor
            : &tallymint::TDigitDesign::DigitBaseOuterLineColor;
    // The colour from before the dialog opened; Cancel must bring it back.
    const QRgb opening = button->Color();

    QTest::mouseClick(button, Qt::LeftButton);
    // The test waits until the chooser is visible before looking for its hex edit.
    QVERIFY(QTest::qWaitFor([&] { return chooser.isVisible(); }));
    auto *edit = chooser.findChild<THexColorEdit *>(QStringLiteral("Edit_ColorValue"));
    QVERIFY(edit);
    // Captured after the dialog opens, so only the live edit and the close are counted.
    const TRenderCounts renders{*window};
    edit->setText(QStringLiteral("FF2040C0"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Stored and rendered while the chooser is still open.
    QVERIFY(chooser.isVisible());
    QCOMPARE((*window).*field, 0xFF2040C0u);
    // The check allows more than one text render per edit but no base render.
    QVERIFY(renders.textSince() >= 1);
    QCOMPARE(renders.baseSince(), 0);

    const int textBeforeClose = window->TextRenderCount;
    chooser
        .findChild<QPushButton *>(keep ? QStringLiteral("Button_OK")
                                       : QStringLiteral("Button_Cancel"))
        ->click();
    // OK keeps the live-edited colour; Cancel restores the colour from before the dialog opened.
    QCOMPARE((*window).*field, keep ? 0xFF2040C0u : opening);
    // The closing colour is stored and rendered once more, also when it is unchanged.
    QVERIFY(window->TextRenderCount > textBeforeClose);
  }
};

QTEST_MAIN(TestImageFontSetting)
#include "tst_ImageFontSetting.moc"
