// What the main preview shows: the count on the page colour, the light and dark pair side by
// side, the motion playing with one 再生 for every view, and the page colour shared by the
// カウンタ確認 tab, the preview and the export dialog.

#include "CounterCheckPanel.h"
#include "CounterPreview.h"
#include "ExportDialog.h"
#include "FixedTabWidget.h"
#include "MainWindow.h"
#include "MotionPanel.h"
#include "MotionPlayer.h"
#include "PreviewImage.h"
#include "Program.h"
#include "TestPreferences.h"
#include "WidgetByName.h"
#include "controls/ColorButton.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using tallymint::Design;

namespace {
Program makeShownWindow() {
  Program program;
  program->show();
  if (!QTest::qWaitForWindowExposed(program.get()))
    qWarning("the main window was not exposed");
  return program;
}

QImage shown(QWidget *widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

/// The count as the カウンタ確認 sample composes it, on `page`.
QImage expectedCount(const tallymint::DesignRenderer &renderer, const MainWindow &window,
                     std::optional<QRgb> page) {
  tallymint::SampleOptions options = window.counterCheckPanel->sampleOptions();
  options.scale = 1;
  options.page = page;
  return tallymint::composeSample(renderer, options);
}
} // namespace

class TestPreviewModes : public QObject {
  Q_OBJECT

private slots:
  void init() { ClearTestPreferences(); }

  void sampleModeShowsTheCountCentredOnThePage() {
    auto window = makeShownWindow();
    window->resize(1200, 800);
    QTRY_COMPARE(window->width(), 1200);
    window->counterCheckPanel->setPage(0xFF1E2A38); // dark blue, as the tab's button sets it
    window->setPageColor(0xFF1E2A38);
    window->setPreviewMode(MainWindow::PreviewMode::Sample);
    QVERIFY(window->counterPreview->isVisible());
    QVERIFY(!window->stripScrollArea->isVisible());
    // The page fills the preview area: the group box inside its caption and margins.
    QCOMPARE(window->counterPreview->geometry(),
             QRect(QPoint(0, 0), window->exportImageGroup->size()).marginsRemoved({8, 16, 8, 8}));
    QCOMPARE(window->counterPreview->pages().size(), 1);
    const QImage count = expectedCount(*window->renderer(), *window, 0xFF1E2A38);
    QCOMPARE(window->counterPreview->pages().first().count, count);
    const QRect at = window->counterPreview->countRect(0);
    QCOMPARE(at.size(), count.size());
    // Centred: the page shows as much on either side, to a pixel.
    const QRect area = window->counterPreview->rect();
    QVERIFY(std::abs(at.left() - (area.right() - at.right())) <= 1);
    QVERIFY(std::abs(at.top() - (area.bottom() - at.bottom())) <= 1);
    const QImage screen = shown(window->counterPreview);
    QCOMPARE(screen.pixel(0, 0), 0xFF1E2A38u);
    QCOMPARE(screen.pixel(screen.width() - 1, screen.height() - 1), 0xFF1E2A38u);
    QCOMPARE(screen.copy(at), count);

    // 拡大 enlarges the count pixel for pixel; back to the strips shows the checkerboard.
    QTest::mouseClick(window->zoomLargeButton, Qt::LeftButton);
    const QRect large = window->counterPreview->countRect(0);
    QCOMPARE(large.size(), count.size() * 2);
    QCOMPARE(shown(window->counterPreview).copy(large),
             count.scaled(count.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    window->previewModeBox->setCurrentIndex(int(MainWindow::PreviewMode::Strip));
    QVERIFY(window->stripScrollArea->isVisible());
    QVERIFY(!window->counterPreview->isVisible());
  }

  void sampleFollowsTheSampleTextAndTheDesign() {
    auto window = makeShownWindow();
    window->setPreviewMode(MainWindow::PreviewMode::Sample);
    window->settingTabs->setCurrentWidget(window->counterCheckTab);
    auto *text = widget<QLineEdit>(window->counterCheckPanel, "sampleTextEdit");
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("42"));
    QCOMPARE(window->counterCheckPanel->sampleOptions().text, QStringLiteral("42"));
    QCOMPARE(window->counterPreview->pages().first().count.width(),
             2 * window->document()->design().cellWidth);
    window->document()->setCellSize(30, 40, QStringLiteral("size"));
    QCOMPARE(window->counterPreview->pages().first().count,
             expectedCount(*window->renderer(), *window, window->pageColor()));
  }

  void lightAndDarkPairSideBySide() {
    QTemporaryDir dir;
    Design dark = window0Design();
    dark.backgroundBaseColor = 0x00000000;
    dark.textBaseColor = 0xFFF0F0F0;
    dark.textFillMode = 0;
    const QString darkFile = dir.filePath(QStringLiteral("dark.TLM_Setting"));
    tallymint::saveDesignFile(dark, darkFile);

    auto window = makeShownWindow();
    window->resize(1200, 700);
    QTRY_COMPARE(window->width(), 1200);
    window->setPageColor(0xFFF6F1E7);
    window->setPreviewMode(MainWindow::PreviewMode::Sample);
    window->setDarkDesignFile(darkFile, 0xFF15171C);
    const QList<CounterPreview::Page> &pages = window->counterPreview->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0).colour, std::optional<QRgb>(0xFFF6F1E7));
    QCOMPARE(pages.at(1).colour, std::optional<QRgb>(0xFF15171C));
    tallymint::DesignRenderer darkRenderer;
    Design loaded = window0Design();
    QCOMPARE(tallymint::loadDesignFile(loaded, darkFile, loaded.font.family),
             tallymint::SettingsFileRead::Read);
    darkRenderer.render(loaded);
    QCOMPARE(pages.at(1).count, expectedCount(darkRenderer, *window, 0xFF15171C));
    // Each count is centred on its own half, each half on its own page colour.
    const QImage screen = shown(window->counterPreview);
    const int half = window->counterPreview->width() / 2;
    QCOMPARE(screen.pixel(2, 2), 0xFFF6F1E7u);
    QCOMPARE(screen.pixel(half + 2, 2), 0xFF15171Cu);
    const QRect left = window->counterPreview->countRect(0);
    QVERIFY(std::abs(left.left() - (half - 1 - left.right())) <= 1);
    QVERIFY(window->counterPreview->countRect(1).left() >= half);
    QCOMPARE(screen.copy(window->counterPreview->countRect(1)), pages.at(1).count);
    // No dark design: one page again.
    window->setDarkDesignFile(QString());
    QCOMPARE(window->counterPreview->pages().size(), 1);
  }

