// "export_dialog_change": the export dialog on a large moving design (100 x 150 cells, shine
// over 60 frames) set to an animated theme with caps and all 15 characters, GIF, at 4x. Timed:
// one change of 倍率 (4 <-> 3) made while the animated preview of the change before is still
// being drawn, from the spin box's new value to the dialog being back in its event loop.
// Reported once beside it: how long the first preview took to arrive, how long one took after
// a change, and the longest the event loop went unserved meanwhile (a 5 ms timer's largest
// gap), which is how long the window could not answer the user.

#ifdef TALLYMINT_BENCH_HAS_UI

#include "Bench.h"

#include "ExportAnimationSection.h"
#include "ExportDialog.h"
#include "ErrorReporter.h"
#include "MainWindow.h"
#include "controls/Switch.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct DialogBenchErrors final : ErrorReporter {
  void reportError(const QString &message) override { qWarning("%s", qPrintable(message)); }
};

struct DialogBench {
  DialogBenchErrors errors;
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  ExportDialog *dialog = nullptr;
  QSpinBox *scaleBox = nullptr;
};
// Left to the end of the process: widgets must not outlive the application object in a
// static destructor.
DialogBench *dialogBench = nullptr;

/// Runs the event loop until the preview is drawn; the largest gap between two turns of a
/// 5 ms timer meanwhile, in ms, and the time it took.
std::pair<double, double> waitForDialogPreview() {
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed(), largest = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    largest = std::max(largest, now - last);
    last = now;
  });
  tick.start(5);
  while (dialogBench->dialog->isPreviewBuilding())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  // Two seconds more with the preview playing, nothing being drawn: the baseline.
  const qint64 whileDrawing = largest;
  const double took = clock.nsecsElapsed() / 1e6;
  if (qEnvironmentVariableIsSet("TALLYMINT_BENCH_IDLE_GAP")) {
    largest = 0;
    const qint64 until = clock.nsecsElapsed() + 2000000000LL;
    while (clock.nsecsElapsed() < until)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    std::fprintf(stderr, "idle longest gap %.1f ms\n", largest / 1e6);
  }
  largest = whileDrawing;
  return {largest / 1e6, took};
}

void openDialog(bench::BenchContext &context) {
  dialogBench = new DialogBench;
  tallymint::Design design = tallymint::resetDesign(bench::benchFace());
  design.cellWidth = 100;
  design.cellHeight = 150;
  design.font.setSize(110);
  design.outlineThickness = 2;
  design.motion.kind = tallymint::MotionKind::Shine;
  design.motion.frames = 60;
  dialogBench->document = std::make_unique<tallymint::DesignDocument>(design);
  dialogBench->window = std::make_unique<MainWindow>(dialogBench->document.get(), dialogBench->errors);
  dialogBench->window->show();
  QApplication::processEvents();

  QElapsedTimer opening;
  opening.start();
  dialogBench->dialog = new ExportDialog(dialogBench->window->renderer(), dialogBench->window->colorChooser(),
                                   dialogBench->errors, dialogBench->window.get());
  tallymint::ExportOptions options;
  options.layout = tallymint::ExportLayout::Theme;
  options.imageType = tallymint::ExportImageType::Gif;
  options.scale = 4;
  options.allCharacters = true;
  // Animated from the start, as the dialog opens when the last export was animated.
  dialogBench->dialog->animationSection()->animateSwitch()->setChecked(true);
  dialogBench->dialog->setOptions(options);
  dialogBench->dialog->findChild<Switch *>(QStringLiteral("capsSwitch"))->setChecked(true);
  dialogBench->dialog->show();
  QCoreApplication::processEvents();
  const double shownMs = opening.nsecsElapsed() / 1e6;
  const auto [firstGap, firstMs] = waitForDialogPreview();
  dialogBench->scaleBox = dialogBench->dialog->findChild<QSpinBox *>(QStringLiteral("scaleBox"));
  QElapsedTimer change;
  change.start();
  dialogBench->scaleBox->setValue(3);
  const double changeMs = change.nsecsElapsed() / 1e6;
  const auto [gap, previewMs] = waitForDialogPreview();
  context.extra = QStringLiteral("dialog_shown_ms=%1 first_preview_ms=%2 change_ms=%3 "
                                 "preview_after_change_ms=%4 longest_unanswered_ms=%5 "
                                 "preview_frames=%6 preview=%7x%8")
                      .arg(shownMs, 0, 'f', 1)
                      .arg(firstMs, 0, 'f', 0)
                      .arg(changeMs, 0, 'f', 1)
                      .arg(previewMs, 0, 'f', 0)
                      .arg(std::max(firstGap, gap), 0, 'f', 1)
                      .arg(dialogBench->dialog->previewFrameCount())
                      .arg(dialogBench->dialog->previewImage().width())
                      .arg(dialogBench->dialog->previewImage().height());
}

void changeScale() {
  // While the preview of the change before is still being drawn.
  dialogBench->scaleBox->setValue(dialogBench->scaleBox->value() == 4 ? 3 : 4);
  QCoreApplication::processEvents();
}

} // namespace

// With TALLYMINT_BENCH_IDLE_GAP set, each wait also reports the longest gap of two seconds
// with nothing being drawn, the machine's own baseline.
TALLYMINT_BENCH_CASE({"export_dialog_change", openDialog, [](bench::BenchContext &) { changeScale(); }, 20});

#endif
