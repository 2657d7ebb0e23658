// "gallery_open_1000": the gallery window opened on 1,000 user designs, 20 of which name a
// 5,700 x 5,700 PNG as an image fill (10 stretched on the background, 10 tiled on the
// characters). Timed: constructing the window, showing it and its first paint (it shows at
// once, with placeholders). Reported once beside it: how long every thumbnail took to draw
// after that, and the peak memory of the process while they drew (VmHWM, reset before the
// window opens), with the memory at the start for comparison.

#ifdef TALLYMINT_BENCH_HAS_UI

#include "Bench.h"

#include "ErrorReporter.h"
#include "GalleryDialog.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

struct GalleryBenchErrors final : ErrorReporter {
  void reportError(const QString &message) override { qWarning("%s", qPrintable(message)); }
};

/// "VmHWM" or "VmRSS" of this process, in MB.
double galleryStatusMegabytes(const char *key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').front().toDouble() / 1024;
  return -1;
}

/// Makes the peak so far the memory now (Linux: 5 to clear_refs resets VmHWM).
void resetGalleryPeak() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly))
    refs.write("5");
}

struct GalleryBench {
  QTemporaryDir dir;
  QString folder;
  GalleryBenchErrors errors;
  std::unique_ptr<tallymint::DesignDocument> document;

  void start(bench::BenchContext &context) {
    folder = dir.filePath(QStringLiteral("gallery"));
    QDir().mkpath(folder);
    // The large picture: a gradient with a grid, so the PNG is not trivially small.
    const QString picture = dir.filePath(QStringLiteral("large.png"));
    {
      QImage image(5700, 5700, QImage::Format_RGB32);
      for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
          row[x] = qRgb(x * 255 / 5700, y * 255 / 5700, ((x / 64 + y / 64) % 2) * 200);
      }
      QImageWriter writer(picture, "png");
      writer.setCompression(1);
      writer.write(image);
    }
    tallymint::Design plain = tallymint::resetDesign(bench::benchFace());
    tallymint::Design stretched = plain;
    stretched.fills.background.kind = tallymint::FillKind::Image;
    stretched.fills.background.image = picture;
    tallymint::Design tiled = plain;
    tiled.fills.text.kind = tallymint::FillKind::Image;
    tiled.fills.text.image = picture;
    tiled.fills.text.placement = tallymint::ImagePlacement::Tile;
    // Saved in the gallery folder itself: a settings file may name its image relative to
    // itself, so a copy elsewhere would name another file.
    const auto named = [&](int i) {
      return QDir(folder).filePath(
          QStringLiteral("design%1.TLM_Setting").arg(i, 4, 10, QLatin1Char('0')));
    };
    tallymint::saveDesignFile(plain, named(1));
    tallymint::saveDesignFile(stretched, named(0));
    tallymint::saveDesignFile(tiled, named(50));
    for (int i = 2; i < 1000; ++i) {
      // Every 50th names the picture: spread over the list, two of them in the first view.
      if (i == 50)
        continue;
      QFile::copy(i % 50 == 0 ? named(i % 100 == 0 ? 0 : 50) : named(1), named(i));
    }
    document = std::make_unique<tallymint::DesignDocument>(plain);

    // Once: every thumbnail drawn, and the memory while they draw.
    resetGalleryPeak();
    const double atStart = galleryStatusMegabytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    {
      GalleryDialog dialog(document.get(), folder, errors);
      dialog.show();
      QCoreApplication::processEvents();
      while (dialog.pendingThumbnails() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
      }
    }
    const qint64 allDrawn = timer.elapsed();
    context.extra = QStringLiteral("designs=1000 large_images=20 all_thumbnails_ms=%1 "
                                   "rss_at_open_mb=%2 peak_rss_while_drawing_mb=%3")
                        .arg(allDrawn)
                        .arg(atStart, 0, 'f', 0)
                        .arg(galleryStatusMegabytes("VmHWM:"), 0, 'f', 0);
  }

  void run() {
    GalleryDialog dialog(document.get(), folder, errors);
    dialog.show();
    QCoreApplication::processEvents(); // laid out and painted once
    dialog.hide();
  }
} galleryBench;

} // namespace

TALLYMINT_BENCH_CASE({"gallery_open_1000",
                      [](bench::BenchContext &context) { galleryBench.start(context); },
                      [](bench::BenchContext &) { galleryBench.run(); }, 20});

#endif
