// The main window's file commands: dialog set-up, cancel, save, load with the panels'
// refresh and one render, export, and errors reaching the report. The dialogs are answered
// from a timer while they run modally.

#include "Application.h"
#include "BaseSettingsPanel.h"
#include "CharacterPanel.h"
#include "DefaultDesign.h"
#include "DesignText.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "MainWindow.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowFileTexts.h"
#include "RecordingErrorReporter.h"
#include "StripRenders.h"
#include "StripTransfer.h"
#include "WidgetByName.h"
#include "controls/NumberBox.h"
#include "document/DesignDocument.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "render/StripGeometry.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/FileErrorCause.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

#include "TestPreferences.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <cerrno>
#include <memory>

using namespace MainWindowFileTexts;
using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::DesignRenderer;

/// Stands in for the desktop's file manager: the URLs QDesktopServices was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT
public:
  // The URLs in the order they were asked for; the slot below is reached through
  // QDesktopServices::setUrlHandler instead of the desktop opening them.
  QList<QUrl> urls;
public slots:
  // Must stay a public slot taking a QUrl, because setUrlHandler names it by the string "open" and
  // calls it by that name.
  void open(const QUrl &url) { urls << url; }
};

namespace {

/// What a dialog showed when it came up.
struct ShownDialog {
  // Stays false if the dialog never ran, so a command that skipped its dialog fails the check
  // instead of passing with empty fields.
  bool shown = false;
  QString title;
  // Always ends in '/', to match defaultDialogFolder() and the `folder + '/'` the tests build.
  QString folder;
  QStringList filters;
  QString suffix;
  // When the dialog has no name field, this holds a marker text, so a comparison with an empty
  // name fails rather than passes.
  QString fileName;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

/// Answers `dialog` the next time it runs: notes what it shows, then accepts `fileName`, or
/// cancels when `fileName` is empty.
void answerNextDialog(QFileDialog *dialog, ShownDialog *shown, const QString &fileName) {
  // The lambda keeps the raw pointer `shown`, so the ShownDialog must outlive the dialog's run;
  // each test keeps it on its own stack across the trigger.
  answerNextFileDialog(dialog, fileName, [shown](QFileDialog *shownDialog) {
    shown->shown = true;
    shown->title = shownDialog->windowTitle();
    // absolutePath() gives no trailing slash; one is added so the value compares equal to the
    // folders the tests expect.
    shown->folder = shownDialog->directory().absolutePath() + QLatin1Char('/');
    shown->filters = shownDialog->nameFilters();
    shown->suffix = shownDialog->defaultSuffix();
    // The field is found by object name; a dialog without that child takes the marker branch
    // below.
    const auto *edit = shownDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    shown->fileName = edit ? edit->text() : QStringLiteral("(no name field)");
    shown->mode = shownDialog->acceptMode();
  });
}

// Hidden is included so a dot-file left by a command is counted too; the Files filter already
// leaves out "." and "..".
QStringList filesIn(const QTemporaryDir &dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// init() gives each test a new document and window, and the window sends its errors into errors_
// instead of a message box, so each test can check the exact messages.
class TestMainWindowFiles : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors_; // what the window would have shown in an error box
  // Declared before window_, so on destruction the window goes first; it holds a raw pointer to
  // this document.
  std::unique_ptr<DesignDocument> document_;
  std::unique_ptr<MainWindow> window_;

  /// The state of the undo stack that saving and exporting must leave as it is.
  QStringList undoState() const {
    // Count, index, undo text and redo text together catch a new step, a step merged into the last
    // one, or a moved index.
    const QUndoStack *stack = document_->undoStack();
    return {QString::number(stack->count()), QString::number(stack->index()), stack->undoText(),
            stack->redoText()};
  }

private slots:
  void initTestCase() {
    // The remembered dialog folder goes to a test location, never the user's settings.
    ClearTestPreferences();
  }
  // Preferences are cleared before the window is built, so no folder remembered by an earlier test
  // (see dialogsOpenWhereTheLastOneWasUsed) reaches this one.
  void init() {
    ClearTestPreferences();
    // errors_ is a member kept across tests, so messages from the previous test are dropped here.
    errors_.messages.clear();
    // The tests compare against resetDesign() again later, for example its cellWidth when a load
    // must change nothing.
    document_ = std::make_unique<DesignDocument>(resetDesign());
    window_ = std::make_unique<MainWindow>(document_.get(), errors_);
    window_->finishStartup(); // the file dialogs, used at once
  }
  // The window is reset before the document, because it was built on document_.get().
  void cleanup() {
    window_.reset();
    document_.reset();
  }

  void copiedImageIsTheZelkoNExport_data() {
    // Any value other than "menu" takes the keyboard path below.
    QTest::addColumn<QString>("how"); // "menu" or "Ctrl+C on the preview"
    QTest::addColumn<bool>("transparent");
    QTest::newRow("編集 → 画像をコピー, the starting design") << "menu" << false;
    QTest::newRow("Ctrl+C on the clicked preview, a transparent page") << "Ctrl+C" << true;
  }
  void copiedImageIsTheZelkoNExport() {
    QFETCH(QString, how);
    QFETCH(bool, transparent);
    // A transparent page makes the corner pixel's alpha 0 instead of 255, checked at the end.
    if (transparent)
      document_->setBackgroundTransparent(true, QStringLiteral("clear"));
    // The window must be shown and exposed for the click, the focus and the key press to reach it.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Text is put on the clipboard first, so if the command put nothing there, the image/png check
    // below fails instead of reading an old image.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    if (how == QLatin1String("menu")) {
      QVERIFY(window_->editMenu->actions().contains(window_->copyImageAction));
      QCOMPARE(window_->copyImageAction->text(), QString(StripTransferTexts::CopyImage));
      window_->copyImageAction->trigger();
    } else {
      QWidget *preview = window_->stripScrollArea->viewport();
      QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(5, 5));
      // Focus may change only after events are processed, so the test polls for it.
      QTRY_VERIFY(window_->stripScrollArea->hasFocus());
      // The key goes to whatever widget holds focus, as a real key press would.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    }
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat(QStringLiteral("image/png")));
    // Data that is not a PNG decodes to a null image, which then fails the size comparison.
    const QImage fromClipboard = QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG");

