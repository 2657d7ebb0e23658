// The window and its dialogs on a small screen, at the desktop's display scale: each run has
// one screen (TALLYMINT_TEST_SCREEN, device pixels) and one scale (QT_SCALE_FACTOR), set by
// its CTest registration. Every control of every settings page must be reachable: scrolled
// into view, it lies inside the window, nothing covers it, and a click there reaches it.

#include "ColorChooser.h"
#include "CounterCheckPanel.h"
#include "ExportDialog.h"
#include "FillListBinding.h"
#include "FixedTabWidget.h"
#include "GradientEditor.h"
#include "MainWindow.h"
#include "MotionPlayer.h"
#include "PreviewImage.h"
#include "Program.h"
#include "SampleImage.h"
#include "TestPreferences.h"
#include "document/DesignDocument.h"
#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "render/MotionFrames.h"
#include "render/ScaledDesign.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {
/// The controls a user reaches with the mouse: buttons, number boxes, lists and fields.
bool isControl(const QWidget *w) {
  if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
    return false;
  return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
         qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
         qobject_cast<const QAbstractItemView *>(w);
}

/// Receives the presses that reach one widget (or a child of it).
struct PressCounter : QObject {
  int presses = 0;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress)
      ++presses;
    return false;
  }
};

/// The scroll area of settings page `page`.
QScrollArea *pageScrollArea(QWidget *page) {
  return page->findChild<QScrollArea *>(page->objectName() + QStringLiteral("Scroll"),
                                        Qt::FindDirectChildrenOnly);
}

/// Scrolls `control` into view on its page, then checks that its middle lies inside the
/// window and inside the page's visible part, that the window shows `control` there, and that
/// a press there reaches it. Returns an empty string, or what went wrong.
QString reachAndPress(MainWindow &window, QScrollArea *area, QWidget *control) {
  area->ensureWidgetVisible(control, 0, 0);
  QApplication::processEvents();
  const QRect shown = QRect(control->mapTo(area->viewport(), QPoint(0, 0)), control->size())
                          .intersected(area->viewport()->rect());
  if (shown.isEmpty())
    return QStringLiteral("not scrolled into view");
  const QPoint centre = area->viewport()->mapTo(&window, shown.center());
  if (!window.rect().contains(centre))
    return QStringLiteral("outside the window at %1,%2").arg(centre.x()).arg(centre.y());
  QWidget *hit = window.childAt(centre);
  if (hit != control && !control->isAncestorOf(hit))
    return QStringLiteral("covered by %1").arg(hit ? hit->objectName() : QStringLiteral("nothing"));
  PressCounter counter;
  hit->installEventFilter(&counter);
  QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(&window, centre));
  hit->removeEventFilter(&counter);
  // Release away from it: a press alone opens nothing (no dialog, no chooser).
  QTest::mouseRelease(hit, Qt::LeftButton, {}, QPoint(-1000, -1000));
  if (QWidget *popup = QApplication::activePopupWidget())
    popup->close();
  return counter.presses == 1 ? QString() : QStringLiteral("the press did not reach it");
}

void verifyWithinScreen(QWidget *w) {
  const QRect available = w->screen()->availableGeometry();
  QVERIFY2(w->frameGeometry().width() <= available.width() &&
               w->frameGeometry().height() <= available.height(),
           qPrintable(QStringLiteral("%1 is %2 x %3 on a screen of %4 x %5")
                          .arg(w->objectName())
                          .arg(w->frameGeometry().width())
                          .arg(w->frameGeometry().height())
                          .arg(available.width())
                          .arg(available.height())));
}
} // namespace

class TestWindowFit : public QObject {
  Q_OBJECT

private slots:
  void init() { ClearTestPreferences(); }

  void windowOpensWithinTheScreen() {
    Program window;
    window->restorePlacement();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    verifyWithinScreen(window.get());
    // The screen is what this run asked for, at its scale.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(window->devicePixelRatio(), scale);
  }

