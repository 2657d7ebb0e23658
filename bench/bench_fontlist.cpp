// Rebuilding the font list: the font panel's list for both character sets in turn, every
// installed face of each, with the list shown so that its layout and painting are part of
// the cost.

#ifdef TALLYMINT_BENCH_HAS_UI

#include "Bench.h"

#include "ColorChooser.h"
#include "ErrorReporter.h"
#include "FontEnumeration.h"
#include "FontSettingsPanel.h"
#include "controls/FontListBox.h"
#include "controls/PopupBox.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// Left to the end of the process: the benchmark registry has no tear-down, and a widget must
// not outlive the application object in a static destructor.
FontSettingsPanel *panel = nullptr;
int shiftJisFaces = 0;
int ansiFaces = 0;

void rebuildFor(qint32 charSet, int &faces) {
  // Picking the other character set rebuilds the list once, as the user's pick does.
  panel->findChild<PopupBox *>(QStringLiteral("characterSetCombo"))
      ->setItemIndex(charSet == ShiftJisCharSet ? 0 : 1);
  faces = panel->findChild<FontListBox *>(QStringLiteral("fontList"))->count();
  // The one layout pass and the paint of the visible items.
  panel->findChild<FontListBox *>(QStringLiteral("fontList"))->viewport()->repaint();
  QApplication::processEvents();
}

void setUpPanel(bench::BenchContext &) {
  // The panel's collaborators, as the window hands them over; none of them is timed.
  auto *document =
      new tallymint::DesignDocument(tallymint::resetDesign(tallymint::defaultInterfaceFace()));
  auto *errors = new MessageBoxErrorReporter;
  panel = new FontSettingsPanel(document, new ColorChooser(document), *errors);
  // The list starts on the first set; from the second, the very first run rebuilds twice too.
  panel->findChild<PopupBox *>(QStringLiteral("characterSetCombo"))->setItemIndex(1);
  panel->show();
  QApplication::processEvents();
}

void buildBothLists(bench::BenchContext &context) {
  rebuildFor(ShiftJisCharSet, shiftJisFaces);
  rebuildFor(AnsiCharSet, ansiFaces);
  context.extra = QStringLiteral("faces_shiftjis=%1 faces_ansi=%2 faces_listed=%3 "
                                 "families_installed=%4 rebuilds_per_run=2")
                      .arg(shiftJisFaces)
                      .arg(ansiFaces)
                      .arg(shiftJisFaces + ansiFaces)
                      .arg(QFontDatabase::families().size());
}

} // namespace

TALLYMINT_BENCH_CASE({QStringLiteral("font_list_build"), setUpPanel, buildBothLists, 30});

#endif
