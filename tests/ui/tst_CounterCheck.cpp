// The カウンタ確認 tab in the real window: the composed sample against the core's composition,
// the sample text's refusal, padding, the page colour and see-through page, the fit report
// with its red frames and tab marks, and the two fitting commands as single undo steps.

#include "CellFrameOverlay.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "CounterCheckPanel.h"
#include "CounterCheckTexts.h"
#include "DefaultDesign.h"
#include "EffectsTexts.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "MotionPanel.h"
#include "MotionTexts.h"
#include "PreviewImage.h"
#include "RecordingErrorReporter.h"
#include "SampleImage.h"
#include "TestPreferences.h"
#include "Typing.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "inspect/FitSearch.h"
#include "render/DesignRenderer.h"
#include "render/GlyphCoverage.h"
#include "render/MotionFrames.h"
#include "settings/DesignKeys.h"
#include <QGroupBox>
#include <QLabel>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

#include <memory>

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::SampleOptions;
// Registers Design with the meta-type system so it can serve as a QTest data column and be read
// with QFETCH in the per-character fitting test.
Q_DECLARE_METATYPE(tallymint::Design)

namespace {
/// A design well inside its cells (the reset design's % touches both sides of its cell).
Design fittingDesign() {
  Design design = resetDesign();
  design.font.setSize(10);
  return design;
}

/// A design whose base size is far too large for its 16 x 24 cells.
Design overflowingDesign() {
  Design design = resetDesign();
  design.font.setSize(40);
  return design;
}

// Scans the rectangle row by row, bounds included, and stops at the first pixel whose full ARGB
// value matches; an empty rectangle returns false.
bool hasPixel(const QImage &image, const QRect &area, QRgb color) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == color)
        return true;
  return false;
}
} // namespace

// Each test function calls start() to build its own document and window on the Counter Check tab.
// cleanup() then tears both down so the next test begins fresh.
class TestCounterCheck : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors;
  // The window is handed a raw pointer to this document, so the document must outlive the window.
  std::unique_ptr<DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  // Valid only after start() has created the window.
  CounterCheckPanel *check() const { return window->counterCheckPanel; }

  // Composes through the window's own renderer, so the result follows the document's current
  // design just as the panel's sample should.
  QImage expectedSample(const SampleOptions &options) const {
    return tallymint::composeSample(*window->renderer(), options);
  }

  /// The screen rectangle of cell `index` in the preview's checkerboard, at scale 1.
  QRect previewCell(int index) const {
    const Design &d = document->design();
    const QSize area = window->checkerboardImage->baseSize();
    // The strip of all cells is centred in the checkerboard area, with integer division; with
    // 16-wide cells, cell 3 begins 48 px right of the strip's left edge.
    const QPoint topLeft((area.width() - d.cellWidth * tallymint::CharacterCount) / 2,
                         (area.height() - d.cellHeight) / 2);
    return QRect(topLeft + QPoint(index * d.cellWidth, 0), QSize(d.cellWidth, d.cellHeight));
  }

  void start(const Design &design) {
    ClearTestPreferences(); // the page colour a test chose is remembered for the next window
    // The document is created before the window because the window is constructed with a pointer
    // to it.
    document = std::make_unique<DesignDocument>(design);
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->show();
    // Waiting for exposure lets later grabs and mouse clicks act on a laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->settingTabs->setCurrentWidget(window->counterCheckTab);
  }

