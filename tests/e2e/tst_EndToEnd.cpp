// Tallymint as a user meets it: one design made through the widgets of the real window,
// saved, reset, the reset taken back and made again from the keyboard, loaded back and
// exported in both formats. The exported files must be the very bytes tallymint-cli writes
// for the saved settings file.

#include "BaseSettingsPanel.h"
#include "CellFrameOverlay.h"
#include "CharacterPanel.h"
#include "ColorChooser.h"
#include "CounterCheckPanel.h"
#include "CounterCheckTexts.h"
#include "DesignText.h"
#include "ErrorReport.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "FixedTabWidget.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "PreviewImage.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

void typeAndCommit(QLineEdit *edit, const QString &text) {
  QTest::mouseDClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void clickTab(QTabWidget *tabs, int index) {
  QTabBar *bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  QCOMPARE(tabs->currentIndex(), index);
}

} // namespace

class TestEndToEnd : public QObject {
  Q_OBJECT
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  ColorChooser *chooser = nullptr;
  QTemporaryDir dir;
  QStringList reported;
  int step = 0;

  void screenshot(const QString &what, QWidget *also = nullptr) {
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(TALLYMINT_SCREENSHOTS));
    const QString base = QStringLiteral(TALLYMINT_SCREENSHOTS "/%1-%2")
                             .arg(++step, 2, 10, QLatin1Char('0'))
                             .arg(what);
    QVERIFY(window->grab().save(base + QStringLiteral(".png")));
    if (also)
      QVERIFY(also->grab().save(base + QStringLiteral("-chooser.png")));
  }

  QString runCli(const QStringList &arguments) {
    QProcess cli;
    cli.start(QStringLiteral(TALLYMINT_CLI), arguments);
    if (!cli.waitForFinished(60000))
      return QStringLiteral("(tallymint-cli did not finish)");
    if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
      return QStringLiteral("(tallymint-cli failed: %1)")
          .arg(QString::fromLocal8Bit(cli.readAllStandardError()));
    return QString::fromLocal8Bit(cli.readAllStandardOutput()).trimmed();
  }

