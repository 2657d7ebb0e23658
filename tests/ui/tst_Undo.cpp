// Undo and redo in the real window. Every kind of user edit, made through the control a user
// would use, is one step named for that control; undo gives back the design before it and
// redo the design after it, with the panels showing the values and the preview equal to a
// fresh render. One change draws each strip it touches once, and no other. The shortcuts,
// the items' enabled states and texts, and the commands that are no step at all.

#include "Application.h"
#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "DesignText.h"
#include "FileDialogAnswer.h"
#include "FixedTabWidget.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "MotionPanel.h"
#include "PreviewImage.h"
#include "RecordingErrorReporter.h"
#include "StripRenders.h"
#include "Typing.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/FontListBox.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::DesignRenderer;

namespace {

// Folder named by the TALLYMINT_FIXTURES macro; the 設定の読み込み edit below loads
// hand_edited.TLM_Setting from it.
const QString Fixtures = QStringLiteral(TALLYMINT_FIXTURES);

/// The reset design with character 5 drawn at its own size and character 3 holding one it
/// does not use yet, on a grey background: every edit below shows in a strip, and the reset
/// changes both strips.
Design startDesign() {
  // Starts from the reset design, so the 設定の初期化 edit differs from this start only in the fields
  // set below.
  Design d = tallymint::resetDesign(tallymint::defaultInterfaceFace());
  d.backgroundBaseColor = 0xFF808080;
  // Character 5's own size is enabled, so typing into its ownSizeBox changes what the text strip
  // draws.
  d.characters[5].ownSizeEnabled = true;
  d.characters[5].ownSize = 26;
  // Character 3's own size is stored but not enabled, so ticking its check box switches that
  // character from the common size to 30 and changes the drawing.
  d.characters[3].ownSize = 30;
  return d;
}

// Item texts while a step exists, e.g. undoItem("1桁の幅") gives "元に戻す: 1桁の幅"; with nothing to take
// back the tests expect the bare "元に戻す" or "やり直し" instead.
QString undoItem(const QString &step) { return QStringLiteral("元に戻す: %1").arg(step); }
QString redoItem(const QString &step) { return QStringLiteral("やり直し: %1").arg(step); }

/// The fill-mode list's next entry, picked from the keyboard as a user would.
void pickNextEntry(PopupBox *box) {
  // Focus first so the Down key reaches the list. The QCOMPARE fails if the list already stood on
  // its last entry; such a failure returns only from this helper, so callers check
  // QTest::currentTestFailed().
  box->setFocus();
  const int before = box->itemIndex();
  QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(box->itemIndex(), before + 1);
}

/// A colour-chooser session on `button`: the colour typed into the hex field, then 決定.
void pickColour(MainWindow &window, ColorButton *button, const QString &hex) {
  // The window's one chooser serves every colour button; clicking a button opens it for that
  // button.
  ColorChooser *chooser = window.colorChooser();
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(chooser->isVisible());
  typeInto(chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit")), hex);
  QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
  // The chooser must close on 決定, or the next click would meet an open chooser.
  QVERIFY(!chooser->isVisible());
}

CharacterPanel *showCharacterTab(MainWindow &window, int index) {
  // The outer tab is switched before the inner one so that the character panel is visible and
  // takes mouse and key input.
  window.settingTabs->setCurrentWidget(window.characterSettingsTab);
  window.characterTabs->setCurrentIndex(index);
  return window.characterPanel(index);
}

/// One kind of user edit: what it does through the controls, the step it leaves and the
/// strips it draws.
struct UserEdit {
  // Row name for the data-driven test.
  const char *row;
  // The step name the undo and redo items should show after this edit.
  QString step;
  // Whether the edit must redraw the background strip exactly once (true) or leave it alone
  // (false); the same rule applies to the text strip in the next field.
  bool background;
  bool text;
  // Performs the edit through the window's controls; a failed check inside it returns only from
  // the lambda.
  std::function<void(MainWindow &)> make;
};

const std::vector<UserEdit> &userEdits() {
  // Built once on first call, so the data function and the test function both index the same list.
  static const std::vector<UserEdit> edits = {
      {"cell width", QStringLiteral("1桁の幅"), true, true,
       [](MainWindow &w) {
         typeInto(widget<NumberBox>(w.baseSettingsPanel, "cellWidthBox"), "20");
       }},
      {"cell height", QStringLiteral("1桁の高さ"), true, true,
       [](MainWindow &w) {
         typeInto(widget<NumberBox>(w.baseSettingsPanel, "cellHeightBox"), "30");
       }},
      {"background fill mode", QStringLiteral("画像背景色"), true, false,
       [](MainWindow &w) {
         // Only the background strip is expected to redraw for this edit and for the next one.
         pickNextEntry(widget<PopupBox>(w.baseSettingsPanel, "gradientTypeCombo"));
       }},
      {"background colour", QStringLiteral("画像背景色 基本色"), true, false,
       [](MainWindow &w) {
         pickColour(w, widget<ColorButton>(w.baseSettingsPanel, "gradientBaseColorButton"),
                    "FF204080");
       }},
      {"face", QStringLiteral("フォント選択"), false, true,
       [](MainWindow &w) {
         FontListBox *list = widget<FontListBox>(w.fontSettingsPanel, "fontList");
         // The face in the design before the click, so the loop can choose any face that differs
         // from it.
         const QString current = w.document()->design().font.family;
         QListWidgetItem *other = nullptr;
         // Takes the first face in the list that is not the current one; the loop stops as soon as
         // one is found.
         for (int i = 0; i < list->count() && !other; ++i)
           if (FontListBox::faceOf(list->item(i)) != current)
             other = list->item(i);
         QVERIFY2(other, "no other face to pick");
         // Scrolled into view first, since visualItemRect is only inside the viewport for a
         // visible row.
         list->scrollToItem(other);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(other).center());
         // The design's family must equal the item's text, not just differ from the old one.
         QCOMPARE(w.document()->design().font.family, other->text());
       }},
      {"bold switch", QStringLiteral("フォントスタイル 太字"), false, true,
       [](MainWindow &w) {
         QTest::mouseClick(widget<Switch>(w.fontSettingsPanel, "boldSwitch"), Qt::LeftButton);
       }},
      {"font size", QStringLiteral("フォントサイズ"), false, true,
       [](MainWindow &w) {
         typeInto(widget<NumberBox>(w.fontSettingsPanel, "fontSizeBox"), "40");
       }},
      {"character fill mode", QStringLiteral("フォント色"), false, true,
       [](MainWindow &w) {
         pickNextEntry(widget<PopupBox>(w.fontSettingsPanel, "gradientTypeCombo"));
       }},
      {"character colour", QStringLiteral("フォント色 基本色"), false, true,
       [](MainWindow &w) {
         pickColour(w, widget<ColorButton>(w.fontSettingsPanel, "gradientBaseColorButton"),
                    "FF3366CC");
       }},
      {"outline colour", QStringLiteral("輪郭線 輪郭色"), false, true,
       [](MainWindow &w) {
         pickColour(w, widget<ColorButton>(w.fontSettingsPanel, "outlineColorButton"), "FFFF00FF");
       }},
      {"outline thickness", QStringLiteral("輪郭線 太さ"), false, true,
       [](MainWindow &w) {
         typeInto(widget<NumberBox>(w.fontSettingsPanel, "outlineThicknessBox"), "2");
       }},
      {"offset X", QStringLiteral("X位置"), false, true,
       [](MainWindow &w) {
         // Character 3 is used for the offsets, so its panel must be the shown inner tab.
         typeInto(widget<NumberBox>(showCharacterTab(w, 3), "offsetXBox"), "4");
       }},
      {"offset Y", QStringLiteral("Y位置"), false, true,
       [](MainWindow &w) {
         typeInto(widget<NumberBox>(showCharacterTab(w, 3), "offsetYBox"), "-2");
       }},
      {"own size", QStringLiteral("サイズ"), false, true,
       [](MainWindow &w) {
         // Character 5, whose own size is already enabled in the start design, so the box is
         // usable and 26 becomes 40.
         typeInto(widget<NumberBox>(showCharacterTab(w, 5), "ownSizeBox"), "40");
       }},
      {"own-size check box", QStringLiteral("個別に設定する"), false, true,
       [](MainWindow &w) {
         // Character 3 starts unticked, so one Space press must leave it ticked.
         QCheckBox *box = widget<QCheckBox>(showCharacterTab(w, 3), "ownSizeCheckBox");
         box->setFocus();
         QTest::keyClick(box, Qt::Key_Space);
         QVERIFY(box->isChecked());
       }},
      {"設定の初期化", QStringLiteral("設定の初期化"), true, true,
       [](MainWindow &w) { w.resetDesignAction->trigger(); }},
      {"設定の読み込み", QStringLiteral("設定の読み込み"), true, true,
       [](MainWindow &w) {
         // The answer is queued before the trigger because the dialog opens during the trigger.
         answerNextFileDialog(w.openDesignDialog, Fixtures + "/hand_edited.TLM_Setting");
         w.loadDesignAction->trigger();
       }},
  };
  return edits;
}

// The value a number box can display for a design value: truncated to int, then clamped to the
// box's range. For a range of 0..50, 63.9 gives 63 and then 50.
int shown(const NumberBox *box, double value) {
  return qBound(box->minimum(), int(value), box->maximum());
}

/// Every control bound to the design shows `d`'s value (a number box as far as its range
/// lets it).
void verifyPanelsShow(const MainWindow &window, const Design &d) {
  // Each field is compared, not just the edited one, so a change that leaks into another control
  // shows up.
  const BaseSettingsPanel *base = window.baseSettingsPanel;
  QCOMPARE(widget<NumberBox>(base, "cellWidthBox")->value(),
           shown(widget<NumberBox>(base, "cellWidthBox"), d.cellWidth));
  QCOMPARE(widget<NumberBox>(base, "cellHeightBox")->value(),
           shown(widget<NumberBox>(base, "cellHeightBox"), d.cellHeight));
  QCOMPARE(widget<PopupBox>(base, "gradientTypeCombo")->itemIndex(), d.backgroundFillMode);
  QCOMPARE(widget<ColorButton>(base, "gradientBaseColorButton")->color(), d.backgroundBaseColor);
  QCOMPARE(widget<ColorButton>(base, "gradientAddColorButton")->color(), d.backgroundAddedColor);

  const FontSettingsPanel *font = window.fontSettingsPanel;
  // The font label shows the family name as it stands in the design.
  QCOMPARE(widget<QLabel>(font, "currentFontLabel")->text(), d.font.family);
  QCOMPARE(widget<NumberBox>(font, "fontSizeBox")->value(),
           shown(widget<NumberBox>(font, "fontSizeBox"), d.font.size()));
  QCOMPARE(widget<Switch>(font, "boldSwitch")->isChecked(), d.font.bold);
  QCOMPARE(widget<Switch>(font, "italicSwitch")->isChecked(), d.font.italic);
  QCOMPARE(widget<Switch>(font, "underlineSwitch")->isChecked(), d.font.underline);
  QCOMPARE(widget<Switch>(font, "strikeOutSwitch")->isChecked(), d.font.strikeOut);
  QCOMPARE(widget<PopupBox>(font, "gradientTypeCombo")->itemIndex(), d.textFillMode);
  QCOMPARE(widget<ColorButton>(font, "gradientBaseColorButton")->color(), d.textBaseColor);
  QCOMPARE(widget<ColorButton>(font, "gradientAddColorButton")->color(), d.textAddedColor);
  QCOMPARE(widget<ColorButton>(font, "outlineColorButton")->color(), d.outlineColor);
  QCOMPARE(widget<NumberBox>(font, "outlineThicknessBox")->value(),
           shown(widget<NumberBox>(font, "outlineThicknessBox"), d.outlineThickness));

  // Walks every character panel, not just 3 and 5, so an edit that reaches the wrong character is
  // caught.
  for (int i = 0; i < tallymint::CharacterCount; ++i) {
    const CharacterPanel *panel = window.characterPanel(i);
    const tallymint::CharacterSettings &ch = d.characters[size_t(i)];
    QCOMPARE(widget<NumberBox>(panel, "offsetXBox")->value(),
             shown(widget<NumberBox>(panel, "offsetXBox"), ch.offsetX));
    QCOMPARE(widget<NumberBox>(panel, "offsetYBox")->value(),
             shown(widget<NumberBox>(panel, "offsetYBox"), ch.offsetY));
    QCOMPARE(widget<QCheckBox>(panel, "ownSizeCheckBox")->isChecked(), ch.ownSizeEnabled);
    QCOMPARE(widget<NumberBox>(panel, "ownSizeBox")->value(),
             shown(widget<NumberBox>(panel, "ownSizeBox"), ch.ownSize));
  }
}

/// The preview shows what a renderer that never saw another design draws for `d`.
void verifyPreviewIsAFreshRender(const MainWindow &window, const Design &d) {
  // A new renderer, so any state left in the window's renderer by earlier designs would make the
  // images differ.
  DesignRenderer fresh;
  fresh.render(d);
  // Rules out two null images comparing equal.
  QVERIFY(!fresh.backgroundStrip().isNull());
  QCOMPARE(window.backgroundStripImage->bitmap(), fresh.backgroundStrip());
  QCOMPARE(window.textStripImage->bitmap(), fresh.textStrip());
}

} // namespace

