// The font settings panel inside the main window: its layout, defaults, the font list and
// its clicks, the style switches, which strip each edit renders and how it is undone,
// designs whose values the controls cannot show, and the colour chooser's live edits.

#include "ColorChooser.h"
#include "DesignText.h"
#include "FileDialogAnswer.h"
#include "FillModeNames.h"
#include "FillTexts.h"
#include "FontEnumeration.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "RecordingErrorReporter.h"
#include "RenamedFont.h"
#include "Typing.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/HexColorEdit.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/SettingsFile.h"

#include "TestPreferences.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace T = ImageFontSettingTexts;
using tallymint::Design;

namespace {
// Both overloads return a QString, so a UTF-8 literal and a UiText entry can be compared directly
// with the text a widget shows.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }
QString text(const UiText &entry) { return entry.text(); }

// The faces enumerateFontNames gives for a character set. This is what the font list must hold for
// that set, apart from any item added for a face from outside the set.
QStringList facesOf(qint32 charSet) { return enumerateFontNames(charSet, true); }

/// The faces the list holds for its character set, without the item of a design's face from
/// outside it.
QStringList itemTexts(const QListWidget *list) {
  // Skips every item that isAddedFace marks, so the result can be compared as a whole with facesOf
  // for the list's current set.
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    if (!FontListBox::isAddedFace(list->item(i)))
      texts.append(list->item(i)->text());
  return texts;
}

/// Row `row` of the character set's faces, after the item of a face from outside it.
QListWidgetItem *listedItem(const QListWidget *list, int row) {
  // Only item 0 is checked for the added mark. When it is there, every row of the set's own faces
  // moves down by one: row 2 becomes item 3. Without the mark, row 2 is item 2.
  const bool added = list->count() > 0 && FontListBox::isAddedFace(list->item(0));
  return list->item(row + (added ? 1 : 0));
}

/// The renders of each strip of the window's preview since the fixture was taken.
struct RenderCounts {
  // The spy on backgroundStripChanged starts counting when the fixture is built. A RenderCounts
  // taken just before an edit therefore counts only the renders that edit caused.
  QSignalSpy base;
  QSignalSpy text;
  explicit RenderCounts(const MainWindow &window)
      : base(window.renderer(), &tallymint::DesignRenderer::backgroundStripChanged),
        text(window.renderer(), &tallymint::DesignRenderer::textStripChanged) {}
  // Converts the spy's count to int, so QCOMPARE can match it against plain int expectations.
  int baseSince() const { return int(base.count()); }
  int textSince() const { return int(text.count()); }
};

/// The design values the panel writes, to compare before and after.
struct FontFields {
  // The fields in the order of() fills them. The defaulted operator== compares every member, so a
  // change to any of them shows up as a difference.
  QString family;
  // A double, because Design's font size is one. Equality here is exact, for example 40.0 after
  // the box shows 40.
  double size;
  // The bits styleBits() returns. The tests expect 5 after bold and underline, which is the same
  // layout PanelShows rebuilds from the switches.
  int style;
  qint32 gradient;
  quint32 base, add, outline, thickness;
  // Aggregate initialisation is positional, so this list must stay in the same order as the member
  // declarations above.
  static FontFields of(const Design &d) {
    return {d.font.family,   d.font.size(),    d.font.styleBits(), d.textFillMode,
            d.textBaseColor, d.textAddedColor, d.outlineColor,     d.outlineThickness};
  }
  bool operator==(const FontFields &) const = default;
};

/// What the panel's controls show, to compare before an edit and after its undo.
struct PanelShows {
  // The label's text rather than the design's family. For a face loaded from a file, this is the
  // FaceFromFile caption and not the bare family name.
  QString face;
  int style;
  int size;
  int gradient;
  QRgb base, add, outline;
  int thickness;
  static PanelShows of(const FontSettingsPanel &p) {
    // Builds the style bits from the four switches with bold 1, italic 2, underline 4 and
    // strike-out 8. For example, bold and underline checked gives 5.
    const int style = (widget<Switch>(p, "boldSwitch")->isChecked() ? 1 : 0) |
                      (widget<Switch>(p, "italicSwitch")->isChecked() ? 2 : 0) |
                      (widget<Switch>(p, "underlineSwitch")->isChecked() ? 4 : 0) |
                      (widget<Switch>(p, "strikeOutSwitch")->isChecked() ? 8 : 0);
    // The gradient value is the popup's itemIndex. It is -1 when the design's fill mode has no
    // entry, as in the fill-mode-7 data row.
    return {widget<QLabel>(p, "currentFontLabel")->text(),
            style,
            widget<NumberBox>(p, "fontSizeBox")->value(),
            widget<PopupBox>(p, "gradientTypeCombo")->itemIndex(),
            widget<ColorButton>(p, "gradientBaseColorButton")->color(),
            widget<ColorButton>(p, "gradientAddColorButton")->color(),
            widget<ColorButton>(p, "outlineColorButton")->color(),
            widget<NumberBox>(p, "outlineThicknessBox")->value()};
  }
  bool operator==(const PanelShows &) const = default;
};
} // namespace

// Each test function, and each data row, runs on a new document and window built in init and torn
// down in cleanup. Tests therefore start from the default design with an empty undo history.
class TestFontSettingsPanel : public QObject {
  Q_OBJECT
private:
  // Passed by reference to MainWindow, so it must outlive every window. init empties its messages
  // so that each test sees only its own reports.
  RecordingErrorReporter errors;
  // Owns the design under test. The window holds only a raw pointer to it, which is why cleanup
  // destroys the window first.
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  // Not owned. It points into the window, and cleanup nulls it when the window goes.
  FontSettingsPanel *panel = nullptr;

  FontFields fields() const { return FontFields::of(document->design()); }
  // The number of commands on the document's undo stack. Tests compare it before and after an
  // action to see whether that action pushed exactly one step or none.
  int steps() const { return document->undoStack()->count(); }

  /// The preview shows exactly what a renderer that never saw an earlier design draws.
  bool previewIsFresh() const {
    // The fresh renderer has only this design to draw from. If both strips equal the window's
    // strips, then the window's renders, including those from undo and redo, leave nothing of an
    // earlier design behind.
    tallymint::DesignRenderer fresh;
    fresh.render(document->design());
    return window->renderer()->backgroundStrip() == fresh.backgroundStrip() &&
           window->renderer()->textStrip() == fresh.textStrip();
  }

