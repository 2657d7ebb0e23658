// Tallymint as a user meets it: one design made through the widgets of the real window,
// saved, reset, loaded back and exported in both formats. The exported files must be the
// very bytes tallymint-cli writes for the saved settings file.

#include "D_ColorChoice.h"
#include "ErrorReport.h"
#include "F_Main.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "FixedTabWidget.h"
#include "FrameParts_ImageBaseSetting.h"
#include "FrameParts_ImageFontSetting.h"
#include "FrameParts_IndividualSetting.h"
#include "controls/ColorButton.h"
#include "controls/NumberBox.h"
#include "controls/Switch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
  std::unique_ptr<TForm_Main> window;
  std::unique_ptr<TDialog_ColorChoice> chooser;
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
    SetErrorReportHook([this](const QString &message) { reported << message; });
    window = std::make_unique<TForm_Main>();
    chooser = std::make_unique<TDialog_ColorChoice>();
    Dialog_ColorChoice = chooser.get();
    for (QFileDialog *dialog : {window->OpenDialog1, window->SaveDialog1})
      dialog->setOption(QFileDialog::DontUseNativeDialog);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // No window manager runs under Xvfb to hand out activation; take it as a click would.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    screenshot(QStringLiteral("start"));
  }

  void cleanupTestCase() {
    Dialog_ColorChoice = nullptr;
    chooser.reset();
    window.reset();
  }

  void aDesignMadeThroughTheWidgetsSurvivesSaveResetLoadAndExportsLikeTheCli() {
    TFPImageBaseSetting *base = window->FPImageBaseSetting1;
    TFPImageFontSetting *font = window->FPImageFontSetting1;

    // 1. A wider cell.
    typeAndCommit(base->NumberBox_DigitWidth->findChild<QLineEdit *>(), QStringLiteral("20"));
    QCOMPARE(window->DigitWidth, 20);
    QCOMPARE(window->workDigitTextImage->width(), 300);
    screenshot(QStringLiteral("cell-width-20"));

    // 2. A character colour picked in the chooser through its hex field.
    auto *colourButton =
        font->findChild<TColorButton *>(QStringLiteral("ColorButton_GradientBaseColor"));
    QVERIFY(colourButton);
    QTest::mouseClick(colourButton, Qt::LeftButton);
    QTRY_VERIFY(chooser->isVisible());
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("Edit_ColorValue"));
    QVERIFY(hex);
    typeAndCommit(hex, QStringLiteral("FF3366CC"));
    QCOMPARE(window->DigitBaseFontColor, 0xFF3366CCu);
    screenshot(QStringLiteral("chooser-hex"), chooser.get());
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("Button_OK")),
                      Qt::LeftButton);
    QTRY_VERIFY(!chooser->isVisible());
    QCOMPARE(window->DigitBaseFontColor, 0xFF3366CCu);
    QCOMPARE(colourButton->Color(), 0xFF3366CCu);

    // 3. Bold.
    auto *bold = font->findChild<TSwitch *>(QStringLiteral("Switch_FontStyle_Bold"));
    QVERIFY(bold);
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(window->DigitBaseFont->Bold);
    screenshot(QStringLiteral("bold"));

    // 4. The digit 3 moved 4 pixels right and 2 up, on its own tab.
    clickTab(window->TabControl_Setting, 1);
    clickTab(window->TabControl_Number, 3);
    TFPIndividualSetting *three = window->IndividualPanel(3);
    typeAndCommit(three->NumberBox_PosX->findChild<QLineEdit *>(), QStringLiteral("4"));
    typeAndCommit(three->NumberBox_PosY->findChild<QLineEdit *>(), QStringLiteral("-2"));
    QCOMPARE(window->DigitTextSetting[3].PosX, 4);
    QCOMPARE(window->DigitTextSetting[3].PosY, -2);
    screenshot(QStringLiteral("digit-3-offset"));

    const QImage designedText = *window->workDigitTextImage;
    const QImage designedBase = *window->workDigitImageBase;

    // 5. Save.
    const QString settings = dir.filePath(QStringLiteral("design.TLM_Setting"));
    AnswerNextFileDialog(window->SaveDialog1, settings);
    window->Action_File_Save->trigger();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QVERIFY(QFile::exists(settings));

    // 6. Reset: the default design again, tabs left as they were.
    window->Action_Reset_Reset->trigger();
    QCOMPARE(window->DigitWidth, 16);
    QCOMPARE(window->DigitBaseFontColor, 0xFFFFFFFFu);
    QVERIFY(!window->DigitBaseFont->Bold);
    QCOMPARE(window->DigitTextSetting[3].PosX, 0);
    QCOMPARE(window->TabControl_Number->currentIndex(), 3);
    screenshot(QStringLiteral("reset"));

    // 7. Load it back: the same design, the same strips, the panels showing it.
    AnswerNextFileDialog(window->OpenDialog1, settings);
    window->Action_File_Load->trigger();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    QCOMPARE(window->DigitWidth, 20);
    QCOMPARE(window->DigitBaseFontColor, 0xFF3366CCu);
    QVERIFY(window->DigitBaseFont->Bold);
    QCOMPARE(window->DigitTextSetting[3].PosX, 4);
    QCOMPARE(window->DigitTextSetting[3].PosY, -2);
    QCOMPARE(base->NumberBox_DigitWidth->Value(), 20.0);
    QCOMPARE(three->NumberBox_PosX->Value(), 4.0);
    QVERIFY(bold->IsChecked());
    QCOMPARE(*window->workDigitTextImage, designedText);
    QCOMPARE(*window->workDigitImageBase, designedBase);
    screenshot(QStringLiteral("loaded"));

    // 8. Both exports, named without extension as a user might type them.
    AnswerNextFileDialog(window->SaveDialog1, dir.filePath(QStringLiteral("program")));
    window->Action_ImageExport_ZelkoN->trigger();
    AnswerNextFileDialog(window->SaveDialog1, dir.filePath(QStringLiteral("program")));
    window->Action_ImageExport_Zelko2->trigger();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join('\n')));
    const QByteArray programPng = readAll(dir.filePath(QStringLiteral("program.png")));
    const QByteArray programBmp = readAll(dir.filePath(QStringLiteral("program.bmp")));
    QVERIFY(programPng.startsWith("\x89PNG"));
    QVERIFY(programBmp.startsWith("BM"));
    screenshot(QStringLiteral("exported"));

    // 9. The command-line tool writes the same bytes for the saved file.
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
};

QTEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
