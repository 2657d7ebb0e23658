// Keeping the user's work, through the real window: the question before quitting with
// unsaved changes (each way of quitting, each answer), the title, 上書き保存, the recent
// designs, the folders of the file dialogs after a failed save, zoom steps, Escape in the
// colour chooser, the saved notice and no window left over after a file dialog.

#include "BaseSettingsPanel.h"
#include "ColorChooser.h"
#include "ExportDialog.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "FillListBinding.h"
#include "FontSettingsPanel.h"
#include "GradientEditor.h"
#include "MainWindow.h"
#include "MainWindowDocumentTexts.h"
#include "MainWindowFileTexts.h"
#include "MainWindowTexts.h"
#include "MessageBoxAnswer.h"
#include "PreviewImage.h"
#include "RecordingErrorReporter.h"
#include "RenamedFont.h"
#include "TestPreferences.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/RecentDesigns.h"
#include "settings/SettingsFile.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <functional>
#include <memory>

using tallymint::Design;
using tallymint::DesignDocument;
namespace T = MainWindowDocumentTexts;

namespace {

/// The title the window system is handed: Qt resolves the "[*]" mark, and the window
/// manager adds " — Tallymint" unless the title ends with it.
QString shownTitle(const QWidget *window) {
  QString title = window->windowTitle();
  title.replace(QLatin1String("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
  if (!title.endsWith(MainWindowTexts::Caption))
    title += QStringLiteral(" \u2014 ") + MainWindowTexts::Caption;
  return title;
}

/// Visible top-level widgets other than `window`.
QStringList strayWindows(const QWidget *window) {
  QStringList stray;
  for (const QWidget *top : QApplication::topLevelWidgets())
    if (top != window && top->isVisible())
      stray << QString::fromLatin1(top->metaObject()->className()) + u':' + top->objectName();
  return stray;
}

} // namespace

class TestKeepingWork : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors_; // what the window would have shown in an error box
  std::unique_ptr<DesignDocument> document_;
  std::unique_ptr<MainWindow> window_;
  QTemporaryDir dir_;

  QString file(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }

  /// A settings file with `width` as its cell width.
  QString writeDesign(const char *name, int width) {
    Design design = tallymint::resetDesign(tallymint::defaultInterfaceFace());
    design.cellWidth = width;
    tallymint::saveDesignFile(design, file(name));
    return file(name);
  }
  void load(const QString &path) {
    answerNextFileDialog(window_->openDesignDialog, path);
    window_->loadDesignAction->trigger();
    activate();
  }
  void saveAs(const QString &path) {
    answerNextFileDialog(window_->saveFileDialog, path);
    window_->saveDesignAction->trigger();
    activate();
  }
  /// A closed dialog leaves the activation with itself when no window manager hands it back.
  void activate() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void editWidth(int width) { document_->setCellSize(width, 24, QStringLiteral("width")); }
  QStringList recentEntries() const {
    QStringList entries;
    for (QAction *entry : window_->recentDesignsMenu->actions())
      entries << (entry->data().isValid() ? QFileInfo(entry->data().toString()).fileName()
                                          : entry->text());
    return entries;
  }

private slots:
  void initTestCase() { ClearTestPreferences(); }
  void init() {
    ClearTestPreferences();
    errors_.messages.clear();
    document_ =
        std::make_unique<DesignDocument>(tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window_ = std::make_unique<MainWindow>(document_.get(), errors_);
    window_->finishStartup(); // the file dialogs, used at once
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    window_.reset();
    document_.reset();
  }

  void quitting_data() {
    QTest::addColumn<QString>("how");   // menu, close box, Ctrl+Q
    QTest::addColumn<QString>("state"); // unchanged, changed, changed file
    QTest::addColumn<int>("answer");    // the button pressed; NoButton: no question
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("widthOnDisk"); // of the loaded file afterwards; 0: no file
    const int none = QMessageBox::NoButton;
    QTest::newRow("unchanged, menu: ends at once") << "menu"
                                                   << "unchanged" << none << true << 0;
    QTest::newRow("unchanged, close box") << "close box"
                                          << "unchanged" << none << true << 0;
    QTest::newRow("unchanged, Ctrl+Q") << "Ctrl+Q"
                                       << "unchanged" << none << true << 0;
    QTest::newRow("undone back to the start: no question") << "menu"
                                                           << "undone" << none << true << 0;
    QTest::newRow("changed, menu, キャンセル keeps the window")
        << "menu"
        << "changed" << int(QMessageBox::Cancel) << false << 0;
    QTest::newRow("changed, close box, 破棄 ends")
        << "close box"
        << "changed" << int(QMessageBox::Discard) << true << 0;
    QTest::newRow("changed, Ctrl+Q, キャンセル")
        << "Ctrl+Q"
        << "changed" << int(QMessageBox::Cancel) << false << 0;
    QTest::newRow("changed file, menu, 保存 writes it and ends")
        << "menu"
        << "changed file" << int(QMessageBox::Save) << true << 40;
    QTest::newRow("changed file, close box, 破棄 writes nothing")
        << "close box"
        << "changed file" << int(QMessageBox::Discard) << true << 20;
    QTest::newRow("new design, 保存, its dialog cancelled: the window stays")
        << "Ctrl+Q"
        << "changed" << int(QMessageBox::Save) << false << 0;
  }
  void quitting() {
    QFETCH(QString, how);
    QFETCH(QString, state);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(int, widthOnDisk);
    const QString path = writeDesign("quit.TLM_Setting", 20);
    if (state == QLatin1String("changed file"))
      load(path);
    if (state != QLatin1String("unchanged"))
      editWidth(40);
    if (state == QLatin1String("undone"))
      document_->undo();
    const Design before = document_->design();

    SeenMessageBox question;
    if (answer != QMessageBox::NoButton)
      AnswerNextMessageBox(QMessageBox::StandardButton(answer), &question);
    if (state == QLatin1String("changed") && answer == QMessageBox::Save)
      answerNextFileDialog(window_->saveFileDialog, QString()); // the save dialog: cancelled
    if (how == QLatin1String("menu"))
      window_->exitAction->trigger();
    else if (how == QLatin1String("close box"))
      window_->close();
    else
      QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);

    QCOMPARE(question.seen, answer != QMessageBox::NoButton);
    if (question.seen) {
      QCOMPARE(question.name, QStringLiteral("QuitQuestion"));
      QCOMPARE(question.text, QString(T::QuitQuestion));
      QCOMPARE(question.buttons.size(), 3);
      for (const UiText &caption : {T::QuitSave, T::QuitDiscard, T::QuitCancel})
        QVERIFY(question.buttons.contains(caption.text()));
    }
    QCOMPARE(window_->isVisible(), !closes);
    QCOMPARE(document_->design(), before);
    if (widthOnDisk)
      QVERIFY(readAll(path).contains(QByteArray("DigitWidth=") + QByteArray::number(widthOnDisk)));
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
  }

  // Each step, then the title the window shows.
  void titleFollowsTheFileAndItsState() {
    const QString first = writeDesign("first.TLM_Setting", 20);
    QStringList titles;
    const auto step = [&](const std::function<void()> &run) {
      run();
      titles << shownTitle(window_.get());
    };
    step([] {});
    step([&] { editWidth(30); });
    step([&] { document_->undo(); });
    step([&] { load(first); });
    step([&] { editWidth(40); });
    step([&] { window_->saveInPlaceAction->trigger(); });
    step([&] { document_->undo(); });
    step([&] { document_->redo(); });
    step([&] { saveAs(file("second")); });
    step([&] { window_->resetDesignAction->trigger(); });
    QCOMPARE(titles,
             (QStringList{
                 "Tallymint", "*Tallymint", "Tallymint", "first.TLM_Setting \u2014 Tallymint",
                 "first.TLM_Setting* \u2014 Tallymint", "first.TLM_Setting \u2014 Tallymint",
                 "first.TLM_Setting* \u2014 Tallymint", "first.TLM_Setting \u2014 Tallymint",
                 "second.TLM_Setting \u2014 Tallymint", "second.TLM_Setting* \u2014 Tallymint"}));
    QCOMPARE(window_->windowFilePath(), file("second.TLM_Setting"));
    // Loading and the reset stay one step each.
    QCOMPARE(document_->undoStack()->undoText(), QString(MainWindowTexts::Reset));
    QVERIFY(errors_.messages.isEmpty());
  }

  void saveInPlaceWithoutAFileAsksForOne_data() {
    QTest::addColumn<QString>("answer"); // the name typed into 設定の保存; empty cancels
    QTest::newRow("a name given: saved there, and the current file from then on") << "unsaved";
    QTest::newRow("cancelled: nothing written, still unsaved") << "";
  }
  void saveInPlaceWithoutAFileAsksForOne() {
    QFETCH(QString, answer);
    QVERIFY(window_->saveInPlaceAction->isEnabled()); // also with no file yet
    editWidth(36);
    QString title;
    answerNextFileDialog(window_->saveFileDialog,
                         answer.isEmpty() ? QString() : dir_.filePath(answer),
                         [&](QFileDialog *dialog) { title = dialog->windowTitle(); });
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(title, QString(MainWindowFileTexts::SaveSettingTitle));
    const QString path = dir_.filePath(answer + QStringLiteral(".TLM_Setting"));
    QCOMPARE(QFile::exists(path), !answer.isEmpty());
    QCOMPARE(window_->isWindowModified(), answer.isEmpty());
    if (!answer.isEmpty()) {
      QVERIFY(readAll(path).contains("DigitWidth=36"));
      QCOMPARE(window_->currentFile(), path);
    }
    QVERIFY(errors_.messages.isEmpty());
  }

  void saveInPlaceWritesTheCurrentFileWithoutADialog() {
    const QString loaded = writeDesign("loaded.TLM_Setting", 20);
    load(loaded);
    QVERIFY(window_->saveInPlaceAction->isEnabled());
    editWidth(44);
    bool dialogShown = false;
    const QPointer<QTimer> armed = answerNextFileDialog(window_->saveFileDialog, QString(),
                                                        [&](QFileDialog *) { dialogShown = true; });
    window_->saveInPlaceAction->trigger(); // Ctrl+S; its key is checked in tst_MainWindow
    QTest::qWait(50);
    QVERIFY(!dialogShown);
    delete armed.data();
    QVERIFY(readAll(loaded).contains("DigitWidth=44"));
    QVERIFY(!window_->isWindowModified());
    // The notice beside the zoom buttons names the file; its tooltip the whole path.
    QVERIFY(window_->savedNotice && window_->savedNotice->isVisible());
    QCOMPARE(window_->savedNotice->text(), T::Saved.arg(QStringLiteral("loaded.TLM_Setting")));
    QCOMPARE(window_->savedNotice->toolTip(), QDir::toNativeSeparators(loaded));

    // After 設定の保存 (opening on the current file's name), the new file is the current one.
    QString offered;
    answerNextFileDialog(window_->saveFileDialog, file("copy"), [&](QFileDialog *dialog) {
      offered = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    });
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(offered, QStringLiteral("loaded.TLM_Setting"));
    activate();
    editWidth(48);
    window_->saveInPlaceAction->trigger();
    QVERIFY(readAll(file("copy.TLM_Setting")).contains("DigitWidth=48"));
    QVERIFY(readAll(loaded).contains("DigitWidth=44"));
    QVERIFY(errors_.messages.isEmpty());
  }

  void recentDesignsNewestFirstAndAVanishedOneLeaves() {
    QCOMPARE(recentEntries(), QStringList{T::RecentNone.text()});
    const QString a = writeDesign("a.TLM_Setting", 20);
    const QString b = writeDesign("b.TLM_Setting", 30);
    load(a);
    load(b);
    saveAs(file("c"));
    QCOMPARE(recentEntries(), (QStringList{"c.TLM_Setting", "b.TLM_Setting", "a.TLM_Setting"}));

    // Chosen from the menu: loaded as one step, and first again.
    window_->recentDesignsMenu->actions().at(1)->trigger();
    QCOMPARE(document_->design().cellWidth, 30);
    QCOMPARE(window_->currentFile(), b);
    window_->recentDesignsMenu->actions().at(2)->trigger();
    QCOMPARE(document_->design().cellWidth, 20);
    QCOMPARE(recentEntries(), (QStringList{"a.TLM_Setting", "b.TLM_Setting", "c.TLM_Setting"}));

    // One that has gone: a message, out of the list, the design as it was.
    QVERIFY(QFile::remove(b));
    const Design before = document_->design();
    window_->recentDesignsMenu->actions().at(1)->trigger();
    QCOMPARE(errors_.messages, QStringList{T::RecentMissing.arg(QDir::toNativeSeparators(b))});
    QCOMPARE(document_->design(), before);
    QCOMPARE(recentEntries(), (QStringList{"a.TLM_Setting", "c.TLM_Setting"}));
    QCOMPARE(tallymint::recentDesigns().size(), 2); // kept for the next start as well
  }

  // A save into a folder that does not exist fails with its message and remembers nothing:
  // the next dialog opens where the last good one was, never in the missing folder.
  void aFailedSaveLeavesTheRememberedFolder() {
    QVERIFY(QDir().mkpath(file("good")));
    saveAs(file("good/first"));
    QVERIFY(errors_.messages.isEmpty());
    saveAs(file("missing/second"));
    QCOMPARE(errors_.messages.size(), 1);
    QString opened;
    answerNextFileDialog(window_->openDesignDialog, QString(),
                         [&](QFileDialog *dialog) { opened = dialog->directory().absolutePath(); });
    window_->loadDesignAction->trigger();
    QCOMPARE(opened, file("good"));
    // Counter images keep a folder of their own: none yet, so not the designs' one.
    QCOMPARE(tallymint::initialDialogFolder(tallymint::FileKind::CounterImage),
             tallymint::defaultDialogFolder());
  }

  void zoomSteps_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("scale");
    QTest::newRow("Ctrl++ three times") << QStringList{"+", "+", "+"} << 4;
    QTest::newRow("Ctrl+= as well") << QStringList{"="} << 2;
    QTest::newRow("stops at 8x") << QStringList(10, "+") << 8;
    QTest::newRow("Ctrl+- at 1x stays") << QStringList{"-"} << 1;
    QTest::newRow("拡大 then Ctrl++") << QStringList{"拡大", "+"} << 3;
    QTest::newRow("Ctrl+0 back to 1x") << QStringList{"+", "+", "+", "0"} << 1;
    QTest::newRow("標準 from 5x") << QStringList{"+", "+", "+", "+", "標準"} << 1;
    QTest::newRow("two wheel notches up with Ctrl") << QStringList{"wheel+", "wheel+"} << 3;
    QTest::newRow("wheel down with Ctrl") << QStringList{"+", "+", "wheel-"} << 2;
    QTest::newRow("wheel without Ctrl scrolls only") << QStringList{"plain wheel"} << 1;
  }
  void zoomSteps() {
    QFETCH(QStringList, inputs);
    QFETCH(int, scale);
    QWidget *viewport = window_->stripScrollArea->viewport();
    for (const QString &input : inputs) {
      // The captions are not Latin-1: compared as QStrings.
      if (input == QStringLiteral("拡大") || input == QStringLiteral("標準")) {
        QTest::mouseClick(input == QStringLiteral("拡大") ? window_->zoomLargeButton
                                                          : window_->zoomNormalButton,
                          Qt::LeftButton);
        activate();
      } else if (input.contains(QLatin1String("wheel"))) {
        const int delta = input.endsWith(u'-') ? -120 : 120;
        const auto modifiers =
            input.startsWith(QLatin1String("plain")) ? Qt::NoModifier : Qt::ControlModifier;
        const QPointF at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
      } else {
        QVERIFY2(QStringList({"+", "=", "-", "0"}).contains(input), qPrintable(input));
        activate();
        const Qt::Key key = input == QLatin1String("+")   ? Qt::Key_Plus
                            : input == QLatin1String("=") ? Qt::Key_Equal
                            : input == QLatin1String("-") ? Qt::Key_Minus
                                                          : Qt::Key_0;
        QTest::keyClick(window_.get(), key, Qt::ControlModifier);
      }
    }
    QCOMPARE(window_->previewScale(), scale);
    // The checkerboard and its strips follow: every strip pixel is scale x scale.
    QCOMPARE(window_->checkerboardImage->scale(), scale);
    QCOMPARE(window_->checkerboardImage->size(), window_->checkerboardImage->baseSize() * scale);
  }