  Switch *styleSwitch(char which) const {
    switch (which) {
    case 'B':
      return widget<Switch>(panel, "boldSwitch");
    case 'I':
      return widget<Switch>(panel, "italicSwitch");
    case 'U':
      return widget<Switch>(panel, "underlineSwitch");
    default:
      return widget<Switch>(panel, "strikeOutSwitch");
    }
  }

  // Clicks on the viewport, because visualItemRect returns coordinates relative to the viewport
  // and not to the list widget.
  void clickList(QPoint at) {
    QTest::mouseClick(widget<FontListBox>(panel, "fontList")->viewport(), Qt::LeftButton, {}, at);
  }
  // The list may be scrolled to the design's face, so the row could be out of view. Scrolling to
  // it first makes sure the centre returned lies on visible pixels of that row.
  QPoint centreOfItem(int row) const {
    FontListBox *list = widget<FontListBox>(panel, "fontList");
    // The list scrolls to the design's face: bring the row into view first.
    list->scrollToItem(listedItem(list, row));
    return list->visualItemRect(listedItem(list, row)).center();
  }

  // Checks the state a fresh document and a reset must both give. That is the Shift JIS set at
  // index 0 and its faces, the default face selected and labelled, all switches off, size 18, the
  // first fill mode, the three default colours and thickness 1. It then checks the design itself
  // against the same values.
  void verifyShowsDefaults() {
    QCOMPARE(widget<PopupBox>(panel, "characterSetCombo")->itemIndex(), 0);
    QCOMPARE(widget<PopupBox>(panel, "characterSetCombo")->currentText(), text(T::ShiftJisCharSet));
    QCOMPARE(panel->characterSet(), ShiftJisCharSet);
    QCOMPARE(itemTexts(widget<FontListBox>(panel, "fontList")), facesOf(ShiftJisCharSet));
    // The design's face shows selected, from the set or marked as from outside it.
    QCOMPARE(widget<FontListBox>(panel, "fontList")->selectedFaceName(),
             tallymint::defaultInterfaceFace());
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(), tallymint::defaultInterfaceFace());
    for (char which : {'B', 'I', 'U', 'S'})
      QVERIFY(!styleSwitch(which)->isChecked());
    QCOMPARE(widget<NumberBox>(panel, "fontSizeBox")->value(), 18);
    QCOMPARE(widget<PopupBox>(panel, "gradientTypeCombo")->currentText(), fillModeNames().at(0));
    QCOMPARE(widget<ColorButton>(panel, "gradientBaseColorButton")->color(), 0xFFFFFFFFu);
    QCOMPARE(widget<ColorButton>(panel, "gradientAddColorButton")->color(), 0xFFFF0000u);
    QCOMPARE(widget<ColorButton>(panel, "outlineColorButton")->color(), 0xFF000000u);
    QCOMPARE(widget<NumberBox>(panel, "outlineThicknessBox")->value(), 1);

    // The values in FontFields order: family, size 18, style 0, fill mode 0, base, added and
    // outline colours, and thickness 1.
    const FontFields expected{
        tallymint::defaultInterfaceFace(), 18, 0, 0, 0xFFFFFFFF, 0xFFFF0000, 0xFF000000, 1};
    QVERIFY(fields() == expected);
  }

