// The gallery window never waits for its thumbnails: it opens with placeholders, draws the
// designs in view first and off the interface thread, says 読み込み中 for a design not drawn
// after two seconds, lets the user choose meanwhile, draws a design naming a large image in
// small memory, is sharp at a device pixel ratio of 2 and fits a 960 x 540 screen.

#include "GalleryDialog.h"
#include "RecordingErrorReporter.h"
#include "document/DesignDocument.h"
#include "inspect/GalleryThumbnail.h"
#include "render/ImageFill.h"
#include "render/ScaledDesign.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");

/// `count` copies of the default design in `folder`, named design000...; those whose number
/// is in `withImage` name `image` as their stretched background.
void writeDesigns(const QString &folder, int count, const QList<int> &withImage = {},
                  const QString &image = {}) {
  QDir().mkpath(folder);
  QTemporaryDir scratch;
  Design plain = resetDesign(TestFace);
  Design pictured = plain;
  pictured.fills.background.kind = FillKind::Image;
  pictured.fills.background.image = image;
  const QString plainFile = scratch.filePath(QStringLiteral("plain.TLM_Setting"));
  const QString picturedFile = scratch.filePath(QStringLiteral("pictured.TLM_Setting"));
  saveDesignFile(plain, plainFile);
  saveDesignFile(pictured, picturedFile);
  for (int i = 0; i < count; ++i)
    QFile::copy(withImage.contains(i) ? picturedFile : plainFile,
                QDir(folder).filePath(
                    QStringLiteral("design%1.TLM_Setting").arg(i, 3, 10, QLatin1Char('0'))));
}

bool waitForThumbnails(GalleryDialog &dialog, int timeoutMs = 60000) {
  return QTest::qWaitFor([&] { return dialog.pendingThumbnails() == 0; }, timeoutMs);
}

/// Holds every thread of the gallery's pool until released: no thumbnail is drawn meanwhile.
struct PoolBlocker {
  QSemaphore release;
  int threads = GalleryDialog::thumbnailPool()->maxThreadCount();
  PoolBlocker() {
    QSemaphore started;
    for (int i = 0; i < threads; ++i)
      GalleryDialog::thumbnailPool()->start([this, &started] {
        started.release();
        release.acquire();
      });
    started.acquire(threads);
  }
  ~PoolBlocker() { unblock(); }
  void unblock() {
    release.release(threads);
    threads = 0;
  }
};

} // namespace

class TestGalleryDialog : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  RecordingErrorReporter errors;
  std::unique_ptr<DesignDocument> document;

private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    document = std::make_unique<DesignDocument>(resetDesign(TestFace));
  }
  void init() { errors.messages.clear(); }
  // The program ends the thumbnail threads when it is about to quit, which a test run never
  // announces: end them here, so their font caches are gone before the leak check.
  void cleanupTestCase() { GalleryDialog::thumbnailPool()->waitForDone(); }

  void opensWithPlaceholdersAndDrawsOffTheInterfaceThread();
  void designsInViewAreDrawnFirst();
  void aSlowDesignSaysLoadingAndChoosingDoesNotWait();
  void aDesignNamingALargeImageIsDrawnFromASmallDecode();
  void thumbnailsAreRedrawnAtTheDevicePixelRatio();
  void fitsA960x540Screen();
};

void TestGalleryDialog::opensWithPlaceholdersAndDrawsOffTheInterfaceThread() {
  const QString folder = dir.filePath(QStringLiteral("placeholders"));
  writeDesigns(folder, 6);
  PoolBlocker blocker; // nothing can be drawn: the window must open all the same
  GalleryDialog dialog(document.get(), folder, errors);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.userList()->count(), 6);
  const int all = dialog.userList()->count() + dialog.builtInList()->count();
  QCOMPARE(dialog.pendingThumbnails(), all);
  for (int row = 0; row < dialog.userList()->count(); ++row)
    QVERIFY(dialog.showsPlaceholder(dialog.userList()->item(row)));
  blocker.unblock();
  QVERIFY(waitForThumbnails(dialog));
  for (QListWidget *list : {dialog.builtInList(), dialog.userList()})
    for (int row = 0; row < list->count(); ++row) {
      QVERIFY(!dialog.showsPlaceholder(list->item(row)));
      QVERIFY(!dialog.showsLoading(list->item(row)));
    }
  QVERIFY(errors.messages.isEmpty());
}

