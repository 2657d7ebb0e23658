// The gallery and the gradient editor in the real window: a design picked from the gallery
// and taken back; the characters' gradient edited with the mouse (a stop added, dragged and
// coloured), once cancelled and once kept, each session at most one undo step.

#include "ColorChooser.h"
#include "DesignText.h"
#include "FillTexts.h"
#include "FontSettingsPanel.h"
#include "GalleryDialog.h"
#include "GradientEditor.h"
#include "MainWindow.h"
#include "RecordingErrorReporter.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/GradientStopsBar.h"
#include "controls/PopupBox.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"
#include "settings/Gallery.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using namespace tallymint;

// Each slot works on the one window and document made in initTestCase, in the order they are
// declared; both slots check that the design and undo index end where they began, so the second
// starts from the same design as the first.
class TestFillsGallery : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors; // what the window would have shown in an error box
  std::unique_ptr<DesignDocument> document;
  // Holds a raw pointer to the document, so cleanupTestCase resets the window before the document.
  std::unique_ptr<MainWindow> window;
  // Shared by every screenshot so the saved files sort in the order they were taken.
  int step = 0;

  // The pending events are run first so the grab shows the latest paint; with step at 0 and what
  // "gallery" the file is fills-01-gallery.png.
  void screenshot(QWidget *widget, const QString &what) {
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(TALLYMINT_SCREENSHOTS));
    QVERIFY(widget->grab().save(QStringLiteral(TALLYMINT_SCREENSHOTS "/fills-%1-%2.png")
                                    .arg(++step, 2, 10, QLatin1Char('0'))
                                    .arg(what)));
  }

  // Picking the multi-stop entry in the fill list is what brings the editor up; the search right
  // after relies on it being visible once setItemIndex returns, and gives nullptr when no editor
  // is showing.
  GradientEditor *openEditor() {
    PopupBox *list = widget<PopupBox>(window->fontSettingsPanel, "gradientTypeCombo");
    list->setItemIndex(list->findText(FillTexts::MultiStopGradient));
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (auto *editor = qobject_cast<GradientEditor *>(widget); editor && editor->isVisible())
        return editor;
    return nullptr;
  }

  /// Adds a stop at 50 % by a click on the bar and drags it to 75 %; gives it green.
  void addDragAndColourAStop(GradientEditor *editor) {
    GradientStopsBar *bar = editor->stopsBar();
    const int before = bar->stops().size();
    // A click on the bar at the 50 % position, 12 pixels down, adds one stop there.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->handlePoint(50).x(), 12));
    QCOMPARE(bar->stops().size(), before + 1);
    // The new stop sits at 50, so pressing on its handle and releasing at 75 moves it; the
    // selected index then points at it.
    const QPoint handle = bar->handlePoint(50);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(bar, bar->handlePoint(75));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->handlePoint(75));
    QCOMPARE(bar->stops()[bar->selectedIndex()].position, 75);
    // Set on the button directly rather than through the colour chooser.
    editor->stopColorButton()->setColor(0xFF00FF00);
    QCOMPARE(bar->stops()[bar->selectedIndex()].color, 0xFF00FF00u);
  }

private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // the user's own gallery stays untouched
    document = std::make_unique<DesignDocument>(resetDesign(defaultInterfaceFace()));
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  void cleanupTestCase() {
    window.reset();
    document.reset();
  }

  void aGalleryDesignIsPickedAndUndone() {
    const Design before = document->design();
    const int steps = document->undoStack()->index();
    // The built-in gallery is expected to hold a design named gold; the result is dereferenced
    // without a check.
    const GalleryEntry gold = *findGalleryDesign(QStringLiteral("gold"), QString());
    bool sawGallery = false;
    // The gallery is modal: it is driven once it is up.
    QTimer::singleShot(0, this, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *gallery = qobject_cast<GalleryDialog *>(widget);
        if (!gallery || !gallery->isVisible())
          continue;
        sawGallery = true;
        QListWidget *list = gallery->builtInList();
        // At least 12 built-in designs, each with a drawn icon; a missing icon is reported with
        // the item's title.
        QVERIFY(list->count() >= 12);
        for (int i = 0; i < list->count(); ++i)
          QVERIFY2(!list->item(i)->icon().isNull(), qPrintable(list->item(i)->text()));
        const QList<QListWidgetItem *> found = list->findItems(gold.title, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.front());
        screenshot(gallery, QStringLiteral("gallery"));
        // Choosing closes the dialog, which lets trigger return.
        QTest::mouseClick(gallery->chooseButton(), Qt::LeftButton);
      }
    });
    QAction *item = window->findChild<QAction *>(QStringLiteral("galleryAction"));
    QVERIFY(item);
    QCOMPARE(item->text(), FillTexts::ChooseFromGallery.text());
    item->trigger();
    QVERIFY(sawGallery);
    QCOMPARE(document->design(), loadGalleryDesign(gold, defaultInterfaceFace()));
    // The picked design is one undo step.
    QCOMPARE(document->undoStack()->index(), steps + 1);
    screenshot(window.get(), QStringLiteral("gold-chosen"));
    document->undo();
    QCOMPARE(document->design(), before);
    QVERIFY(errors.messages.isEmpty());
  }

  void theGradientEditorIsCancelledOnceAndKeptOnce() {
    const Design before = document->design();
    const int steps = document->undoStack()->index();

    GradientEditor *editor = openEditor();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    addDragAndColourAStop(editor);
    // Live: the document already shows the stop while the editor is open.
    QCOMPARE(document->design().fills.text.stops.size(), 3);
    screenshot(editor, QStringLiteral("editor-before-cancel"));
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                      Qt::LeftButton);
    // Lets the editor finish closing and hand the design back before it is compared.
    QCoreApplication::processEvents();
    QCOMPARE(document->design(), before);
    QCOMPARE(document->undoStack()->index(), steps);
    // Cancelling also puts the fill list back on the mode the design had.
    QCOMPARE(widget<PopupBox>(window->fontSettingsPanel, "gradientTypeCombo")->itemIndex(),
             before.textFillMode);

    editor = openEditor();
    QVERIFY(editor);
    addDragAndColourAStop(editor);
    // With no preset selected, the preset list itself is left unchanged.
    editor->presetBox()->setItemIndex(-1); // the presets stay untouched
    screenshot(editor, QStringLiteral("editor-before-accept"));
    screenshot(window.get(), QStringLiteral("window-with-gradient"));
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    const RichFill &fill = document->design().fills.text;
    QCOMPARE(fill.kind, FillKind::Gradient);
    // The end stops keep the base and added colours; the new green stop sits at 75.
    QCOMPARE(fill.stops,
             (QList<GradientStop>{
                 {0, before.textBaseColor}, {75, 0xFF00FF00}, {100, before.textAddedColor}}));
    // Adding, dragging and colouring inside one kept session make a single undo step.
    QCOMPARE(document->undoStack()->index(), steps + 1);
    QCOMPARE(widget<PopupBox>(window->fontSettingsPanel, "gradientTypeCombo")->currentText(),
             FillTexts::MultiStopGradient.text());
    document->undo();
    QCOMPARE(document->design(), before);
    QVERIFY(errors.messages.isEmpty());
  }
};

QTEST_MAIN(TestFillsGallery)
#include "tst_FillsGallery.moc"
