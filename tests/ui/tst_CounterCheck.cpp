// The カウンタ確認 tab in the real window: the composed sample against the core's composition,
// the sample text's refusal, padding, the page colour and see-through page, the fit report
// with its red frames and tab marks, and the two fitting commands as single undo steps.

#include "CellFrameOverlay.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "CounterCheckPanel.h"
#include "CounterCheckTexts.h"
#include "EffectsTexts.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "PreviewImage.h"
#include "SampleImage.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

#include <memory>

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::SampleOptions;

namespace {
Design resetDesign() { return tallymint::resetDesign(tallymint::defaultInterfaceFace()); }

void typeInto(QLineEdit *edit, const QString &text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

void typeInto(NumberBox *box, const QString &text) {
  typeInto(box->findChild<QLineEdit *>(), text);
  QTest::keyClick(box->findChild<QLineEdit *>(), Qt::Key_Return);
}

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

bool hasPixel(const QImage &image, const QRect &area, QRgb color) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == color)
        return true;
  return false;
}
} // namespace

class TestCounterCheck : public QObject {
  Q_OBJECT
  std::unique_ptr<DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  CounterCheckPanel *check() const { return window->FPCounterCheck1; }

  QImage expectedSample(const SampleOptions &options) const {
    return tallymint::composeSample(*window->renderer(), options);
  }

  /// The screen rectangle of cell `index` in the preview's checkerboard, at scale 1.
  QRect previewCell(int index) const {
    const Design &d = document->design();
    const QSize area = window->Image_BackNull->baseSize();
    const QPoint topLeft((area.width() - d.cellWidth * tallymint::CharacterCount) / 2,
                         (area.height() - d.cellHeight) / 2);
    return QRect(topLeft + QPoint(index * d.cellWidth, 0), QSize(d.cellWidth, d.cellHeight));
  }

  void start(const Design &design) {
    document = std::make_unique<DesignDocument>(design);
    window = std::make_unique<MainWindow>(document.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->TabControl_Setting->setCurrentWidget(window->TabItem_Setting_3_Check);
  }

private slots:
  void cleanup() {
    window.reset();
    document.reset();
  }

  void isAThirdTabAfterTheCharacterTabsInAnUnchangedWindow() {
    start(resetDesign());
    QCOMPARE(window->size(), QSize(833, 561));
    // The 効果 tab lies between the character tabs and this one.
    QCOMPARE(window->TabControl_Setting->count(), 4);
    QCOMPARE(window->TabControl_Setting->tabText(0), MainWindowTexts::SettingTabBase);
    QCOMPARE(window->TabControl_Setting->tabText(1), MainWindowTexts::SettingTabNumber);
    QCOMPARE(window->TabControl_Setting->tabText(2), EffectsTexts::Tab);
    QCOMPARE(window->TabControl_Setting->tabText(3), CounterCheckTexts::Tab);
    QCOMPARE(check()->Edit_SampleText->text(), QString::fromLatin1(tallymint::DefaultSampleText));
    QCOMPARE(check()->ColorButton_PageColor->color(), CounterCheckPanel::DefaultPageColor);
    QVERIFY(!check()->Switch_PageTransparent->isChecked());
    QCOMPARE(check()->NumberBox_Padding->value(), 0);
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
    if (!text.isNull())
      typeInto(check()->Edit_SampleText, text);
    if (padding)
      typeInto(check()->NumberBox_Padding, QString::number(padding));
    if (zoomed)
      QTest::mouseClick(window->Button2, Qt::LeftButton);
    // A design edit after the sample settings: the sample must follow it.
    document->setCellSize(cellWidth, document->design().cellHeight, QStringLiteral("width"));

    SampleOptions options;
    options.text = tallymint::paddedSampleText(
        text.isNull() ? QString::fromLatin1(tallymint::DefaultSampleText) : text, padding);
    options.scale = zoomed ? 2 : 1;
    const QImage shown = check()->Image_Sample->image();
    QCOMPARE(shown, expectedSample(options));
    QCOMPARE(shown.width(), int(options.text.size()) * cellWidth * options.scale);
    QVERIFY(!check()->Image_Sample->overChecker());

    // 標準 goes back to 1x.
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    options.scale = 1;
    QCOMPARE(check()->Image_Sample->image(), expectedSample(options));
  }

  void otherCharactersAreRefusedAndTheLastGoodTextKept_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a letter after good digits is dropped") << "12x" << false << "12" << true;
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
    QLineEdit *edit = check()->Edit_SampleText;
    if (pasted) {
      edit->selectAll();
      edit->insert(typed);
      if (typed.isEmpty())
        edit->backspace();
    } else {
      typeInto(edit, typed);
    }
    QCOMPARE(edit->text(), kept);
    QCOMPARE(check()->sampleOptions().text, kept);
    QCOMPARE(check()->Label_SampleMessage->text(),
             refused ? CounterCheckTexts::InvalidSampleText : QString());
    SampleOptions options;
    options.text = kept;
    QCOMPARE(check()->Image_Sample->image(), kept.isEmpty() ? QImage() : expectedSample(options));
    // A good keystroke afterwards is taken and takes the message away.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_1);
    QCOMPARE(edit->text(), kept + QLatin1Char('1'));
    QCOMPARE(check()->Label_SampleMessage->text(), QString());
  }