// Each test function gets a new document and window from init, so the undo stack always starts
// empty.
class TestUndo : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors; // what the window would have shown in an error box
  // Declared before the window, so it is destroyed after it; the window holds a raw pointer to it.
  std::unique_ptr<DesignDocument> document;
  std::unique_ptr<MainWindow> window;

  // The design as the document holds it now.
  const Design &design() const { return document->design(); }
  QAction *undoAction() const { return window->undoAction; }
  QAction *redoAction() const { return window->redoAction; }

  /// Everything the undo stack and its two items show.
  QStringList undoState() const {
    const QUndoStack *stack = document->undoStack();
    // Six strings in a fixed order: count, index, undo text, redo text, undo enabled and redo
    // enabled as "0" or "1". One QCOMPARE on the list then checks the whole state.
    return {QString::number(stack->count()),
            QString::number(stack->index()),
            undoAction()->text(),
            redoAction()->text(),
            QString::number(undoAction()->isEnabled()),
            QString::number(redoAction()->isEnabled())};
  }

  /// Shows the tab pages `control` lies on, inner ones too; false when one of them is a hidden
  /// tab, which no user reaches.
  static bool reveal(QWidget *control) {
    // Walks outward from the control, so inner tab pages are selected before the outer ones. A
    // widget is a tab page when its grandparent is a QTabWidget that lists it.
    for (QWidget *w = control; w && w->parentWidget(); w = w->parentWidget())
      if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
          tabs && tabs->indexOf(w) >= 0) {
        // A hidden tab stops the walk; the caller then skips the control.
        if (!tabs->isTabVisible(tabs->indexOf(w)))
          return false;
        tabs->setCurrentWidget(w);
      }
    return true;
  }

  /// Types a new number into `control` (a number box) or flips it (a switch), makes a step
  /// elsewhere, and takes that step back and makes it again with the keys, the focus left
  /// where the user left it.
  void handsTheUndoKeysOn(QWidget *control) {
    const QString name = control->objectName();
    // Controls on hidden tabs are skipped, not failed.
    if (!reveal(control))
      return;
    QVERIFY2(control->isVisible(), qPrintable(name));
    if (auto *box = qobject_cast<QAbstractSpinBox *>(control)) {
      auto *spin = qobject_cast<QSpinBox *>(box);
      // Only integer spin boxes are handled; any other spin box fails here with its name.
      QVERIFY2(spin, qPrintable(name));
      // Always a different value: one up, or one down at the maximum. For value 100 and maximum
      // 100, 99 is typed.
      const int value = spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1;
      // Typed into the box's inner line edit, where the keys of a real user go.
      typeInto(spin->findChild<QLineEdit *>(), QString::number(value));
    } else {
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Space);
    }
    QWidget *focus = QApplication::focusWidget();
    // The focus must stay on the control or inside it, such as the spin box's line edit.
    QVERIFY2(focus == control || control->isAncestorOf(focus), qPrintable(name));
    Design picked = design();
    // Flips bits only in the RGB part of the background colour, so alpha stays and `picked` always
    // differs from the current design.
    picked.backgroundBaseColor ^= 0x00102030u;
    // A step made without the focused control, named ギャラリー.
    document->replaceDesign(picked, QStringLiteral("ギャラリー"));
    // Taken after the gallery step, so Ctrl+Z must move the index one below this value.
    const int index = document->undoStack()->index();
    // Sent to the focused widget, so a box or switch that kept the shortcut for itself would fail
    // here.
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY2(document->undoStack()->index() == index - 1, qPrintable(name + " Ctrl+Z"));
    QVERIFY2(design() != picked, qPrintable(name));
    QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QVERIFY2(document->undoStack()->index() == index, qPrintable(name + " Ctrl+Shift+Z"));
    QCOMPARE(design(), picked);
  }

