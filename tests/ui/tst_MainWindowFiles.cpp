// The main window's file commands: dialog set-up, cancel, save, load with the panels'
// refresh and one render, export, and errors reaching the report. The dialogs are answered
// from a timer while they run modally.

#include "ErrorReport.h"
#include "F_Main.h"
#include "F_Main_FileTexts.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "FrameParts_ImageBaseSetting.h"
#include "FrameParts_IndividualSetting.h"
#include "controls/NumberBox.h"
#include "export/CounterExport.h"
#include "render/DigitRender.h"
#include "settings/DialogFolder.h"
#include "settings/DigitReset.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace MainWindowFileTexts;

namespace {

/// What a dialog showed when it came up.
struct TShownDialog {
  bool shown = false;
  QString title;
  QString folder;
  QStringList filters;
  QString suffix;
  QString fileName;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

/// Answers `dialog` the next time it runs: notes what it shows, then accepts `fileName`, or
/// cancels when `fileName` is empty.
void answerNextDialog(QFileDialog *dialog, TShownDialog *shown, const QString &fileName) {
  AnswerNextFileDialog(dialog, fileName, [shown](QFileDialog *shownDialog) {
    shown->shown = true;
    shown->title = shownDialog->windowTitle();
    shown->folder = shownDialog->directory().absolutePath() + QLatin1Char('/');
    shown->filters = shownDialog->nameFilters();
    shown->suffix = shownDialog->defaultSuffix();
    const auto *edit = shownDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    shown->fileName = edit ? edit->text() : QStringLiteral("(no name field)");
    shown->mode = shownDialog->acceptMode();
  });
}

QStringList filesIn(const QTemporaryDir &dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestMainWindowFiles : public QObject {
  Q_OBJECT
  QStringList reported_;
  std::unique_ptr<TForm_Main> window_;

private slots:
  void init() {
    reported_.clear();
    SetErrorReportHook([this](const QString &message) { reported_ << message; });
    window_ = std::make_unique<TForm_Main>();
  }
  void cleanup() {
    window_.reset();
    SetErrorReportHook({});
  }

  void commandsSetUpTheirDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("opens");
    QTest::newRow("save settings")
        << "Action_File_Save" << SaveSettingTitle << SettingFilter << SettingSuffix << false;
    QTest::newRow("load settings")
        << "Action_File_Load" << LoadSettingTitle << SettingFilter << SettingSuffix << true;
    QTest::newRow("export ZelkoN") << "Action_ImageExport_ZelkoN" << ExportZelkoNTitle
                                   << ExportZelkoNFilter << ExportZelkoNSuffix << false;
    QTest::newRow("export Zelko2") << "Action_ImageExport_Zelko2" << ExportZelko2Title
                                   << ExportZelko2Filter << ExportZelko2Suffix << false;
  }
  void commandsSetUpTheirDialog() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(bool, opens);
    QFileDialog *dialog = opens ? window_->OpenDialog1 : window_->SaveDialog1;
    // Leave the shared dialog as another command would: a name typed, other texts.
    dialog->setWindowTitle(QStringLiteral("other"));
    dialog->setNameFilter(QStringLiteral("Other (*.txt)"));
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->selectFile(QStringLiteral("leftover.txt"));

    const int baseRenders = window_->BaseRenderCount;
    const int textRenders = window_->TextRenderCount;
    const QStringList design = {QString::number(window_->DigitWidth)};
    TShownDialog shown;
    answerNextDialog(dialog, &shown, QString()); // cancel
    window_->findChild<QAction *>(action)->trigger();

    QVERIFY(shown.shown);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.filters, QStringList{filter});
    QCOMPARE(shown.suffix, suffix);
    QCOMPARE(shown.folder, tallymint::DefaultDialogFolder());
    QCOMPARE(shown.fileName, QString());
    QCOMPARE(shown.mode, opens ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Cancelled: nothing rendered, nothing reported.
    QCOMPARE(window_->BaseRenderCount, baseRenders);
    QCOMPARE(window_->TextRenderCount, textRenders);
    QVERIFY(reported_.isEmpty());
  }