  void pageColourAndSeeThroughPageAreViewSettingsOnly() {
    // Transparent cell backgrounds let the page show between and around the digits.
    Design design = resetDesign();
    design.backgroundBaseColor = 0x00000000;
    design.backgroundAddedColor = 0x00000000;
    start(design);
    const int steps = document->undoStack()->count();
    QCOMPARE(check()->Image_Sample->image().pixel(0, 0), 0xFFFFFFFFu);

    // A page colour picked in the chooser: the sample follows, the design and its undo
    // history stay as they were.
    QTest::mouseClick(check()->ColorButton_PageColor, Qt::LeftButton);
    ColorChooser *chooser = window->colorChooser();
    QTRY_VERIFY(chooser->isVisible());
    QVERIFY(!document->inInteractiveEdit());
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("Edit_ColorValue"));
    typeInto(hex, QStringLiteral("FF102030"));
    QTest::keyClick(hex, Qt::Key_Return);
    chooser->findChild<QPushButton *>(QStringLiteral("Button_OK"))->click();
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(check()->ColorButton_PageColor->color(), 0xFF102030u);
    QCOMPARE(check()->Image_Sample->image().pixel(0, 0), 0xFF102030u);
    QCOMPARE(document->design(), design);
    QCOMPARE(document->undoStack()->count(), steps);
    SampleOptions options;
    options.page = 0xFF102030u;
    QCOMPARE(check()->Image_Sample->image(), expectedSample(options));