private slots:
  void init() {
    // Messages from the previous test function are cleared so each test sees only its own.
    errors.messages.clear();
    document = std::make_unique<DesignDocument>(startDesign());
    // The window reports errors to `errors` instead of showing a box.
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->finishStartup(); // the file dialogs, used at once
    window->show();
    // Waits until the window is shown and active, so focus, clicks and shortcuts act as they would
    // for a user.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }
  void cleanup() {
    // The window goes first because it points at the document.
    window.reset();
    document.reset();
  }

  void eachUserEditIsOneNamedStep_data() {
    QTest::addColumn<int>("edit");
    for (size_t i = 0; i < userEdits().size(); ++i)
      QTest::newRow(userEdits()[i].row) << int(i);
  }
  void eachUserEditIsOneNamedStep() {
    QFETCH(int, edit);
    const UserEdit &userEdit = userEdits()[size_t(edit)];
    // Each flag becomes an expected render count of 0 or 1.
    const int backgroundRenders = userEdit.background ? 1 : 0;
    const int textRenders = userEdit.text ? 1 : 0;
    const Design before = design();
    // Counts strip renders from here on; cleared before the undo and before the redo so each is
    // counted alone.
    StripRenders renders(window->renderer());

    userEdit.make(*window);
    // A failed check inside `make` only returns from the lambda, so the test stops here.
    if (QTest::currentTestFailed())
      return;
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    const Design after = design();
    QVERIFY(after != before);
    // Exactly one step, e.g. typing "20" records no step per key.
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(undoAction()->text(), undoItem(userEdit.step));
    QVERIFY(undoAction()->isEnabled());
    QVERIFY(!redoAction()->isEnabled());
    // One render for each strip the edit touches, none for the other.
    QCOMPARE(renders.background.count(), backgroundRenders);
    QCOMPARE(renders.text.count(), textRenders);
    verifyPanelsShow(*window, after);
    verifyPreviewIsAFreshRender(*window, after);

    renders.clear();
    undoAction()->trigger();
    // Undo must give back the whole earlier design, not just the edited field.
    QCOMPARE(design(), before);
    verifyPanelsShow(*window, before);
    verifyPreviewIsAFreshRender(*window, before);
    QCOMPARE(renders.background.count(), backgroundRenders);
    QCOMPARE(renders.text.count(), textRenders);
    // The only step is undone, so the undo item is disabled and shows no step name.
    QVERIFY(!undoAction()->isEnabled());
    QCOMPARE(undoAction()->text(), QStringLiteral("元に戻す"));
    QVERIFY(redoAction()->isEnabled());
    QCOMPARE(redoAction()->text(), redoItem(userEdit.step));

    renders.clear();
    redoAction()->trigger();
    QCOMPARE(design(), after);
    verifyPanelsShow(*window, after);
    verifyPreviewIsAFreshRender(*window, after);
    QCOMPARE(renders.background.count(), backgroundRenders);
    QCOMPARE(renders.text.count(), textRenders);
    // Redo moves the index back and adds no step.
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(undoAction()->text(), undoItem(userEdit.step));
    QVERIFY(!redoAction()->isEnabled());
  }

  void stepsAreTakenBackInTurn() {
    const Design start = design();
    typeInto(widget<NumberBox>(window->baseSettingsPanel, "cellWidthBox"), QStringLiteral("20"));
    const Design wide = design();
    QTest::mouseClick(widget<Switch>(window->fontSettingsPanel, "boldSwitch"), Qt::LeftButton);
    const Design bold = design();
    QCOMPARE(document->undoStack()->count(), 2);

    undoAction()->trigger();
    QCOMPARE(design(), wide);
    // After one undo, each item names the step it would act on next.
    QCOMPARE(undoAction()->text(), undoItem(QStringLiteral("1桁の幅")));
    QCOMPARE(redoAction()->text(), redoItem(QStringLiteral("フォントスタイル 太字")));
    undoAction()->trigger();
    QCOMPARE(design(), start);
    redoAction()->trigger();
    // Two redos in turn bring back both steps.
    redoAction()->trigger();
    QCOMPARE(design(), bold);
    verifyPanelsShow(*window, bold);
    verifyPreviewIsAFreshRender(*window, bold);

    // A new edit after an undo drops what could have been redone.
    undoAction()->trigger();
    // This is made after undoing the bold step, so the stack holds the width and height steps:
    // two, not three.
    typeInto(widget<NumberBox>(window->baseSettingsPanel, "cellHeightBox"), QStringLiteral("30"));
    QVERIFY(!redoAction()->isEnabled());
    QCOMPARE(redoAction()->text(), QStringLiteral("やり直し"));
    QCOMPARE(document->undoStack()->count(), 2);
  }

  void nothingToUndoOrRedoDisablesTheItems() {
    // The fresh state: no steps, index 0, bare texts, both items disabled.
    QCOMPARE(undoState(), QStringList({"0", "0", "元に戻す", "やり直し", "0", "0"}));
    // Showing another tab, zooming and a character-set pick change no design: no step.
    window->settingTabs->setCurrentWidget(window->characterSettingsTab);
    // The zoom button changes the preview, not the design.
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    window->settingTabs->setCurrentWidget(window->baseSettingsTab);
    PopupBox *charSet = widget<PopupBox>(window->fontSettingsPanel, "characterSetCombo");
    // Picking a character set moves the list but must leave both the design and the stack as they
    // were.
    pickNextEntry(charSet);
    QCOMPARE(design(), startDesign());
    QCOMPARE(undoState(), QStringList({"0", "0", "元に戻す", "やり直し", "0", "0"}));
    // The disabled shortcut does nothing either.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(design(), startDesign());
  }

  void shortcuts_data() {
    QTest::addColumn<QKeySequence>("redoKeys");
    // Both redo sequences must work; each row makes one step, takes it back and makes it again.
    QTest::newRow("Ctrl+Z, then Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Z, then Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  }
  void shortcuts() {
    QFETCH(QKeySequence, redoKeys);
    const Design before = design();
    // The bold switch's state is checked after each key so that the panel follows the design.
    QTest::mouseClick(widget<Switch>(window->fontSettingsPanel, "boldSwitch"), Qt::LeftButton);
    const Design after = design();
    QVERIFY(after != before);

    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(design(), before);
    QVERIFY(!widget<Switch>(window->fontSettingsPanel, "boldSwitch")->isChecked());
    QTest::keySequence(window.get(), redoKeys);
    QCOMPARE(design(), after);
    QVERIFY(widget<Switch>(window->fontSettingsPanel, "boldSwitch")->isChecked());
    // Undo and redo by keys add no step.
    QCOMPARE(document->undoStack()->count(), 1);
  }

  void shortcutsRightAfterTypingANumber_data() {
    QTest::addColumn<QKeySequence>("redoKeys");
    QTest::newRow("Ctrl+Z, then Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Z, then Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  }
  void shortcutsRightAfterTypingANumber() {
    QFETCH(QKeySequence, redoKeys);
    NumberBox *width = widget<NumberBox>(window->baseSettingsPanel, "cellWidthBox");
    // The box's inner line edit, which holds the focus and the text after typing.
    QLineEdit *edit = width->findChild<QLineEdit *>();
    const Design before = design();
    // Enter commits the number and leaves the focus in the box, where the next keys go.
    typeInto(width, QStringLiteral("20"));
    const Design after = design();
    QCOMPARE(after.cellWidth, 20);
    QVERIFY(edit->hasFocus());

    // Keys go to the focused widget, the line edit, as they would for a user.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(design(), before);
    // The box shows the start design's width again, 16 here.
    QCOMPARE(edit->text(), QStringLiteral("16"));
    QTest::keySequence(QApplication::focusWidget(), redoKeys);
    QCOMPARE(design(), after);
    QCOMPARE(edit->text(), QStringLiteral("20"));

    // While a number is being typed, the keys take back the typing and leave the design.
    edit->selectAll();
    // Typed but not committed: the design still holds 20.
    QTest::keyClicks(edit, QStringLiteral("33"));
    // Here Ctrl+Z takes back the typing in the line edit, not a design step.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(design(), after);
    QVERIFY(edit->text() != QStringLiteral("33"));
    QCOMPARE(document->undoStack()->count(), 1);
    // Index 1 of 1 shows the width step is still in force, and nothing was undone.
    QCOMPARE(document->undoStack()->index(), 1);
  }

  void everyBoxAndSwitchOfEveryTabHandsTheUndoKeysOn() {
    // With the focus left in any number box after typing into it, or on any switch after
    // flipping it, and a step made elsewhere since (a gallery pick), Ctrl+Z takes back the
    // design's last step and Ctrl+Shift+Z makes it again.
    QList<QWidget *> walked;
    using tallymint::MotionKind;
    // Each motion enables its own boxes on the アニメーション tab.
    for (MotionKind kind : {MotionKind::Shine, MotionKind::Pulse, MotionKind::LightUp}) {
      // Each kind enables its own boxes on the motion tab, so all three are set in turn to reach
      // every box.
      tallymint::DesignMotion motion = design().motion;
      motion.kind = kind;
      // This also records a step, which is why each control is tested against the last step and
      // not the first.
      document->setMotion(motion, QStringLiteral("動き"));
      for (int page = 0; page < window->settingTabs->count(); ++page) {
        // Hidden tabs are skipped, as no user reaches them.
        if (!window->settingTabs->isTabVisible(page))
          continue;
        QList<QWidget *> controls;
        const QWidget *tab = window->settingTabs->widget(page);
        // Spin boxes and checkable buttons are collected; any spin box that is not a QSpinBox
        // fails in handsTheUndoKeysOn.
        for (QAbstractSpinBox *box : tab->findChildren<QAbstractSpinBox *>())
          controls.append(box);
        for (QAbstractButton *button : tab->findChildren<QAbstractButton *>())
          if (button->isCheckable())
            controls.append(button);
        for (QWidget *control : controls) {
          // `walked` stops a control from being tested again under a later motion kind. Disabled
          // controls wait for a kind that enables them.
          if (walked.contains(control) || !control->isEnabled())
            continue;
          walked.append(control);
          handsTheUndoKeysOn(control);
          // Stops at the first failure, since checks inside the helper only return from it.
          if (QTest::currentTestFailed())
            return;
        }
      }
    }
    // Proves the walk reached these boxes under one of the three motion kinds, and did not skip
    // them as disabled or hidden.
    for (const char *name : {"motionFramesBox", "motionDelayBox", "motionLoopBox", "shineWidthBox",
                             "shineAngleBox", "pulseMinimumBox", "lightUpHoldBox"})
      QVERIFY2(walked.contains(window->motionPanel->findChild<QWidget *>(name)), name);
    QVERIFY(walked.contains(widget<Switch>(window->fontSettingsPanel, "boldSwitch")));
  }

  void saveAndExportLeaveTheStack_data() {
    // The object name of the action to trigger.
    QTest::addColumn<QString>("action");
    // The file that must appear. The dialog is answered with a bare "out", and the action gives it
    // the extension shown.
    QTest::addColumn<QString>("written");
    QTest::newRow("設定の保存") << "saveDesignAction"
                                << "out.TLM_Setting";
    QTest::newRow("ZelkoN") << "exportZelkoNAction"
                            << "out.png";
    QTest::newRow("Zelko2") << "exportZelko2Action"
                            << "out.bmp";
  }
  void saveAndExportLeaveTheStack() {
    QFETCH(QString, action);
    QFETCH(QString, written);
    // Something to undo and something to redo.
    typeInto(widget<NumberBox>(window->baseSettingsPanel, "cellWidthBox"), QStringLiteral("20"));
    QTest::mouseClick(widget<Switch>(window->fontSettingsPanel, "boldSwitch"), Qt::LeftButton);
    // Undoing the bold step leaves one step to undo and one to redo, so both items are enabled.
    undoAction()->trigger();
    const Design design = document->design();
    const QStringList state = undoState();

    // Removed with its files when the test function returns.
    QTemporaryDir dir;
    answerNextFileDialog(window->saveFileDialog, dir.filePath(QStringLiteral("out")));
    // Found by object name, so a renamed action makes this a null pointer.
    window->findChild<QAction *>(action)->trigger();
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    QVERIFY(QFile::exists(dir.filePath(written)));
    QCOMPARE(document->design(), design);
    // Saving and exporting must leave the count, the index, the texts and the enabled states
    // untouched.
    QCOMPARE(undoState(), state);
  }
};

int main(int argc, char **argv) {
  // The program's own Application, not a plain QApplication, so the window starts as it does in
  // use.
  Application app(argc, argv);
  // The windows closed or destroyed between test functions must not end the run.
  Application::setQuitOnLastWindowClosed(false);
  TestUndo test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Undo.moc"
