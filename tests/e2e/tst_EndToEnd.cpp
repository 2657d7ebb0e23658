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
#include "EffectsPanel.h"
#include "EffectsTexts.h"
#include "ExportAnimationSection.h"
#include "ExportDialog.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "FixedTabWidget.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowTexts.h"
#include "MessageBoxAnswer.h"
#include "MotionPanel.h"
#include "MotionTexts.h"
#include "PreviewImage.h"
#include "RecordingErrorReporter.h"
#include "SampleImage.h"
#include "TestPreferences.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"
#include <QLabel>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QWindow>

#include <functional>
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
  RecordingErrorReporter errors; // what the window would have shown in an error box
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  ColorChooser *chooser = nullptr;
  QTemporaryDir dir;
  int step = 0;

  /// Runs `fill` on the export dialog once the window's その他の形式で書き出し… has opened it,
  /// saves a screenshot of the dialog as `what`, and presses 書き出し.
  void exportThroughTheDialog(const QString &what,
                              const std::function<void(ExportDialog *)> &fill) {
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      auto *dialog = window->findChild<ExportDialog *>();
      if (!dialog)
        return;
      seen = true;
      fill(dialog);
      QCoreApplication::processEvents();
      QDir().mkpath(QStringLiteral(TALLYMINT_SCREENSHOTS));
      dialog->grab().save(QStringLiteral(TALLYMINT_SCREENSHOTS "/%1-dialog.png").arg(what));
      QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
      if (dialog->isVisible()) // refused: close it so the test goes on and reports
        dialog->reject();
    });
    window->exportOtherFormAction->trigger();
    QVERIFY(seen);
  }

  /// `page` (a file) in Debian's headless Chromium with the colour scheme `dark` or light,
  /// saved among the screenshots as `what`.
  QImage browserShot(const QString &page, bool dark, const QString &what) {
    const QString shot = QStringLiteral(TALLYMINT_SCREENSHOTS "/%1.png").arg(what);
    QTemporaryDir profile;
    QProcess chromium;
    chromium.start(QStringLiteral(TALLYMINT_CHROMIUM),
                   {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                    "--no-first-run", "--disable-background-networking",
                    "--disable-component-update", "--disable-sync",
                    "--user-data-dir=" + profile.path(), "--force-device-scale-factor=1",
                    QStringLiteral("--blink-settings=preferredColorScheme=%1").arg(dark ? 0 : 1),
                    "--hide-scrollbars", "--window-size=400,300", "--screenshot=" + shot,
                    QUrl::fromLocalFile(page).toString()});
    if (!chromium.waitForFinished(120000))
      return {};
    return QImage(shot);
  }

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

  /// The window with the title it hands the window system drawn above it: no window manager
  /// runs under Xvfb to draw a title bar.
  void titleScreenshot(const QString &what) {
    QCoreApplication::processEvents();
    const QPixmap shot = window->grab();
    QPixmap framed(shot.width(), shot.height() + 24);
    framed.fill(QColor(0x30, 0x30, 0x38));
    QPainter painter(&framed);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, shot.width(), 24), Qt::AlignCenter,
                     window->windowHandle()->title());
    painter.drawPixmap(0, 24, shot);
    painter.end();
    QVERIFY(framed.save(QStringLiteral(TALLYMINT_SCREENSHOTS "/%1-%2.png")
                            .arg(++step, 2, 10, QLatin1Char('0'))
                            .arg(what)));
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
    ClearTestPreferences(); // the remembered folders and recent designs stay out of HOME
    QVERIFY(dir.isValid());
    document = std::make_unique<tallymint::DesignDocument>(
        tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->finishStartup(); // the file dialogs, used at once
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
    typeAndCommit(widget<NumberBox>(base, "cellWidthBox")->findChild<QLineEdit *>(),
                  QStringLiteral("20"));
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
    typeAndCommit(widget<NumberBox>(three, "offsetXBox")->findChild<QLineEdit *>(),
                  QStringLiteral("4"));
    typeAndCommit(widget<NumberBox>(three, "offsetYBox")->findChild<QLineEdit *>(),
                  QStringLiteral("-2"));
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
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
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
    QVERIFY(widget<NumberBox>(three, "offsetYBox")->isAncestorOf(focus) ||
            focus == widget<NumberBox>(three, "offsetYBox"));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(design, designed);
    QCOMPARE(widget<NumberBox>(three, "offsetXBox")->value(), 4);
    QVERIFY(bold->isChecked());
    QCOMPARE(window->textStripImage->bitmap(), designedText);
    screenshot(QStringLiteral("reset-undone"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(design.cellWidth, 16);
    QCOMPARE(widget<NumberBox>(three, "offsetXBox")->value(), 0);
    QVERIFY(!bold->isChecked());

    // 8. Load it back: the same design, the same strips, the panels showing it.
    answerNextFileDialog(window->openDesignDialog, settings);
    window->loadDesignAction->trigger();
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    QCOMPARE(design, designed);
    QCOMPARE(widget<NumberBox>(base, "cellWidthBox")->value(), 20);
    QCOMPARE(widget<NumberBox>(three, "offsetXBox")->value(), 4);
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
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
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

  void aThemeAndALightAndDarkWebKitFromTheExportDialog();

  void theCounterCheckTabShowsASampleAndFitsTheFontSize() {
    CounterCheckPanel *check = window->counterCheckPanel;
    QUndoStack *stack = document->undoStack();

    // A base size too large for the cells, typed on the font panel: the check finds it.
    clickTab(window->settingTabs, 0);
    typeAndCommit(
        widget<NumberBox>(window->fontSettingsPanel, "fontSizeBox")->findChild<QLineEdit *>(),
        QStringLiteral("40"));
    const tallymint::Design overflowing = document->design();
    QVERIFY(!tallymint::clippedCharacters(overflowing).isEmpty());

    // 1. The tab, a sample typed with one refused keystroke, a dark page.
    clickTab(window->settingTabs, 3);
    QCOMPARE(window->settingTabs->tabText(3), CounterCheckTexts::Tab);
    typeAndCommit(widget<QLineEdit>(check, "sampleTextEdit"), QStringLiteral("00427x"));
    QCOMPARE(widget<QLineEdit>(check, "sampleTextEdit")->text(), QStringLiteral("00427"));
    QCOMPARE(widget<QLabel>(check, "sampleMessageLabel")->text(),
             CounterCheckTexts::InvalidSampleText);
    const int steps = stack->count();
    QTest::mouseClick(widget<ColorButton>(check, "pageColorButton"), Qt::LeftButton);
    QTRY_VERIFY(chooser->isVisible());
    typeAndCommit(chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit")),
                  QStringLiteral("FF203040"));
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(widget<ColorButton>(check, "pageColorButton")->color(), 0xFF203040u);
    QCOMPARE(stack->count(), steps); // the page colour is not part of the design
    tallymint::SampleOptions options;
    options.text = QStringLiteral("00427");
    options.page = 0xFF203040u;
    QCOMPARE(widget<SampleImage>(check, "sampleImage")->image(),
             tallymint::composeSample(*window->renderer(), options));
    QVERIFY(!window->clippedCellsOverlay->framedCells().isEmpty());
    QVERIFY(widget<QPlainTextEdit>(check, "fitReportText")->toPlainText() !=
            QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    screenshot(QStringLiteral("counter-check-clipped"));

    // 2. フォントサイズを合わせる: one step, nothing clipped, the marks gone.
    QTest::mouseClick(widget<QPushButton>(check, "fitFontSizeButton"), Qt::LeftButton);
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), CounterCheckTexts::FitFontSize);
    QVERIFY(document->design().font.size() < 40);
    QCOMPARE(widget<QPlainTextEdit>(check, "fitReportText")->toPlainText(),
             QString::fromUtf8(tallymint::InspectTexts::NothingClipped));
    QVERIFY(window->clippedCellsOverlay->framedCells().isEmpty());
    QCOMPARE(widget<SampleImage>(check, "sampleImage")->image(),
             tallymint::composeSample(*window->renderer(), options));
    screenshot(QStringLiteral("counter-check-fitted"));

    // 3. Undone from the menu: the overflowing design and its marks are back.
    window->undoAction->trigger();
    QCOMPARE(document->design(), overflowing);
    QVERIFY(!window->clippedCellsOverlay->framedCells().isEmpty());
    QCOMPARE(widget<SampleImage>(check, "sampleImage")->image(),
             tallymint::composeSample(*window->renderer(), options));
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    options.scale = 2;
    QCOMPARE(widget<SampleImage>(check, "sampleImage")->image(),
             tallymint::composeSample(*window->renderer(), options));
    screenshot(QStringLiteral("counter-check-undone-zoomed"));

    // 4. 透過: the sample over a checkerboard instead of a page.
    QTest::mouseClick(widget<Switch>(check, "pageTransparentSwitch"), Qt::LeftButton);
    options.page.reset();
    QCOMPARE(widget<SampleImage>(check, "sampleImage")->image(),
             tallymint::composeSample(*window->renderer(), options));
    QVERIFY(widget<SampleImage>(check, "sampleImage")->overChecker());
    QCOMPARE(stack->count(), steps + 1);
    screenshot(QStringLiteral("counter-check-transparent"));
  }

  void theEffectsTabAddsAShadowThatUndoTakesBack() {
    EffectsPanel *effects = window->effectsPanel;
    QUndoStack *stack = document->undoStack();
    const tallymint::Design before = document->design();
    const QImage plainStrip = window->renderer()->textStrip().copy();

    // 1. The tab, between 微調整 and カウンタ確認; the shadow switched on.
    clickTab(window->settingTabs, 2);
    QCOMPARE(window->settingTabs->tabText(2), EffectsTexts::Tab);
    QCOMPARE(window->size(), QSize(833, 561));
    QTest::mouseClick(effects->shadowSwitch, Qt::LeftButton);
    QVERIFY(document->design().effects.shadow.enabled);
    QVERIFY(window->renderer()->textStrip() != plainStrip);
    screenshot(QStringLiteral("effects-shadow-on"));

    // 2. Its colour through the chooser: one step named for the effect and the value.
    QTest::mouseClick(effects->shadowColorButton, Qt::LeftButton);
    QTRY_VERIFY(chooser->isVisible());
    typeAndCommit(chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit")),
                  QStringLiteral("FFCC0000"));
    QCOMPARE(document->design().effects.shadow.color, 0xFFCC0000u);
    screenshot(QStringLiteral("effects-shadow-colour"), chooser);
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(stack->undoText(), QStringLiteral("%1 %2").arg(EffectsTexts::DropShadow.text(),
                                                            EffectsTexts::Color.text()));

    // 3. The blur typed; the preview follows it.
    typeAndCommit(effects->shadowBlurBox->findChild<QLineEdit *>(), QStringLiteral("8"));
    QCOMPARE(document->design().effects.shadow.blur, 8);
    QCOMPARE(stack->undoText(), QStringLiteral("%1 %2").arg(EffectsTexts::DropShadow.text(),
                                                            EffectsTexts::Blur.text()));
    QCOMPARE(window->undoAction->text(),
             MainWindowTexts::StepItem.arg(MainWindowTexts::Undo, stack->undoText()));
    tallymint::DesignRenderer fresh;
    fresh.render(document->design());
    QCOMPARE(window->renderer()->textStrip(), fresh.textStrip());
    screenshot(QStringLiteral("effects-shadow-blur-8"));

    // 4. Undone three times from the menu: the design and the strip as they were.
    for (int i = 0; i < 3; ++i)
      window->undoAction->trigger();
    QCOMPARE(document->design(), before);
    QCOMPARE(window->renderer()->textStrip(), plainStrip);
    QVERIFY(!effects->shadowSwitch->isChecked());
    screenshot(QStringLiteral("effects-undone"));
  }

  void aMotionSetOnTheAnimationTabPlaysAndExportsAnimatedGifs();

  // Last, since it ends the window: an unsaved change, the zoomed preview, then Ctrl+Q asks
  // first; キャンセル keeps everything, 破棄 ends the window without writing anything.
  void quittingWithUnsavedChangesAsksFirst() {
    const tallymint::Design &design = document->design();
    typeAndCommit(
        widget<NumberBox>(window->baseSettingsPanel, "cellHeightBox")->findChild<QLineEdit *>(),
        QStringLiteral("30"));
    QCOMPARE(design.cellHeight, 30);
    QVERIFY(window->isWindowModified());
    titleScreenshot(QStringLiteral("title-unsaved"));

    // Ctrl+0, then Ctrl++ three times: 4x, pixels as squares.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->previewScale(), 1);
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->previewScale(), 4);
    QCOMPARE(window->checkerboardImage->size(), window->checkerboardImage->baseSize() * 4);
    screenshot(QStringLiteral("zoomed-4x"));

    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    SeenMessageBox first;
    AnswerNextMessageBox(QMessageBox::Cancel, &first, [this](QMessageBox *box) {
      QVERIFY(box->grab().save(QStringLiteral(TALLYMINT_SCREENSHOTS "/%1-quit-question.png")
                                   .arg(++step, 2, 10, QLatin1Char('0'))));
    });
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(first.seen);
    QCOMPARE(first.text, QString(MainWindowDocumentTexts::QuitQuestion));
    QCOMPARE(first.buttons.size(), 3);
    QVERIFY(window->isVisible());
    QCOMPARE(design.cellHeight, 30);
    QVERIFY(window->isWindowModified());

    SeenMessageBox second;
    AnswerNextMessageBox(QMessageBox::Discard, &second);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(second.seen);
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before); // nothing written
  }
};