void TestGalleryDialog::designsInViewAreDrawnFirst() {
  const QString folder = dir.filePath(QStringLiteral("many"));
  writeDesigns(folder, 200);
  PoolBlocker blocker;
  GalleryDialog dialog(document.get(), folder, errors);
  dialog.resize(720, 560);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The built-in list out of the way, the user's list scrolled to its end.
  dialog.builtInList()->hide();
  QListWidget *list = dialog.userList();
  list->scrollToBottom();
  QCoreApplication::processEvents();
  QList<QListWidgetItem *> shown;
  connect(&dialog, &GalleryDialog::thumbnailShown, this,
          [&](QListWidgetItem *item) { shown.append(item); });
  QList<QListWidgetItem *> inView;
  for (int row = 0; row < list->count(); ++row)
    if (list->visualItemRect(list->item(row)).intersects(list->viewport()->rect()))
      inView.append(list->item(row));
  QVERIFY(!inView.isEmpty() && inView.size() < 100);
  QVERIFY(!inView.contains(list->item(0)));
  blocker.unblock(); // the two blocked starts were taken before the scroll: skip them
  QVERIFY(QTest::qWaitFor([&] { return shown.size() >= inView.size() + 2; }, 60000));
  int early = 0;
  for (QListWidgetItem *item : shown.mid(0, inView.size() + 2))
    early += inView.contains(item);
  QVERIFY2(early >= inView.size(),
           qPrintable(QStringLiteral("%1 of %2 in view came first").arg(early).arg(inView.size())));
}

void TestGalleryDialog::aSlowDesignSaysLoadingAndChoosingDoesNotWait() {
  const QString folder = dir.filePath(QStringLiteral("slow"));
  writeDesigns(folder, 3);
  PoolBlocker blocker; // every thumbnail takes as long as the blocker holds
  GalleryDialog dialog(document.get(), folder, errors);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QListWidgetItem *first = dialog.userList()->item(0);
  QTest::qWait(1000);
  QVERIFY(!dialog.showsLoading(first)); // blank for the first two seconds
  QVERIFY(QTest::qWaitFor([&] { return dialog.showsLoading(first); }, 3000));
  QCOMPARE(GalleryDialog::loadingText(), QStringLiteral("読み込み中"));

  // Chosen while nothing is drawn: the design is replaced at once.
  Design other = resetDesign(TestFace);
  other.cellWidth = 50;
  document->replaceDesign(other, QStringLiteral("other"));
  dialog.userList()->setCurrentItem(dialog.userList()->item(2));
  QTest::mouseClick(dialog.chooseButton(), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(dialog.pendingThumbnails() > 0);
  QCOMPARE(document->design(), resetDesign(TestFace));
  blocker.unblock();
  QVERIFY(waitForThumbnails(dialog));
}

void TestGalleryDialog::aDesignNamingALargeImageIsDrawnFromASmallDecode() {
  // A 4000 x 4000 picture, red above and blue below; the thumbnail's background shows both.
  const QString picture = dir.filePath(QStringLiteral("large.png"));
  {
    QImage image(4000, 4000, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 2000; ++y)
      std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), 4000, qRgb(255, 0, 0));
    QVERIFY(image.save(picture, "png", 90));
  }
  GalleryEntry entry;
  entry.path = dir.filePath(QStringLiteral("large.TLM_Setting"));
  entry.builtIn = false;
  Design design = resetDesign(TestFace);
  design.fills.background.kind = FillKind::Image;
  design.fills.background.image = picture;
  saveDesignFile(design, entry.path);
  const QImage thumbnail = galleryEntryThumbnail(entry, TestFace, QSize(200, 40), 1);
  QVERIFY(!thumbnail.isNull());
  // Top-left and bottom-left of the first cell: the picture's red and blue, stretched.
  QCOMPARE(thumbnail.pixel(1, 1), qRgb(255, 0, 0));
  QCOMPARE(thumbnail.pixel(1, design.cellHeight - 2), qRgb(0, 0, 255));
  // What it was drawn from: the picture decoded just large enough to cover a cell.
  FillImages images;
  images.setSizeLimit(QSize(design.cellWidth, design.cellHeight));
  QString problem;
  const QSize cover(std::max(design.cellWidth, design.cellHeight),
                    std::max(design.cellWidth, design.cellHeight));
  QCOMPARE(images.image(picture, &problem).size(), cover);
  QVERIFY(problem.isEmpty());
}