  void oneSwitchPlaysEveryViewFromTheSameFrames() {
    auto window = makeShownWindow();
    window->finishStartup();
    Design moving = window->document()->design();
    moving.motion.kind = tallymint::MotionKind::Shine;
    moving.motion.frames = 4;
    moving.motion.delay = 200;
    window->document()->replaceDesign(moving, QStringLiteral("motion"));
    window->setPreviewMode(MainWindow::PreviewMode::Sample);
    auto *tabPlay = widget<QCheckBox>(window->motionPanel, "motionPlayBox");

    QTest::mouseClick(window->previewPlayBox, Qt::LeftButton);
    QVERIFY(window->motionPlayer->isPlaying());
    QVERIFY(tabPlay->isChecked()); // the tab's 再生 is the same switch
    QVERIFY(window->counterCheckPanel->isMotionPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(window->motionPlayer->frame(), 2, 2000);
    const QImage frame = window->motionPlayer->currentFrame();
    // Every view shows that one frame: the strip preview, the sample, the tab's preview.
    QCOMPARE(window->textStripImage->bitmap(),
             frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    tallymint::SampleOptions options = window->counterCheckPanel->sampleOptions();
    options.scale = 1;
    QCOMPARE(window->counterPreview->pages().first().count,
             tallymint::composeSample(frame, window->motionPlayer->cellWidth(), options));
    const QImage tab = window->motionPanel->previewImage();
    QImage firstCells = frame.copy(0, 0, tab.width(), tab.height());
    QImage onWhite(firstCells.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, firstCells);
    QCOMPARE(tab, onWhite);

    // Off from the tab: everything stops and shows the still design again.
    tabPlay->click();
    QVERIFY(!window->motionPlayer->isPlaying());
    QVERIFY(!window->previewPlayBox->isChecked());
    QCOMPARE(window->textStripImage->bitmap(), window->renderer()->textStrip());
  }

  void pageColourIsSharedAndRemembered() {
    {
      auto window = makeShownWindow();
      window->settingTabs->setCurrentWidget(window->counterCheckTab);
      widget<ColorButton>(window->counterCheckPanel, "pageColorButton")->setColor(0xFF336699);
      QCOMPARE(window->pageColor(), std::optional<QRgb>(0xFF336699));

      // The export dialog opens on it, and a matte chosen there is the window's page colour.
      QColor matte;
      QTimer::singleShot(0, window.get(), [&] {
        auto *dialog = window->findChild<ExportDialog *>();
        QVERIFY(dialog);
        auto *button = widget<ColorButton>(dialog, "matteButton");
        matte = QColor::fromRgba(button->color());
        button->setColor(0xFF204060);
        dialog->reject();
      });
      window->exportOtherForm();
      QCOMPARE(matte.rgba(), 0xFF336699u);
      QCOMPARE(window->pageColor(), std::optional<QRgb>(0xFF204060));
      QCOMPARE(widget<ColorButton>(window->counterCheckPanel, "pageColorButton")->color(),
               0xFF204060u);
    }
    // The next start shows it on the tab.
    auto window = makeShownWindow();
    QCOMPARE(window->pageColor(), std::optional<QRgb>(0xFF204060));
    QCOMPARE(window->counterCheckPanel->sampleOptions().page, std::optional<QRgb>(0xFF204060));
  }

private:
  static Design window0Design() { return Program().document->design(); }
};

QTEST_MAIN(TestPreviewModes)
#include "tst_PreviewModes.moc"