private slots:
  void cleanup() {
    // The window is reset before the document because it still points at the document.
    window.reset();
    document.reset();
  }

  void isAThirdTabAfterTheCharacterTabsInAnUnchangedWindow() {
    start(resetDesign());
    QCOMPARE(window->size(), QSize(833, 561));
    // The 効果 tab lies between the character tabs and this one; アニメーション comes last.
    QCOMPARE(window->settingTabs->count(), 5);
    QCOMPARE(window->settingTabs->tabText(0), MainWindowTexts::SettingTabBase);
    QCOMPARE(window->settingTabs->tabText(1), MainWindowTexts::SettingTabNumber);
    QCOMPARE(window->settingTabs->tabText(2), EffectsTexts::Tab);
    QCOMPARE(window->settingTabs->tabText(3), CounterCheckTexts::Tab);
    QCOMPARE(window->settingTabs->tabText(4), MotionTexts::Tab);
    QCOMPARE(widget<QLineEdit>(check(), "sampleTextEdit")->text(),
             QString::fromLatin1(tallymint::DefaultSampleText));
    QCOMPARE(widget<ColorButton>(check(), "pageColorButton")->color(),
             CounterCheckPanel::DefaultPageColor);
    QVERIFY(!widget<Switch>(check(), "pageTransparentSwitch")->isChecked());
    QCOMPARE(widget<NumberBox>(check(), "paddingBox")->value(), 0);
  }

  void sampleIsTheCoreCompositionOfTheDesign_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<int>("cellWidth");
    QTest::newRow("the default sample") << QString() << 0 << false << 16;
    QTest::newRow("every character of the table") << "0123456789- .%/" << 0 << false << 16;
    QTest::newRow("拡大 composes at 2x") << "42" << 0 << true << 16;
    QTest::newRow("padding puts zeros in front") << "12" << 6 << false << 16;
    QTest::newRow("padding shorter than the text pads nothing") << "12345" << 3 << false << 16;
    QTest::newRow("a cell width edited after typing") << "7.5%" << 0 << false << 30;
  }
  void sampleIsTheCoreCompositionOfTheDesign() {
    QFETCH(QString, text);
    QFETCH(int, padding);
    QFETCH(bool, zoomed);
    QFETCH(int, cellWidth);
    start(resetDesign());
    // A null string means the row keeps the field's default text; an empty string would instead
    // type nothing.
    if (!text.isNull())
      typeWithoutCommitting(widget<QLineEdit>(check(), "sampleTextEdit"), text);
    if (padding)
      typeInto(widget<NumberBox>(check(), "paddingBox"), QString::number(padding));
    if (zoomed)
      QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    // A design edit after the sample settings: the sample must follow it.
    document->setCellSize(cellWidth, document->design().cellHeight, QStringLiteral("width"));

    SampleOptions options;
    options.text = tallymint::paddedSampleText(
        text.isNull() ? QString::fromLatin1(tallymint::DefaultSampleText) : text, padding);
    options.scale = zoomed ? 2 : 1;
    const QImage shown = widget<SampleImage>(check(), "sampleImage")->image();
    QCOMPARE(shown, expectedSample(options));
    // For example, "42" at 2x with 16-wide cells gives 2 × 16 × 2 = 64 px.
    QCOMPARE(shown.width(), int(options.text.size()) * cellWidth * options.scale);
    // The default page is opaque, so no checkerboard is drawn behind the sample.
    QVERIFY(!widget<SampleImage>(check(), "sampleImage")->overChecker());

    // 標準 goes back to 1x.
    QTest::mouseClick(window->zoomNormalButton, Qt::LeftButton);
    options.scale = 1;
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), expectedSample(options));
  }

  // The アニメーション tab's 再生 plays the motion in the sample too: each frame the sample
  // shows is the motion's frame composed as the export composes it; an edit while playing is
  // followed; 再生 off brings back the still sample.
  void sampleplaysTheMotionWhilePlayIsOn() {
    Design design = resetDesign();
    design.textFillMode = 0;
    design.textBaseColor = 0xFF800000;
    design.motion.kind = tallymint::MotionKind::Shine;
    design.motion.frames = 5;
    design.motion.delay = 200; // longer than QTRY polls, so no frame is missed
    start(design);
    typeInto(widget<QLineEdit>(check(), "sampleTextEdit"), QStringLiteral("80"));
    SampleOptions options;
    options.text = QStringLiteral("80");
    // Reads the document's design on every call, so after the outline edit the expected frame is
    // built from the new design.
    const auto frameSample = [&](int frame) {
      const Design &now = document->design();
      return tallymint::composeSample(
          tallymint::motionStillFrame(now, tallymint::motionPhase(frame, now.motion.frames)),
          now.cellWidth, options);
    };
    QVERIFY(!check()->isMotionPlaying());
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), expectedSample(options));

    window->finishStartup(); // the アニメーション tab's panel, reached without showing the tab
    auto *play = window->motionPanel->findChild<QCheckBox *>(QStringLiteral("motionPlayBox"));
    QVERIFY(play);
    play->setChecked(true);
    QVERIFY(check()->isMotionPlaying());
    QCOMPARE(check()->motionFrameCount(), 5);
    // Polls for up to 2000 ms until the panel has advanced to frame 2.
    QTRY_COMPARE_WITH_TIMEOUT(check()->shownMotionFrame(), 2, 2000);
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), frameSample(2));
    QVERIFY(frameSample(2) != frameSample(0)); // the band has moved into the characters

    // An edit while playing: the frames are drawn again from the new design.
    document->setOutlineThickness(2, QStringLiteral("outline"));
    // A later frame than before, so the check runs only after the edit has been drawn into the
    // frames.
    QTRY_COMPARE_WITH_TIMEOUT(check()->shownMotionFrame(), 3, 2000);
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), frameSample(3));

    play->setChecked(false);
    QVERIFY(!check()->isMotionPlaying());
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), expectedSample(options));
  }

  void otherCharactersAreRefusedAndTheLastGoodTextKept_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a letter after good digits is dropped") << "12x" << false << "12" << true;
    // "0001234" is the field's starting text, so a refusal before any good input leaves it
    // unchanged.
    QTest::newRow("a refused first keystroke keeps the default")
        << "a" << false << "0001234" << true;
    QTest::newRow("a thousands comma is refused") << "1," << false << "1" << true;
    QTest::newRow("pasted full-width digits keep the default")
        << "１２" << true << "0001234" << true;
    QTest::newRow("a pasted text with one bad character is refused whole")
        << "12 34a" << true << "0001234" << true;
    QTest::newRow("all fifteen characters pass")
        << "0123456789- .%/" << false << "0123456789- .%/" << false;
    QTest::newRow("an emptied field is a valid, empty sample") << "" << true << "" << false;
  }
  void otherCharactersAreRefusedAndTheLastGoodTextKept() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    start(resetDesign());
    QLineEdit *edit = widget<QLineEdit>(check(), "sampleTextEdit");
    if (pasted) {
      edit->selectAll();
      // Inserting over a full selection replaces the whole text in one change, as a paste does.
      edit->insert(typed);
      if (typed.isEmpty())
        edit->backspace();
    } else {
      typeWithoutCommitting(edit, typed);
    }
    QCOMPARE(edit->text(), kept);
    QCOMPARE(check()->sampleOptions().text, kept);
    QCOMPARE(widget<QLabel>(check(), "sampleMessageLabel")->text(),
             refused ? CounterCheckTexts::InvalidSampleText : QString());
    SampleOptions options;
    options.text = kept;
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(),
             kept.isEmpty() ? QImage() : expectedSample(options));
    // A good keystroke afterwards is taken and takes the message away.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(edit->text(), kept + QLatin1Char('1'));
    QCOMPARE(widget<QLabel>(check(), "sampleMessageLabel")->text(), QString());
  }

  void pageColourAndSeeThroughPageAreViewSettingsOnly() {
    // Transparent cell backgrounds let the page show between and around the digits.
    Design design = resetDesign();
    // Alpha 0 on both cell background colours lets the page colour reach pixel (0, 0) of the
    // sample.
    design.backgroundBaseColor = 0x00000000;
    design.backgroundAddedColor = 0x00000000;
    start(design);
    // Recorded so the test can show that page changes push nothing onto the undo stack.
    const int steps = document->undoStack()->count();
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image().pixel(0, 0), 0xFFFFFFFFu);

    // A page colour picked in the chooser: the sample follows, the design and its undo
    // history stay as they were.
    QTest::mouseClick(widget<ColorButton>(check(), "pageColorButton"), Qt::LeftButton);
    ColorChooser *chooser = window->colorChooser();
    QTRY_VERIFY(chooser->isVisible());
    // Opening the chooser for the page colour must not begin an interactive design edit.
    QVERIFY(!document->inInteractiveEdit());
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit"));
    typeWithoutCommitting(hex, QStringLiteral("FF102030"));
    // Return commits the hex text in the chooser before OK accepts it.
    QTest::keyClick(hex, Qt::Key_Return);
    chooser->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(widget<ColorButton>(check(), "pageColorButton")->color(), 0xFF102030u);
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image().pixel(0, 0), 0xFF102030u);
    QCOMPARE(document->design(), design);
    QCOMPARE(document->undoStack()->count(), steps);
    SampleOptions options;
    options.page = 0xFF102030u;
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), expectedSample(options));
    // The page fills the whole sample area, the count centred on it.
    window->settingTabs->setCurrentWidget(window->counterCheckTab);
    auto *sampleView = widget<SampleImage>(check(), "sampleImage");
    auto *sampleArea = widget<QScrollArea>(check(), "sampleScrollArea");
    // Waits until the layout has stretched the sample view to fill the scroll area's viewport.
    QTRY_COMPARE(sampleView->size(), sampleArea->viewport()->size());
    // Converting to ARGB32 makes pixel() return values that compare directly with the colour
    // constants.
    const QImage onScreen = sampleView->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(onScreen.pixel(0, 0), 0xFF102030u);
    QCOMPARE(onScreen.pixel(onScreen.width() - 1, onScreen.height() - 1), 0xFF102030u);
    const QRect count = sampleView->imageRect();
    // The margins may differ by 1 px when the leftover space is odd, e.g. 10 px on the left and 11
    // px on the right.
    QVERIFY(std::abs(count.left() - (sampleView->width() - 1 - count.right())) <= 1);
    QVERIFY(std::abs(count.top() - (sampleView->height() - 1 - count.bottom())) <= 1);
    QCOMPARE(onScreen.copy(count), expectedSample(options));

    // 透過: no page at all, a checkerboard behind the sample.
    QTest::mouseClick(widget<Switch>(check(), "pageTransparentSwitch"), Qt::LeftButton);
    // An empty page option is what the panel composes in 透過 mode.
    options.page.reset();
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image(), expectedSample(options));
    QCOMPARE(qAlpha(widget<SampleImage>(check(), "sampleImage")->image().pixel(0, 0)), 0);
    QVERIFY(widget<SampleImage>(check(), "sampleImage")->overChecker());
    // The colour button is disabled while the page is see-through.
    QVERIFY(!widget<ColorButton>(check(), "pageColorButton")->isEnabled());
    QTest::mouseClick(widget<Switch>(check(), "pageTransparentSwitch"), Qt::LeftButton);
    // Turning 透過 off brings back the picked colour, not the default one.
    QCOMPARE(widget<SampleImage>(check(), "sampleImage")->image().pixel(0, 0), 0xFF102030u);
    QCOMPARE(document->undoStack()->count(), steps);
  }

  void clippedCharactersAreReportedFramedAndMarkedUntilTheyFit() {
    start(fittingDesign());
    QVERIFY(tallymint::clippedCharacters(document->design()).isEmpty());
    QCOMPARE(widget<QPlainTextEdit>(check(), "fitReportText")->toPlainText(),
             QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->clippedCellsOverlay->framedCells().isEmpty());

    // replaceDesign is one document edit, so the report, frames and tab marks must all follow it
    // without any panel action.
    document->replaceDesign(overflowingDesign(), QStringLiteral("too large"));
    const QList<tallymint::CharacterFit> fits = tallymint::clippedCharacters(document->design());
    QVERIFY(!fits.isEmpty());
    QCOMPARE(widget<QPlainTextEdit>(check(), "fitReportText")->toPlainText(),
             tallymint::fitReportLines(fits).join(QLatin1Char('\n')));
    QList<int> clipped;
    for (const auto &fit : fits)
      clipped << fit.index;
    // The overlay frames exactly the clipped indices, in the same order as the fit report.
    QCOMPARE(window->clippedCellsOverlay->framedCells(), clipped);

    auto checkMarks = [this](const QList<int> &clipped) {
      const QImage preview =
          window->checkerboardImage->grab().toImage().convertToFormat(QImage::Format_ARGB32);
      for (int i = 0; i < tallymint::CharacterCount; ++i) {
        const QString caption = MainWindowTexts::CharacterTabs[size_t(i)];
        // The tab is looked up by its widget rather than assumed to sit at position i.
        const int tab = window->characterTabs->indexOf(window->characterTab(i));
        const bool marked = clipped.contains(i);
        QCOMPARE(window->characterTabs->tabText(tab),
                 marked ? caption + CounterCheckTexts::ClippedTabMark : caption);
        // The frame runs along the cell's edge, on screen only.
        const QRect cell = previewCell(i);
        // The middle of the left edge and the middle of the top edge must carry the frame colour
        // exactly when the cell is clipped.
        QCOMPARE(preview.pixel(cell.left(), cell.center().y()) == CellFrameOverlay::FrameColor,
                 marked);
        QCOMPARE(preview.pixel(cell.center().x(), cell.top()) == CellFrameOverlay::FrameColor,
                 marked);
      }
      // An exact frame-colour pixel anywhere in the renderer's text strip fails this check.
      QVERIFY(!hasPixel(window->renderer()->textStrip(), window->renderer()->textStrip().rect(),
                        CellFrameOverlay::FrameColor));
    };
    checkMarks(clipped);

    widget<QPushButton>(check(), "fitFontSizeButton")->click();
    QCOMPARE(widget<QPlainTextEdit>(check(), "fitReportText")->toPlainText(),
             QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->clippedCellsOverlay->framedCells().isEmpty());
    checkMarks({});

    // Undo restores the overflowing size, and the marks must return without any other edit.
    document->undo();
    checkMarks(clipped);
  }

  // An effect's ink counts as the glyph's does: a shadow pushed out of the cell is reported
  // when it is set, and gone when its colour turns see-through, without another edit.
  void effectEditsAreMeasuredAgain() {
    start(fittingDesign());
    const auto report = [this] {
      return widget<QPlainTextEdit>(check(), "fitReportText")->toPlainText();
    };
    QCOMPARE(report(), QString::fromUtf8(tallymint::InspectTexts::NothingClipped));

    tallymint::DropShadowEffect shadow;
    shadow.enabled = true;
    shadow.color = 0xFF000000u;
    // An offset of 32 is twice the 16 px cell width, so the unblurred shadow lies outside its
    // cell.
    shadow.offsetX = 32;
    shadow.blur = 0;
    document->setDropShadow(shadow, QStringLiteral("shadow"));
    const QList<tallymint::CharacterFit> fits = tallymint::clippedCharacters(document->design());
    QVERIFY(!fits.isEmpty());
    QCOMPARE(report(), tallymint::fitReportLines(fits).join(QLatin1Char('\n')));
    QVERIFY(!window->clippedCellsOverlay->framedCells().isEmpty());

    // A colour with zero alpha leaves no visible ink, so nothing is clipped any more.
    shadow.color = 0x00000000u;
    document->setDropShadow(shadow, QStringLiteral("shadow colour"));
    QCOMPARE(report(), QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->clippedCellsOverlay->framedCells().isEmpty());
  }

  void framesFollowTheZoom() {
    start(overflowingDesign());
    // value(0, -1) returns -1 when nothing is framed, which fails the next check.
    const int first = window->clippedCellsOverlay->framedCells().value(0, -1);
    QVERIFY(first >= 0);
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    const QImage preview =
        window->checkerboardImage->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect cell = previewCell(first);
    // At 2x both the position and the size double; e.g. a 16 × 24 cell at (x, y) is drawn as 32 ×
    // 48 at (2x, 2y).
    const QRect screen(cell.topLeft() * 2, cell.size() * 2);
    QCOMPARE(preview.pixel(screen.left(), screen.center().y()), CellFrameOverlay::FrameColor);
    QCOMPARE(preview.pixel(screen.right(), screen.center().y()), CellFrameOverlay::FrameColor);
  }

  void eachFittingCommandIsOneUndoStep_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("フォントサイズを合わせる on an overflowing design") << "fit";
    QTest::newRow("中央に揃える on a digit pushed to the edge") << "centre";
  }
  void eachFittingCommandIsOneUndoStep() {
    QFETCH(QString, command);
    const bool fit = command == QLatin1String("fit");
    Design design = fit ? overflowingDesign() : resetDesign();
    if (!fit) {
      // Moving digit 4 off its centre gives the centre command something to change.
      design.characters[4].offsetX = 6;
      design.characters[4].offsetY = -4;
    }
    start(design);
    QUndoStack *stack = document->undoStack();
    const int steps = stack->count();
    QString stepName;
    if (fit) {
      widget<QPushButton>(check(), "fitFontSizeButton")->click();
      stepName = CounterCheckTexts::FitFontSize;
      // The fitted size must be below the overflowing design's 40 and must leave no character
      // clipped.
      QVERIFY(document->design().font.size() < 40);
      QVERIFY(tallymint::clippedCharacters(document->design()).isEmpty());
    } else {
      window->settingTabs->setCurrentWidget(window->characterSettingsTab);
      // The character 4 tab is made current so that its centre button is visible and can take the
      // click.
      window->characterTabs->setCurrentWidget(window->characterTab(4));
      CharacterPanel *four = window->characterPanel(4);
      QVERIFY(widget<QPushButton>(four, "centreCharacterButton")->isVisible());
      QTest::mouseClick(widget<QPushButton>(four, "centreCharacterButton"), Qt::LeftButton);
      stepName = CounterCheckTexts::CentreCharacter;
      QVERIFY(document->design().characters[4].offsetX != 6);
      // The panel's own boxes show the new offset.
      QCOMPARE(widget<NumberBox>(four, "offsetXBox")->value(),
               document->design().characters[4].offsetX);
    }
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), stepName);
    QVERIFY(document->design() != design);
    // Undo goes through the window's action, the same path a user takes.
    window->undoAction->trigger();
    QCOMPARE(document->design(), design);
    // QUndoStack::count includes commands that have been undone, so it stays one above the
    // starting count.
    QCOMPARE(stack->count(), steps + 1); // redo stays possible
    QVERIFY(stack->canRedo());
  }

  void fittingWhenNoSizeFitsLeavesTheDesignAndSaysWhy() {
    // An offset past the cell edge: no base size brings the digit 0 back inside.
    Design design = resetDesign();
    // An offset of 16 equals the 16 px cell width, which pushes digit 0 entirely out of its cell.
    design.characters[0].offsetX = 16;
    start(design);
    const int steps = document->undoStack()->count();
    widget<QPushButton>(check(), "fitFontSizeButton")->click();
    // When no size fits, neither the design nor the undo history changes; only the message
    // explains why.
    QCOMPARE(document->design(), design);
    QCOMPARE(document->undoStack()->count(), steps);
    QCOMPARE(widget<QLabel>(check(), "fitMessageLabel")->text(), CounterCheckTexts::NoFittingSize);
    // Any design edit that leaves the digit fitting clears the message.
    document->setCharacterOffset(0, 0, 0, QStringLiteral("back"));
    QCOMPARE(widget<QLabel>(check(), "fitMessageLabel")->text(), QString());
  }

  void fitEachCharacterSizesOnlyTheClippedOnes_data() {
    QTest::addColumn<Design>("design");
    QTest::addColumn<QString>("unfitted"); // the characters the message names
    QTest::newRow("the starting design: only % is cut off") << resetDesign() << "";
    Design wideFour = resetDesign();
    wideFour.font.setSize(22);
    QTest::newRow("size 22: the wide characters, not the narrow ones") << wideFour << "";
    Design pushed = resetDesign();
    pushed.characters[4].offsetX = 16;
    QTest::newRow("4 pushed out of its cell: named, the rest fitted") << pushed << "4";
    Design ownTooLarge = fittingDesign();
    ownTooLarge.characters[8].ownSizeEnabled = true;
    ownTooLarge.characters[8].ownSize = 48;
    QTest::newRow("an own size that is cut off is brought down") << ownTooLarge << "";
    QTest::newRow("nothing cut off: no step") << fittingDesign() << "";
  }
  void fitEachCharacterSizesOnlyTheClippedOnes() {
    QFETCH(Design, design);
    QFETCH(QString, unfitted);
    start(design);
    QList<int> clippedBefore;
    // Measured on the input design before any command, to compare with the state after the click.
    for (const tallymint::CharacterFit &fit : tallymint::clippedCharacters(design))
      clippedBefore << fit.index;
    const int steps = document->undoStack()->count();
    auto *button = widget<QPushButton>(check(), "fitEachCharacterButton");
    QCOMPARE(button->text(), QString(CounterCheckTexts::FitEachCharacter));
    QTest::mouseClick(button, Qt::LeftButton);

    const Design &after = document->design();
    QCOMPARE(after.font.size(), design.font.size()); // the base size stays
    for (int i = 0; i < tallymint::CharacterCount; ++i) {
      const auto &was = design.characters[size_t(i)];
      const auto &now = after.characters[size_t(i)];
      // A character that was not clipped, or that the message names as unfittable, must come out
      // unchanged.
      if (!clippedBefore.contains(i) ||
          unfitted.contains(QLatin1Char(tallymint::CounterCharacters[i]))) {
        QCOMPARE(now, was); // fitting (or hopeless) characters are left alone
        continue;
      }
      QVERIFY(now.ownSizeEnabled);
      QVERIFY(now.ownSize < tallymint::characterPixelSize(design, i));
      // The largest that fits: one size up is cut off again.
      Design larger = after;
      larger.characters[size_t(i)].ownSize += 1;
      // Raising the chosen own size by one must give a non-empty result from
      // fittingCharacterSizes.
      QVERIFY(tallymint::fittingCharacterSizes(larger).size() > 0);
    }
    QList<int> clippedAfter;
    for (const tallymint::CharacterFit &fit : tallymint::clippedCharacters(after))
      clippedAfter << fit.index;
    QList<int> expectedAfter;
    for (const QChar c : unfitted)
      expectedAfter << int(std::string_view(tallymint::CounterCharacters).find(char(c.unicode())));
    QCOMPARE(clippedAfter, expectedAfter);
    QCOMPARE(widget<QLabel>(check(), "fitMessageLabel")->text(),
             unfitted.isEmpty() ? QString()
                                : CounterCheckTexts::NoFittingCharacterSize.arg(unfitted));
    // A step is expected only if at least one clipped character was fitted; the "nothing cut off"
    // row has 0 before and 0 after, so it expects none.
    const bool changed = clippedBefore.size() > expectedAfter.size();
    QCOMPARE(document->undoStack()->count(), steps + (changed ? 1 : 0));
    if (changed) {
      QCOMPARE(document->undoStack()->undoText(), QString(CounterCheckTexts::FitEachCharacter));
      window->undoAction->trigger();
      QCOMPARE(document->design(), design);
    }
  }

  void theCentreButtonFitsBesideTheExistingControls() {
    start(resetDesign());
    CharacterPanel *panel = window->characterPanel(0);
    const QRect button = widget<QPushButton>(panel, "centreCharacterButton")->geometry();
    // The centre button must lie inside the panel without overlapping either group box.
    QVERIFY(panel->rect().contains(button));
    QVERIFY(!button.intersects(widget<QGroupBox>(panel, "positionGroup")->geometry()));
    QVERIFY(!button.intersects(widget<QGroupBox>(panel, "fontSizeGroup")->geometry()));
    QCOMPARE(widget<QGroupBox>(panel, "positionGroup")->geometry(), QRect(8, 6, 145, 91));
  }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class lives in
// this .cpp file.
QTEST_MAIN(TestCounterCheck)
#include "tst_CounterCheck.moc"
