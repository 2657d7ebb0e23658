// The base settings panel in the real window: the values it shows, clamping, which strip each
// edit redraws, the colour chooser's live preview, values only a file can bring, the preview
// of wide strips and the keyboard order.

#include "BaseSettingsPanel.h"
#include "ColorChooser.h"
#include "DefaultDesign.h"
#include "DesignText.h"
#include "FillModeNames.h"
#include "MainWindow.h"
#include "PreviewImage.h"
#include "RecordingErrorReporter.h"
#include "StripRenders.h"
#include "Typing.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

#include <memory>

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::DesignRenderer;

namespace {} // namespace

// Qt Test calls init() before and cleanup() after every test slot and every data row, so each one
// starts from a newly built document holding resetDesign() and a newly shown window, and no edit
// carries over from one test to the next.
class TestBaseSettingsPanel : public QObject {
  Q_OBJECT
private:
  RecordingErrorReporter errors; // none expected: cleanup() fails the test on any
  std::unique_ptr<DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  // The panel is reached through the window's member, so it can only be used between init() and
  // cleanup(), while window is set.
  BaseSettingsPanel *panel() const { return window->baseSettingsPanel; }
  // Reads the document's design at the moment of the call, so a comparison made after an edit sees
  // what was stored, not what a widget shows.
  const Design &design() const { return document->design(); }

  // Checks both sides of the binding: the five controls show the defaults and the design holds the
  // same values, so a panel that shows a default while the design holds another value fails here;
  // the first test uses it after start-up and again after a reset.
  void checkShowsDefaults() {
    QCOMPARE(widget<NumberBox>(panel(), "cellWidthBox")->value(), 16);
    QCOMPARE(widget<NumberBox>(panel(), "cellHeightBox")->value(), 24);
    QCOMPARE(widget<PopupBox>(panel(), "gradientTypeCombo")->itemIndex(), 0);
    // Index 0 alone does not prove the shown text; comparing with the first entry of
    // fillModeNames() ties the combo's wording to that list's order.
    QCOMPARE(widget<PopupBox>(panel(), "gradientTypeCombo")->currentText(), fillModeNames().at(0));
    // Colours are unsigned ARGB with alpha in the top byte, so 0xFFFFFFFF is opaque white and
    // 0xFFADD8E6 is opaque with the channels AD, D8 and E6.
    QCOMPARE(widget<ColorButton>(panel(), "gradientBaseColorButton")->color(), 0xFFFFFFFFu);
    QCOMPARE(widget<ColorButton>(panel(), "gradientAddColorButton")->color(), 0xFFADD8E6u);
    QCOMPARE(design().cellWidth, 16);
    QCOMPARE(design().cellHeight, 24);
    QCOMPARE(design().backgroundFillMode, 0);
    QCOMPARE(design().backgroundBaseColor, 0xFFFFFFFFu);
    QCOMPARE(design().backgroundAddedColor, 0xFFADD8E6u);
  }

private slots:
  void init() {
    errors.messages.clear();
    // resetDesign() supplies the defaults that checkShowsDefaults expects: 16 by 24 cells, fill
    // mode 0 and the two colours.
    document = std::make_unique<DesignDocument>(resetDesign());
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->show();
    // Waiting for exposure lets layout finish before a test measures geometry or reads strips; if
    // the wait fails, QVERIFY returns from init() and Qt Test skips the test body.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() {
    // The window was built with document.get(), so it is destroyed first; the document it points
    // to is still alive while it tears down.
    window.reset();
    document.reset();
    // Any message reported during the test or during the window's teardown fails the test here,
    // with every message joined by newlines in the failure text.
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
  }

  void showsTheDefaultsAfterStartUpAndAfterAReset() {
    checkShowsDefaults();
    // The widgets' setters store into the design just as typing does, as the three comparisons
    // that follow show.
    widget<NumberBox>(panel(), "cellWidthBox")->setValue(40);
    widget<PopupBox>(panel(), "gradientTypeCombo")->setItemIndex(3);
    widget<ColorButton>(panel(), "gradientAddColorButton")->setColor(0x80123456);
    QCOMPARE(design().cellWidth, 40);
    QCOMPARE(design().backgroundFillMode, 3);
    QCOMPARE(design().backgroundAddedColor, 0x80123456u);
    // The window's reset must bring back both the controls and the design, which
    // checkShowsDefaults checks a second time.
    window->resetDesign();
    checkShowsDefaults();
  }

