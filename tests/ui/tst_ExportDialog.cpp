// The "export in another form" dialog: the type list follows the layout, the preview is the
// export itself over the matte, writing produces the files and closes the dialog, refusals
// show the core's message and write nothing, the choices come back at the next opening, and
// neither exporting nor the matte's chooser session touches the design or its undo stack.
// QSettings run in QStandardPaths' test mode, so the user's own settings are never touched.

#include "ColorChooser.h"
#include "ExportAnimationSection.h"
#include "ExportDialog.h"
#include "ExportDialogTexts.h"
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "MainWindow.h"
#include "MainWindowTexts.h"
#include "MessageBoxAnswer.h"
#include "RecordingErrorReporter.h"
#include "ThrownMessage.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "controls/HexColorEdit.h"
#include "controls/NumberBox.h"
#include "controls/PopupBox.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "export/AnimatedExport.h"
#include "export/ExportFileNames.h"
#include "export/ExportLock.h"
#include "export/ExportOptionsStore.h"
#include "export/GameKit.h"
#include "export/LayoutExport.h"
#include "export/ThemeKit.h"
#include "export/WebKit.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/Gallery.h"
#include "settings/SettingsFile.h"
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

#include "TestPreferences.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using tallymint::Design;
using tallymint::DesignDocument;
using tallymint::ExportImageType;
using tallymint::ExportLayout;
using tallymint::ExportOptions;

Q_DECLARE_METATYPE(ExportOptions)
Q_DECLARE_METATYPE(ExportLayout)
Q_DECLARE_METATYPE(ExportImageType)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

ExportOptions makeOptions(ExportLayout layout, ExportImageType type) {
  ExportOptions options;
  options.layout = layout;
  options.imageType = type;
  return options;
}

QStringList sortedFilesIn(const QString &folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  names.sort();
  return names;
}

} // namespace

class TestExportDialog : public QObject {
  Q_OBJECT
  RecordingErrorReporter errors_; // what the window would have shown in an error box
  std::unique_ptr<DesignDocument> document_;
  std::unique_ptr<MainWindow> window_;

  std::unique_ptr<ExportDialog> newDialog() {
    return std::make_unique<ExportDialog>(window_->renderer(), window_->colorChooser(), errors_,
                                          window_.get());
  }

  /// A background the page shows through, so the matte shows around the characters.
  void makeBackgroundSeeThrough() {
    document_->setBackgroundBaseColor(0x00000000, QStringLiteral("base"));
    document_->setBackgroundAddedColor(0x00000000, QStringLiteral("added"));
  }

  /// The state of the undo stack that exporting must leave as it is.
  QStringList undoState() const {
    const QUndoStack *stack = document_->undoStack();
    return {QString::number(stack->count()), QString::number(stack->index()), stack->undoText(),
            stack->redoText()};
  }

  QList<ExportImageType> listedTypes(const ExportDialog &dialog) const {
    QList<ExportImageType> types;
    for (int i = 0; i < widget<PopupBox>(dialog, "imageTypeCombo")->count(); ++i)
      types << ExportImageType(widget<PopupBox>(dialog, "imageTypeCombo")->itemData(i).toInt());
    return types;
  }

  /// Where the rows of choices start, in the dialog.
  static QList<int> choiceRowTops(ExportDialog &dialog) {
    QList<int> tops;
    for (QWidget *row : QList<QWidget *>{
             widget<QWidget>(dialog, "layoutCombo"), widget<QWidget>(dialog, "imageTypeCombo"),
             widget<QWidget>(dialog, "coloursBox"), widget<QWidget>(dialog, "scaleBox"),
             widget<QWidget>(dialog, "namePatternEdit"), widget<QWidget>(dialog, "targetEdit")})
      tops << row->mapTo(&dialog, QPoint()).y();
    return tops;
  }

private slots:
  void initTestCase() { ClearTestPreferences(); }

  void init() {
    ClearTestPreferences();
    errors_.messages.clear();
    document_ =
        std::make_unique<DesignDocument>(tallymint::resetDesign(tallymint::defaultInterfaceFace()));
    window_ = std::make_unique<MainWindow>(document_.get(), errors_);
    // A step of the user's own, which exporting must neither take back nor bury.
    document_->setCellSize(20, 30, QStringLiteral("width"));
  }

  void cleanup() {
    window_.reset();
    document_.reset();
    ClearTestPreferences();
  }