    QTemporaryDir dir;
    // The path it returns is the one used below, since the exporter may add its own extension to
    // the requested name.
    const QString exported = tallymint::exportCounterImage(
        *window_->renderer(), tallymint::CounterFormat::ZelkoN, dir.filePath("counter.png"));
    const QImage fromExport(exported);
    QVERIFY(!fromExport.isNull());
    QCOMPARE(fromClipboard.size(), fromExport.size());
    // Both images are converted to ARGB32, so the comparison is of pixels, not of the format each
    // decoder chose.
    QCOMPARE(fromClipboard.convertToFormat(QImage::Format_ARGB32),
             fromExport.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(qAlpha(fromClipboard.pixel(0, 0)), transparent ? 0 : 255);
    QVERIFY(errors_.messages.isEmpty());
  }

  // A number box's own line edit must keep its Ctrl+C: the selected text goes to the clipboard and
  // no PNG does.
  void ctrlCInATextFieldStaysTheFieldsCopy() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto *width = widget<NumberBox>(window_->baseSettingsPanel, "cellWidthBox");
    QLineEdit *field = width->findChild<QLineEdit *>();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // "16" is the text of the cell width box for the starting design.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("16"));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
  }

  void aDragCarriesAPngFileInAPrivateFolder() {
    // The window hands over ownership of the mime data; the unique_ptr frees it at the end of the
    // test.
    const std::unique_ptr<QMimeData> data = window_->stripTransfer->dragData();
    QCOMPARE(data->urls().size(), 1);
    const QString file = data->urls().first().toLocalFile();
    QCOMPARE(QFileInfo(file).fileName(), QString::fromLatin1(StripTransferTexts::DragFileName));
    // The file on disk and the PNG bytes carried in the same mime data must be identical.
    QCOMPARE(readAll(file), data->data(QStringLiteral("image/png")));
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_ARGB32),
             window_->stripTransfer->counterImage().convertToFormat(QImage::Format_ARGB32));
    // Readable by the user alone, and not in the user's own folders.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    // Only the group and other read bits are masked, so any of them being set fails the test.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFileDevice::Permissions());
    QVERIFY(!folder.absoluteFilePath().startsWith(QDir::homePath()));
    // A second drag offers the design as it is then.
    document_->setCellSize(20, 30, QStringLiteral("size"));
    const std::unique_ptr<QMimeData> again = window_->stripTransfer->dragData();
    // The strip is 15 cells across: with cells of 20 by 30 the file is 15 × 20 = 300 by 30, which
    // shows the design was read again and not cached from the first drag.
    QCOMPARE(QImage(again->urls().first().toLocalFile()).size(), QSize(15 * 20, 30));
  }

  void pressingAndMovingOnThePreviewStartsTheDrag() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QWidget *preview = window_->stripScrollArea->viewport();
    QVERIFY(!preview->findChild<QDrag *>());
    const QPoint start(40, 40);
    // The press starts at (40, 40); the moves below are measured from it along x.
    QTest::mousePress(preview, Qt::LeftButton, {}, start);
    // Less than the drag distance is a click; past it the drag starts. Without a button held
    // on the platform the drag ends at once; Qt deletes it later, so it can be looked at.
    for (const int distance :
         {QApplication::startDragDistance() - 2, QApplication::startDragDistance() + 5}) {
      // The move is built by hand with no button changing and the left button held, and sendEvent
      // delivers it at once, so the check right after sees whether a drag started.
      QMouseEvent motion(QEvent::MouseMove, start + QPoint(distance, 0),
                         preview->mapToGlobal(start + QPoint(distance, 0)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(preview, &motion);
      // With a drag distance of 10, the moves are 8 (still a click, no QDrag) and 15 (a QDrag
      // exists).
      const bool past = distance > QApplication::startDragDistance();
      QCOMPARE(preview->findChild<QDrag *>() != nullptr, past);
    }
    const QMimeData *carried = preview->findChild<QDrag *>()->mimeData();
    QCOMPARE(carried->urls().size(), 1);
    QVERIFY(QFileInfo(carried->urls().first().toLocalFile()).isFile());
    QVERIFY(carried->hasFormat(QStringLiteral("image/png")));
    // The release ends the press, so no held button is left behind.
    QTest::mouseRelease(preview, Qt::LeftButton, {}, start);
    QVERIFY(errors_.messages.isEmpty());
  }

  void anExportNoticeOpensItsFolder() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The recorder lives on the stack; the handler is unset at the end of the test.
    UrlRecorder opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    QTemporaryDir dir;
    // The two-argument form answers the dialog without recording what it showed.
    answerNextFileDialog(window_->saveFileDialog, dir.filePath("counter.png"));
    window_->exportZelkoNAction->trigger();
    QLabel *notice = window_->savedNotice;
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->text().contains(MainWindowDocumentTexts::OpenFolder.text()));
    // "folder" is the link target the window reacts to.
    emit notice->linkActivated(QStringLiteral("folder")); // as a click on the link does
    // Exactly one URL is expected: the absolute path of the folder holding the exported file.
    QCOMPARE(opened.urls,
             QList<QUrl>{QUrl::fromLocalFile(QFileInfo(dir.path()).absoluteFilePath())});
    // A long name gives way to the link, which stays whole in the notice, and the notice
    // stays left of the preview's own controls.
    answerNextFileDialog(window_->saveFileDialog,
                         dir.filePath(QString(200, QLatin1Char('n')) + QStringLiteral(".png")));
    window_->exportZelkoNAction->trigger();
    QVERIFY(notice->text().contains(MainWindowDocumentTexts::OpenFolder.text()));
    // U+2026 is the ellipsis, which shows the long name was shortened.
    QVERIFY(notice->text().contains(QChar(0x2026)));
    QVERIFY2(
        notice->sizeHint().width() <= notice->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(notice->sizeHint().width()).arg(notice->width())));
    // The notice's right edge must lie left of the preview play box.
    QVERIFY(notice->geometry().right() < window_->previewPlayBox->geometry().left());
    // A saved design's notice offers no folder.
    answerNextFileDialog(window_->saveFileDialog, dir.filePath("design"));
    window_->saveDesignAction->trigger();
    QVERIFY(!notice->text().contains(MainWindowDocumentTexts::OpenFolder.text()));
    // Activating the link after a design save must open nothing, so the count stays at the one URL
    // from the export.
    emit notice->linkActivated(QStringLiteral("folder"));
    QCOMPARE(opened.urls.size(), 1);
    // The file scheme is given back to the desktop so that later tests do not reach a destroyed
    // recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(errors_.messages.isEmpty());
  }

  // "opens" picks the open dialog; the three other commands share the save dialog.
  void commandsSetUpTheirDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("opens");
    QTest::newRow("save settings") << "saveDesignAction" << QString(SaveSettingTitle)
                                   << QString(SettingFilter) << SettingSuffix << false;
    QTest::newRow("load settings") << "loadDesignAction" << QString(LoadSettingTitle)
                                   << QString(SettingFilter) << SettingSuffix << true;
    QTest::newRow("export ZelkoN") << "exportZelkoNAction" << QString(ExportZelkoNTitle)
                                   << QString(ExportZelkoNFilter) << ExportZelkoNSuffix << false;
    QTest::newRow("export Zelko2") << "exportZelko2Action" << QString(ExportZelko2Title)
                                   << QString(ExportZelko2Filter) << ExportZelko2Suffix << false;
  }
  // Because dialogs are shared, each command must set its own title, filter, suffix and folder and
  // clear any leftover name before showing the dialog.
  void commandsSetUpTheirDialog() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(bool, opens);
    QFileDialog *dialog = opens ? window_->openDesignDialog : window_->saveFileDialog;
    // Leave the shared dialog as another command would: a name typed, other texts.
    dialog->setWindowTitle(QStringLiteral("other"));
    dialog->setNameFilter(QStringLiteral("Other (*.txt)"));
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->selectFile(QStringLiteral("leftover.txt"));

    // The change leaves one step on the undo stack, so a cancel that touched the stack would show
    // in the comparison.
    document_->setCellSize(20, 24, QStringLiteral("width"));
    const Design design = document_->design();
    const QStringList undo = undoState();
    // StripRenders counts only the renders made from here on.
    StripRenders renders(window_->renderer());
    ShownDialog shown;
    // An empty name makes the helper cancel the dialog.
    answerNextDialog(dialog, &shown, QString()); // cancel
    // The action is found by object name, so the actions' object names must match the data rows.
    window_->findChild<QAction *>(action)->trigger();

    QVERIFY(shown.shown);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.filters, QStringList{filter});
    QCOMPARE(shown.suffix, suffix);
    // The default folder is expected because init() cleared any remembered one.
    QCOMPARE(shown.folder, tallymint::defaultDialogFolder());
    // An empty name field shows that "leftover.txt" was cleared.
    QCOMPARE(shown.fileName, QString());
    QCOMPARE(shown.mode, opens ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Cancelled: nothing changed, rendered or reported.
    QCOMPARE(document_->design(), design);
    QCOMPARE(undoState(), undo);
    QCOMPARE(renders.background.count(), 0);
    QCOMPARE(renders.text.count(), 0);
    QVERIFY(errors_.messages.isEmpty());
  }

  void saveWritesTheDesignUnderTheDialogsName() {
    QTemporaryDir dir;
    document_->setCellSize(33, 24, QStringLiteral("width"));
    ShownDialog shown;
    // The name has no extension, so the only way to get one is the dialog's default suffix.
    answerNextDialog(window_->saveFileDialog, &shown, dir.filePath(QStringLiteral("design")));
    window_->saveDesignAction->trigger();
    QVERIFY(errors_.messages.isEmpty());
    // The dialog adds the default extension; the command adds nothing of its own.
    QCOMPARE(filesIn(dir), QStringList{QStringLiteral("design.TLM_Setting")});
    const QString direct = dir.filePath(QStringLiteral("direct.ini"));
    // A second save, made directly by the core, gives the bytes the command's save must match.
    tallymint::saveDesignFile(document_->design(), direct);
    // DigitWidth is the key under which the cell width of 33 is written.
    QVERIFY(readAll(direct).contains("DigitWidth=33"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("design.TLM_Setting"))), readAll(direct));
  }

  void loadRefreshesThePanelsAndRendersOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.TLM_Setting"));
    // The values are out of range for the boxes: width 200 against 8 to 64, and PosY −40 against
    // −16 to 16; PosX 5 and height 30 are in range.
    writeAll(path, "[BaseSetting]\r\nDigitWidth=200\r\nDigitHeight=30\r\n"
                   "[DetailSetting]\r\nDetail3_PosX=5\r\nDetail3_PosY=-40\r\n");
    StripRenders renders(window_->renderer());
    ShownDialog shown;
    answerNextDialog(window_->openDesignDialog, &shown, path);
    window_->loadDesignAction->trigger();
    // One notice names the two values the boxes cannot show, with their ranges.
    namespace D = MainWindowDocumentTexts;
    // Both problems come as a single message, joined by one newline, with the width first and then
    // Detail3_PosY.
    QCOMPARE(errors_.messages,
             QStringList{D::OutOfRange.arg(
                 D::OutOfRangeLine.arg("DigitWidth").arg(200).arg(8).arg(64) + "\n" +
                 D::OutOfRangeLine.arg("Detail3_PosY").arg(-40).arg(-16).arg(16))});

    // The document keeps the file's values as written, not as the boxes clamp them.
    const Design &loaded = document_->design();
    QCOMPARE(loaded.cellWidth, 200);
    QCOMPARE(loaded.characters[3].offsetY, -40);
    // The file has no key for this color, so the loaded value is the default.
    QCOMPARE(loaded.backgroundAddedColor, 0xFFFFFFFFu); // the file's default
    // One step: the panels showing the loaded values wrote nothing back.
    QCOMPARE(document_->undoStack()->count(), 1);
    // The panels show the values, clamped by their controls, and wrote nothing back.
    QCOMPARE(widget<NumberBox>(window_->baseSettingsPanel, "cellWidthBox")->value(), 64.0);
    // Height 30 is within the box's range, so it is shown unchanged.
    QCOMPARE(widget<NumberBox>(window_->baseSettingsPanel, "cellHeightBox")->value(), 30.0);
    QCOMPARE(widget<NumberBox>(window_->characterPanel(3), "offsetXBox")->value(), 5.0);
    // The box shows −16 while the document keeps −40 (checked above).
    QCOMPARE(widget<NumberBox>(window_->characterPanel(3), "offsetYBox")->value(), -16.0);
    QCOMPARE(loaded.characters[3].offsetX, 5);
    // One render of both strips, at the loaded size.
    QCOMPARE(renders.background.count(), 1);
    QCOMPARE(renders.text.count(), 1);
    // The strip uses the document's 200, not the box's 64: 15 × 200 = 3000 by 30.
    QCOMPARE(window_->renderer()->backgroundStrip().size(), QSize(15 * 200, 30));
  }

  void oversizedFileIsReportedAndChangesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.TLM_Setting"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // resize() fills the file with zeros up to one byte past the limit, so the size alone is what
    // must be refused.
    QVERIFY(file.resize(tallymint::MaxIniFileBytes + 1));
    file.close();
    document_->setCellSize(21, 24, QStringLiteral("width"));
    const Design design = document_->design();
    const QStringList undo = undoState();
    StripRenders renders(window_->renderer());
    ShownDialog shown;
    answerNextDialog(window_->openDesignDialog, &shown, path);
    window_->loadDesignAction->trigger();
    // Exactly one message, for the size, and no parsing error beside it.
    QCOMPARE(errors_.messages, QStringList{tallymint::iniTooLargeMessage(path)});
    QCOMPARE(document_->design(), design);
    QCOMPARE(undoState(), undo);
    QCOMPARE(renders.background.count(), 0);
    QCOMPARE(renders.text.count(), 0);
  }

  void openedByNameIsOneStepAndRefusesWhatItCannotRead_data() {
    QTest::addColumn<QString>("name");
    // A null QByteArray means no file is written for that row.
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("cause"); // the errno the message names
    QTest::newRow("settings file")
        << "d.TLM_Setting" << QByteArray("[BaseSetting]\nDigitWidth=31\n") << true << 0;
    QTest::newRow("missing") << "gone.TLM_Setting" << QByteArray() << false << ENOENT;
    QTest::newRow("a folder") << "folder.TLM_Setting" << QByteArray() << false << EISDIR;
    QTest::newRow("a loop of links") << "loop.TLM_Setting" << QByteArray() << false << ELOOP;
  }
  void openedByNameIsOneStepAndRefusesWhatItCannotRead() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QFETCH(int, cause);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The folder row makes a directory at the path, which gives EISDIR; the loop row makes a link
    // to itself, which gives ELOOP.
    if (name.startsWith(QLatin1String("folder")))
      QVERIFY(QDir().mkpath(path));
    else if (name.startsWith(QLatin1String("loop")))
      QVERIFY(QFile::link(path, path));
    else if (!bytes.isNull())
      writeAll(path, bytes);
    const Design before = document_->design();
    // openDesignFile is called with the path directly, with no dialog involved.
    runCommand(errors_, [&] { window_->openDesignFile(path); });
    if (!loads) {
      QCOMPARE(errors_.messages.size(), 1);
      // The expected text is built from the row's errno, so the message must name the real cause
      // of the failure.
      QCOMPARE(errors_.messages.first(),
               tallymint::cannotReadMessage(
                   path, tallymint::describeFileError(cause, tallymint::FileAccess::Read)));
      QCOMPARE(document_->design(), before);
      // A refused file leaves no step, so the starting undo stack stays empty.
      QCOMPARE(document_->undoStack()->count(), 0);
      return;
    }
    QVERIFY(errors_.messages.isEmpty());
    QCOMPARE(document_->design().cellWidth, 31);
    QCOMPARE(document_->undoStack()->count(), 1);
    // One undo returns to the design from before the open, which shows the load is a single step.
    document_->undo();
    QCOMPARE(document_->design(), before);
  }

  void startUpFileLeavesNothingToUndo_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("a settings file") << true;
    QTest::newRow("a missing file") << false;
  }
  // Opening a file at startup must leave no undo step, whether the file loads or is missing.
  void startUpFileLeavesNothingToUndo() {
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.TLM_Setting"));
    if (exists)
      writeAll(path, "[BaseSetting]\nDigitWidth=27\n");
    window_->openAtStartup(path);
    // A missing file keeps the starting design and gives one message.
    QCOMPARE(document_->design().cellWidth, exists ? 27 : resetDesign().cellWidth);
    QCOMPARE(document_->undoStack()->count(), 0);
    QCOMPARE(errors_.messages.size(), exists ? 0 : 1);
    // With no steps on the stack, the undo action must be disabled.
    QVERIFY(!window_->undoAction->isEnabled());
  }

  void droppedSettingsFilesOpen_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("settings file") << QStringList{"a.TLM_Setting"} << true;
    // The settings suffix is matched without regard to case.
    QTest::newRow("suffix in another case") << QStringList{"b.tlm_setting"} << true;
    QTest::newRow("another file") << QStringList{"c.txt"} << false;
    QTest::newRow("two files") << QStringList{"d.TLM_Setting", "e.TLM_Setting"} << false;
  }
  void droppedSettingsFilesOpen() {
    QFETCH(QStringList, names);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QList<QUrl> urls;
    for (const QString &name : names) {
      // Every name gets a file, even in the rejected rows, so a refusal comes from the name or the
      // count, not from a missing file.
      writeAll(dir.filePath(name), "[BaseSetting]\nDigitWidth=29\n");
      urls << QUrl::fromLocalFile(dir.filePath(name));
    }
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window_->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    // Whether the enter event is accepted is the window's decision to take the drop.
    QCOMPARE(enter.isAccepted(), accepted);
    // The drop is sent in every row; in the rejected rows it must change nothing.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    QCOMPARE(document_->design().cellWidth, accepted ? 29 : resetDesign().cellWidth);
    // An accepted drop is one undo step, the same as a load from the menu.
    QCOMPARE(document_->undoStack()->count(), accepted ? 1 : 0);
    QVERIFY(errors_.messages.isEmpty());
  }

  void dialogsOpenWhereTheLastOneWasUsed() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("designs"));
    QVERIFY(QDir().mkpath(folder));
    ShownDialog shown;
    // The chosen file is named "x" inside the folder; the folder of that file is what gets
    // remembered.
    answerNextDialog(window_->saveFileDialog, &shown, folder + QStringLiteral("/x"));
    window_->saveDesignAction->trigger();
    QVERIFY(errors_.messages.isEmpty());
    // The next dialog, of another command, opens there.
    answerNextDialog(window_->openDesignDialog, &shown, QString());
    window_->loadDesignAction->trigger();
    // The remembered folder is shared across commands, so the open dialog starts where the save
    // dialog was last used.
    QCOMPARE(shown.folder, folder + QLatin1Char('/'));
    // A remembered folder that has gone gives way to the default rule.
    QVERIFY(QDir(folder).removeRecursively());
    answerNextDialog(window_->openDesignDialog, &shown, QString());
    window_->loadDesignAction->trigger();
    QCOMPARE(shown.folder, tallymint::defaultDialogFolder());
  }

  void exportWritesWhatTheCoreWrites_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    // From the starting design, 240 is 15 cells of 16 pixels, the same 15-cell strip as above.
    QTest::newRow("ZelkoN") << "exportZelkoNAction" << int(tallymint::CounterFormat::ZelkoN)
                            << QSize(240, 24);
    QTest::newRow("Zelko2") << "exportZelko2Action" << int(tallymint::CounterFormat::Zelko2)
                            << QSize(192, 24);
  }
  void exportWritesWhatTheCoreWrites() {
    QFETCH(QString, action);
    QFETCH(int, format);
    QFETCH(QSize, size);
    const auto counterFormat = tallymint::CounterFormat(format);
    QTemporaryDir dir;
    ShownDialog shown;
    // A name with another extension: the dialog keeps it, the export appends its own.
    answerNextDialog(window_->saveFileDialog, &shown, dir.filePath(QStringLiteral("counter.txt")));
    window_->findChild<QAction *>(action)->trigger();
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(QLatin1Char('\n'))));
    const QString written = dir.filePath(QStringLiteral("counter.txt")) +
                            tallymint::counterFileExtension(counterFormat);
    // QImageReader reads only the header to get the size, so no full decode is needed for this
    // check.
    QCOMPARE(QImageReader(written).size(), size);

    // The same design exported by the core alone (as tallymint-cli does) gives the same bytes.
    DesignRenderer renderer;
    renderer.render(resetDesign());
    const QString direct =
        tallymint::exportCounterImage(renderer, counterFormat, dir.filePath("core"));
    QCOMPARE(readAll(written), readAll(direct));

    // The next save shows the settings texts again.
    ShownDialog next;
    // The export left its own texts on the shared save dialog; the settings save must put its own
    // texts back.
    answerNextDialog(window_->saveFileDialog, &next, QString());
    window_->saveDesignAction->trigger();
    QCOMPARE(next.title, SaveSettingTitle);
    QCOMPARE(next.filters, QStringList{SettingFilter});
    QCOMPARE(next.suffix, SettingSuffix);
  }

  void exportOfAnEmptyDesignIsReportedAndWritesNothing() {
    QTemporaryDir dir;
    // A cell width of 0 is a design that designRenderProblem rejects with a non-empty text.
    document_->setCellSize(0, 24, QStringLiteral("width"));
    const QString problem = tallymint::designRenderProblem(document_->design());
    QVERIFY(!problem.isEmpty());
    ShownDialog shown;
    answerNextDialog(window_->saveFileDialog, &shown, dir.filePath(QStringLiteral("counter")));
    window_->exportZelkoNAction->trigger();
    // The export reports exactly that text and nothing else.
    QCOMPARE(errors_.messages, QStringList{problem});
    // Hidden files are counted too, so not even a hidden or partial file may be left in the
    // folder.
    QVERIFY(filesIn(dir).isEmpty());
  }
};

int main(int argc, char **argv) {
  // The program's own Application is built here, so the tests run under the same application class
  // as the program.
  Application app(argc, argv);
  // This keeps the application from quitting when a shown window is destroyed in cleanup while
  // tests remain.
  Application::setQuitOnLastWindowClosed(false);
  TestMainWindowFiles test;
  // qExec runs each private slot in turn, with init() before it and cleanup() after it, and its
  // result is the exit code.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowFiles.moc"
