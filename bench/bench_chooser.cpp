// The colour chooser's single edits, timed as the program runs them: a main window on a
// design document, the chooser opened on the font panel's base colour, and every render the
// edit causes included (document edit, renderer, preview images). Two cases: a hex-field
// commit that changes all four bytes, and one mouse motion in the colour field during a drag.
// Each also reports how many strip renders one edit caused, which must be one.

#ifdef TALLYMINT_BENCH_HAS_UI

#include "Bench.h"

#include "ColorChooser.h"
#include "ErrorReporter.h"
#include "FontSettingsPanel.h"
#include "MainWindow.h"
#include "controls/ColorButton.h"
#include "controls/ColorPanel.h"
#include "controls/HexColorEdit.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

/// The renders of one kind of edit: the fewest and most a single edit caused.
struct RenderTally {
  int fewest = INT_MAX;
  int most = 0;
  int edits = 0;
  void add(int renders) {
    fewest = std::min(fewest, renders);
    most = std::max(most, renders);
    ++edits;
  }
};

/// No case expects an error; one would show in the log instead of stopping the run in a box.
struct LoggedErrors final : ErrorReporter {
  void reportError(const QString &message) override { qWarning("%s", qPrintable(message)); }
};

struct ChooserBench {
  LoggedErrors errors;
  std::unique_ptr<tallymint::DesignDocument> document;
  std::unique_ptr<MainWindow> window;
  ColorButton *button = nullptr;
  ColorChooser *chooser = nullptr;
  HexColorEdit *edit = nullptr;
  ColorPanel *colorPanel = nullptr;
  /// Strip renders (either strip) since the current edit began.
  int renders = 0;
  RenderTally hexCommits;
  RenderTally dragMotions;
  int motion = 0;
  bool dragging = false;
};

// Left to the end of the process, as the font-list benchmark's panel: the registry has no
// tear-down, and widgets must not outlive the application object in a static destructor.
ChooserBench *state = nullptr;

/// The largest design the panels allow: 64 x 96 cells, font size 128, outline thickness 2.
tallymint::Design largestDesign() {
  tallymint::Design design = tallymint::resetDesign(QStringLiteral("DejaVu Sans"));
  design.cellWidth = 64;
  design.cellHeight = 96;
  design.font.setSize(128);
  design.outlineThickness = 2;
  return design;
}

/// One window and chooser for both cases, open on the font panel's base colour.
void openChooser() {
  if (state)
    return;
  state = new ChooserBench;
  state->document = std::make_unique<tallymint::DesignDocument>(largestDesign());
  state->window = std::make_unique<MainWindow>(state->document.get(), state->errors);
  // Everything start-up defers built too (the character panels, as after a visit to each
  // tab), so that every control that follows the design is there to follow a colour edit.
  state->window->finishStartup();
  tallymint::DesignRenderer *renderer = state->window->renderer();
  QObject::connect(renderer, &tallymint::DesignRenderer::backgroundStripChanged,
                   [] { ++state->renders; });
  QObject::connect(renderer, &tallymint::DesignRenderer::textStripChanged,
                   [] { ++state->renders; });
  state->window->show();
  QApplication::processEvents();

  state->button = state->window->fontSettingsPanel->findChild<ColorButton *>(
      QStringLiteral("gradientBaseColorButton"));
  state->button->setColor(0xFF102030);
  state->chooser = state->window->colorChooser();
  state->button->click(); // opens the chooser's session, as the user's click does
  state->edit = state->chooser->findChild<HexColorEdit *>(QStringLiteral("hexEdit"));
  state->colorPanel = state->chooser->findChild<ColorPanel *>(QStringLiteral("colorPanel"));
  QApplication::processEvents();
}

void sendMouse(QEvent::Type type, QPoint position, Qt::MouseButton button) {
  QMouseEvent event(type, position, state->colorPanel->mapToGlobal(position), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(state->colorPanel, &event);
}

/// The n-th point of the drag: diagonally across the field, one pixel each way, so that every
/// motion changes saturation and lightness; back to the start after 60 motions.
QPoint dragPoint(int n) {
  const int step = n % 60;
  return state->colorPanel->fieldRect().topLeft() + QPoint(20 + step, 110 - step);
}

void setUpDrag(bench::BenchContext &) {
  openChooser();
  if (!state->dragging) {
    sendMouse(QEvent::MouseButtonPress, dragPoint(0), Qt::LeftButton);
    state->dragging = true;
  }
}

void moveOnce(bench::BenchContext &context) {
  state->renders = 0;
  sendMouse(QEvent::MouseMove, dragPoint(++state->motion), Qt::NoButton);
  state->dragMotions.add(state->renders);
  context.extra = QStringLiteral("renders_per_motion_min=%1 renders_per_motion_max=%2 "
                                 "motions=%3 cell=64x96 font_size=128 t=2")
                      .arg(state->dragMotions.fewest)
                      .arg(state->dragMotions.most)
                      .arg(state->dragMotions.edits);
}

void setUpHexEdit(bench::BenchContext &) {
  openChooser();
  if (state->dragging) {
    sendMouse(QEvent::MouseButtonRelease, dragPoint(state->motion), Qt::LeftButton);
    state->dragging = false;
  }
}

void commitHexText(bench::BenchContext &context) {
  // Alternate between two colours that differ in every byte, as typed and committed.
  const bool toSecond = state->button->color() != 0x80C0D0E0;
  state->edit->setText(toSecond ? QStringLiteral("80C0D0E0") : QStringLiteral("FF102030"));
  state->renders = 0;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(state->edit, &enter);
  state->hexCommits.add(state->renders);
  context.extra = QStringLiteral("renders_per_commit_min=%1 renders_per_commit_max=%2 commits=%3 "
                                 "cell=64x96 font_size=128 t=2")
                      .arg(state->hexCommits.fewest)
                      .arg(state->hexCommits.most)
                      .arg(state->hexCommits.edits);
}

} // namespace

TALLYMINT_BENCH_CASE({QStringLiteral("chooser_drag_step_max"), setUpDrag, moveOnce, 30});
TALLYMINT_BENCH_CASE({QStringLiteral("chooser_hex_edit_max"), setUpHexEdit, commitHexText, 30});

#endif
