// Settings files can hold any 32-bit value in any key. Loading such a file in the program
// and exporting it must neither crash, hang nor allocate without bound; designs with no
// pixels or too many are refused with a message and nothing is written; the program stays
// usable. tallymint-cli must answer the same files the same way.

#include "BaseSettingsPanel.h"
#include "DesignText.h"
#include "FileDialogAnswer.h"
#include "MainWindow.h"
#include "MainWindowDocumentTexts.h"
#include "RecordingErrorReporter.h"
#include "WidgetByName.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "render/StripGeometry.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct CliResult {
  int exitCode = -1;
  QString errors;
};

CliResult runCli(const QStringList &arguments) {
  QProcess cli;
  cli.start(QStringLiteral(TALLYMINT_CLI), arguments);
  if (!cli.waitForFinished(120000))
    return {};
  return {cli.exitCode(), QString::fromLocal8Bit(cli.readAllStandardError())};
}

} // namespace

class TestHostileDesigns : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors; // what the window would have shown in an error box
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;

private slots:
  void init() {
    errors.messages.clear();
    document = std::make_unique<tallymint::DesignDocument>(
        tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window = std::make_unique<MainWindow>(document.get(), errors);
    window->finishStartup(); // the file dialogs, used at once
  }
  void cleanup() {
    window.reset();
    document.reset();
  }

  void hostileValuesLoadRenderAndExportWithoutHarm_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("exportable");
    const QByteArray face2047 = "DigitBaseFont_Name=" + QByteArray(2047, 'W') + "\r\n";
    QTest::newRow("cell width 2147483647") << QByteArray("DigitWidth=2147483647\r\n") << false;
    QTest::newRow("cell height -5") << QByteArray("DigitHeight=-5\r\n") << false;
    QTest::newRow("width 16384 cells too wide in all")
        << QByteArray("DigitWidth=16384\r\n") << false;
    QTest::newRow("outline 2147483647")
        << QByteArray("DigitOuterLineTickness=2147483647\r\n") << true;
    QTest::newRow("outline -1") << QByteArray("DigitOuterLineTickness=-1\r\n") << true;
    QTest::newRow("font size 0") << QByteArray("DigitBaseFont_Size=0\r\n") << true;
    QTest::newRow("font size 100000") << QByteArray("DigitBaseFont_Size=100000\r\n") << true;
    QTest::newRow("own font size 100000")
        << QByteArray("[DetailSetting]\r\nDetail4_IndividualFontSizeEnabled=1\r\n"
                      "Detail4_IndividualFontSize=100000\r\n")
        << true;
    QTest::newRow("offset -2147483648")
        << QByteArray("[DetailSetting]\r\nDetail0_PosX=-2147483648\r\nDetail1_PosY=2147483647\r\n")
        << true;
    QTest::newRow("fill modes at both ends")
        << QByteArray("DigitBackFill_GradientTypeIndex=-2147483648\r\n"
                      "DigitBaseFont_GradientType=2147483647\r\n")
        << true;
    QTest::newRow("face name of 2047 characters") << face2047 << true;
  }
  void hostileValuesLoadRenderAndExportWithoutHarm() {
    QFETCH(QByteArray, lines);
    QFETCH(bool, exportable);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("hostile.TLM_Setting"));
    {
      QFile file(settings);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const QByteArray body = lines.startsWith('[') ? lines : "[BaseSetting]\r\n" + lines;
      file.write(body);
    }

    // The program: load through its command, then export through its commands.
    answerNextFileDialog(window->openDesignDialog, settings);
    window->loadDesignAction->trigger();
    // Values outside the panels' ranges are named in one notice; nothing else is reported.
    const QString notice = QString(MainWindowDocumentTexts::OutOfRange).section(u'\n', 0, 0);
    errors.messages.removeIf([&](const QString &message) { return message.startsWith(notice); });
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
    // The program holds the values as the file has them: the panels, which clamp what they
    // show, wrote none of them back.
    tallymint::Design fromFile = document->design();
    tallymint::loadDesignFile(fromFile, settings, tallymint::defaultInterfaceFace());
    QCOMPARE(document->design(), fromFile);

    const QString image = dir.filePath(QStringLiteral("counter"));
    answerNextFileDialog(window->saveFileDialog, image);
    window->exportZelkoNAction->trigger();
    answerNextFileDialog(window->saveFileDialog, image);
    window->exportZelko2Action->trigger();
    if (exportable) {
      QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join('\n')));
      QVERIFY(QFile::exists(image + QStringLiteral(".png")));
      QVERIFY(QFile::exists(image + QStringLiteral(".bmp")));
    } else {
      QCOMPARE(errors.messages.size(), 2);
      const QString problem = tallymint::designRenderProblem(document->design());
      QVERIFY(!problem.isEmpty());
      QCOMPARE(errors.messages.at(0), problem);
      QCOMPARE(errors.messages.at(1), problem);
      QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
               QStringList{QStringLiteral("hostile.TLM_Setting")});
    }

    // Still usable: a size edit renders and a reset gives an exportable design again.
    widget<NumberBox>(window->baseSettingsPanel, "cellWidthBox")->setValue(30);
    widget<NumberBox>(window->baseSettingsPanel, "cellHeightBox")->setValue(40);
    QCOMPARE(window->renderer()->textStrip().size(), QSize(450, 40));
    window->resetDesignAction->trigger();
    QVERIFY(tallymint::counterExportProblem(*window->renderer()).isEmpty());

    // The command-line tool: the same answer for the same file.
    const CliResult cli = runCli({QStringLiteral("export"), QStringLiteral("--format"),
                                  QStringLiteral("ZelkoN"), QStringLiteral("--settings"), settings,
                                  QStringLiteral("--output"), dir.filePath(QStringLiteral("cli"))});
    QCOMPARE(cli.exitCode, exportable ? 0 : 1);
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("cli.png"))), exportable);
    if (!exportable)
      QVERIFY2(!cli.errors.trimmed().isEmpty(), "no message on stderr");
  }
};

QTEST_MAIN(TestHostileDesigns)
#include "tst_HostileDesigns.moc"