  // Each row types into one box while the other keeps its default of 16 wide or 24 high, so every
  // row lists both sizes expected after clamping: width within 8 to 64, height within 8 to 96.
  void sizeBoxesClampTypedValues_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("width 100 is held to 64") << "cellWidthBox"
                                             << "100" << 64 << 24;
    QTest::newRow("width 4 is held to 8") << "cellWidthBox"
                                          << "4" << 8 << 24;
    QTest::newRow("height 200 is held to 96") << "cellHeightBox"
                                              << "200" << 16 << 96;
    QTest::newRow("height 1 is held to 8") << "cellHeightBox"
                                           << "1" << 16 << 8;
  }
  void sizeBoxesClampTypedValues() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(int, height);
    auto *numberBox = panel()->findChild<NumberBox *>(box);
    // The spies are made after init(), so they count only the renders caused by the typed value.
    StripRenders renders(window->renderer());
    // typeInto ends with Return, which commits the value; without it the box would hold the typed
    // text and the design would be unchanged.
    typeInto(numberBox->findChild<QLineEdit *>(), typed);
    QCOMPARE(design().cellWidth, width);
    QCOMPARE(design().cellHeight, height);
    // A size change redraws each strip exactly once, even when only one of the two sizes changed.
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 1);
    // Both strips are 15 cells wide at the stored size: in the first row the clamped width 64
    // gives 15 × 64 = 960 by the default height 24.
    QCOMPARE(window->renderer()->backgroundStrip().size(), QSize(15 * width, height));
    QCOMPARE(window->renderer()->textStrip().size(), QSize(15 * width, height));
  }

  // edit selects a case of the switch in the test; backgroundRenders and changes give what that
  // edit must cost: one background render and one undo step, or nothing when the edit sets the
  // value already held.
  void eachEditRendersItsStrip_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("backgroundRenders");
    QTest::addColumn<bool>("changes");
    QTest::newRow("another fill mode: background only") << 0 << 1 << true;
    // Fill mode 0 is the default, so selecting index 0 again changes nothing.
    QTest::newRow("the fill mode already selected: nothing") << 1 << 0 << false;
    // 0xFFFFFFFF is already the default base colour.
    QTest::newRow("an equal base colour: nothing") << 2 << 0 << false;
    QTest::newRow("another base colour: background only") << 3 << 1 << true;
    QTest::newRow("added colour: background only") << 4 << 1 << true;
  }
  void eachEditRendersItsStrip() {
    QFETCH(int, edit);
    QFETCH(int, backgroundRenders);
    QFETCH(bool, changes);
    StripRenders renders(window->renderer());
    // The text strip is copied before the edit so the final comparison shows it is identical pixel
    // for pixel, not just that no signal fired.
    const QImage textStrip = window->renderer()->textStrip();
    switch (edit) {
    case 0:
      widget<PopupBox>(panel(), "gradientTypeCombo")->setItemIndex(2);
      QCOMPARE(design().backgroundFillMode, 2);
      break;
    case 1:
      widget<PopupBox>(panel(), "gradientTypeCombo")->setItemIndex(0);
      break;
    case 2:
      widget<ColorButton>(panel(), "gradientBaseColorButton")->setColor(0xFFFFFFFF);
      QCOMPARE(design().backgroundBaseColor, 0xFFFFFFFFu);
      break;
    case 3:
      widget<ColorButton>(panel(), "gradientBaseColorButton")->setColor(0xFF800000);
      QCOMPARE(design().backgroundBaseColor, 0xFF800000u);
      break;
    case 4:
      widget<ColorButton>(panel(), "gradientAddColorButton")->setColor(0x7F00FF00);
      QCOMPARE(design().backgroundAddedColor, 0x7F00FF00u);
      break;
    }
    QCOMPARE(renders.background.count(), backgroundRenders);
    QCOMPARE(renders.text.count(), 0);
    QCOMPARE(window->renderer()->textStrip(), textStrip);
    // An edit that changes nothing leaves nothing to undo either.
    QCOMPARE(document->undoStack()->count(), changes ? 1 : 0);
  }

  void aColourPickedInTheChooserIsStoredAndRenderedLive() {
    ColorButton *button = widget<ColorButton>(panel(), "gradientBaseColorButton");
    ColorChooser *chooser = window->colorChooser();
    StripRenders renders(window->renderer());
    // Clicking the button opens the window's chooser on that button's colour; opening it alone
    // must neither render nor store anything.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(chooser->isVisible());
    // Opening shows the button's colour and changes nothing.
    QCOMPARE(renders.background.count(), 0);
    QCOMPARE(design().backgroundBaseColor, 0xFFFFFFFFu);

    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit"));
    QVERIFY(hex);
    // The hex field is read as ARGB, alpha first, so FF204080 is opaque; pressing Return stores
    // the colour at once, before OK, and redraws the background once.
    typeInto(hex, QStringLiteral("FF204080"));
    QCOMPARE(design().backgroundBaseColor, 0xFF204080u);
    // Pixel (5, 5) lies inside the first cell of the default 16 by 24 strip; checking both the
    // renderer's strip and the preview image's bitmap shows the colour reached what is displayed.
    QCOMPARE(window->renderer()->backgroundStrip().pixel(5, 5), 0xFF204080u);
    QCOMPARE(window->backgroundStripImage->bitmap().pixel(5, 5), 0xFF204080u);
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 0);

    // OK closes the chooser and keeps the colour already stored, and the button takes it over as
    // well.
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(design().backgroundBaseColor, 0xFF204080u);
    QCOMPARE(button->color(), 0xFF204080u);
    // The kept colour was drawn while it was picked; keeping it draws nothing more.
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 0);
  }

  void cancellingTheChooserGivesBackTheOpeningColour() {
    ColorButton *button = widget<ColorButton>(panel(), "gradientAddColorButton");
    ColorChooser *chooser = window->colorChooser();
    QTest::mouseClick(button, Qt::LeftButton);
    // 00000000 is transparent black, stored as 0 while the chooser is still open.
    typeInto(chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit")),
             QStringLiteral("00000000"));
    QCOMPARE(design().backgroundAddedColor, 0u);
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                      Qt::LeftButton);
    // Cancel writes the colour the chooser opened with back into the design and the button.
    QCOMPARE(design().backgroundAddedColor, 0xFFADD8E6u);
    QCOMPARE(button->color(), 0xFFADD8E6u);
    // The whole design, not only the one field, must equal the defaults again.
    QCOMPARE(design(), resetDesign());
    QCOMPARE(document->undoStack()->count(), 0); // a cancelled session is no step
  }

  // A design given whole can hold values the controls cannot show: width 100 above the box's
  // maximum of 64 and fill mode 7 with no list entry, while height 30 lies inside its range.
  void loadedValuesOutsideTheRangesAreKeptUntilTheFirstEdit() {
    Design loaded = resetDesign();
    loaded.cellWidth = 100;
    loaded.cellHeight = 30;
    loaded.backgroundFillMode = 7;
    StripRenders renders(window->renderer());
    // replaceDesign puts the whole design in at once as one undo step named load.
    document->replaceDesign(loaded, QStringLiteral("load"));
    QCOMPARE(widget<NumberBox>(panel(), "cellWidthBox")->value(), 64);
    QCOMPARE(widget<NumberBox>(panel(), "cellHeightBox")->value(), 30);
    // The combo shows -1, no entry selected, for fill mode 7.
    QCOMPARE(widget<PopupBox>(panel(), "gradientTypeCombo")->itemIndex(), -1);
    // Showing the values wrote none of them back: the design is the one given, one step,
    // one render of each strip.
    QCOMPARE(design(), loaded);
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 1);
    // The strip is drawn at the stored width, not the shown one: 15 cells × 100 = 1500 pixels.
    QCOMPARE(window->renderer()->backgroundStrip().width(), 1500);

    widget<NumberBox>(panel(), "cellHeightBox")
        ->setValue(31); // the first size edit stores both boxes
    QCOMPARE(design().cellWidth, 64);
    QCOMPARE(design().cellHeight, 31);
    QCOMPARE(design().backgroundFillMode, 7);
    // Choosing an entry in the list replaces the fill mode 7 that the size edit left untouched.
    widget<PopupBox>(panel(), "gradientTypeCombo")->setItemIndex(1);
    QCOMPARE(design().backgroundFillMode, 1);
  }

  void aStripWiderThanThePreviewCanBeScrolledToAtEitherScale() {
    QScrollArea *scroll = window->stripScrollArea;
    // The checkerboard's size for the default design is kept so the reset at the end can be
    // compared with it.
    const QSize designArea = window->checkerboardImage->size();
    // At the default width of 16 the strip is 15 × 16 = 240 pixels and fits, so there is no
    // horizontal range to scroll.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    widget<NumberBox>(panel(), "cellWidthBox")->setValue(64); // a 960-pixel strip
    // The checkerboard grows to at least the strip's width, which gives the scroll bar a range.
    QVERIFY(window->checkerboardImage->width() >= 960);
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    // At the large scale the checkerboard is at least twice 960, and the scroll range must reach
    // the far edge past the viewport's width.
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    QVERIFY(window->checkerboardImage->width() >= 2 * 960);
    QVERIFY(scroll->horizontalScrollBar()->maximum() >= 2 * 960 - scroll->viewport()->width());
    // Normal scale comes back before the reset so the size compared with designArea is the
    // unscaled one.
    QTest::mouseClick(window->zoomNormalButton, Qt::LeftButton);
    window->resetDesign(); // a strip that fits gives the preview its own size back
    QCOMPARE(window->checkerboardImage->size(), designArea);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
  }

  void transparentSwitchClearsTheBackgroundInOneStep_data() {
    QTest::addColumn<QString>("fill"); // "solid" (two colours) or "gradient" (three stops)
    QTest::addColumn<QRgb>("base");    // the design's colours, and the gradient's stops
    QTest::addColumn<QRgb>("added");
    // shownOn is the switch's state after the start design is put in; it is on only when both
    // colours have alpha 0, and the click must flip it and give baseAfter and addedAfter.
    QTest::addColumn<bool>("shownOn");
    QTest::addColumn<QRgb>("baseAfter");
    QTest::addColumn<QRgb>("addedAfter");
    QTest::newRow("opaque solid fill: both colours at alpha 0, red, green and blue kept")
        << "solid" << QRgb(0xFFFFFFFF) << QRgb(0xFFADD8E6) << false << QRgb(0x00FFFFFF)
        << QRgb(0x00ADD8E6);
    // Base at alpha 0x80 and added at alpha 0: not both transparent, so the switch shows off and
    // the click drops both to alpha 0.
    QTest::newRow("half-transparent colours count as not transparent")
        << "solid" << QRgb(0x80102030) << QRgb(0x00405060) << false << QRgb(0x00102030)
        << QRgb(0x00405060);
    // Turning the switch off raises both colours to alpha 0xFF and keeps their red, green and
    // blue.
    QTest::newRow("transparent colours (as a file keeps them) show on; off makes them opaque")
        << "solid" << QRgb(0x00102030) << QRgb(0x00405060) << true << QRgb(0xFF102030)
        << QRgb(0xFF405060);
    QTest::newRow("gradient fill: every stop too")
        << "gradient" << QRgb(0xFFFFD700) << QRgb(0xFFB8860B) << false << QRgb(0x00FFD700)
        << QRgb(0x00B8860B);
  }
  void transparentSwitchClearsTheBackgroundInOneStep() {
    QFETCH(QString, fill);
    QFETCH(QRgb, base);
    QFETCH(QRgb, added);
    QFETCH(bool, shownOn);
    QFETCH(QRgb, baseAfter);
    QFETCH(QRgb, addedAfter);
    Design start = resetDesign();
    start.backgroundBaseColor = base;
    start.backgroundAddedColor = added;
    if (fill == QLatin1String("gradient")) {
      start.fills.background.kind = tallymint::FillKind::Gradient;
      // The middle stop masks the base with 0xFF808080, keeping alpha and only the top bit of each
      // channel: for 0xFFFFD700 that is 0xFF808000.
      start.fills.background.stops = {{0, base}, {50, 0xFF808080 & base}, {100, added}};
    }
    document->replaceDesign(start, QStringLiteral("start"));
    auto *transparent = widget<Switch>(panel(), "transparentSwitch");
    QVERIFY(transparent->isEnabled());
    QCOMPARE(transparent->isChecked(), shownOn);
    // Steps are counted after replaceDesign so the click alone is measured.
    const int steps = document->undoStack()->count();

    QTest::mouseClick(transparent, Qt::LeftButton);
    QCOMPARE(transparent->isChecked(), !shownOn);
    QCOMPARE(design().backgroundBaseColor, baseAfter);
    QCOMPARE(design().backgroundAddedColor, addedAfter);
    if (fill == QLatin1String("gradient"))
      for (const tallymint::GradientStop &stop : design().fills.background.stops)
        QCOMPARE(qAlpha(stop.color), 0);
    if (!shownOn) { // the preview's background strip is see-through everywhere
      const QImage strip = window->renderer()->backgroundStrip();
      // Three probes, the top-left corner, the centre and the bottom-right corner, must all have
      // alpha 0.
      for (const QPoint probe : {QPoint(0, 0), QPoint(strip.width() / 2, strip.height() / 2),
                                 QPoint(strip.width() - 1, strip.height() - 1)})
        QCOMPARE(qAlpha(strip.pixel(probe)), 0);
    }
    QCOMPARE(document->undoStack()->count(), steps + 1);
    // The step's name is the background colour label and the transparent label joined by a space.
    QCOMPARE(document->undoStack()->undoText(),
             QStringLiteral("%1 %2").arg(ImageBaseSettingTexts::BGColor.text(),
                                         ImageBaseSettingTexts::Transparent.text()));
    // One undo gives back the whole start design, colours and stops together, and the switch
    // follows it.
    document->undo();
    QCOMPARE(design(), start);
    QCOMPARE(transparent->isChecked(), shownOn);
  }

  void transparentSwitchFollowsTheColoursAndSitsBesideTheFillList() {
    auto *transparent = widget<Switch>(panel(), "transparentSwitch");
    // A colour typed with alpha 0 into both buttons turns the switch on.
    widget<ColorButton>(panel(), "gradientBaseColorButton")->setColor(0x00FFFFFF);
    // One colour at alpha 0 is not enough to turn the switch on.
    QVERIFY(!transparent->isChecked());
    widget<ColorButton>(panel(), "gradientAddColorButton")->setColor(0x00ADD8E6);
    QVERIFY(transparent->isChecked());
    // An image fill has no colours to clear.
    Design image = design();
    image.fills.background.kind = tallymint::FillKind::Image;
    // With an image fill the switch is disabled and unchecked, although both colours still have
    // alpha 0.
    document->replaceDesign(image, QStringLiteral("image"));
    QVERIFY(!transparent->isEnabled());
    QVERIFY(!transparent->isChecked());
    // In the free room right of the fill's 編集… button, over no other control.
    const QRect room = panel()->rect();
    for (QWidget *placed :
         {static_cast<QWidget *>(transparent), widget<QWidget>(panel(), "transparentLabel")}) {
      // Only visible direct children of the panel are compared, so all geometries share the
      // panel's coordinates; the switch and its label are not checked against each other.
      QVERIFY(room.contains(placed->geometry()));
      for (QWidget *other : panel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != transparent && other->objectName() != QLatin1String("transparentLabel") &&
            other->isVisibleTo(panel()))
          QVERIFY2(!other->geometry().intersects(placed->geometry()),
                   qPrintable(other->objectName()));
    }
  }

  void keyboardOrderRunsThroughThePanel() {
    QWidget *expected[] = {widget<NumberBox>(panel(), "cellWidthBox"),
                           widget<NumberBox>(panel(), "cellHeightBox"),
                           widget<PopupBox>(panel(), "gradientTypeCombo"),
                           widget<ColorButton>(panel(), "gradientBaseColorButton"),
                           widget<ColorButton>(panel(), "gradientAddColorButton")};
    // Five widgets give four pairs: the Tab successor of each must be the next in expected.
    for (int i = 0; i + 1 < 5; ++i) {
      // The next widget that Tab can reach, passing over a control's own inner widgets.
      QWidget *next = expected[i]->nextInFocusChain();
      // Focus-chain members without Tab focus are skipped, and so are those inside the current
      // control, such as a number box's own line edit, which would otherwise be found first.
      while (next && (!(next->focusPolicy() & Qt::TabFocus) || expected[i]->isAncestorOf(next)))
        next = next->nextInFocusChain();
      QCOMPARE(next, expected[i + 1]);
    }
  }
};

QTEST_MAIN(TestBaseSettingsPanel)
#include "tst_BaseSettingsPanel.moc"
