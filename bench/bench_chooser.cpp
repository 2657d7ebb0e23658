// The colour chooser's worst single edit: a hex-field commit that changes all four bytes
// passes the calling button five colours (the typed one, then one per number field as the
// fields follow), and the button's owner renders the text strip for each of them.

#ifdef TALLYMINT_BENCH_HAS_UI

#include "Bench.h"

#include "D_ColorChoice.h"
#include "controls/ColorButton.h"
#include "controls/HexColorEdit.h"
#include "render/DigitRender.h"
#include "settings/DigitReset.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

struct TChooserBench {
  tallymint::TDigitDesign design;
  QWidget panel;
  TColorButton *button = nullptr;
  std::unique_ptr<TDialog_ColorChoice> chooser;
  THexColorEdit *edit = nullptr;
  int rendersThisCommit = 0;
  int fewestRenders = INT_MAX;
  int mostRenders = 0;
  int commits = 0;
};

TChooserBench *state = nullptr;

void SetUpChooser(bench::TBenchContext &) {
  state = new TChooserBench;
  tallymint::TDigitDesign &design = state->design;
  design.CreateBaseFont();
  tallymint::ResetDesignValues(design, QStringLiteral("DejaVu Sans"));
  design.DigitWidth = 64;
  design.DigitHeight = 96;
  design.DigitBaseFont->SetSize(128);
  design.DigitBaseOuterLineTickness = 2;
  tallymint::GenerateDigitImage(design);

  // A panel's colour button, wired as the font panel wires its base colour.
  state->panel.setGeometry(100, 100, 200, 100);
  state->button = new TColorButton(&state->panel);
  state->button->move(72, 59);
  QObject::connect(state->button, &TColorButton::Change, [] {
    state->design.DigitBaseFontColor = state->button->Color();
    tallymint::MakeDigitTextImage(state->design);
    ++state->rendersThisCommit;
  });
  state->panel.show();
  state->button->SetColor(0xFF102030);

  state->chooser = std::make_unique<TDialog_ColorChoice>();
  state->chooser->ColorChoiceShow(state->button);
  state->edit = state->chooser->findChild<THexColorEdit *>(QStringLiteral("Edit_ColorValue"));
  QApplication::processEvents();
}

void CommitHexText(bench::TBenchContext &context) {
  // Alternate between two colours that differ in every byte, as typed and committed.
  const bool toSecond = state->button->Color() == 0xFF102030;
  state->edit->setText(toSecond ? QStringLiteral("80C0D0E0") : QStringLiteral("FF102030"));
  state->rendersThisCommit = 0;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(state->edit, &enter);

  state->fewestRenders = std::min(state->fewestRenders, state->rendersThisCommit);
  state->mostRenders = std::max(state->mostRenders, state->rendersThisCommit);
  ++state->commits;
  context.extra = QStringLiteral("renders_per_commit_min=%1 renders_per_commit_max=%2 commits=%3 "
                                 "cell=64x96 font_size=128 t=2")
                      .arg(state->fewestRenders)
                      .arg(state->mostRenders)
                      .arg(state->commits);
}

} // namespace

TALLYMINT_BENCH_CASE({QStringLiteral("chooser_hex_edit_max"), SetUpChooser, CommitHexText, 30});

#endif