void TestGalleryDialog::thumbnailsAreRedrawnAtTheDevicePixelRatio() {
  GalleryEntry entry = builtInDesigns().value(6); // ゴールド: a gradient fill and an outline
  const QImage one = galleryEntryThumbnail(entry, TestFace, QSize(2000, 400), 1);
  const QImage two = galleryEntryThumbnail(entry, TestFace, QSize(2000, 400), 2);
  QCOMPARE(two.devicePixelRatio(), 2.0);
  QCOMPARE(two.size(), one.size() * 2);
  QCOMPARE(two.deviceIndependentSize(), QSizeF(one.size()));
  // Re-rendered, not blown up: a 1x picture scaled by 2 has every 2 x 2 block of one colour.
  int mixedBlocks = 0;
  for (int y = 0; y + 1 < two.height(); y += 2)
    for (int x = 0; x + 1 < two.width(); x += 2) {
      const QRgb p = two.pixel(x, y);
      mixedBlocks +=
          two.pixel(x + 1, y) != p || two.pixel(x, y + 1) != p || two.pixel(x + 1, y + 1) != p;
    }
  QVERIFY2(mixedBlocks > 200, qPrintable(QString::number(mixedBlocks)));
  // In the box: scaled down to fit, keeping the ratio.
  const QImage boxed = galleryEntryThumbnail(entry, TestFace, QSize(200, 40), 2);
  QVERIFY(boxed.deviceIndependentSize().width() <= 200.5 &&
          boxed.deviceIndependentSize().height() <= 40.5);
  QCOMPARE(boxed.devicePixelRatio(), 2.0);
}

void TestGalleryDialog::fitsA960x540Screen() {
  const QString folder = dir.filePath(QStringLiteral("fit"));
  writeDesigns(folder, 30);
  GalleryDialog dialog(document.get(), folder, errors);
  // Opened no larger than the screen's free area.
  const QSize available = dialog.screen()->availableGeometry().size();
  QVERIFY(dialog.width() <= available.width() && dialog.height() <= available.height());
  QVERIFY(dialog.minimumSizeHint().width() <= 960 && dialog.minimumSizeHint().height() <= 540);
  dialog.resize(960, 540);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.size(), QSize(960, 540));
  auto *buttons = dialog.findChild<QDialogButtonBox *>();
  QVERIFY(buttons);
  for (QAbstractButton *button : buttons->buttons()) {
    const QRect rect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    QVERIFY2(dialog.rect().contains(rect), qPrintable(button->text()));
    QVERIFY(button->isVisible());
  }
  // Smaller still (a quarter less each way): the lists give way, the buttons stay.
  dialog.resize(720, 405);
  QCoreApplication::processEvents();
  const QRect choose(dialog.chooseButton()->mapTo(&dialog, QPoint(0, 0)),
                     dialog.chooseButton()->size());
  QVERIFY(dialog.rect().contains(choose));
  QVERIFY(waitForThumbnails(dialog));
}

QTEST_MAIN(TestGalleryDialog)
#include "tst_GalleryDialog.moc"