void TestEndToEnd::aThemeAndALightAndDarkWebKitFromTheExportDialog() {
  const QString darkFile = dir.filePath(QStringLiteral("dark.TLM_Setting"));
  tallymint::Design dark = document->design();
  dark.backgroundBaseColor = dark.backgroundAddedColor = 0xFF000000;
  dark.textBaseColor = dark.textAddedColor = 0xFFFFFFFF;
  tallymint::saveDesignFile(dark, darkFile);

  exportThroughTheDialog(QStringLiteral("theme"), [&](ExportDialog *dialog) {
    tallymint::ExportOptions options;
    options.layout = tallymint::ExportLayout::Theme;
    dialog->setOptions(options);
    dialog->findChild<Switch *>(QStringLiteral("capsSwitch"))->setChecked(true);
    dialog->setTarget(dir.filePath(QStringLiteral("my-theme")));
  });
  QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
  for (const char *name : {"_start.png", "0.png", "9.png", "_end.png", "README.md"})
    QVERIFY2(QFile::exists(dir.filePath(QStringLiteral("my-theme/%1").arg(name))), name);
  // The preview beside the folder, out of the counter's way.
  QVERIFY(QFile::exists(dir.filePath(QStringLiteral("my-theme.preview.png"))));
  QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("my-theme/preview.png"))));

  exportThroughTheDialog(QStringLiteral("web-pair"), [&](ExportDialog *dialog) {
    tallymint::ExportOptions options;
    options.layout = tallymint::ExportLayout::WebKit;
    dialog->setOptions(options);
    auto *darkDesign = dialog->findChild<QLineEdit *>(QStringLiteral("darkDesignEdit"));
    darkDesign->setText(darkFile);
    emit darkDesign->editingFinished();
    dialog->setTarget(dir.filePath(QStringLiteral("web")));
  });
  QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
  const QString page = dir.filePath(QStringLiteral("web/counter.html"));
  QVERIFY(QFile::exists(dir.filePath(QStringLiteral("web/counter-dark.png"))));
  const QImage light = browserShot(page, false, QStringLiteral("web-pair-light"));
  const QImage darkShot = browserShot(page, true, QStringLiteral("web-pair-dark"));
  QVERIFY(!light.isNull() && !darkShot.isNull());
  // The first cell's background: the light design's on a light page, black on a dark one.
  const QImage lightStrip(dir.filePath(QStringLiteral("web/counter.png")));
  QCOMPARE(light.pixel(0, 0), lightStrip.pixel(0, 0) | 0xFF000000u);
  QCOMPARE(darkShot.pixel(0, 0), qRgb(0, 0, 0));
}