  void saveWritesTheDesignUnderTheDialogsName() {
    QTemporaryDir dir;
    window_->DigitWidth = 33;
    TShownDialog shown;
    answerNextDialog(window_->SaveDialog1, &shown, dir.filePath(QStringLiteral("design")));
    window_->Action_File_Save->trigger();
    QVERIFY(reported_.isEmpty());
    // The dialog adds the default extension; the command adds nothing of its own.
    QCOMPARE(filesIn(dir), QStringList{QStringLiteral("design.TLM_Setting")});
    const QString direct = dir.filePath(QStringLiteral("direct.ini"));
    tallymint::SaveDesignFile(*window_, direct);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("design.TLM_Setting"))), readAll(direct));
  }

  void loadRefreshesThePanelsAndRendersOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.TLM_Setting"));
    writeAll(path, "[BaseSetting]\r\nDigitWidth=200\r\nDigitHeight=30\r\n"
                   "[DetailSetting]\r\nDetail3_PosX=5\r\nDetail3_PosY=-40\r\n");
    const int baseRenders = window_->BaseRenderCount;
    const int textRenders = window_->TextRenderCount;
    TShownDialog shown;
    answerNextDialog(window_->OpenDialog1, &shown, path);
    window_->Action_File_Load->trigger();
    QVERIFY(reported_.isEmpty());

    QCOMPARE(window_->DigitWidth, 200);
    QCOMPARE(window_->DigitTextSetting[3].PosY, -40);
    QCOMPARE(window_->DigitBackFillAddedColor, 0xFFFFFFFFu); // the file's default
    // The panels show the values, clamped by their controls, and wrote nothing back.
    QCOMPARE(window_->FPImageBaseSetting1->NumberBox_DigitWidth->Value(), 64.0);
    QCOMPARE(window_->FPImageBaseSetting1->NumberBox_DigitHeight->Value(), 30.0);
    QCOMPARE(window_->IndividualPanel(3)->NumberBox_PosX->Value(), 5.0);
    QCOMPARE(window_->IndividualPanel(3)->NumberBox_PosY->Value(), -16.0);
    // One render of both strips, at the loaded size.
    QCOMPARE(window_->BaseRenderCount, baseRenders + 1);
    QCOMPARE(window_->TextRenderCount, textRenders + 1);
    QCOMPARE(window_->workDigitImageBase->size(), QSize(15 * 200, 30));
  }

  void oversizedFileIsReportedAndChangesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.TLM_Setting"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(tallymint::MaxIniFileBytes + 1));
    file.close();
    window_->DigitWidth = 21;
    const int renders = window_->BaseRenderCount;
    TShownDialog shown;
    answerNextDialog(window_->OpenDialog1, &shown, path);
    window_->Action_File_Load->trigger();
    QCOMPARE(reported_, QStringList{tallymint::IniTooLargeMessage(path)});
    QCOMPARE(window_->DigitWidth, 21);
    QCOMPARE(window_->BaseRenderCount, renders);
  }

  void exportWritesWhatTheCoreWrites_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ZelkoN") << "Action_ImageExport_ZelkoN" << int(tallymint::TCounterFormat::ZelkoN)
                            << QSize(240, 24);
    QTest::newRow("Zelko2") << "Action_ImageExport_Zelko2" << int(tallymint::TCounterFormat::Zelko2)
                            << QSize(192, 24);
  }
  void exportWritesWhatTheCoreWrites() {
    QFETCH(QString, action);
    QFETCH(int, format);
    QFETCH(QSize, size);
    const auto counterFormat = tallymint::TCounterFormat(format);
    QTemporaryDir dir;
    TShownDialog shown;
    // A name with another extension: the dialog keeps it, the export appends its own.
    answerNextDialog(window_->SaveDialog1, &shown, dir.filePath(QStringLiteral("counter.txt")));
    window_->findChild<QAction *>(action)->trigger();
    QVERIFY2(reported_.isEmpty(), qPrintable(reported_.join(QLatin1Char('\n'))));
    const QString written = dir.filePath(QStringLiteral("counter.txt")) +
                            tallymint::CounterFileExtension(counterFormat);
    QCOMPARE(QImageReader(written).size(), size);

    // The same design exported by the core alone (as tallymint-cli does) gives the same bytes.
    tallymint::TDigitDesign design;
    design.CreateBaseFont();
    tallymint::ResetDesignValues(design, tallymint::DefaultInterfaceFace());
    tallymint::GenerateDigitImage(design);
    const QString direct =
        tallymint::ExportCounterImage(design, counterFormat, dir.filePath("core"));
    QCOMPARE(readAll(written), readAll(direct));

    // The next save shows the settings texts again.
    TShownDialog next;
    answerNextDialog(window_->SaveDialog1, &next, QString());
    window_->Action_File_Save->trigger();
    QCOMPARE(next.title, SaveSettingTitle);
    QCOMPARE(next.filters, QStringList{SettingFilter});
    QCOMPARE(next.suffix, SettingSuffix);
  }

  void exportOfAnEmptyDesignIsReportedAndWritesNothing() {
    QTemporaryDir dir;
    window_->DigitWidth = 0;
    window_->GenerateDigitImage();
    TShownDialog shown;
    answerNextDialog(window_->SaveDialog1, &shown, dir.filePath(QStringLiteral("counter")));
    window_->Action_ImageExport_ZelkoN->trigger();
    QCOMPARE(reported_, QStringList{tallymint::DesignRenderProblem(*window_)});
    QVERIFY(filesIn(dir).isEmpty());
  }
};

int main(int argc, char **argv) {
  TApplication app(argc, argv);
  TApplication::setQuitOnLastWindowClosed(false);
  TestMainWindowFiles test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowFiles.moc"
