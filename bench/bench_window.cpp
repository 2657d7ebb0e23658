// One step of resizing the main window, as a drag of its corner makes them: the window at about
// 1920 x 1080 with a 60 x 80-cell design whose motion plays, resized by a few pixels, laid out
// (preview, settings, zoom row) and painted in full. Once with the preview showing the strips,
// once showing the count on its page.

#ifdef TALLYMINT_BENCH_HAS_UI

#include "Bench.h"

#include "CounterPreview.h"
#include "ErrorReporter.h"
#include "MainWindow.h"
#include "MotionPlayer.h"
#include "PreviewImage.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"

#include <QApplication>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

struct LoggedErrors final : ErrorReporter {
  void reportError(const QString &message) override { qWarning("%s", qPrintable(message)); }
};

/// Counts the paints of one widget: each step must repaint the preview.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

struct WindowBench {
  LoggedErrors errors;
  PaintCounter previewPaints;
  int unpaintedSteps = 0;
  qreal scale = 1;
  std::vector<double> cpuMs; // of the current case's steps
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  int step = 0;
};

// Left to the end of the process, as the other window benchmarks' state.
WindowBench *state = nullptr;

void openWindow() {
  if (state)
    return;
  state = new WindowBench;
  tallymint::Design design = tallymint::resetDesign(bench::benchFace());
  design.cellWidth = 60;
  design.cellHeight = 80;
  design.font.setSize(64);
  design.motion.kind = tallymint::MotionKind::Shine;
  design.motion.frames = 12;
  design.motion.delay = 40;
  state->document = std::make_unique<tallymint::DesignDocument>(design);
  state->window = std::make_unique<MainWindow>(state->document.get(), state->errors);
  state->window->show();
  // 1920 x 1080 device pixels: at QT_SCALE_FACTOR=2 the window is 960 x 540.
  state->scale = state->window->devicePixelRatio();
  state->window->resize(QSizeF(QSizeF(1920, 1080) / state->scale).toSize());
  state->window->finishStartup();
  state->window->motionPlayer->setPlaying(true);
  QApplication::processEvents();
  state->window->checkerboardImage->installEventFilter(&state->previewPaints);
  state->window->counterPreview->installEventFilter(&state->previewPaints);
}

/// Back and forth between 1920 x 1080 device pixels and 32 pixels less each way, 4 a step.
void resizeOnce(bench::BenchContext &context) {
  const int phase = state->step++ % 16;
  const int less = 4 * (phase < 8 ? phase : 16 - phase);
  const int paintsBefore = state->previewPaints.paints;
  // Processor time too: on a machine shared with other work the wall-clock median swings,
  // the time the step itself took on the processors much less.
  const std::clock_t cpuBefore = std::clock();
  state->window->resize(QSizeF(QSizeF(1920 - less, 1080 - less) / state->scale).toSize());
  // The resize, the layout it starts and the paint of everything it uncovered or moved, as
  // the event loop runs them.
  QApplication::processEvents();
  if (state->previewPaints.paints == paintsBefore)
    ++state->unpaintedSteps;
  state->cpuMs.push_back(1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC);
  std::vector<double> sorted = state->cpuMs;
  std::sort(sorted.begin(), sorted.end());
  context.extra = QStringLiteral("window=%1x%2 scale=%7 cell=60x80 playing=%3 frames=%4 detail=%5 "
                                 "steps_without_preview_paint=%6 cpu_median_ms=%8")
                      .arg(state->window->width())
                      .arg(state->window->height())
                      .arg(state->window->motionPlayer->isPlaying() ? 1 : 0)
                      .arg(state->window->motionPlayer->frameCount())
                      .arg(state->window->previewDetail())
                      .arg(state->unpaintedSteps)
                      .arg(state->scale)
                      .arg(sorted[sorted.size() / 2], 0, 'f', 3);
}

void setUpStrips(bench::BenchContext &) {
  openWindow();
  state->cpuMs.clear();
  state->window->setPreviewMode(MainWindow::PreviewMode::Strip);
}

void setUpSample(bench::BenchContext &) {
  openWindow();
  state->cpuMs.clear();
  state->window->setPreviewMode(MainWindow::PreviewMode::Sample);
}

} // namespace

TALLYMINT_BENCH_CASE({QStringLiteral("window_resize_step"), setUpStrips, resizeOnce, 40});
TALLYMINT_BENCH_CASE({QStringLiteral("window_resize_step_sample"), setUpSample, resizeOnce, 40});

#endif