void TestEndToEnd::aMotionSetOnTheAnimationTabPlaysAndExportsAnimatedGifs() {
  MotionPanel *motion = window->motionPanel;
  QUndoStack *stack = document->undoStack();
  const int steps = stack->index(); // the effects steps undone above wait to be redone

  // 1. The tab, last; 光沢 picked from the keyboard, 6 frames of 200 ms typed: three steps.
  clickTab(window->settingTabs, 4);
  QCOMPARE(window->settingTabs->tabText(4), MotionTexts::Tab);
  auto *kind = motion->findChild<QComboBox *>(QStringLiteral("motionKindBox"));
  auto *frames = motion->findChild<QSpinBox *>(QStringLiteral("motionFramesBox"));
  auto *delay = motion->findChild<QSpinBox *>(QStringLiteral("motionDelayBox"));
  auto *play = motion->findChild<QCheckBox *>(QStringLiteral("motionPlayBox"));
  QVERIFY(kind && frames && delay && play);
  kind->setFocus();
  QTest::keyClick(kind, Qt::Key_Down);
  QCOMPARE(document->design().motion.kind, tallymint::MotionKind::Shine);
  typeAndCommit(frames->findChild<QLineEdit *>(), QStringLiteral("6"));
  typeAndCommit(delay->findChild<QLineEdit *>(), QStringLiteral("200"));
  QCOMPARE(document->design().motion.frames, 6);
  QCOMPARE(document->design().motion.delay, 200);
  QCOMPARE(stack->index(), steps + 3);
  screenshot(QStringLiteral("motion-shine-set"));

  // 2. 再生: the tab's preview plays, and so does the カウンタ確認 sample.
  const QPoint onBox(6, play->height() / 2); // the box itself: the row is wider than its text
  QTest::mouseClick(play, Qt::LeftButton, {}, onBox);
  QVERIFY(motion->isPlaying());
  QVERIFY(window->counterCheckPanel->isMotionPlaying());
  QTRY_COMPARE_WITH_TIMEOUT(motion->shownFrame(), 2, 3000);
  const QImage playing = motion->previewImage();
  screenshot(QStringLiteral("motion-playing-frame-2"));
  QTRY_COMPARE_WITH_TIMEOUT(motion->shownFrame(), 4, 3000);
  QVERIFY(motion->previewImage() != playing);
  screenshot(QStringLiteral("motion-playing-frame-4"));
  clickTab(window->settingTabs, 3);
  QTRY_VERIFY_WITH_TIMEOUT(window->counterCheckPanel->shownMotionFrame() == 3, 3000);
  screenshot(QStringLiteral("counter-check-playing"));

  // 3. Animated digit GIFs from the export dialog, its preview playing.
  int previewFrames = 0;
  bool previewPlayed = false;
  exportThroughTheDialog(QStringLiteral("animated-digits"), [&](ExportDialog *dialog) {
    tallymint::ExportOptions options;
    options.layout = tallymint::ExportLayout::Digits;
    options.imageType = tallymint::ExportImageType::Gif;
    dialog->setOptions(options);
    ExportAnimationSection *section = dialog->animationSection();
    QTest::mouseClick(section->animateSwitch(), Qt::LeftButton);
    // Drawn off the interface thread: it comes a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->previewFrameCount() > 0 && !dialog->isPreviewBuilding(),
                             10000);
    previewFrames = dialog->previewFrameCount();
    QTest::qWait(500); // a frame or two of the preview, for the screenshot
    previewPlayed = dialog->isPreviewPlaying() && dialog->shownPreviewFrame() > 0;
    dialog->setTarget(dir.filePath(QStringLiteral("animated")));
  });
  QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
  QCOMPARE(previewFrames, 6);
  QVERIFY(previewPlayed);

  // The files are animations of six frames that move, the bytes tallymint-cli writes for the
  // saved design.
  const QString settings = dir.filePath(QStringLiteral("moving.TLM_Setting"));
  tallymint::saveDesignFile(document->design(), settings);
  const QString cli =
      runCli({QStringLiteral("export"), QStringLiteral("--layout"), QStringLiteral("digits"),
              QStringLiteral("--animate"), QStringLiteral("--settings"), settings,
              QStringLiteral("--output"), dir.filePath(QStringLiteral("cli-animated"))});
  QCOMPARE(cli.split(QLatin1Char('\n')).size(), 10);
  bool moved = false;
  for (int digit = 0; digit < 10; ++digit) {
    const QString name = QStringLiteral("/%1.gif").arg(digit);
    const QString path = dir.filePath(QStringLiteral("animated") + name);
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 6);
    const QImage first = reader.read();
    QCOMPARE(reader.nextImageDelay(), 200);
    for (int k = 1; k < 6; ++k)
      moved = moved || reader.read() != first;
    QVERIFY2(readAll(path) == readAll(dir.filePath(QStringLiteral("cli-animated") + name)),
             qPrintable(name));
  }
  QVERIFY(moved);

  // 4. 再生 off: both stand still on the first frame.
  clickTab(window->settingTabs, 4);
  QTest::mouseClick(play, Qt::LeftButton, {}, onBox);
  QVERIFY(!motion->isPlaying());
  QVERIFY(!window->counterCheckPanel->isMotionPlaying());
  QCOMPARE(motion->shownFrame(), 0);
  screenshot(QStringLiteral("motion-stopped"));
}

QTEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