  void everyControlCanBeScrolledToAndPressed_data() {
    QTest::addColumn<bool>("smallest");
    QTest::newRow("as the window opens") << false;
    QTest::newRow("at its smallest size") << true;
  }
  void everyControlCanBeScrolledToAndPressed() {
    QFETCH(bool, smallest);
    Program window;
    window->restorePlacement();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->finishStartup();
    if (smallest) {
      window->resize(window->minimumSize());
      QTRY_COMPARE(window->size(), window->minimumSize());
    }
    int reached = 0;
    for (int tab = 0; tab < window->settingTabs->count(); ++tab) {
      window->settingTabs->setCurrentIndex(tab);
      QWidget *page = window->settingTabs->widget(tab);
      QScrollArea *area = pageScrollArea(page);
      QVERIFY2(area, qPrintable(page->objectName()));
      QTRY_VERIFY(area->isVisible());
      for (QWidget *control : page->findChildren<QWidget *>()) {
        if (!isControl(control) || !control->isVisibleTo(page) || !control->isEnabled())
          continue;
        const QString problem = reachAndPress(*window, area, control);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(page->objectName() + QLatin1Char('/') + control->objectName() +
                            QStringLiteral(": ") + problem));
        ++reached;
      }
    }
    QVERIFY(reached > 50);
    QCOMPARE(window.document->undoStack()->count(), 0); // presses alone changed nothing
  }

  void scrolledControlsWorkWhenClicked() {
    // The controls cut off on a small screen before, scrolled to and clicked for real.
    Program window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->resize(window->minimumSize());
    QTRY_COMPARE(window->size(), window->minimumSize());
    QScrollArea *area = pageScrollArea(window->baseSettingsTab);
    auto *outline = window->findChild<QAbstractButton *>(QStringLiteral("outlineColorButton"));
    area->ensureWidgetVisible(outline, 0, 0);
    QVERIFY(area->verticalScrollBar()->value() > 0 || area->horizontalScrollBar()->value() > 0);
    QTest::mouseClick(outline, Qt::LeftButton);
    QTRY_VERIFY(window->colorChooser()->isVisible()); // the chooser opened on it
    window->colorChooser()->close();
    auto *bold = window->findChild<QAbstractButton *>(QStringLiteral("boldSwitch"));
    area->ensureWidgetVisible(bold, 0, 0);
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(window->document()->design().font.styleBits() != 0);
  }

  void previewIsDrawnForTheScreensPixels_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("標準") << 1;
    QTest::newRow("拡大") << 2;
    QTest::newRow("pixel zoom 3x") << 3;
  }
  void previewIsDrawnForTheScreensPixels() {
    QFETCH(int, zoom);
    Program window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window.document->setCellSize(24, 32, QStringLiteral("size"));
    window->zoomBy(zoom - 1);
    const qreal ratio = window->devicePixelRatio();
    // At 標準 and 拡大 the design is rendered again for the screen's pixels (a fractional
    // scale rounds up and is smoothed down); pixel zoom shows the design's own pixels.
    const int detail = ratio > 1 && zoom <= 2 ? int(std::ceil(zoom * ratio - 0.001)) : 1;
    QCOMPARE(window->previewDetail(), detail);
    tallymint::DesignRenderer fresh;
    fresh.render(tallymint::scaledDesign(window.document->design(), detail));
    QCOMPARE(window->textStripImage->bitmap(), fresh.textStrip());
    QCOMPARE(window->backgroundStripImage->detail(), detail);

    // The カウンタ確認 sample is composed from the same detail, shown at the design's size.
    window->settingTabs->setCurrentWidget(window->counterCheckTab);
    auto *sample =
        window->counterCheckPanel->findChild<SampleImage *>(QStringLiteral("sampleImage"));
    QTRY_VERIFY(sample->isVisible());
    if (zoom <= 2) {
      tallymint::SampleOptions options = window->counterCheckPanel->sampleOptions();
      options.scale = detail > zoom ? 1 : zoom;
      QImage expectedSample =
          tallymint::composeSample(detail > zoom ? fresh : *window->renderer(), options);
      QCOMPARE(sample->image().devicePixelRatio(), detail > zoom ? qreal(detail) / zoom : 1.0);
      expectedSample.setDevicePixelRatio(sample->image().devicePixelRatio());
      QCOMPARE(sample->image(), expectedSample);
      QCOMPARE(sample->imageRect().size(), QSize(24 * 7, 32) * zoom);
    }
    window->settingTabs->setCurrentWidget(window->baseSettingsTab);

    // Where the device pixels match the rendered ones, the screen shows them one for one:
    // at scale 2 and 拡大, a 24 x 32 cell is 96 x 128 device pixels of the design at 4x.
    if (zoom * ratio != detail && detail > 1)
      return;
    const QImage screen = window->checkerboardImage->grab().toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    QImage composed = fresh.backgroundStrip().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter(&composed).drawImage(0, 0, fresh.textStrip());
    const int devicePerDesign = int(zoom * ratio);
    if (devicePerDesign != zoom * ratio)
      return; // nearest-neighbour at a fractional scale: uneven pixels, nothing to compare
    const QSize area = window->checkerboardImage->baseSize();
    const QPoint stripAt((area.width() - 24 * 15) / 2, (area.height() - 32) / 2);
    const QSize cell = QSize(24, 32) * devicePerDesign;
    const QRect shownCell(stripAt * devicePerDesign + QPoint(cell.width(), 0), cell); // cell "1"
    const QImage expected = composed.copy(QRect(QPoint(24 * detail, 0), QSize(24, 32) * detail))
                                .scaled(cell, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage onScreen = screen.copy(shownCell);
    onScreen.setDevicePixelRatio(1); // compared pixel for pixel
    QCOMPARE(onScreen, expected);
  }

  void playingFramesAreDrawnForTheScreensPixels() {
    Program window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    tallymint::Design moving = window.document->design();
    moving.motion.kind = tallymint::MotionKind::Shine;
    moving.motion.frames = 4;
    window.document->replaceDesign(moving, QStringLiteral("motion"));
    QTest::mouseClick(window->previewPlayBox, Qt::LeftButton);
    QVERIFY(window->motionPlayer->hasFrames());
    // One set of frames, at the preview's detail, for every view.
    const int detail = window->previewDetail();
    QCOMPARE(window->motionPlayer->detail(), detail);
    QCOMPARE(window->textStripImage->detail(), detail);
    const int frame = window->motionPlayer->frame();
    QCOMPARE(window->motionPlayer->currentFrame(),
             tallymint::motionStillFrame(tallymint::scaledDesign(moving, detail),
                                         tallymint::motionPhase(frame, 4)));
    window->previewPlayBox->click();
  }

  void dialogsFitTheScreen() {
    Program window;
    window->restorePlacement();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->finishStartup();

    ExportDialog exportDialog(window->renderer(), window->colorChooser(), *window.errors,
                              window.get());
    exportDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&exportDialog));
    verifyWithinScreen(&exportDialog);
    QVERIFY(exportDialog.minimumWidth() < exportDialog.maximumWidth()); // its preview can grow
    exportDialog.close();

    GradientEditor *gradient = openGradientEditor(window->document(), FillLayer::Text,
                                                  window->colorChooser(), window.get());
    QVERIFY(QTest::qWaitForWindowExposed(gradient));
    verifyWithinScreen(gradient);
    QVERIFY(gradient->minimumWidth() < gradient->maximumWidth());
    gradient->close();

    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("outlineColorButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(window->colorChooser()->isVisible());
    verifyWithinScreen(window->colorChooser());
    QVERIFY(window->colorChooser()->screen()->availableGeometry().contains(
        window->colorChooser()->frameGeometry()));
    window->colorChooser()->close();
  }
};

/// One offscreen screen of the size TALLYMINT_TEST_SCREEN asks for ("1920x1080"), through the
/// offscreen platform's configuration file, before Qt starts.
int main(int argc, char **argv) {
  const QByteArray screen = qgetenv("TALLYMINT_TEST_SCREEN").isEmpty()
                                ? QByteArray("1920x1080")
                                : qgetenv("TALLYMINT_TEST_SCREEN");
  const QList<QByteArray> size = screen.split('x');
  const QString config =
      QDir::temp().filePath(QStringLiteral("tallymint-screen-%1.json").arg(getpid()));
  if (FILE *file = std::fopen(qPrintable(config), "w")) {
    std::fprintf(file,
                 "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %d, "
                 "\"height\": %d, \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}\n",
                 size.value(0).toInt(), size.value(1).toInt());
    std::fclose(file);
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication app(argc, argv);
  TestWindowFit test;
  const int failed = QTest::qExec(&test, argc, argv);
  QFile::remove(config);
  return failed;
}

#include "tst_WindowFit.moc"