private slots:
  // Clears the stored preferences once before the first test, so that preferences left from
  // earlier runs do not decide what the window starts with.
  void initTestCase() { ClearTestPreferences(); }
  // Clears preferences again for each test, because a test such as the font-file one stores a
  // dialog folder that would otherwise leak into later tests.
  void init() {
    ClearTestPreferences();
    errors.messages.clear();
    document = std::make_unique<tallymint::DesignDocument>(
        tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->finishStartup(); // the file dialogs, used at once
    panel = window->fontSettingsPanel;
    window->show();
    // Later checks need a shown window. The font list, for example, only gives its items their own
    // faces after its first paint, and focus tests need a real window.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  // The window is destroyed before the document it points to. panel is then nulled because it
  // belonged to the window.
  void cleanup() {
    window.reset();
    document.reset();
    panel = nullptr;
  }

  void layoutHasEveryControlInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The object name doubles as the data row's tag. Controls without a caption get an empty
    // caption, which the test then leaves unchecked for labels.
    auto row = [](const char *name, const char *parent, QRect geometry, QString caption = {}) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                          << caption;
    };
    row("fontGroup", "fontSettingsPanel", {8, 6, 601, 291}, text(T::FontSetting));
    row("fontNameGroup", "fontGroup", {16, 48, 249, 217}, text(T::FontSelect));
    row("characterSetCombo", "fontNameGroup", {16, 24, 217, 22});
    row("fontList", "fontNameGroup", {16, 56, 217, 145});
    row("fontStyleGroup", "fontGroup", {272, 48, 137, 129}, text(T::FontStyle));
    row("boldSwitch", "fontStyleGroup", {16, 24, 32, 21});
    row("italicSwitch", "fontStyleGroup", {16, 48, 32, 21});
    row("underlineSwitch", "fontStyleGroup", {16, 72, 32, 21});
    row("strikeOutSwitch", "fontStyleGroup", {16, 96, 32, 21});
    row("fontSizeGroup", "fontGroup", {272, 184, 137, 65}, text(T::FontSize));
    row("fontSizeBox", "fontSizeGroup", {16, 24, 57, 22});
    row("fontColorGroup", "fontGroup", {416, 48, 153, 131}, text(T::FontColor));
    row("gradientTypeCombo", "fontColorGroup", {16, 24, 121, 22});
    row("gradientBaseColorLabel", "fontColorGroup", {16, 56, 49, 17}, text(T::BaseColor));
    row("gradientBaseColorButton", "fontColorGroup", {72, 59, 65, 22});
    row("gradientAddColorLabel", "fontColorGroup", {16, 88, 49, 17}, text(T::AddColor));
    row("gradientAddColorButton", "fontColorGroup", {72, 91, 65, 22});
    row("outlineGroup", "fontGroup", {416, 184, 153, 97}, text(T::OuterLine));
    row("outlineColorLabel", "outlineGroup", {16, 24, 49, 17}, text(T::OuterLineColor));
    row("outlineColorButton", "outlineGroup", {72, 27, 65, 22});
    row("outlineThicknessLabel", "outlineGroup", {16, 64, 49, 17}, text(T::OuterLineTickness));
    row("outlineThicknessBox", "outlineGroup", {72, 64, 57, 22});
    row("fontFileButton", "fontGroup", {480, 20, 105, 22});
  }
  void layoutHasEveryControlInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    // findChild searches the whole tree under the panel, so this checks the immediate parent by
    // name explicitly. Geometry is relative to that parent.
    auto *control = panel->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // A group box's title is compared even when the expected caption is empty. A label is compared
    // only when the row gives a caption.
    if (auto *group = qobject_cast<QGroupBox *>(control))
      QCOMPARE(group->title(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control); label && !caption.isEmpty())
      QCOMPARE(label->text(), caption);
  }

  void currentFaceCaptionIsNeverCutOff() {
    // Designed as 81 wide at (24, 24), the face name at (104, 24) 273 wide; a window font
    // that needs more room for the caption moves the face name's left edge by as much.
    QLabel *caption = widget<QLabel>(panel, "fontNameLabel");
    QLabel *name = widget<QLabel>(panel, "currentFontLabel");
    QCOMPARE(caption->parentWidget(), widget<QGroupBox>(panel, "fontGroup"));
    QCOMPARE(name->parentWidget(), widget<QGroupBox>(panel, "fontGroup"));
    QCOMPARE(caption->text(), text(T::FontName));
    QCOMPARE(caption->pos(), QPoint(24, 24));
    QCOMPARE(caption->width(), std::max(81, caption->sizeHint().width()));
    // Growth is 0 whenever the caption needs 81 pixels or fewer, and then the face name keeps its
    // designed geometry.
    const int growth = caption->width() - 81;
    QCOMPARE(name->geometry(), QRect(104 + growth, 24, 273 - growth, 17));
  }

  void panelSitsRightOfTheBasePanel() {
    // The geometry is relative to the panel's parent, and the panel must sit somewhere inside the
    // base settings tab.
    QCOMPARE(panel->geometry(), QRect(201, 0, 620, 306));
    QVERIFY(window->baseSettingsTab->isAncestorOf(panel));
  }

  void listsHoldTheirEntriesAndRanges() {
    // Index 0 is Shift JIS and index 1 is ANSI. Other tests rely on this order when they call
    // setItemIndex(1) to reach the Latin faces.
    const QStringList charSets{text(T::ShiftJisCharSet), text(T::AnsiCharSet)};
    QStringList entries;
    for (int i = 0; i < widget<PopupBox>(panel, "characterSetCombo")->count(); ++i)
      entries.append(widget<PopupBox>(panel, "characterSetCombo")->itemText(i));
    QCOMPARE(entries, charSets);
    entries.clear();
    for (int i = 0; i < widget<PopupBox>(panel, "gradientTypeCombo")->count(); ++i)
      entries.append(widget<PopupBox>(panel, "gradientTypeCombo")->itemText(i));
    // The five two-colour fills, then the gradient and image fills at the end.
    const QStringList richFills{FillTexts::MultiStopGradient, FillTexts::Image};
    QCOMPARE(entries, fillModeNames() + richFills);
    // These limits decide the clamped values in the out-of-range tests: size 200 shows 128, size 4
    // shows 8, and thickness 5 shows 2.
    QCOMPARE(widget<NumberBox>(panel, "fontSizeBox")->minimum(), 8);
    QCOMPARE(widget<NumberBox>(panel, "fontSizeBox")->maximum(), 128);
    QCOMPARE(widget<NumberBox>(panel, "outlineThicknessBox")->minimum(), 0);
    QCOMPARE(widget<NumberBox>(panel, "outlineThicknessBox")->maximum(), 2);
  }

  void switchCaptionsAreDrawnInTheStyleTheyName_data() {
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("styleBits");
    QTest::newRow("bold") << "boldSwitch"
                          << "boldLabel" << text(T::Bold) << int(tallymint::StyleBold);
    QTest::newRow("italic") << "italicSwitch"
                            << "italicLabel" << text(T::Italic) << int(tallymint::StyleItalic);
    QTest::newRow("underline") << "underlineSwitch"
                               << "underlineLabel" << text(T::UnderLine)
                               << int(tallymint::StyleUnderline);
    QTest::newRow("strike-out") << "strikeOutSwitch"
                                << "strikeOutLabel" << text(T::StrikeOut)
                                << int(tallymint::StyleStrikeOut);
  }
  // Each style label must sit 37 pixels right of its switch, fit inside its group box, and overlap
  // the switch's row vertically.
  void switchCaptionsAreDrawnInTheStyleTheyName() {
    QFETCH(QString, switchName);
    QFETCH(QString, labelName);
    QFETCH(QString, caption);
    QFETCH(int, styleBits);
    auto *styleSwitch = panel->findChild<Switch *>(switchName);
    auto *label = panel->findChild<QLabel *>(labelName);
    QVERIFY(styleSwitch && label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->x(), styleSwitch->x() + 37);
    QVERIFY(!label->wordWrap());
    // Sized to its text, wholly inside the group box, beside its switch.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    // The band spans the whole width of the group box at the switch's height. Only vertical
    // overlap with the switch's row is required.
    QVERIFY(label->geometry().intersects(
        QRect(0, styleSwitch->y(), label->parentWidget()->width(), styleSwitch->height())));
    const QFont font = label->font();
    // Uses the same 1, 2, 4, 8 layout as PanelShows. For example, the bold label must show exactly
    // 1: bold alone, with no italic, underline or strike-out.
    const int shown = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                      (font.strikeOut() ? 8 : 0);
    QCOMPARE(shown, styleBits);
    // Only the style may differ from the panel's other labels. The family must match the caption
    // next to the face name.
    QCOMPARE(font.family(), widget<QLabel>(panel, "fontNameLabel")->font().family());
  }

  void keyboardOrderRunsFromCharacterSetToThickness() {
    const QList<QWidget *> order{widget<PopupBox>(panel, "characterSetCombo"),
                                 widget<FontListBox>(panel, "fontList"),
                                 widget<QLineEdit>(panel, "fontSearchEdit"),
                                 widget<Switch>(panel, "boldSwitch"),
                                 widget<Switch>(panel, "italicSwitch"),
                                 widget<Switch>(panel, "underlineSwitch"),
                                 widget<Switch>(panel, "strikeOutSwitch"),
                                 widget<NumberBox>(panel, "fontSizeBox"),
                                 widget<PopupBox>(panel, "gradientTypeCombo"),
                                 widget<ColorButton>(panel, "gradientBaseColorButton"),
                                 widget<ColorButton>(panel, "gradientAddColorButton"),
                                 widget<ColorButton>(panel, "outlineColorButton"),
                                 widget<NumberBox>(panel, "outlineThicknessBox")};
    // Focus and Tab key events reach widgets reliably only once the window is active, so the test
    // waits for that before setting focus.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    order.first()->setFocus(Qt::TabFocusReason);
    for (QWidget *expected : order) {
      QWidget *focused = QApplication::focusWidget();
      // Focus may sit on a child of the expected control rather than on the control itself, so an
      // ancestor match also counts as being in the right place.
      QVERIFY2(focused == expected || expected->isAncestorOf(focused),
               qPrintable(QStringLiteral("expected %1, focus on %2")
                              .arg(expected->objectName(),
                                   focused ? focused->objectName() : QStringLiteral("nothing"))));
      // Tab is sent to whichever widget holds focus. After the thickness box, the loop ends
      // without checking where focus goes next.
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
    if (editFirst) {
      // Switches to ANSI and picks its first face, so the family differs from the default, which
      // the next line confirms. Every other control then gets a non-default value before the
      // reset, so each default has to be restored by resetDesign.
      widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(1);
      clickList(centreOfItem(0));
      QVERIFY(document->design().font.family != tallymint::defaultInterfaceFace());
      widget<Switch>(panel, "boldSwitch")->setChecked(true);
      widget<Switch>(panel, "strikeOutSwitch")->setChecked(true);
      widget<NumberBox>(panel, "fontSizeBox")->setValue(40);
      widget<PopupBox>(panel, "gradientTypeCombo")->setItemIndex(3);
      widget<ColorButton>(panel, "gradientBaseColorButton")->setColor(0x80123456);
      widget<ColorButton>(panel, "gradientAddColorButton")->setColor(0xFF00FF00);
      widget<ColorButton>(panel, "outlineColorButton")->setColor(0xFFFFFF00);
      widget<NumberBox>(panel, "outlineThicknessBox")->setValue(2);
      window->resetDesign();
    }
    verifyShowsDefaults();
  }

  void characterSetRefillsOnlyTheList() {
    // These setup steps give the design a face from the Shift JIS list. The snapshots taken after
    // them make sure these steps are not counted.
    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(0);
    clickList(centreOfItem(0));
    const Design before = document->design();
    const int stepsBefore = steps();
    const QString label = widget<QLabel>(panel, "currentFontLabel")->text();
    const RenderCounts renders{*window};

    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(1);
    QCOMPARE(panel->characterSet(), AnsiCharSet);
    QCOMPARE(itemTexts(widget<FontListBox>(panel, "fontList")), facesOf(AnsiCharSet));
    // The design's face stays selected after the set changes, even though the list now holds
    // another set's faces.
    QCOMPARE(widget<FontListBox>(panel, "fontList")->selectedFaceName(), before.font.family);

    widget<PopupBox>(panel, "characterSetCombo")
        ->setItemIndex(-1); // no entry: the set stays, the list refills
    QCOMPARE(panel->characterSet(), AnsiCharSet);
    QCOMPARE(itemTexts(widget<FontListBox>(panel, "fontList")), facesOf(AnsiCharSet));

    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(0);
    QCOMPARE(panel->characterSet(), ShiftJisCharSet);
    QCOMPARE(itemTexts(widget<FontListBox>(panel, "fontList")), facesOf(ShiftJisCharSet));

    // The character set is no part of the design: nothing to render, nothing to undo.
    QCOMPARE(document->design(), before);
    QCOMPARE(steps(), stepsBefore);
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(), label);
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), 0);
  }

  // The first pass checks the list as the window filled it. The second pass runs after
  // setFaceNames and checks that a refill applies the faces at once.
  void listItemsAreShownInTheirOwnFace() {
    FontListBox *list = widget<FontListBox>(panel, "fontList");
    QVERIFY(list->count() > 0);
    // Filled with the window, the list takes the faces right after its first paint; filled
    // again later (another character set), at once.
    const QListWidgetItem *last = list->item(list->count() - 1);
    // Waits until the last item carries its own face before checking every item, because the first
    // fill gets its faces only after the list's first paint.
    QTRY_COMPARE(last->font().family(), last->text());
    for (int refill = 0; refill < 2; ++refill) {
      for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        // Uses faceOf rather than text, since the text of an item added for an outside face is a
        // caption, not the face name.
        QCOMPARE(item->font().family(), FontListBox::faceOf(item));
        QCOMPARE(item->font().pixelSize(), 18);
        // 22 high and as wide as the list, so a click anywhere on the row picks it.
        QCOMPARE(list->visualItemRect(item).height(), 22);
        QCOMPARE(list->visualItemRect(item).width(), list->viewport()->width());
      }
      // Refills with the first face alone, so the second pass checks one item that got its face
      // without any wait.
      list->setFaceNames({FontListBox::faceOf(list->item(0))});
    }
  }

  void aListFilledBeforeItsFirstPaintWaitsForItToLoadTheFaces() {
    const QString face = QStringLiteral("IPAGothic");
    // A standalone list, never painted until show(). It shows what items look like between being
    // filled and the first paint.
    FontListBox list;
    list.setFaceNames({face});
    // The list's own font, at the items' size, until the first paint.
    QCOMPARE(list.item(0)->font().family(), list.font().family());
    QVERIFY(list.font().family() != face);
    QCOMPARE(list.item(0)->font().pixelSize(), 18);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTRY_COMPARE(list.item(0)->font().family(), face);
    QCOMPARE(list.item(0)->font().pixelSize(), 18);
  }

  void clicksInTheFontList_data() {
    QTest::addColumn<int>("selectedBefore"); // -1: none
    QTest::addColumn<int>("clickedRow");     // -1: below the last item
    QTest::addColumn<int>("appliedRow");     // -1: nothing happens
    QTest::addColumn<bool>("newFace");       // the applied face differs from the design's
    QTest::newRow("an item with none selected") << -1 << 1 << 1 << true;
    QTest::newRow("another item") << 0 << 2 << 2 << true;
    QTest::newRow("the item already selected, again") << 1 << 1 << 1 << false;
    QTest::newRow("below the last item with none selected does nothing") << -1 << -1 << -1 << false;
    QTest::newRow("below the last item keeps and applies the selection") << 2 << -1 << 2 << false;
  }
  void clicksInTheFontList() {
    QFETCH(int, selectedBefore);
    QFETCH(int, clickedRow);
    QFETCH(int, appliedRow);
    QFETCH(bool, newFace);
    FontListBox *list = widget<FontListBox>(panel, "fontList");
    // The row data clicks rows 0 to 2, so the test needs at least three faces in the Shift JIS
    // set.
    if (list->count() < 3)
      QSKIP("fewer than three Japanese faces installed");
    if (selectedBefore >= 0)
      clickList(centreOfItem(selectedBefore));
    // A point 6 pixels below the last item's bottom-left corner and 10 pixels in. The rows that
    // click below the last item are skipped when this point is outside the viewport.
    const QPoint below =
        list->visualItemRect(list->item(list->count() - 1)).bottomLeft() + QPoint(10, 6);
    if (clickedRow < 0 && !list->viewport()->rect().contains(below))
      QSKIP("the Japanese faces fill the list: no room below the last item");

    // The snapshots come after any preselecting click, so only the click under test is measured.
    const FontFields before = fields();
    const int stepsBefore = steps();
    const QString labelBefore = widget<QLabel>(panel, "currentFontLabel")->text();
    const RenderCounts renders{*window};
    clickList(clickedRow >= 0 ? centreOfItem(clickedRow) : below);

    if (appliedRow < 0) {
      // The design's face stays selected.
      QCOMPARE(list->selectedFaceName(), before.family);
      QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(), labelBefore);
      QVERIFY(fields() == before);
      QCOMPARE(steps(), stepsBefore);
      QCOMPARE(renders.baseSince(), 0);
      QCOMPARE(renders.textSince(), 0);
      return;
    }
    // listedItem accounts for an added item at row 0, so appliedRow counts among the set's own
    // faces.
    const QString face = listedItem(list, appliedRow)->text();
    QVERIFY(listedItem(list, appliedRow)->isSelected());
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(), face);
    QCOMPARE(document->design().font.family, face);
    // A face that is new draws new glyphs once and is one step; the face the design already
    // has changes nothing. The background does not depend on the face.
    QCOMPARE(renders.textSince(), newFace ? 1 : 0);
    QCOMPARE(steps(), stepsBefore + (newFace ? 1 : 0));
    QCOMPARE(renders.baseSince(), 0);
  }

  void searchFiltersTheListAsYouType_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("part of a name in another case") << "SANS";
    QTest::newRow("the middle of a name") << "ja";
    QTest::newRow("nothing matches") << "no such face";
  }
  void searchFiltersTheListAsYouType() {
    QFETCH(QString, typed);
    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(1);
    FontListBox *list = widget<FontListBox>(panel, "fontList");
    // shown lists the faces of items not hidden. matching gives the expected list as every face
    // containing the typed text, ignoring case.
    auto shown = [list] {
      QStringList names;
      for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
          names << FontListBox::faceOf(list->item(i));
      return names;
    };
    auto matching = [list](const QString &part) {
      QStringList names;
      for (int i = 0; i < list->count(); ++i)
        if (FontListBox::faceOf(list->item(i)).contains(part, Qt::CaseInsensitive))
          names << FontListBox::faceOf(list->item(i));
      return names;
    };
    const QStringList all = shown();
    auto *search = widget<QLineEdit>(panel, "fontSearchEdit");
    // Each keystroke filters at once.
    QTest::keyClick(search, typed.at(0).toLatin1());
    QCOMPARE(shown(), matching(typed.left(1)));
    QTest::keyClicks(search, typed.mid(1));
    QCOMPARE(shown(), matching(typed));
    if (typed == QLatin1String("SANS"))
      QVERIFY(!shown().isEmpty()); // DejaVu Sans is installed for the tests
    // Searching is no edit of the design; clearing it shows every face again.
    QCOMPARE(steps(), 0);
    search->clear();
    QCOMPARE(shown(), all);
  }

  void designFaceOutsideTheCharacterSetIsListedMarkedAndSelected() {
    FontListBox *list = widget<FontListBox>(panel, "fontList");
    const QString face = QStringLiteral("DejaVu Sans");
    QVERIFY(!facesOf(ShiftJisCharSet).contains(face)); // a Latin face: not a Japanese one
    // The change comes from the document side, not from the list. The panel must still add a
    // marked item for the face at row 0 and select it.
    document->setFontFamily(face, QStringLiteral("test"));
    QVERIFY(FontListBox::isAddedFace(list->item(0)));
    QCOMPARE(list->item(0)->text(), text(T::FaceNotInCharacterSet).arg(face));
    QVERIFY(list->item(0)->isSelected());
    QCOMPARE(list->selectedFaceName(), face);
    QCOMPARE(itemTexts(list), facesOf(ShiftJisCharSet)); // the set's own faces stay
    // In the Latin set it is one of the list's own, selected, and the mark goes.
    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(1);
    QVERIFY(!FontListBox::isAddedFace(list->item(0)));
    QCOMPARE(list->selectedFaceName(), face);
    QVERIFY(!list->selectedItems().first()->font().italic());
    // Undo brings the start's face back, selected.
    document->undo();
    // Undo puts the earlier face back in the design, and the list's selection must follow it.
    QCOMPARE(list->selectedFaceName(), document->design().font.family);
  }

  void aClickInAnEmptyListDoesNothing() {
    // The list is emptied, so a click at (20, 10) falls on no item. The design and the renders
    // must stay unchanged.
    widget<FontListBox>(panel, "fontList")->clear();
    const FontFields before = fields();
    const RenderCounts renders{*window};
    clickList(QPoint(20, 10));
    QVERIFY(fields() == before);
    QCOMPARE(renders.textSince(), 0);
  }

  void enterOnTheFontListAppliesTheSelectedFace() {
    FontListBox *list = widget<FontListBox>(panel, "fontList");
    // Sets the current item without clicking, so only the Return key can apply it. The next line
    // makes sure the face really differs from the design's.
    list->setCurrentItem(listedItem(list, 0));
    QVERIFY(listedItem(list, 0)->text() != document->design().font.family);
    const RenderCounts renders{*window};
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(document->design().font.family, listedItem(list, 0)->text());
    QCOMPARE(renders.textSince(), 1);
    QCOMPARE(renders.baseSince(), 0);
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
    // Each token is a letter followed by + or -. Worked example: "B+ U+ B-" sets bits 1, then 1|4
    // = 5, then clears bold and leaves 4.
    const QStringList clicks = sequence.split(QLatin1Char(' '));
    const int stepsBefore = steps();
    const RenderCounts renders{*window};
    for (const QString &click : clicks) {
      Switch *target = styleSwitch(click[0].toLatin1());
      // '+' expects the switch to be off before its click, and '-' expects it to be on. Each click
      // therefore really toggles the switch.
      QCOMPARE(target->isChecked(), click[1] == QLatin1Char('-'));
      QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(document->design().font.styleBits(), styleBits);
    // Every click renders the text strip once and pushes one step, so both counts equal the number
    // of tokens. Four clicks give four of each.
    QCOMPARE(renders.textSince(), clicks.size());
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(steps(), stepsBefore + clicks.size()); // each click is a step of its own
  }

  void eachEditRendersItsStripAndIsUndone_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("textRenders"); // the background strip never depends on these
    QTest::newRow("typed size renders the text strip") << "size" << 1;
    QTest::newRow("fill mode renders the text strip") << "fill" << 1;
    QTest::newRow("the selected fill mode again renders nothing") << "same fill" << 0;
    QTest::newRow("base colour renders the text strip") << "base" << 1;
    QTest::newRow("added colour renders the text strip") << "add" << 1;
    QTest::newRow("outline colour renders the text strip") << "outline" << 1;
    QTest::newRow("an unchanged colour renders nothing") << "same outline" << 0;
    QTest::newRow("typed thickness renders the text strip") << "thickness" << 1;
    QTest::newRow("a style switch renders the text strip") << "italic" << 1;
    QTest::newRow("a face from the list renders the text strip") << "face" << 1;
  }
  void eachEditRendersItsStripAndIsUndone() {
    QFETCH(QString, edit);
    QFETCH(int, textRenders);
    const FontFields before = fields();
    const PanelShows shownBefore = PanelShows::of(*panel);
    const int stepsBefore = steps();
    const RenderCounts renders{*window};
    // Each branch makes one edit through the panel, then confirms the value the design now holds.
    // The counts below then tell an edit that changes something apart from one that changes
    // nothing.
    if (edit == "size") {
      typeInto(widget<NumberBox>(panel, "fontSizeBox"), QStringLiteral("40"));
      QCOMPARE(document->design().font.size(), 40.0);
    } else if (edit == "fill") {
      widget<PopupBox>(panel, "gradientTypeCombo")->setItemIndex(2);
      QCOMPARE(document->design().textFillMode, 2);
    } else if (edit == "same fill") {
      // Index 0 is already the design's default fill mode, so selecting it again is expected to
      // render nothing and push nothing.
      widget<PopupBox>(panel, "gradientTypeCombo")->setItemIndex(0);
      QCOMPARE(document->design().textFillMode, 0);
    } else if (edit == "base") {
      widget<ColorButton>(panel, "gradientBaseColorButton")->setColor(0x80123456);
      QCOMPARE(document->design().textBaseColor, 0x80123456u);
    } else if (edit == "add") {
      widget<ColorButton>(panel, "gradientAddColorButton")->setColor(0xFF00FF00);
      QCOMPARE(document->design().textAddedColor, 0xFF00FF00u);
    } else if (edit == "outline") {
      widget<ColorButton>(panel, "outlineColorButton")->setColor(0xFF0000FF);
      QCOMPARE(document->design().outlineColor, 0xFF0000FFu);
    } else if (edit == "same outline") {
      // This equals the default outline colour that verifyShowsDefaults expects. Setting it
      // changes nothing.
      widget<ColorButton>(panel, "outlineColorButton")->setColor(0xFF000000);
      QCOMPARE(document->design().outlineColor, 0xFF000000u);
    } else if (edit == "thickness") {
      // Typing 9 is clamped to the box's maximum of 2. Since the default is 1, the design still
      // changes, to 2.
      typeInto(widget<NumberBox>(panel, "outlineThicknessBox"), QStringLiteral("9"));
      QCOMPARE(widget<NumberBox>(panel, "outlineThicknessBox")->value(), 2);
      QCOMPARE(document->design().outlineThickness, 2u);
    } else if (edit == "italic") {
      QTest::mouseClick(widget<Switch>(panel, "italicSwitch"), Qt::LeftButton);
      QCOMPARE(document->design().font.styleBits(), int(tallymint::StyleItalic));
    } else if (edit == "face") {
      clickList(centreOfItem(0));
      QCOMPARE(document->design().font.family,
               listedItem(widget<FontListBox>(panel, "fontList"), 0)->text());
    } else {
      QFAIL("unknown edit");
    }
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), textRenders);
    QVERIFY(previewIsFresh());
    // An edit that changes nothing must leave the undo stack and every field as they were.
    if (textRenders == 0) {
      QCOMPARE(steps(), stepsBefore);
      QVERIFY(fields() == before);
      return;
    }

    // One step, which brings the design, the panel and the preview back, and again forth.
    QCOMPARE(steps(), stepsBefore + 1);
    const FontFields after = fields();
    const PanelShows shownAfter = PanelShows::of(*panel);
    document->undo();
    QVERIFY(fields() == before);
    QVERIFY(PanelShows::of(*panel) == shownBefore);
    QVERIFY(previewIsFresh());
    document->redo();
    QVERIFY(fields() == after);
    QVERIFY(PanelShows::of(*panel) == shownAfter);
    QVERIFY(previewIsFresh());
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), 3);
  }

  void designValuesOutsideTheControlsAreShownClampedAndKept_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<quint32>("thickness");
    QTest::addColumn<qint32>("fillMode");
    QTest::addColumn<int>("shownSize");
    QTest::addColumn<int>("shownThickness");
    QTest::addColumn<int>("shownFillMode");
    // The rows test each limit. Size 200 shows the maximum 128 and thickness 5 shows the maximum
    // 2. Size 4 shows the minimum 8. Thickness 0xFFFFFFFF must be read as unsigned, so it shows 2
    // rather than a negative value. Fill mode 7 lies past the last of the seven entries, so the
    // popup shows -1.
    QTest::newRow("size 200 shows 128, thickness 5 shows 2")
        << 200.0 << quint32(5) << 1 << 128 << 2 << 1;
    QTest::newRow("size 4 shows 8") << 4.0 << quint32(0) << 0 << 8 << 0 << 0;
    QTest::newRow("thickness 2^32-1 is read unsigned and shows 2")
        << 18.0 << quint32(0xFFFFFFFF) << 0 << 18 << 2 << 0;
    QTest::newRow("fill mode 7 selects no entry") << 18.0 << quint32(1) << 7 << 18 << 1 << -1;
  }
  void designValuesOutsideTheControlsAreShownClampedAndKept() {
    QFETCH(double, size);
    QFETCH(quint32, thickness);
    QFETCH(qint32, fillMode);
    QFETCH(int, shownSize);
    QFETCH(int, shownThickness);
    QFETCH(int, shownFillMode);
    // Starts from the current design, so only the fields set below differ in the replacement.
    Design loaded = document->design();
    loaded.font.setSize(size);
    loaded.outlineThickness = thickness;
    loaded.textFillMode = fillMode;
    // Two switches and the three colours change at once: a switch or button that wrote back
    // while the others still showed the old design would mix the two.
    loaded.font.setStyleBits(tallymint::StyleBold | tallymint::StyleUnderline);
    loaded.textBaseColor = 0x11111111;
    loaded.textAddedColor = 0x22222222;
    loaded.outlineColor = 0x33333333;
    const int stepsBefore = steps();
    const RenderCounts renders{*window};
    // A single replacement pushes one step and renders the text strip once. The checks after it
    // confirm that merely showing the clamped values writes nothing back.
    document->replaceDesign(loaded, QStringLiteral("load"));
    QCOMPARE(widget<NumberBox>(panel, "fontSizeBox")->value(), shownSize);
    QCOMPARE(widget<NumberBox>(panel, "outlineThicknessBox")->value(), shownThickness);
    QCOMPARE(widget<PopupBox>(panel, "gradientTypeCombo")->itemIndex(), shownFillMode);
    QVERIFY(widget<Switch>(panel, "boldSwitch")->isChecked());
    QVERIFY(!widget<Switch>(panel, "italicSwitch")->isChecked());
    QVERIFY(widget<Switch>(panel, "underlineSwitch")->isChecked());
    QVERIFY(!widget<Switch>(panel, "strikeOutSwitch")->isChecked());
    QCOMPARE(widget<ColorButton>(panel, "gradientBaseColorButton")->color(), 0x11111111u);
    QCOMPARE(widget<ColorButton>(panel, "gradientAddColorButton")->color(), 0x22222222u);
    QCOMPARE(widget<ColorButton>(panel, "outlineColorButton")->color(), 0x33333333u);
    // Showing a value writes nothing back: the design keeps what the boxes cannot show, and
    // the replacement is the only step.
    QCOMPARE(document->design(), loaded);
    QCOMPARE(steps(), stepsBefore + 1);
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(renders.textSince(), 1);
  }

  void theBoxWritesOnlyWhenTheUserChangesIt() {
    Design loaded = document->design();
    // After this load the box shows 128. Typing 100 must still reach the design, because a typed
    // value is a change the user made.
    loaded.font.setSize(200);
    document->replaceDesign(loaded, QStringLiteral("load"));
    typeInto(widget<NumberBox>(panel, "fontSizeBox"), QStringLiteral("100"));
    QCOMPARE(document->design().font.size(), 100.0);
  }

  void aLoadedFaceThatIsNotInstalledIsShownKeptAndSaved() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString face = QStringLiteral("Tallymint No Such Face");
    const QString loaded = dir.filePath(QStringLiteral("loaded.TLM_Setting"));
    {
      QFile file(loaded);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The file gives the face's name, style 5, size 200 and thickness 5. Style 5 is 1|4, bold
      // and underline, which is why those two switches are checked below.
      file.write("[BaseSetting]\nDigitBaseFont_Name=" + face.toUtf8() +
                 "\nDigitBaseFont_Style=5\nDigitBaseFont_Size=200\n"
                 "DigitOuterLineTickness=5\n");
    }
    // Picks the ANSI set and one of its faces, so the test can show that the load leaves the set
    // and the list as they were.
    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(1);
    clickList(centreOfItem(2));
    const QStringList items = itemTexts(widget<FontListBox>(panel, "fontList"));

    // The next open dialog is pre-answered with the written file's path, so loadDesign reads that
    // file without waiting for a user.
    answerNextFileDialog(window->openDesignDialog, loaded);
    window->loadDesign();
    // Size 200 and thickness 5 lie outside the boxes' ranges: one notice names both.
    const QStringList &reported = errors.messages;
    // Exactly one notice, naming both out-of-range keys, rather than one notice for each key.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(QStringLiteral("DigitBaseFont_Size")) &&
                 reported.first().contains(QStringLiteral("DigitOuterLineTickness")),
             qPrintable(reported.first()));
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(), face);
    QCOMPARE(document->design().font.family, face);
    QVERIFY(widget<Switch>(panel, "boldSwitch")->isChecked());
    QVERIFY(!widget<Switch>(panel, "italicSwitch")->isChecked());
    QVERIFY(widget<Switch>(panel, "underlineSwitch")->isChecked());
    QVERIFY(!widget<Switch>(panel, "strikeOutSwitch")->isChecked());
    // The character set and the list stay as they were; the loaded face shows selected.
    QCOMPARE(widget<PopupBox>(panel, "characterSetCombo")->itemIndex(), 1);
    QCOMPARE(panel->characterSet(), AnsiCharSet);
    QCOMPARE(itemTexts(widget<FontListBox>(panel, "fontList")), items);
    QCOMPARE(widget<FontListBox>(panel, "fontList")->selectedFaceName(), face);

    const QString saved = dir.filePath(QStringLiteral("saved.TLM_Setting"));
    // Saving the loaded design must write back the face, size 200 and thickness 5 unchanged, even
    // though the controls show clamped values.
    tallymint::saveDesignFile(document->design(), saved);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("DigitBaseFont_Name=" + face.toUtf8()), content.constData());
    QVERIFY(content.contains("DigitBaseFont_Size=200"));
    QVERIFY(content.contains("DigitOuterLineTickness=5"));
  }

  void fromFileButtonFitsBesideTheCurrentFace() {
    QPushButton *button = panel->fontFileButton;
    QCOMPARE(button->text(), text(T::FromFile));
    // The button must be at least as wide as its text needs, and must overlap neither the face
    // label nor the two group boxes.
    QVERIFY(button->sizeHint().width() <= button->width());
    QVERIFY(!button->geometry().intersects(widget<QLabel>(panel, "currentFontLabel")->geometry()));
    for (QWidget *group : {static_cast<QWidget *>(widget<QGroupBox>(panel, "fontNameGroup")),
                           static_cast<QWidget *>(widget<QGroupBox>(panel, "fontColorGroup"))})
      QVERIFY(!button->geometry().intersects(group->geometry()));
    // The same action as the button's is also among the font list's actions.
    QVERIFY(widget<FontListBox>(panel, "fontList")->actions().contains(panel->fontFileAction));
  }

  void aFaceFromAFileIsOneStepListedAndLabelled() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counter face.ttf"));
    if (!writeRenamedFont(path))
      QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");
    widget<PopupBox>(panel, "characterSetCombo")->setItemIndex(1); // the Latin faces
    const Design before = document->design();
    const int stepsBefore = steps();
    answerNextFileDialog(panel->fontFileDialog, path);
    // The pre-answered dialog supplies the path, so a single click loads the font file and applies
    // its family.
    QTest::mouseClick(panel->fontFileButton, Qt::LeftButton);

    // The family comes from the renamed font file, and font.file records the path it was loaded
    // from.
    QCOMPARE(document->design().font.family, RenamedFamily);
    QCOMPARE(document->design().font.file, path);
    QCOMPARE(steps(), stepsBefore + 1);
    // Listed like an installed face, selected, and the label names the file.
    const QStringList listed = itemTexts(widget<FontListBox>(panel, "fontList"));
    QVERIFY(listed.contains(RenamedFamily));
    QCOMPARE(widget<FontListBox>(panel, "fontList")->selectedFaceName(), RenamedFamily);
    // The label names the family and the file's name only, not its full path.
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(),
             text(T::FaceFromFile).arg(RenamedFamily, QStringLiteral("counter face.ttf")));
    // The dialog's folder is remembered.
    QCOMPARE(tallymint::initialDialogFolder(tallymint::FileKind::FontFile),
             dir.path() + QLatin1Char('/'));
    // ... for font files only: the next design dialog does not open among the fonts.
    QCOMPARE(tallymint::initialDialogFolder(tallymint::FileKind::Design),
             tallymint::defaultDialogFolder());

    // Another face of the list is not from the file.
    const int other = listed.indexOf(RenamedFamily) == 0 ? 1 : 0;
    widget<FontListBox>(panel, "fontList")
        ->scrollToItem(listedItem(widget<FontListBox>(panel, "fontList"), other));
    clickList(centreOfItem(other));
    QCOMPARE(document->design().font.family, listed.at(other));
    // A face picked from the list carries no file, so the file path is cleared along with the
    // family change.
    QCOMPARE(document->design().font.file, QString());
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(), listed.at(other));

    // The first undo brings back the file's face and its caption. The second undo returns to the
    // design as it was before the file was loaded.
    document->undo();
    QCOMPARE(document->design().font.file, path);
    QCOMPARE(widget<QLabel>(panel, "currentFontLabel")->text(),
             text(T::FaceFromFile).arg(RenamedFamily, QStringLiteral("counter face.ttf")));
    document->undo();
    QCOMPARE(document->design(), before);
  }

  void aFileThatIsNotAFontIsReportedAndChangesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fake.otf"));
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The file has the .otf name but its content is not a loadable font, so loading it must
      // fail.
      file.write("OTTO not really a font");
    }
    const Design before = document->design();
    answerNextFileDialog(panel->fontFileDialog, path);
    // Triggers the action directly instead of clicking the button, taking the same file dialog
    // path through the action.
    panel->fontFileAction->trigger();
    const QStringList &reported = errors.messages;
    // Exactly one report, and it names the file. The design and the empty undo history stay as
    // they were.
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(path), qPrintable(reported.first()));
    QCOMPARE(document->design(), before);
    QCOMPARE(steps(), 0);
  }

  void theChooserEditsTheDesignLive_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("keep");
    QTest::newRow("base colour, kept") << "gradientBaseColorButton" << true;
    QTest::newRow("added colour, cancelled") << "gradientAddColorButton" << false;
    QTest::newRow("outline colour, kept") << "outlineColorButton" << true;
  }
  void theChooserEditsTheDesignLive() {
    QFETCH(QString, buttonName);
    QFETCH(bool, keep);
    ColorChooser *chooser = window->colorChooser();
    auto *button = panel->findChild<ColorButton *>(buttonName);
    QVERIFY(button);
    // A pointer to the Design member that the clicked button edits, so the same checks work for
    // all three colours.
    tallymint::ArgbColor Design::*field =
        buttonName == "gradientBaseColorButton"  ? &Design::textBaseColor
        : buttonName == "gradientAddColorButton" ? &Design::textAddedColor
                                                 : &Design::outlineColor;
    const QRgb opening = button->color();
    const Design before = document->design();
    const int stepsBefore = steps();

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return chooser->isVisible(); }));
    auto *edit = chooser->findChild<HexColorEdit *>(QStringLiteral("hexEdit"));
    QVERIFY(edit);
    // Counting starts once the chooser is open, so opening it is not counted. Only the typed
    // colour and the OK or Cancel click are measured.
    const RenderCounts renders{*window};
    // Typing the hex value and pressing Return applies it live, while the chooser stays open.
    edit->setText(QStringLiteral("FF2040C0"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Stored and rendered once while the chooser is still open, and no step yet.
    QVERIFY(chooser->isVisible());
    QCOMPARE(document->design().*field, 0xFF2040C0u);
    QCOMPARE(renders.textSince(), 1);
    QCOMPARE(renders.baseSince(), 0);
    QCOMPARE(steps(), stepsBefore);

    // OK keeps the typed colour, and Cancel brings back the colour the button had when the chooser
    // opened.
    chooser
        ->findChild<QPushButton *>(keep ? QStringLiteral("okButton")
                                        : QStringLiteral("cancelButton"))
        ->click();
    QCOMPARE(button->color(), keep ? 0xFF2040C0u : opening);
    QCOMPARE(document->design().*field, keep ? 0xFF2040C0u : opening);
    // Keeping changes nothing more; cancelling draws the opening colour once more.
    QCOMPARE(renders.textSince(), keep ? 1 : 2);
    QCOMPARE(renders.baseSince(), 0);
    QVERIFY(previewIsFresh());
    // Only keeping pushes a step, and only one. Cancelling pushes none and restores the whole
    // design.
    QCOMPARE(steps(), stepsBefore + (keep ? 1 : 0));
    if (!keep)
      QCOMPARE(document->design(), before);
  }
};

// Builds the application object and runs every private slot as a test. The moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestFontSettingsPanel)
#include "tst_FontSettingsPanel.moc"