  // A path typed by hand opens the name field's completion list, a window of its own; after
  // each command's file dialog, nothing but the main window is left on screen.
  void noWindowLeftAfterAFileDialog_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed"); // in a folder that holds files "counter.*"
    QTest::newRow("設定の読み込み") << "load"
                                    << "counter"; // the suffix is added
    QTest::newRow("設定の保存") << "save"
                                << "count";
    QTest::newRow("ZelkoN") << "ZelkoN"
                            << "count";
    QTest::newRow("Zelko2") << "Zelko2"
                            << "count";
    QTest::newRow("ファイルから…") << "font file"
                                   << "counter.ttf";
    QTest::newRow("画像で塗る 参照…") << "image fill"
                                      << "counter.png";
    QTest::newRow("その他の形式 参照…") << "export dialog"
                                        << "count";
  }
  void noWindowLeftAfterAFileDialog() {
    QFETCH(QString, command);
    QFETCH(QString, typed);
    // A folder of its own, so that no row's file makes a later one ask about replacing it.
    const QTemporaryDir folder;
    Design design = tallymint::resetDesign(tallymint::defaultInterfaceFace());
    design.cellWidth = 21;
    tallymint::saveDesignFile(design, folder.filePath(QStringLiteral("counter.TLM_Setting")));
    for (const char *name : {"counter.png", "counter.bmp"})
      QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(folder.filePath(QLatin1String(name))));
    if (!writeRenamedFont(folder.filePath(QStringLiteral("counter.ttf"))))
      QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");
    bool completionShown = false;
    typeIntoNextFileDialog(folder.path(), typed, &completionShown);
    // The dialogs that run the file dialog are closed once it has been answered.
    // `close` is shown the dialog on top until it answers true, having closed it.
    const auto closeWhenOnTop = [](std::function<bool(QDialog *)> close) {
      auto *poll = new QTimer(qApp);
      QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        auto *top = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!top || !close(top))
          return;
        poll->stop();
        poll->deleteLater();
      });
      poll->start(5);
    };
    if (command == QLatin1String("load")) {
      window_->loadDesignAction->trigger();
      QCOMPARE(document_->design().cellWidth, 21);
    } else if (command == QLatin1String("save")) {
      window_->saveDesignAction->trigger();
    } else if (command == QLatin1String("ZelkoN")) {
      window_->exportZelkoNAction->trigger();
    } else if (command == QLatin1String("Zelko2")) {
      window_->exportZelko2Action->trigger();
    } else if (command == QLatin1String("font file")) {
      window_->fontSettingsPanel->fontFileAction->trigger();
    } else if (command == QLatin1String("image fill")) {
      // With no image yet, the image dialog opens its file dialog at once.
      typed = folder.filePath(typed);
      closeWhenOnTop([typed](QDialog *imageDialog) {
        auto *path = imageDialog->findChild<QLineEdit *>(QStringLiteral("imagePath"));
        if (!path || path->text() != typed) // not the image dialog, or not answered yet
          return false;
        imageDialog->accept();
        return true;
      });
      editImageFill(document_.get(), FillLayer::Background, errors_, window_.get());
    } else {
      closeWhenOnTop([](QDialog *top) {
        auto *dialog = qobject_cast<ExportDialog *>(top);
        if (!dialog)
          return false;
        QTest::mouseClick(widget<QPushButton>(dialog, "browseButton"), Qt::LeftButton);
        dialog->reject();
        return true;
      });
      window_->exportOtherFormAction->trigger();
    }
    QVERIFY2(completionShown, "the completion list never opened, so this shows nothing");
    // The folder is read in the background: give a late answer the time to come back.
    QTest::qWait(200);
    QCOMPARE(strayWindows(window_.get()), QStringList());
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
  }

  // Every control a user can set says what it does: buttons, switches, lists, number and text
  // fields of the window's tabs and of the colour chooser (the parts of a spin box or a list
  // that Qt builds inside it are not controls of their own).
  void everyControlHasATooltip() {
    QStringList bare;
    const auto walk = [&bare](QWidget *root) {
      for (QWidget *w : root->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<QAbstractSlider *>(w);
        if (!control || w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
          continue;
        bool inFileDialog = false; // Qt's own dialog, with Qt's own tips
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
          inFileDialog = inFileDialog || qobject_cast<QFileDialog *>(p);
        if (inFileDialog)
          continue;
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) ||
            qobject_cast<QComboBox *>(w->parentWidget()) ||
            qobject_cast<QTabBar *>(w->parentWidget()))
          continue;
        if (w->toolTip().isEmpty())
          bare << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
      }
    };
    walk(window_.get());
    walk(window_->colorChooser());
    bare.removeDuplicates();
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u'\n')));
  }

  void escapeInTheChooserIsCancel() {
    ColorButton *button =
        widget<ColorButton>(window_->baseSettingsPanel, "gradientBaseColorButton");
    const Design before = document_->design();
    const int steps = document_->undoStack()->count();
    QTest::mouseClick(button, Qt::LeftButton);
    ColorChooser *chooser = window_->colorChooser();
    QVERIFY(chooser->isVisible());
    auto *hex = chooser->findChild<QLineEdit *>(QStringLiteral("hexEdit"));
    hex->setFocus();
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("FF123456"));
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(document_->design().backgroundBaseColor, 0xFF123456u);
    QVERIFY(window_->isWindowModified()); // the session's colour counts as a change
    QTest::keyClick(hex, Qt::Key_Escape);
    QTRY_VERIFY(chooser->isHidden());
    QCOMPARE(document_->design(), before);
    QCOMPARE(document_->undoStack()->count(), steps);
    QVERIFY(!window_->isWindowModified());
  }
};

QTEST_MAIN(TestKeepingWork)
#include "tst_KeepingWork.moc"