private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    setErrorReportHook([this](const QString &message) { reported << message; });
    document = std::make_unique<tallymint::DesignDocument>(
        tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window = std::make_unique<MainWindow>(document.get());
    chooser = window->colorChooser();
    for (QFileDialog *dialog : {window->openDesignDialog, window->saveFileDialog})
      dialog->setOption(QFileDialog::DontUseNativeDialog);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // No window manager runs under Xvfb to hand out activation; take it as a click would.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    screenshot(QStringLiteral("start"));
  }

  void cleanupTestCase() {
    window.reset();
    document.reset();
  }

  void aDesignMadeThroughTheWidgetsSurvivesSaveResetLoadAndExportsLikeTheCli() {
    BaseSettingsPanel *base = window->baseSettingsPanel;
    FontSettingsPanel *font = window->fontSettingsPanel;
    const tallymint::Design &design = document->design();

    // 1. A wider cell.
    typeAndCommit(base->cellWidthBox->findChild<QLineEdit *>(), QStringLiteral("20"));
    QCOMPARE(design.cellWidth, 20);
    QCOMPARE(window->renderer()->textStrip().width(), 300);
    screenshot(QStringLiteral("cell-width-20"));

    // 2. A character colour picked in the chooser through its hex field.
    auto *colourButton = font->findChild<ColorButton *>(QStringLiteral("gradientBaseColorButton"));
    QVERIFY(colourButton);
    QTest::mouseClick(colourButton, Qt::LeftButton);
    QTRY_VERIFY(chooser->isVisible());
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit"));
    QVERIFY(hex);
    typeAndCommit(hex, QStringLiteral("FF3366CC"));
    QCOMPARE(design.textBaseColor, 0xFF3366CCu);
    screenshot(QStringLiteral("chooser-hex"), chooser);
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(design.textBaseColor, 0xFF3366CCu);
    QCOMPARE(colourButton->color(), 0xFF3366CCu);

    // 3. Bold.
    auto *bold = font->findChild<Switch *>(QStringLiteral("boldSwitch"));
    QVERIFY(bold);
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(design.font.bold);
    screenshot(QStringLiteral("bold"));

    // 4. The digit 3 moved 4 pixels right and 2 up, on its own tab.
    clickTab(window->settingTabs, 1);
    clickTab(window->characterTabs, 3);
    CharacterPanel *three = window->characterPanel(3);
    typeAndCommit(three->offsetXBox->findChild<QLineEdit *>(), QStringLiteral("4"));
    typeAndCommit(three->offsetYBox->findChild<QLineEdit *>(), QStringLiteral("-2"));
    QCOMPARE(design.characters[3].offsetX, 4);
    QCOMPARE(design.characters[3].offsetY, -2);
    screenshot(QStringLiteral("digit-3-offset"));

    const tallymint::Design designed = design;
    const QImage designedText = window->renderer()->textStrip();
    const QImage designedBase = window->renderer()->backgroundStrip();
    // Each edit is one step: width, colour session, bold, X, Y.
    QCOMPARE(document->undoStack()->count(), 5);

    // 5. Save.
    const QString settings = dir.filePath(QStringLiteral("design.TLM_Setting"));
    answerNextFileDialog(window->saveFileDialog, settings);
    window->saveDesignAction->trigger();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QVERIFY(QFile::exists(settings));
    QCOMPARE(document->undoStack()->count(), 5);

    // 6. Reset: the default design again, tabs left as they were.
    window->resetDesignAction->trigger();
    QCOMPARE(design.cellWidth, 16);
    QCOMPARE(design.textBaseColor, 0xFFFFFFFFu);
    QVERIFY(!design.font.bold);
    QCOMPARE(design.characters[3].offsetX, 0);
    QCOMPARE(window->characterTabs->currentIndex(), 3);
    screenshot(QStringLiteral("reset"));

    // 7. The reset taken back with Ctrl+Z and made again with Ctrl+Y. The keys go where the
    // focus is: still the Y box of the digit 3, where the last number was typed.
    QCOMPARE(window->undoAction->text(),
             MainWindowTexts::StepItem.arg(MainWindowTexts::Undo, MainWindowTexts::Reset));
    // The save dialog took the activation; without a window manager nothing gives it back.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(three->offsetYBox->isAncestorOf(focus) || focus == three->offsetYBox);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(design, designed);
    QCOMPARE(three->offsetXBox->value(), 4);
    QVERIFY(bold->isChecked());
    QCOMPARE(window->textStripImage->bitmap(), designedText);
    screenshot(QStringLiteral("reset-undone"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(design.cellWidth, 16);
    QCOMPARE(three->offsetXBox->value(), 0);
    QVERIFY(!bold->isChecked());

    // 8. Load it back: the same design, the same strips, the panels showing it.
    answerNextFileDialog(window->openDesignDialog, settings);
    window->loadDesignAction->trigger();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QCOMPARE(design, designed);
    QCOMPARE(base->cellWidthBox->value(), 20);
    QCOMPARE(three->offsetXBox->value(), 4);
    QVERIFY(bold->isChecked());
    QCOMPARE(window->renderer()->textStrip(), designedText);
    QCOMPARE(window->renderer()->backgroundStrip(), designedBase);
    QCOMPARE(window->textStripImage->bitmap(), designedText);
    QCOMPARE(window->backgroundStripImage->bitmap(), designedBase);
    screenshot(QStringLiteral("loaded"));

    // 9. Both exports, named without extension as a user might type them.
    answerNextFileDialog(window->saveFileDialog, dir.filePath(QStringLiteral("program")));
    window->exportZelkoNAction->trigger();
    answerNextFileDialog(window->saveFileDialog, dir.filePath(QStringLiteral("program")));
    window->exportZelko2Action->trigger();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    const QByteArray programPng = readAll(dir.filePath(QStringLiteral("program.png")));
    const QByteArray programBmp = readAll(dir.filePath(QStringLiteral("program.bmp")));
    QVERIFY(programPng.startsWith("\x89PNG"));
    QVERIFY(programBmp.startsWith("BM"));
    screenshot(QStringLiteral("exported"));

    // 10. The command-line tool writes the same bytes for the saved file.
    const QString cliPng =
        runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("ZelkoN"),
                QStringLiteral("--settings"), settings, QStringLiteral("--output"),
                dir.filePath(QStringLiteral("cli"))});
    const QString cliBmp =
        runCli({QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("Zelko2"),
                QStringLiteral("--settings"), settings, QStringLiteral("--output"),
                dir.filePath(QStringLiteral("cli"))});
    QCOMPARE(cliPng, dir.filePath(QStringLiteral("cli.png")));
    QCOMPARE(cliBmp, dir.filePath(QStringLiteral("cli.bmp")));
    QVERIFY(readAll(cliPng) == programPng);
    QVERIFY(readAll(cliBmp) == programBmp);

    // The exported image shows the design: 15 cells of 20 pixels, the moved blue digits.
    const QImage exported(dir.filePath(QStringLiteral("program.png")));
    QCOMPARE(exported.size(), QSize(300, 24));
    bool blue = false;
    for (int x = 0; x < exported.width() && !blue; ++x)
      for (int y = 0; y < exported.height() && !blue; ++y)
        blue = exported.pixel(x, y) == 0xFF3366CCu;
    QVERIFY(blue);
  }

  void theCounterCheckTabShowsASampleAndFitsTheFontSize() {
    CounterCheckPanel *check = window->counterCheckPanel;
    QUndoStack *stack = document->undoStack();

    // A base size too large for the cells, typed on the font panel: the check finds it.
    clickTab(window->settingTabs, 0);
    typeAndCommit(window->fontSettingsPanel->fontSizeBox->findChild<QLineEdit *>(),
                  QStringLiteral("40"));
    const tallymint::Design overflowing = document->design();
    QVERIFY(!tallymint::clippedCharacters(overflowing).isEmpty());

    // 1. The tab, a sample typed with one refused keystroke, a dark page.
    clickTab(window->settingTabs, 2);
    QCOMPARE(window->settingTabs->tabText(2), CounterCheckTexts::Tab);
    typeAndCommit(check->sampleTextEdit, QStringLiteral("00427x"));
    QCOMPARE(check->sampleTextEdit->text(), QStringLiteral("00427"));
    QCOMPARE(check->sampleMessageLabel->text(), CounterCheckTexts::InvalidSampleText);
    const int steps = stack->count();
    QTest::mouseClick(check->pageColorButton, Qt::LeftButton);
    QTRY_VERIFY(chooser->isVisible());
    typeAndCommit(chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit")),
                  QStringLiteral("FF203040"));
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(check->pageColorButton->color(), 0xFF203040u);
    QCOMPARE(stack->count(), steps); // the page colour is not part of the design
    tallymint::SampleOptions options;
    options.text = QStringLiteral("00427");
    options.page = 0xFF203040u;
    QCOMPARE(check->sampleImage->image(), tallymint::composeSample(*window->renderer(), options));
    QVERIFY(!window->clippedCellsOverlay->framedCells().isEmpty());
    QVERIFY(check->fitReportText->toPlainText() !=
            QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    screenshot(QStringLiteral("counter-check-clipped"));

    // 2. フォントサイズを合わせる: one step, nothing clipped, the marks gone.
    QTest::mouseClick(check->fitFontSizeButton, Qt::LeftButton);
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), CounterCheckTexts::FitFontSize);
    QVERIFY(document->design().font.size() < 40);
    QCOMPARE(check->fitReportText->toPlainText(),
             QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->clippedCellsOverlay->framedCells().isEmpty());
    QCOMPARE(check->sampleImage->image(), tallymint::composeSample(*window->renderer(), options));
    screenshot(QStringLiteral("counter-check-fitted"));

    // 3. Undone from the menu: the overflowing design and its marks are back.
    window->undoAction->trigger();
    QCOMPARE(document->design(), overflowing);
    QVERIFY(!window->clippedCellsOverlay->framedCells().isEmpty());
    QCOMPARE(check->sampleImage->image(), tallymint::composeSample(*window->renderer(), options));
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    options.scale = 2;
    QCOMPARE(check->sampleImage->image(), tallymint::composeSample(*window->renderer(), options));
    screenshot(QStringLiteral("counter-check-undone-zoomed"));

    // 4. 透過: the sample over a checkerboard instead of a page.
    QTest::mouseClick(check->pageTransparentSwitch, Qt::LeftButton);
    options.page.reset();
    QCOMPARE(check->sampleImage->image(), tallymint::composeSample(*window->renderer(), options));
    QVERIFY(check->sampleImage->overChecker());
    QCOMPARE(stack->count(), steps + 1);
    screenshot(QStringLiteral("counter-check-transparent"));
  }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