    // 透過: no page at all, a checkerboard behind the sample.
    QTest::mouseClick(check()->Switch_PageTransparent, Qt::LeftButton);
    options.page.reset();
    QCOMPARE(check()->Image_Sample->image(), expectedSample(options));
    QCOMPARE(qAlpha(check()->Image_Sample->image().pixel(0, 0)), 0);
    QVERIFY(check()->Image_Sample->overChecker());
    QVERIFY(!check()->ColorButton_PageColor->isEnabled());
    QTest::mouseClick(check()->Switch_PageTransparent, Qt::LeftButton);
    QCOMPARE(check()->Image_Sample->image().pixel(0, 0), 0xFF102030u);
    QCOMPARE(document->undoStack()->count(), steps);
  }

  void clippedCharactersAreReportedFramedAndMarkedUntilTheyFit() {
    start(fittingDesign());
    QVERIFY(tallymint::clippedCharacters(document->design()).isEmpty());
    QCOMPARE(check()->Text_FitReport->toPlainText(),
             QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->Image_ClippedCells->framedCells().isEmpty());

    document->replaceDesign(overflowingDesign(), QStringLiteral("too large"));
    const QList<tallymint::CharacterFit> fits = tallymint::clippedCharacters(document->design());
    QVERIFY(!fits.isEmpty());
    QCOMPARE(check()->Text_FitReport->toPlainText(),
             tallymint::fitReportLines(fits).join(QLatin1Char('\n')));
    QList<int> clipped;
    for (const auto &fit : fits)
      clipped << fit.index;
    QCOMPARE(window->Image_ClippedCells->framedCells(), clipped);

    auto checkMarks = [this](const QList<int> &clipped) {
      const QImage preview =
          window->Image_BackNull->grab().toImage().convertToFormat(QImage::Format_ARGB32);
      for (int i = 0; i < tallymint::CharacterCount; ++i) {
        const QString caption = MainWindowTexts::CharacterTabs[size_t(i)];
        const int tab = window->TabControl_Number->indexOf(window->IndividualTabItem(i));
        const bool marked = clipped.contains(i);
        QCOMPARE(window->TabControl_Number->tabText(tab),
                 marked ? caption + CounterCheckTexts::ClippedTabMark : caption);
        // The frame runs along the cell's edge, on screen only.
        const QRect cell = previewCell(i);
        QCOMPARE(preview.pixel(cell.left(), cell.center().y()) == CellFrameOverlay::FrameColor,
                 marked);
        QCOMPARE(preview.pixel(cell.center().x(), cell.top()) == CellFrameOverlay::FrameColor,
                 marked);
      }
      QVERIFY(!hasPixel(window->renderer()->textStrip(), window->renderer()->textStrip().rect(),
                        CellFrameOverlay::FrameColor));
    };
    checkMarks(clipped);

    check()->Button_FitFontSize->click();
    QCOMPARE(check()->Text_FitReport->toPlainText(),
             QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->Image_ClippedCells->framedCells().isEmpty());
    checkMarks({});

    document->undo();
    checkMarks(clipped);
  }

  void framesFollowTheZoom() {
    start(overflowingDesign());
    const int first = window->Image_ClippedCells->framedCells().value(0, -1);
    QVERIFY(first >= 0);
    QTest::mouseClick(window->Button2, Qt::LeftButton);
    const QImage preview =
        window->Image_BackNull->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect cell = previewCell(first);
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
      design.characters[4].offsetX = 6;
      design.characters[4].offsetY = -4;
    }
    start(design);
    QUndoStack *stack = document->undoStack();
    const int steps = stack->count();
    QString stepName;
    if (fit) {
      check()->Button_FitFontSize->click();
      stepName = CounterCheckTexts::FitFontSize;
      QVERIFY(document->design().font.size() < 40);
      QVERIFY(tallymint::clippedCharacters(document->design()).isEmpty());
    } else {
      window->TabControl_Setting->setCurrentWidget(window->TabItem_Setting_2_Number);
      window->TabControl_Number->setCurrentWidget(window->IndividualTabItem(4));
      CharacterPanel *four = window->IndividualPanel(4);
      QVERIFY(four->Button_CentreCharacter->isVisible());
      QTest::mouseClick(four->Button_CentreCharacter, Qt::LeftButton);
      stepName = CounterCheckTexts::CentreCharacter;
      QVERIFY(document->design().characters[4].offsetX != 6);
      // The panel's own boxes show the new offset.
      QCOMPARE(four->NumberBox_PosX->value(), document->design().characters[4].offsetX);
    }
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), stepName);
    QVERIFY(document->design() != design);
    window->Action_Edit_Undo->trigger();
    QCOMPARE(document->design(), design);
    QCOMPARE(stack->count(), steps + 1); // redo stays possible
    QVERIFY(stack->canRedo());
  }

  void fittingWhenNoSizeFitsLeavesTheDesignAndSaysWhy() {
    // An offset past the cell edge: no base size brings the digit 0 back inside.
    Design design = resetDesign();
    design.characters[0].offsetX = 16;
    start(design);
    const int steps = document->undoStack()->count();
    check()->Button_FitFontSize->click();
    QCOMPARE(document->design(), design);
    QCOMPARE(document->undoStack()->count(), steps);
    QCOMPARE(check()->Label_FitMessage->text(), CounterCheckTexts::NoFittingSize);
    document->setCharacterOffset(0, 0, 0, QStringLiteral("back"));
    QCOMPARE(check()->Label_FitMessage->text(), QString());
  }

  void theCentreButtonFitsBesideTheExistingControls() {
    start(resetDesign());
    CharacterPanel *panel = window->IndividualPanel(0);
    const QRect button = panel->Button_CentreCharacter->geometry();
    QVERIFY(panel->rect().contains(button));
    QVERIFY(!button.intersects(panel->GroupBox_Position->geometry()));
    QVERIFY(!button.intersects(panel->GroupBox_FontSize->geometry()));
    QCOMPARE(panel->GroupBox_Position->geometry(), QRect(8, 6, 145, 91));
  }
};

QTEST_MAIN(TestCounterCheck)
#include "tst_CounterCheck.moc"