  void menuEntryOpensTheModalDialog() {
    const QList<QAction *> entries = window_->exportMenu->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0)->text(), MainWindowTexts::ExportZelkoN);
    QCOMPARE(entries.at(1)->text(), MainWindowTexts::ExportZelko2);
    QCOMPARE(entries.at(2)->text(), MainWindowTexts::ExportOtherForm);

    QString title;
    bool modal = false;
    auto *poll = new QTimer(window_.get());
    poll->setInterval(5);
    connect(poll, &QTimer::timeout, this, [&] {
      auto *dialog = window_->findChild<ExportDialog *>();
      if (!dialog || !dialog->isVisible())
        return;
      poll->stop();
      title = dialog->windowTitle();
      modal = dialog->isModal() || dialog->windowModality() != Qt::NonModal;
      dialog->reject();
    });
    poll->start();
    const QStringList undo = undoState();
    entries.at(2)->trigger();
    delete poll;
    QCOMPARE(title, ExportDialogTexts::Title);
    QVERIFY(modal);
    QCOMPARE(undoState(), undo);
    QVERIFY(errors_.messages.isEmpty());
  }

  void typeListFollowsTheLayout_data() {
    QTest::addColumn<ExportLayout>("from");
    QTest::addColumn<ExportImageType>("chosen");
    QTest::addColumn<ExportLayout>("to");
    QTest::addColumn<QList<ExportImageType>>("listed");
    QTest::addColumn<ExportImageType>("kept");
    QTest::addColumn<bool>("folder");
    using L = ExportLayout;
    using T = ExportImageType;
    const QList<T> all{T::Png, T::Png8, T::Gif, T::Bmp, T::Webp};
    QTest::newRow("GIF strip to digit files keeps GIF")
        << L::Strip15 << T::Gif << L::Digits << all << T::Gif << true;
    QTest::newRow("GIF digits to web kit keeps GIF")
        << L::Digits << T::Gif << L::WebKit << QList<T>{T::Png, T::Png8, T::Gif, T::Webp} << T::Gif
        << true;
    QTest::newRow("GIF web kit to game kit falls back to PNG")
        << L::WebKit << T::Gif << L::GameKit << QList<T>{T::Png, T::Png8, T::Webp} << T::Png
        << true;
    QTest::newRow("BMP Zelko2 to web kit falls back to PNG")
        << L::Zelko2 << T::Bmp << L::WebKit << QList<T>{T::Png, T::Png8, T::Gif, T::Webp} << T::Png
        << true;
    QTest::newRow("palette PNG game kit to 10-cell strip keeps it")
        << L::GameKit << T::Png8 << L::Strip10 << all << T::Png8 << false;
    QTest::newRow("BMP strip to Zelko2 keeps BMP")
        << L::Strip15 << T::Bmp << L::Zelko2 << all << T::Bmp << false;
  }
  void typeListFollowsTheLayout() {
    QFETCH(ExportLayout, from);
    QFETCH(ExportImageType, chosen);
    QFETCH(ExportLayout, to);
    QFETCH(QList<ExportImageType>, listed);
    QFETCH(ExportImageType, kept);
    QFETCH(bool, folder);
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(from, chosen));
    QCOMPARE(tallymint::effectiveImageType(dialog->options()), chosen);

    // As the user picks it: the layout list's entries are in the order of the enumeration.
    widget<PopupBox>(dialog, "layoutCombo")->setItemIndex(int(to));
    QCOMPARE(widget<PopupBox>(dialog, "layoutCombo")->currentText(),
             ExportDialogTexts::layoutText(to));
    QCOMPARE(listedTypes(*dialog), listed);
    QCOMPARE(dialog->options().layout, to);
    QCOMPARE(tallymint::effectiveImageType(dialog->options()), kept);
    QCOMPARE(widget<PopupBox>(dialog, "imageTypeCombo")->currentText(),
             ExportDialogTexts::imageTypeText(kept));
    QCOMPARE(widget<QLabel>(dialog, "targetLabel")->text(),
             folder ? ExportDialogTexts::TargetFolder : ExportDialogTexts::TargetFile);
    // Names and the character switch belong to the digit files; colours to palette types.
    QCOMPARE(widget<QLineEdit>(dialog, "namePatternEdit")->isEnabled(), to == ExportLayout::Digits);
    QCOMPARE(widget<Switch>(dialog, "allCharactersSwitch")->isEnabled(),
             to == ExportLayout::Digits);
    QCOMPARE(widget<QCheckBox>(dialog, "coloursCheckBox")->isEnabled(),
             kept != ExportImageType::Png);
    QVERIFY(dialog->problem().isEmpty());
  }

  void previewIsTheExportOverTheMatte_data() {
    QTest::addColumn<ExportOptions>("options");
    ExportOptions digits = makeOptions(ExportLayout::Digits, ExportImageType::Gif);
    digits.scale = 2;
    digits.matte = 0xFF203040;
    digits.namePattern = QStringLiteral("ac{c}");
    digits.allCharacters = true;
    QTest::newRow("all 15 digit GIFs at 2x on a dark page") << digits;
    QTest::newRow("15-cell PNG with its alpha")
        << makeOptions(ExportLayout::Strip15, ExportImageType::Png);
    ExportOptions web = makeOptions(ExportLayout::WebKit, ExportImageType::Png8);
    web.colours = 16;
    QTest::newRow("web kit, 16-colour palette") << web;
    ExportOptions zelko2 = makeOptions(ExportLayout::Zelko2, ExportImageType::Bmp);
    zelko2.matte = 0xFFFFC0C0;
    zelko2.scale = 3;
    QTest::newRow("Zelko2 BMP at 3x on pink") << zelko2;
  }
  void themeWithCapsAndADarkPairIsWrittenAsTwoThemes() {
    QTemporaryDir dir;
    Design dark = document_->design();
    dark.backgroundBaseColor = dark.backgroundAddedColor = 0xFF000000;
    dark.textBaseColor = dark.textAddedColor = 0xFFFFFFFF;
    tallymint::saveDesignFile(dark, dir.filePath("dark.TLM_Setting"));
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(ExportLayout::Theme, ExportImageType::Gif));
    auto *caps = dialog->findChild<Switch *>(QStringLiteral("capsSwitch"));
    auto *darkDesign = dialog->findChild<QLineEdit *>(QStringLiteral("darkDesignEdit"));
    QVERIFY(caps && darkDesign);
    QVERIFY(caps->isEnabled() && darkDesign->isEnabled());
    caps->setChecked(true);
    darkDesign->setText(dir.filePath("dark.TLM_Setting"));
    emit darkDesign->editingFinished();
    const Design &design = document_->design();
    const int capWidth = design.cellWidth / 2;
    // The light set over the dark one, each caps and ten digits wide.
    QCOMPARE(dialog->previewImage().size(),
             QSize(10 * design.cellWidth + 2 * capWidth, 2 * design.cellHeight));
    QCOMPARE(dialog->previewImage().pixel(0, design.cellHeight), qRgb(0, 0, 0));
    dialog->setTarget(dir.filePath("mine"));
    // The list says where the previews go: beside the folders, named after them.
    const QStringList listed = widget<QLabel>(dialog, "filesLabel")->toolTip().split(u'\n');
    QVERIFY(listed.contains(ExportDialogTexts::BesideFolder.arg("mine.preview.png")));
    QVERIFY(listed.contains(ExportDialogTexts::BesideFolder.arg("mine-dark.preview.png")));
    QVERIFY(listed.contains("README.md"));
    dialog->show();
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
    QStringList files{"README.md", "_end.gif", "_start.gif"};
    for (int d = 0; d < 10; ++d)
      files << QStringLiteral("%1.gif").arg(d);
    files.sort();
    QCOMPARE(sortedFilesIn(dir.filePath("mine")), files);
    QCOMPARE(sortedFilesIn(dir.filePath("mine-dark")), files);
    QCOMPARE(QImage(dir.filePath("mine-dark/_start.gif")).pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY(QFile::exists(dir.filePath("mine.preview.png")));
    QVERIFY(QFile::exists(dir.filePath("mine-dark.preview.png")));

    // A dark design that cannot be read stops the export with a message, not a lone theme.
    auto again = newDialog();
    again->setOptions(makeOptions(ExportLayout::WebKit, ExportImageType::Png));
    auto *missing = again->findChild<QLineEdit *>(QStringLiteral("darkDesignEdit"));
    missing->setText(dir.filePath("none.TLM_Setting"));
    emit missing->editingFinished();
    QVERIFY(again->previewImage().isNull());
    QVERIFY(again->problem().contains(QStringLiteral("none.TLM_Setting")));
    // Other layouts take no pair and ignore the field.
    again->setOptions(makeOptions(ExportLayout::Strip15, ExportImageType::Png));
    QVERIFY(!missing->isEnabled());
    QVERIFY(!again->previewImage().isNull());
  }

  void darkDesignIsTakenByGalleryName() {
    const auto light = tallymint::findGalleryDesign(QStringLiteral("flat-light"));
    QVERIFY(light);
    document_->replaceDesign(tallymint::loadGalleryDesign(*light, QStringLiteral("DejaVu Sans")),
                             QStringLiteral("flat-light"));
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(ExportLayout::WebKit, ExportImageType::Png));
    auto *darkDesign = dialog->findChild<QLineEdit *>(QStringLiteral("darkDesignEdit"));
    QVERIFY(darkDesign);
    darkDesign->setText(QStringLiteral("flat-dark"));
    emit darkDesign->editingFinished();
    QVERIFY2(dialog->problem().isEmpty(), qPrintable(dialog->problem()));
    // The dark set under the light one: its card's colour shows above its characters.
    const Design &design = document_->design();
    QCOMPARE(dialog->previewImage().height(), 2 * design.cellHeight);
    QCOMPARE(dialog->previewImage().pixel(design.cellWidth / 2, design.cellHeight + 3),
             qRgb(0x24, 0x30, 0x42));
  }

  void previewIsTheExportOverTheMatte() {
    QFETCH(ExportOptions, options);
    makeBackgroundSeeThrough();
    const tallymint::DesignRenderer &renderer = *window_->renderer();
    auto dialog = newDialog();
    dialog->setOptions(options);
    QCOMPARE(dialog->options(), options);
    QVERIFY(dialog->problem().isEmpty());
    const QImage expected =
        tallymint::exportPreview(tallymint::buildExport(renderer, options), options.matte);
    QVERIFY(!expected.isNull());
    QCOMPARE(dialog->previewImage(), expected);
    QCOMPARE(widget<QLabel>(dialog, "previewLabel")
                 ->pixmap()
                 .toImage()
                 .convertToFormat(expected.format()),
             expected);

    // A new matte through the button redraws the preview at once.
    widget<ColorButton>(dialog, "matteButton")->setColor(0xFF00A000);
    options.matte = 0xFF00A000;
    QCOMPARE(dialog->options(), options);
    QCOMPARE(dialog->previewImage(),
             tallymint::exportPreview(tallymint::buildExport(renderer, options), options.matte));
    QVERIFY(dialog->previewImage() != expected);
  }

  void writingProducesTheFilesAndCloses_data() {
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QString>("chosen"); // inside the temporary folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("imageSize"); // of the first file, read back
    ExportOptions digits = makeOptions(ExportLayout::Digits, ExportImageType::Gif);
    QStringList digitFiles;
    for (int i = 0; i < 10; ++i)
      digitFiles << QStringLiteral("%1.gif").arg(i);
    QTest::newRow("ten digit GIFs by the default pattern")
        << digits << "out" << digitFiles << QSize(20, 30);
    digits.namePattern = QStringLiteral("ac{c}");
    digits.allCharacters = true;
    digits.scale = 2;
    QStringList allFiles;
    for (int i = 0; i < tallymint::CharacterCount; ++i)
      allFiles << QStringLiteral("ac%1@2x.gif").arg(tallymint::characterName(i));
    allFiles.sort();
    QTest::newRow("all 15 at 2x as ac{c}") << digits << "out" << allFiles << QSize(40, 60);
    QTest::newRow("10-cell GIF strip gains its extension")
        << makeOptions(ExportLayout::Strip10, ExportImageType::Gif) << "counter"
        << QStringList{"counter.gif"} << QSize(200, 30);
    ExportOptions zelko2 = makeOptions(ExportLayout::Zelko2, ExportImageType::Bmp);
    zelko2.scale = 2;
    QTest::newRow("Zelko2 BMP at 2x gains the suffix")
        << zelko2 << "z.bmp" << QStringList{"z@2x.bmp"} << QSize(12 * 40, 60);
    QTest::newRow("web kit") << makeOptions(ExportLayout::WebKit, ExportImageType::Png) << "site"
                             << QStringList{"counter.html", "counter.png"} << QSize(15 * 20, 30);
    QStringList game{QString::fromLatin1(tallymint::GameFontFile),
                     QString::fromLatin1(tallymint::GameXmlFontFile),
                     QString::fromLatin1(tallymint::GameReadmeFile), "counter.png"};
    game.sort();
    QTest::newRow("game kit") << makeOptions(ExportLayout::GameKit, ExportImageType::Png8) << "game"
                              << game << QSize(15 * 20, 30);
  }
  void writingProducesTheFilesAndCloses() {
    QFETCH(ExportOptions, options);
    QFETCH(QString, chosen);
    QFETCH(QStringList, files);
    QFETCH(QSize, imageSize);
    QTemporaryDir dir;
    const Design design = document_->design();
    const QStringList undo = undoState();
    auto dialog = newDialog();
    dialog->setOptions(options);
    dialog->setTarget(dir.filePath(chosen));
    dialog->show();
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);

    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    const bool folder = tallymint::writesFolder(options.layout);
    const QString written = folder ? dir.filePath(chosen) : dir.path();
    QCOMPARE(sortedFilesIn(written), files);
    QCOMPARE(dialog->writtenPaths().size(), files.size());
    // Every image reads back at the size of its cells at the chosen scale.
    for (const QString &name : files) {
      if (name.endsWith(QLatin1String(".html")) || !name.contains(u'.'))
        continue;
      if (name.endsWith(QLatin1String(".fnt")))
        continue;
      const QImage image(QDir(written).filePath(name));
      QVERIFY2(!image.isNull(), qPrintable(name));
      QCOMPARE(image.size(), imageSize);
    }
    // The design and its steps are as they were.
    QCOMPARE(document_->design(), design);
    QCOMPARE(undoState(), undo);
  }

  void refusedExportShowsTheCoresMessageAndWritesNothing_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("targetUnderAFile");
    QTest::addColumn<bool>("knownBeforehand"); // shown under the preview before 書き出し
    QTest::newRow("pattern climbing out") << "../{c}" << false << true;
    QTest::newRow("pattern with a folder") << "sub/{c}" << false << true;
    QTest::newRow("pattern without {c}") << "digit" << false << true;
    QTest::newRow("folder inside a file") << "{c}" << true << false;
  }
  void refusedExportShowsTheCoresMessageAndWritesNothing() {
    QFETCH(QString, pattern);
    QFETCH(bool, targetUnderAFile);
    QFETCH(bool, knownBeforehand);
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target =
        dir.filePath(targetUnderAFile ? QStringLiteral("file/out") : QStringLiteral("out"));
    ExportOptions options = makeOptions(ExportLayout::Digits, ExportImageType::Gif);
    options.namePattern = pattern;
    const QString message =
        thrownMessage([&] { tallymint::writeExport(*window_->renderer(), options, target); });
    QVERIFY(message != QLatin1String("no error"));
    QVERIFY(!message.isEmpty());
    if (knownBeforehand)
      QCOMPARE(message, tallymint::namePatternProblem(pattern));

    const QStringList undo = undoState();
    auto dialog = newDialog();
    dialog->setOptions(options);
    dialog->setTarget(target);
    dialog->show();
    QCOMPARE(dialog->problem(), knownBeforehand ? message : QString());
    QCOMPARE(dialog->previewImage().isNull(), knownBeforehand);
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);

    QCOMPARE(errors_.messages, QStringList{message});
    QVERIFY(dialog->isVisible()); // the user can correct the choice
    QVERIFY(dialog->writtenPaths().isEmpty());
    // Nothing at all beside the blocking file: no folder, no temporary folder, no file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("file")});
    QCOMPARE(undoState(), undo);
    // A refused export is not remembered.
    QCOMPARE(tallymint::loadExportOptions(tallymint::Preferences()), ExportOptions{});
  }

  void anExportIntoAFolderAnotherExportWritesIsRefusedAtOnce() {
    // The window does not wait, as its interface would freeze: it says why, and the user
    // tries again once the other export (another window, tallymint-cli) has finished.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("digits"));
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(ExportLayout::Digits, ExportImageType::Png));
    dialog->setTarget(target);
    dialog->show();
    {
      const tallymint::ExportLock other(target, false);
      QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
      QCOMPARE(
          errors_.messages,
          QStringList{tallymint::cannotWriteMessage(
              target, tallymint::FileMessages::text(tallymint::FileMessages::Cause::ExportBusy))});
      QVERIFY(dialog->isVisible());
      QVERIFY(!QFileInfo::exists(target));
    }
    errors_.messages.clear();
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 10);
  }

  void anAnimatedExportIntoAFolderAnotherExportWritesIsRefusedAtOnce() {
    // The animated export, drawn off the interface thread, does not wait either: nothing is
    // written, not even the preview beside the folder, and the dialog stays.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("theme"));
    tallymint::DesignMotion motion = document_->design().motion;
    motion.kind = tallymint::MotionKind::Shine;
    motion.frames = 4;
    document_->setMotion(motion, QStringLiteral("motion"));
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(ExportLayout::Theme, ExportImageType::Gif));
    dialog->animationSection()->animateSwitch()->setChecked(true);
    dialog->setTarget(target);
    dialog->show();
    const tallymint::ExportLock other(target, false);
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
    QCOMPARE(
        errors_.messages,
        QStringList{tallymint::cannotWriteMessage(
            target, tallymint::FileMessages::text(tallymint::FileMessages::Cause::ExportBusy))});
    QVERIFY(dialog->isVisible());
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(target + QLatin1String(tallymint::ThemePreviewSuffix)));
  }

  void choicesComeBackAtTheNextOpening() {
    QTemporaryDir dir;
    ExportOptions options = makeOptions(ExportLayout::Digits, ExportImageType::Png8);
    options.colours = 64;
    options.matte = 0xFF336699;
    options.scale = 3;
    options.namePattern = QStringLiteral("n{c}.png");
    options.allCharacters = true;
    const QString folder = dir.filePath(QStringLiteral("digits"));
    const QString file = dir.filePath(QStringLiteral("strip.gif"));
    {
      auto first = newDialog();
      // A file chosen for a strip, then the folder layout: each kind keeps its own target.
      first->setOptions(makeOptions(ExportLayout::Strip10, ExportImageType::Gif));
      first->setTarget(file);
      first->setOptions(options);
      QCOMPARE(first->target(), QString());
      first->setTarget(folder);
      first->exportFiles();
      QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
      QCOMPARE(first->result(), int(QDialog::Accepted));
    }
    QCOMPARE(tallymint::loadExportOptions(tallymint::Preferences()), options);

    auto second = newDialog();
    QCOMPARE(second->options(), options);
    QCOMPARE(second->target(), folder);
    QVERIFY(widget<QCheckBox>(second, "coloursCheckBox")->isChecked());
    QCOMPARE(widget<NumberBox>(second, "coloursBox")->value(), 64);
    QCOMPARE(widget<ColorButton>(second, "matteButton")->color(), QRgb(0xFF336699));
    // The remembered file target returns with a one-file layout.
    widget<PopupBox>(second, "layoutCombo")->setItemIndex(int(ExportLayout::Strip10));
    QCOMPARE(second->target(), file);

    // A cancelled dialog leaves the remembered choices as they were.
    widget<ColorButton>(second, "matteButton")->setColor(0xFF000000);
    second->reject();
    QCOMPARE(tallymint::loadExportOptions(tallymint::Preferences()), options);
  }

  void eachLayoutComesBackWithItsOwnTarget() {
    QTemporaryDir dir;
    const QString strip15 = dir.filePath(QStringLiteral("fifteen.png"));
    const QString strip10 = dir.filePath(QStringLiteral("ten.png"));
    const QString web = dir.filePath(QStringLiteral("web"));
    const auto exportTo = [&](ExportLayout layout, const QString &target) {
      auto dialog = newDialog();
      widget<PopupBox>(dialog, "layoutCombo")->setItemIndex(int(layout));
      dialog->setTarget(target);
      dialog->exportFiles();
      QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
    };
    exportTo(ExportLayout::Strip15, strip15);
    exportTo(ExportLayout::Strip10, strip10);
    exportTo(ExportLayout::WebKit, web);

    auto dialog = newDialog();
    QCOMPARE(dialog->options().layout, ExportLayout::WebKit);
    QCOMPARE(dialog->target(), web);
    const QList<std::pair<ExportLayout, QString>> expected{
        {ExportLayout::Strip15, strip15},
        {ExportLayout::Strip10, strip10},
        {ExportLayout::Zelko2, strip10}, // none of its own: the last file shown stays
        {ExportLayout::GameKit, web},    // none of its own: the last folder
        {ExportLayout::Strip15, strip15}};
    for (const auto &[layout, target] : expected) {
      widget<PopupBox>(dialog, "layoutCombo")->setItemIndex(int(layout));
      QCOMPARE(dialog->target(), target);
    }
  }

  void replacingAsksFirst_data() {
    QTest::addColumn<ExportLayout>("layout");
    // "file", "folder with a file", "empty folder", "preview beside", ""
    QTest::addColumn<QString>("present");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::newRow("an existing file, 置き換える: written")
        << ExportLayout::Strip15 << "file" << QMessageBox::Yes << true;
    QTest::newRow("an existing file, キャンセル: kept byte for byte, the dialog stays")
        << ExportLayout::Strip15 << "file" << QMessageBox::Cancel << true;
    QTest::newRow("a kit folder holding a file, キャンセル: untouched")
        << ExportLayout::WebKit << "folder with a file" << QMessageBox::Cancel << true;
    QTest::newRow("a kit folder holding a file, 置き換える: written beside it")
        << ExportLayout::WebKit << "folder with a file" << QMessageBox::Yes << true;
    QTest::newRow("an empty kit folder: not asked")
        << ExportLayout::WebKit << "empty folder" << QMessageBox::NoButton << false;
    QTest::newRow("a theme's preview beside its empty folder, キャンセル: kept")
        << ExportLayout::Theme << "preview beside" << QMessageBox::Cancel << true;
    QTest::newRow("a theme's preview beside its empty folder, 置き換える: written")
        << ExportLayout::Theme << "preview beside" << QMessageBox::Yes << true;
    QTest::newRow("a new file: not asked")
        << ExportLayout::Strip10 << "" << QMessageBox::NoButton << false;
  }
  void replacingAsksFirst() {
    QFETCH(ExportLayout, layout);
    QFETCH(QString, present);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    const bool folder = tallymint::writesFolder(layout);
    const QString target = dir.filePath(folder ? QStringLiteral("kit") : QStringLiteral("c.png"));
    const bool beside = present == QLatin1String("preview beside");
    const QString oldFile = beside   ? dir.filePath(QStringLiteral("kit.preview.png"))
                            : folder ? QDir(target).filePath(QStringLiteral("notes.txt"))
                                     : target;
    if (folder)
      QVERIFY(QDir().mkpath(target));
    if (present == QLatin1String("file") || present == QLatin1String("folder with a file") ||
        beside) {
      QFile old(oldFile);
      QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old bytes") == 9);
    }
    auto dialog = newDialog();
    widget<PopupBox>(dialog, "layoutCombo")->setItemIndex(int(layout));
    dialog->setTarget(target);
    dialog->show();
    SeenMessageBox seen;
    const QPointer<QTimer> answering =
        AnswerNextMessageBox(asked ? answer : QMessageBox::Cancel, &seen, {}, asked ? 5000 : 300);
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
    QTRY_VERIFY(answering.isNull()); // answered, or given up: never left for the next row
    QCOMPARE(seen.seen, asked);
    if (asked) {
      QCOMPARE(seen.name, QStringLiteral("ReplaceQuestion"));
      const QString replaced = beside ? oldFile : target;
      QVERIFY2(seen.text.contains(QDir::toNativeSeparators(QFileInfo(replaced).absoluteFilePath())),
               qPrintable(seen.text));
      QCOMPARE(seen.buttons.size(), 2);
      QVERIFY(seen.buttons.contains(ExportDialogTexts::Replace.text()));
      QVERIFY(seen.buttons.contains(ExportDialogTexts::ReplaceCancel.text()));
    }
    const bool written = answer != QMessageBox::Cancel;
    QVERIFY2(dialog->result() == int(written ? QDialog::Accepted : QDialog::Rejected),
             qPrintable(errors_.messages.join(u'\n')));
    QCOMPARE(dialog->isVisible(), !written);
    if (present == QLatin1String("file"))
      QCOMPARE(readAll(target) == "old bytes", !written);
    if (present == QLatin1String("folder with a file")) {
      QCOMPARE(readAll(oldFile), QByteArray("old bytes")); // never the export's to remove
      QCOMPARE(sortedFilesIn(target).size() > 1, written);
    }
    if (beside)
      QCOMPARE(readAll(oldFile) == "old bytes", !written);
    if (written && (!folder || beside))
      QVERIFY(!QImage(beside ? oldFile : target).isNull());
    QVERIFY(errors_.messages.isEmpty());
  }

  void matteChooserSessionLeavesNoStep_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("決定") << "ok";
    QTest::newRow("dialog closed with the chooser open") << "close dialog";
  }
  void matteChooserSessionLeavesNoStep() {
    QFETCH(QString, ending);
    makeBackgroundSeeThrough();
    const Design design = document_->design();
    const QStringList undo = undoState();
    ColorChooser *chooser = window_->colorChooser();
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(ExportLayout::Strip15, ExportImageType::Gif));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QTest::mouseClick(widget<ColorButton>(dialog, "matteButton"), Qt::LeftButton);
    QVERIFY(chooser->isVisible());
    auto *hex = chooser->findChild<HexColorEdit *>(QStringLiteral("hexEdit"));
    QVERIFY(hex);
    hex->setFocus(Qt::MouseFocusReason);
    hex->selectAll();
    QTest::keyClick(hex, Qt::Key_Delete);
    QTest::keyClicks(hex, QStringLiteral("FF336699"));
    QTest::keyClick(hex, Qt::Key_Return);
    // The chooser writes into the button live; the preview follows, the design does not.
    QCOMPARE(widget<ColorButton>(dialog, "matteButton")->color(), QRgb(0xFF336699));
    QCOMPARE(dialog->options().matte, 0xFF336699u);
    QCOMPARE(dialog->previewImage().pixelColor(0, 0).rgb(), QRgb(0xFF336699));
    QCOMPARE(document_->design(), design);

    if (ending == QLatin1String("ok")) {
      chooser->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
      QTRY_VERIFY(chooser->isHidden());
      QCOMPARE(widget<ColorButton>(dialog, "matteButton")->color(), QRgb(0xFF336699));
    } else {
      dialog->reject();
      QVERIFY(chooser->isHidden());
    }
    QVERIFY(!document_->inInteractiveEdit());
    QCOMPARE(document_->design(), design);
    QCOMPARE(undoState(), undo);
  }

  void browsingChoosesTheFileWithTheTypesExtension() {
    QTemporaryDir dir;
    auto dialog = newDialog();
    dialog->setOptions(makeOptions(ExportLayout::Strip10, ExportImageType::Gif));
    QString title;
    QStringList filters;
    answerNextFileDialog(dialog->targetDialog(), dir.filePath(QStringLiteral("strip")),
                         [&](QFileDialog *shown) {
                           title = shown->windowTitle();
                           filters = shown->nameFilters();
                         });
    QTest::mouseClick(widget<QPushButton>(dialog, "browseButton"), Qt::LeftButton);
    QCOMPARE(title, ExportDialogTexts::ChooseFileTitle);
    QCOMPARE(filters, QStringList{ExportDialogTexts::ImageFilter.arg("GIF", ".gif")});
    QCOMPARE(QDir::fromNativeSeparators(dialog->target()), dir.filePath("strip.gif"));
    QVERIFY(widget<QPushButton>(dialog, "exportButton")->isEnabled());
  }

  // The アニメーション section can be switched on only for a layout and type that move; else it
  // is disabled and says why, and the export stays still.
  void animationSectionFollowsLayoutAndType_data() {
    QTest::addColumn<ExportOptions>("options");
    QTest::addColumn<QString>("reason"); // empty: available
    QTest::newRow("digit GIFs") << makeOptions(ExportLayout::Digits, ExportImageType::Gif)
                                << QString();
    QTest::newRow("theme in WebP")
        << makeOptions(ExportLayout::Theme, ExportImageType::Webp) << QString();
    QTest::newRow("15-cell GIF") << makeOptions(ExportLayout::Strip15, ExportImageType::Gif)
                                 << QString();
    QTest::newRow("digit PNGs do not move")
        << makeOptions(ExportLayout::Digits, ExportImageType::Png)
        << QString(ExportDialogTexts::AnimationNeedsType);
    QTest::newRow("web kit does not move")
        << makeOptions(ExportLayout::WebKit, ExportImageType::Gif)
        << QString(ExportDialogTexts::AnimationNeedsLayout);
    QTest::newRow("Zelko2 does not move") << makeOptions(ExportLayout::Zelko2, ExportImageType::Gif)
                                          << QString(ExportDialogTexts::AnimationNeedsLayout);
  }
  void animationSectionFollowsLayoutAndType() {
    QFETCH(ExportOptions, options);
    QFETCH(QString, reason);
    auto dialog = newDialog();
    ExportAnimationSection *section = dialog->animationSection();
    section->animateSwitch()->setChecked(true);
    dialog->setOptions(options);
    QCOMPARE(section->isAvailable(), reason.isEmpty());
    QCOMPARE(section->animateSwitch()->isEnabled(), reason.isEmpty());
    QCOMPARE(section->toolTip(), reason);
    QCOMPARE(section->motionBox()->isEnabled(), reason.isEmpty());
    QCOMPARE(dialog->exportsAnimated(), reason.isEmpty());
    // Drawn off the interface thread: it comes a moment later.
    QTRY_COMPARE(dialog->previewFrameCount(), reason.isEmpty() ? 12 : 0);
    QTRY_COMPARE(dialog->isPreviewPlaying(), reason.isEmpty());
    // Back to still with the switch: the still preview, nothing playing.
    section->animateSwitch()->setChecked(false);
    QVERIFY(!dialog->exportsAnimated());
    QVERIFY(!dialog->isPreviewPlaying());
    QCOMPARE(dialog->previewImage(),
             tallymint::exportPreview(tallymint::buildExport(*window_->renderer(), options),
                                      options.matte));
  }

  // A design with a motion: the section opens with it, the preview plays its frames, and the
  // export writes the animated files the command line writes, read back as animations.
  void animatedDigitsArePlayedAndWrittenAsTheCoreWritesThem() {
    QTemporaryDir dir;
    makeBackgroundSeeThrough();
    // Dark red characters, so the white band shows on them.
    document_->setTextFillMode(0, QStringLiteral("fill"));
    document_->setTextBaseColor(0xFF800000, QStringLiteral("fill"));
    tallymint::DesignMotion motion = document_->design().motion;
    motion.kind = tallymint::MotionKind::Shine;
    motion.frames = 6;
    motion.delay = 200; // longer than QTRY polls, so no frame is missed
    motion.loops = 3;
    document_->setMotion(motion, QStringLiteral("motion"));
    const QStringList undo = undoState();
    auto dialog = newDialog();
    ExportAnimationSection *section = dialog->animationSection();
    QCOMPARE(section->motionBox()->itemIndex(),
             int(tallymint::motionKinds().indexOf(tallymint::MotionKind::Shine)));
    QCOMPARE(section->framesBox()->value(), 6);
    QCOMPARE(section->delayBox()->value(), 200);
    QCOMPARE(section->loopBox()->value(), 3);
    ExportOptions options = makeOptions(ExportLayout::Digits, ExportImageType::Gif);
    options.matte = 0xFF102030;
    dialog->setOptions(options);
    QVERIFY(!dialog->exportsAnimated()); // off until switched on

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QList<int> rowTops = choiceRowTops(*dialog);
    section->animateSwitch()->setChecked(true);
    QVERIFY(dialog->exportsAnimated());
    QVERIFY(dialog->problem().isEmpty());
    QTRY_COMPARE(dialog->previewFrameCount(), 6);
    // The frames are the files' frames joined over the matte, as the still preview joins them.
    Design moving = document_->design();
    QList<std::vector<QImage>> frames;
    QList<tallymint::ExportFile> files =
        tallymint::buildAnimatedExport(moving, options, tallymint::AnimatedImageType::Gif, &frames);
    QCOMPARE(frames.size(), 10);
    for (qsizetype i = 0; i < files.size(); ++i)
      files[i].image = frames[i][3];
    const QImage frame3 = tallymint::exportPreview(files, options.matte);
    // It plays: the shown frame moves on by itself and shows what the files hold.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->shownPreviewFrame(), 3, 2000);
    QCOMPARE(dialog->previewImage(), frame3);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->shownPreviewFrame() == 0, 2000);
    QVERIFY(dialog->previewImage() != frame3);
    // The rows above keep their places with the section on.
    QCOMPARE(choiceRowTops(*dialog), rowTops);
    QVERIFY(section->mapTo(dialog.get(), QPoint()).y() >=
            widget<QWidget>(dialog, "previewGroup")
                ->mapTo(dialog.get(), QPoint(0, widget<QWidget>(dialog, "previewGroup")->height()))
                .y());

    // Frames changed in the section: the preview follows them.
    section->framesBox()->setValue(4);
    QTRY_COMPARE(dialog->previewFrameCount(), 4);

    dialog->setTarget(dir.filePath(QStringLiteral("moving")));
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    moving.motion.frames = 4;
    const QList<tallymint::ExportFile> expected =
        tallymint::buildAnimatedExport(moving, options, tallymint::AnimatedImageType::Gif);
    QCOMPARE(dialog->writtenPaths().size(), 10);
    for (const tallymint::ExportFile &file : expected) {
      QFile written(dir.filePath(QStringLiteral("moving/") + file.name));
      QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file.name));
      QCOMPARE(written.readAll(), file.bytes);
      QImageReader reader(written.fileName());
      QCOMPARE(reader.imageCount(), 4);
      QCOMPARE(reader.loopCount(), 2); // three plays in all: two repeats
    }
    QCOMPARE(undoState(), undo);

    // The choice comes back; a still design opens the dialog with it.
    const tallymint::ExportAnimationChoice remembered =
        tallymint::loadExportAnimation(tallymint::Preferences());
    QCOMPARE(remembered, section->choice());
    QVERIFY(remembered.animated);
    motion.kind = tallymint::MotionKind::None;
    document_->setMotion(motion, QStringLiteral("still"));
    auto next = newDialog();
    QCOMPARE(next->animationSection()->choice(), remembered);
    QVERIFY(next->exportsAnimated());
  }

  /// The moving design of a large animated export: 100 x 150 cells, shining over 60 frames.
  void makeLargeMovingDesign() {
    Design design = document_->design();
    design.cellWidth = 100;
    design.cellHeight = 150;
    design.font.setSize(110);
    design.motion.kind = tallymint::MotionKind::Shine;
    design.motion.frames = 60;
    document_->replaceDesign(design, QStringLiteral("large"));
  }

  /// Its export: a theme with caps and all 15 characters, as GIF, at 4x.
  static ExportOptions largeThemeOptions() {
    ExportOptions options = makeOptions(ExportLayout::Theme, ExportImageType::Gif);
    options.scale = 4;
    options.caps = true;
    options.allCharacters = true;
    return options;
  }

  // A change is answered at once while the animated preview is drawn: the preview comes
  // later, from frames no larger than the preview needs, and a newer change cancels the older.
  void aChangeIsAnsweredWhileTheAnimatedPreviewIsDrawn() {
    makeLargeMovingDesign();
    auto dialog = newDialog();
    dialog->setOptions(largeThemeOptions());
    widget<Switch>(dialog, "capsSwitch")->setChecked(true);
    dialog->animationSection()->animateSwitch()->setChecked(true);
    QVERIFY(dialog->isPreviewBuilding()); // returned before the preview was drawn
    // Two changes in a row: only the last is shown.
    dialog->animationSection()->framesBox()->setValue(8);
    QVERIFY(dialog->isPreviewBuilding());
    dialog->animationSection()->framesBox()->setValue(5);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isPreviewBuilding(), 60000);
    QCOMPARE(dialog->previewFrameCount(), 5);
    QVERIFY(dialog->problem().isEmpty());
    // 4x would be 4 x 150 rows: the frames are drawn smaller to stay within the budget.
    const QImage shown = dialog->previewImage();
    QVERIFY(!shown.isNull());
    QVERIFY(shown.height() < 4 * 150);
    QVERIFY(qint64(shown.width()) * shown.height() * 4 * 5 <= ExportDialog::PreviewBudgetBytes);
    // The names are those of the export at 4x.
    QVERIFY(widget<QLabel>(dialog, "filesLabel")->toolTip().contains(QStringLiteral("_start.gif")));
  }

  // An export that takes longer than half a second shows its progress; キャンセル stops it and
  // leaves every file of the folder as it was, and the dialog stays open.
  void progressAndCancelLeaveOldFilesAsTheyWere() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("theme"));
    ExportOptions small = makeOptions(ExportLayout::Theme, ExportImageType::Gif);
    small.caps = true;
    small.allCharacters = true;
    tallymint::writeExport(*window_->renderer(), small, folder); // the files to keep
    QMap<QString, QByteArray> before;
    for (const QString &name : sortedFilesIn(folder)) {
      QFile file(QDir(folder).filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      before.insert(name, file.readAll());
    }
    const QStringList besideBefore = sortedFilesIn(dir.path());

    makeLargeMovingDesign();
    auto dialog = newDialog();
    dialog->setOptions(largeThemeOptions());
    widget<Switch>(dialog, "capsSwitch")->setChecked(true);
    dialog->animationSection()->animateSwitch()->setChecked(true);
    dialog->setTarget(folder);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // The export runs in the click; what follows happens while it runs.
    QString label, cancelText;
    int maximum = -1;
    bool sawProgress = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      QProgressDialog *progress = dialog->progressDialog();
      if (!progress || !progress->isVisible())
        return;
      sawProgress = true;
      label = progress->labelText();
      maximum = progress->maximum();
      auto *cancel = progress->findChild<QPushButton *>();
      cancelText = cancel ? cancel->text() : QString();
      watch.stop();
      // For a look by eye: build/tests/ExportProgress.png.
      progress->grab().save(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/ExportProgress.png"));
      if (cancel)
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start(20);
    // The folder holds files: 置き換える is asked first, and only then the export starts.
    SeenMessageBox question;
    bool runningWhileAsked = true;
    AnswerNextMessageBox(QMessageBox::Yes, &question, [&](QMessageBox *) {
      runningWhileAsked = dialog->progressDialog() != nullptr;
    });
    QTest::mouseClick(widget<QPushButton>(dialog, "exportButton"), Qt::LeftButton);
    watch.stop();
    QCOMPARE(question.name, QStringLiteral("ReplaceQuestion"));
    QVERIFY(!runningWhileAsked);
    QVERIFY(sawProgress);
    QCOMPARE(label, QString(ExportDialogTexts::Exporting));
    QCOMPARE(cancelText, QString(ExportDialogTexts::Cancel));
    QCOMPARE(maximum, 120); // 60 frames, each drawn twice for the GIF's palette
    QVERIFY(dialog->progressDialog() == nullptr);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->result() != int(QDialog::Accepted));
    QVERIFY2(errors_.messages.isEmpty(), qPrintable(errors_.messages.join(u'\n')));
    QCOMPARE(sortedFilesIn(folder), QStringList(before.keys()));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
      QFile file(QDir(folder).filePath(it.key()));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY2(file.readAll() == it.value(), qPrintable(it.key()));
    }
    QCOMPARE(sortedFilesIn(dir.path()), besideBefore);
  }

  void screenshot() {
    // The dialog as the user meets it, for a look by eye: build/tests/ExportDialog.png.
    ExportOptions options = makeOptions(ExportLayout::Digits, ExportImageType::Gif);
    options.matte = 0xFFFFF4D8;
    options.namePattern = QStringLiteral("ac{c}.gif");
    makeBackgroundSeeThrough();
    auto dialog = newDialog();
    dialog->setOptions(options);
    dialog->setTarget(QDir::homePath() + QStringLiteral("/counter"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/ExportDialog.png");
    QVERIFY(dialog->grab().save(path));
    // And with its アニメーション section on: build/tests/ExportDialogAnimated.png.
    document_->setTextFillMode(0, QStringLiteral("fill"));
    document_->setTextBaseColor(0xFF800000, QStringLiteral("fill"));
    tallymint::DesignMotion motion = document_->design().motion;
    motion.kind = tallymint::MotionKind::Shine;
    document_->setMotion(motion, QStringLiteral("motion"));
    auto animated = newDialog();
    animated->setOptions(options);
    animated->setTarget(QDir::homePath() + QStringLiteral("/counter"));
    animated->animationSection()->animateSwitch()->setChecked(true);
    animated->show();
    QVERIFY(QTest::qWaitForWindowExposed(animated.get()));
    QTRY_VERIFY(animated->shownPreviewFrame() >= 3);
    QVERIFY(animated->grab().save(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/ExportDialogAnimated.png")));
  }
};

QTEST_MAIN(TestExportDialog)
#include "tst_ExportDialog.moc"
