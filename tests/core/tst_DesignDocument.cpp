// The design document with a renderer following it, as the window has them: each kind of
// edit changes the right fields and says which parts changed; undo and redo give back the
// designs before and after, and the renderer, redrawing only what differs, ends with the same
// strips as a fresh render; one edit redraws each strip it touches once and no other, and a
// colour edit draws no glyph. Edits that change nothing, interactive edits (the colour
// chooser's sessions) and undo in the middle of one.

#include "DesignText.h"
#include "document/DesignDocument.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace tallymint;

namespace {

using DocumentEdit = std::function<void(DesignDocument &, const QString &stepName)>;
using DesignEdit = std::function<void(Design &)>;
using ColorEdit = std::function<void(DesignDocument &, ArgbColor)>;
using Part = DesignDocument::Part;

// Fixture directory given at build time; fixture names are appended with a leading slash.
const QString Fixtures = QStringLiteral(TALLYMINT_FIXTURES);
// Every design here is reset with this one face, so a fresh render and the kept renderer draw with
// the same font.
const QString TestFace = QStringLiteral("DejaVu Sans");

/// A design away from the reset one in every part, with gradients, so that every edit below
/// shows in the strips.
Design startDesign() {
  Design d = resetDesign(TestFace);
  d.cellWidth = 20;
  d.cellHeight = 28;
  d.backgroundFillMode = 1;
  d.backgroundAddedColor = 0xFF2040C0;
  // Goes through setSize, so the size is held to its bounds like any other edit.
  d.font.setSize(20);
  d.textFillMode = 2;
  d.textBaseColor = 0xFFFFE000;
  d.outlineColor = 0xC0102030;
  d.outlineThickness = 2;
  // Starting with a nonzero offset on one character means an offset edit on another character must
  // leave this one's cell images untouched.
  d.characters[2].offsetX = 1;
  return d;
}

// Loads a fixture over a copy of `into` and returns the copy, leaving `into` unchanged. The result
// of loadDesignFile is not checked here.
Design loadedDesign(const Design &into, const QString &fixture) {
  Design d = into;
  loadDesignFile(d, Fixtures + fixture, TestFace);
  return d;
}

/// A document and a renderer that redraws on every change the document signals.
struct Preview {
  // The members are constructed in declaration order, so document and renderer exist before the
  // spies below attach to them.
  DesignDocument document;
  DesignRenderer renderer;
  QSignalSpy changed{&document, &DesignDocument::changed};
  QSignalSpy backgroundRedrawn{&renderer, &DesignRenderer::backgroundStripChanged};
  QSignalSpy textRedrawn{&renderer, &DesignRenderer::textStripChanged};

  // The connection comes first, so every later change redraws. The initial render gives the
  // renderer a baseline to compare against, and clearing the spies drops that render's strip
  // signals so all counts start at zero.
  explicit Preview(const Design &start) : document(start) {
    // The whole current design is handed over on each change; working out what differs from the
    // last render is left to the renderer.
    QObject::connect(&document, &DesignDocument::changed, &renderer,
                     [this] { renderer.render(document.design()); });
    renderer.render(start);
    clearSpies();
  }
  void clearSpies() {
    changed.clear();
    backgroundRedrawn.clear();
    textRedrawn.clear();
  }
  /// The parts of each changed() signal since the spies were cleared.
  QList<int> changedParts() const {
    QList<int> parts;
    // Each signal's first argument is turned into an int so it compares directly with the tables'
    // int part columns.
    for (const QList<QVariant> &arguments : changed)
      parts << int(arguments.at(0).value<DesignDocument::Parts>());
    return parts;
  }
};

/// The renderer's strips equal those of a fresh renderer drawing `design`, pixel for pixel.
void compareWithFreshRender(const DesignRenderer &renderer, const Design &design) {
  // The renderer must have rendered something, and that design must be exactly `design`, before
  // its strips mean anything.
  QVERIFY(renderer.renderedDesign().has_value());
  QCOMPARE(*renderer.renderedDesign(), design);
  DesignRenderer fresh;
  fresh.render(design);
  // Problem text and both strips must match a renderer that drew `design` from nothing, so
  // incremental redraws leave no trace of earlier designs.
  QCOMPARE(renderer.problem(), fresh.problem());
  QCOMPARE(renderer.backgroundStrip(), fresh.backgroundStrip());
  QCOMPARE(renderer.textStrip(), fresh.textStrip());
}

// Cache keys of the coverage and outline image for each character, taken before an edit, so a
// changed key afterwards shows which images were redrawn.
struct CellImageKeys {
  std::array<qint64, CharacterCount> masks{};
  std::array<qint64, CharacterCount> outlines{};
};

CellImageKeys cellImageKeys(const DesignRenderer &renderer) {
  CellImageKeys keys;
  for (int i = 0; i < CharacterCount; ++i) {
    // Only the alpha image of each coverage is keyed; that image is what a redraw replaces.
    keys.masks[size_t(i)] = renderer.characterCoverage(i).alpha.cacheKey();
    keys.outlines[size_t(i)] = renderer.characterOutlineCoverage(i).alpha.cacheKey();
  }
  return keys;
}

/// The glyph coverages and outlines of characters outside `masksRedrawn` / `outlinesRedrawn`
/// are the very images of `before` (a redrawn image gets a new cache key).
void compareKeptCellImages(const CellImageKeys &before, const DesignRenderer &renderer,
                           const QList<int> &masksRedrawn, const QList<int> &outlinesRedrawn) {
  // Characters in the lists may or may not be redrawn; only those outside them are required to
  // keep their images.
  const CellImageKeys now = cellImageKeys(renderer);
  for (int i = 0; i < CharacterCount; ++i) {
    if (!masksRedrawn.contains(i))
      QVERIFY2(now.masks[size_t(i)] == before.masks[size_t(i)],
               qPrintable(QStringLiteral("the mask of character %1 was redrawn").arg(i)));
    if (!outlinesRedrawn.contains(i))
      QVERIFY2(now.outlines[size_t(i)] == before.outlines[size_t(i)],
               qPrintable(QStringLiteral("the outline of character %1 was redrawn").arg(i)));
  }
}

// Indexes 0 to 14, one for each character of the table.
const QList<int> AllCharacters{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const QList<int> NoCharacter;

} // namespace

// These types must be declared as metatypes to be used as QTest data columns and fetched back.
Q_DECLARE_METATYPE(tallymint::Design)
Q_DECLARE_METATYPE(DocumentEdit)
Q_DECLARE_METATYPE(DesignEdit)
Q_DECLARE_METATYPE(ColorEdit)

class TestDesignDocument : public QObject {
  Q_OBJECT
private slots:
  // Each row gives an edit, how it should change the start design, the part flags the changed()
  // signal must carry, which strips it redraws, and which characters' masks and outlines it may
  // redraw.
  void editUndoRedo_data() {
    QTest::addColumn<Design>("start");
    QTest::addColumn<DocumentEdit>("edit");
    QTest::addColumn<DesignEdit>("expected"); // turns the start design into the one expected
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("background");  // the edit redraws the background strip
    QTest::addColumn<bool>("text");        // the edit redraws the text strip
    QTest::addColumn<QList<int>>("masks"); // characters whose masks may be redrawn
    QTest::addColumn<QList<int>>("outlines");

    const Design start = startDesign();
    // Row helper for the rows that start from startDesign(); the last row is written out in full
    // because it starts from the reset design.
    const auto row = [&](const char *name, DocumentEdit edit, DesignEdit expected, int parts,
                         bool background, bool text, QList<int> masks, QList<int> outlines) {
      QTest::newRow(name) << start << edit << expected << parts << background << text << masks
                          << outlines;
    };
    // Cell size touches both strips and may redraw every character.
    row(
        "cell size",
        [](DesignDocument &doc, const QString &name) { doc.setCellSize(24, 30, name); },
        [](Design &d) {
          d.cellWidth = 24;
          d.cellHeight = 30;
        },
        Part::CellSize, true, true, AllCharacters, AllCharacters);
    // A zero width still changes the design, so it is a step that redraws both strips like any
    // other cell size.
    row(
        "cell width 0: nothing to draw",
        [](DesignDocument &doc, const QString &name) { doc.setCellSize(0, 28, name); },
        [](Design &d) { d.cellWidth = 0; }, Part::CellSize, true, true, AllCharacters,
        AllCharacters);
    // Background edits redraw only the background strip and no glyph image.
    row(
        "background fill mode",
        [](DesignDocument &doc, const QString &name) { doc.setBackgroundFillMode(4, name); },
        [](Design &d) { d.backgroundFillMode = 4; }, Part::Background, true, false, NoCharacter,
        NoCharacter);
    row(
        "background base colour",
        [](DesignDocument &doc, const QString &name) {
          doc.setBackgroundBaseColor(0x80FF0000, name);
        },
        [](Design &d) { d.backgroundBaseColor = 0x80FF0000; }, Part::Background, true, false,
        NoCharacter, NoCharacter);
    row(
        "background added colour",
        [](DesignDocument &doc, const QString &name) {
          doc.setBackgroundAddedColor(0xFF00FF00, name);
        },
        [](Design &d) { d.backgroundAddedColor = 0xFF00FF00; }, Part::Background, true, false,
        NoCharacter, NoCharacter);
    // Face, size and style edits redraw the text strip and may redraw every mask and outline,
    // while the background stays as it is.
    row(
        "face",
        [](DesignDocument &doc, const QString &name) {
          doc.setFontFamily(QStringLiteral("DejaVu Serif"), name);
        },
        [](Design &d) { d.font.family = QStringLiteral("DejaVu Serif"); }, Part::GlyphShapes, false,
        true, AllCharacters, AllCharacters);
    row(
        "size", [](DesignDocument &doc, const QString &name) { doc.setFontSize(26, name); },
        [](Design &d) { d.font.setSize(26); }, Part::GlyphShapes, false, true, AllCharacters,
        AllCharacters);
    // The stored size is the clamped 512, so the expected design is built with setSize(512) as
    // well.
    row(
        "size above the range is held to 512",
        [](DesignDocument &doc, const QString &name) { doc.setFontSize(1e9, name); },
        [](Design &d) { d.font.setSize(512); }, Part::GlyphShapes, false, true, AllCharacters,
        AllCharacters);
    row(
        "bold and italic",
        [](DesignDocument &doc, const QString &name) {
          doc.setFontStyleBits(StyleBold | StyleItalic, name);
        },
        [](Design &d) { d.font.bold = d.font.italic = true; }, Part::GlyphShapes, false, true,
        AllCharacters, AllCharacters);
    row(
        "underline and strike-out",
        [](DesignDocument &doc, const QString &name) {
          doc.setFontStyleBits(StyleUnderline | StyleStrikeOut, name);
        },
        [](Design &d) { d.font.underline = d.font.strikeOut = true; }, Part::GlyphShapes, false,
        true, AllCharacters, AllCharacters);
    // Glyph colour edits redraw the text strip yet keep every mask and outline image, because
    // colour does not change the coverage.
    row(
        "text fill mode",
        [](DesignDocument &doc, const QString &name) { doc.setTextFillMode(3, name); },
        [](Design &d) { d.textFillMode = 3; }, Part::GlyphColors, false, true, NoCharacter,
        NoCharacter);
    row(
        "text base colour",
        [](DesignDocument &doc, const QString &name) { doc.setTextBaseColor(0xFF00C0FF, name); },
        [](Design &d) { d.textBaseColor = 0xFF00C0FF; }, Part::GlyphColors, false, true,
        NoCharacter, NoCharacter);
    row(
        "text added colour",
        [](DesignDocument &doc, const QString &name) { doc.setTextAddedColor(0x40FF00FF, name); },
        [](Design &d) { d.textAddedColor = 0x40FF00FF; }, Part::GlyphColors, false, true,
        NoCharacter, NoCharacter);
    // Outline edits may redraw every outline image, but never a glyph mask.
    row(
        "outline colour",
        [](DesignDocument &doc, const QString &name) { doc.setOutlineColor(0xFFFF8000, name); },
        [](Design &d) { d.outlineColor = 0xFFFF8000; }, Part::Outline, false, true, NoCharacter,
        AllCharacters);
    row(
        "outline thickness",
        [](DesignDocument &doc, const QString &name) { doc.setOutlineThickness(4, name); },
        [](Design &d) { d.outlineThickness = 4; }, Part::Outline, false, true, NoCharacter,
        AllCharacters);
    // Zero thickness and an all-ones thickness report the same part and redraws as any other
    // thickness.
    row(
        "outline thickness 0: no outline layer",
        [](DesignDocument &doc, const QString &name) { doc.setOutlineThickness(0, name); },
        [](Design &d) { d.outlineThickness = 0; }, Part::Outline, false, true, NoCharacter,
        AllCharacters);
    row(
        "outline thickness with the top bit set: no outline",
        [](DesignDocument &doc, const QString &name) {
          doc.setOutlineThickness(0xFFFFFFFFu, name);
        },
        [](Design &d) { d.outlineThickness = 0xFFFFFFFFu; }, Part::Outline, false, true,
        NoCharacter, AllCharacters);
    // A character's offset or own size reaches only that character's images; the other fourteen
    // keep theirs.
    row(
        "offset of one character",
        [](DesignDocument &doc, const QString &name) { doc.setCharacterOffset(4, 3, -2, name); },
        [](Design &d) {
          d.characters[4].offsetX = 3;
          d.characters[4].offsetY = -2;
        },
        Part::GlyphShapes, false, true, {4}, {4});
    row(
        "offset of the last character, far outside its cell",
        [](DesignDocument &doc, const QString &name) {
          doc.setCharacterOffset(14, -100000, 100000, name);
        },
        [](Design &d) {
          d.characters[14].offsetX = -100000;
          d.characters[14].offsetY = 100000;
        },
        Part::GlyphShapes, false, true, {14}, {14});
    row(
        "own size of one character",
        [](DesignDocument &doc, const QString &name) {
          doc.setCharacterOwnSize(7, true, 30, name);
        },
        [](Design &d) {
          d.characters[7].ownSizeEnabled = true;
          d.characters[7].ownSize = 30;
        },
        Part::GlyphShapes, false, true, {7}, {7});
    // The size is kept for when it is switched on again, but draws nothing new now.
    row(
        "own size of a character while it is switched off",
        [](DesignDocument &doc, const QString &name) {
          doc.setCharacterOwnSize(7, false, 30, name);
        },
        [](Design &d) { d.characters[7].ownSize = 30; }, Part::GlyphShapes, false, true,
        NoCharacter, NoCharacter);
    // A whole-design replacement reports AllParts, cast to int to match the column type.
    row(
        "reset",
        [](DesignDocument &doc, const QString &name) {
          doc.replaceDesign(resetDesign(TestFace), name);
        },
        [](Design &d) { d = resetDesign(TestFace); }, int(DesignDocument::AllParts), true, true,
        AllCharacters, AllCharacters);
    row(
        "load",
        [](DesignDocument &doc, const QString &name) {
          // The file is loaded over the design current at the moment of the edit, which is the
          // start design, so it matches what `expected` builds from `start`.
          doc.replaceDesign(loadedDesign(doc.design(), QStringLiteral("/hand_edited.TLM_Setting")),
                            name);
        },
        [](Design &d) { d = loadedDesign(d, QStringLiteral("/hand_edited.TLM_Setting")); },
        int(DesignDocument::AllParts), true, true, AllCharacters, AllCharacters);
    // A file without keys differs from the reset design in three values only: the two added
    // colours and the switched-off own sizes, which draw the same glyphs.
    QTest::newRow("load of a file without keys over the reset design")
        << resetDesign(TestFace) << DocumentEdit([](DesignDocument &doc, const QString &name) {
             // The part flags name neither CellSize nor Outline. GlyphShapes is reported because
             // the own sizes changed, yet no mask is redrawn, since those sizes are switched off.
             doc.replaceDesign(loadedDesign(doc.design(), QStringLiteral("/no_keys.TLM_Setting")),
                               name);
           })
        << DesignEdit([](Design &d) {
             d.backgroundAddedColor = d.textAddedColor = 0xFFFFFFFF;
             for (CharacterSettings &ch : d.characters)
               ch.ownSize = 16;
           })
        << int(Part::Background | Part::GlyphShapes | Part::GlyphColors) << true << true
        << NoCharacter << NoCharacter;
  }
  void editUndoRedo() {
    QFETCH(Design, start);
    QFETCH(DocumentEdit, edit);
    QFETCH(DesignEdit, expected);
    QFETCH(int, parts);
    QFETCH(bool, background);
    QFETCH(bool, text);
    QFETCH(QList<int>, masks);
    QFETCH(QList<int>, outlines);
    // The data tag names the step, so the undo and redo texts can be checked against the row's
    // name.
    const QString stepName = QString::fromLatin1(QTest::currentDataTag());
    Design after = start;
    expected(after);
    // Every row must really change the design; an edit that changes nothing would leave no step,
    // and the checks below would not apply.
    QVERIFY(after != start);

    Preview preview(start);
    DesignDocument &document = preview.document;
    QUndoStack &stack = *document.undoStack();

    // The edit, its undo and its redo each: the design, one changed() naming the parts, one
    // redraw of each strip the parts touch and none of the other, strips as a fresh render.
    const auto check = [&](const Design &design, const CellImageKeys &cellsBefore) {
      QCOMPARE(document.design(), design);
      QCOMPARE(preview.changedParts(), QList<int>{parts});
      QCOMPARE(preview.backgroundRedrawn.count(), background ? 1 : 0);
      QCOMPARE(preview.textRedrawn.count(), text ? 1 : 0);
      compareWithFreshRender(preview.renderer, design);
      // A failing QCOMPARE returns only from this lambda, so the lambda, and its callers below,
      // test currentTestFailed before going on.
      if (QTest::currentTestFailed())
        return;
      compareKeptCellImages(cellsBefore, preview.renderer, masks, outlines);
      // The spies are cleared so the next phase counts its own signals from zero.
      preview.clearSpies();
    };

    // Keys are taken right before each phase, so each comparison covers only what that phase
    // redrew.
    CellImageKeys cells = cellImageKeys(preview.renderer);
    edit(document, stepName);
    check(after, cells);
    if (QTest::currentTestFailed())
      return;
    // An edit outside a session pushes exactly one step, named as given.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.undoText(), stepName);

    cells = cellImageKeys(preview.renderer);
    document.undo();
    check(start, cells);
    if (QTest::currentTestFailed())
      return;
    // After the undo, the single step waits for redo under the same name.
    QVERIFY(!stack.canUndo());
    QCOMPARE(stack.redoText(), stepName);

    cells = cellImageKeys(preview.renderer);
    document.redo();
    check(after, cells);
    if (QTest::currentTestFailed())
      return;
    // Redo reapplies the step without adding another, and leaves nothing to redo.
    QCOMPARE(stack.count(), 1);
    QVERIFY(!stack.canRedo());
  }

  // Each edit leaves the reset design as it is: it repeats the current value, uses a style bit
  // setStyleBits ignores, or names a character index outside 0 to 14.
  void editThatChangesNothingLeavesNoStep_data() {
    QTest::addColumn<DocumentEdit>("edit");
    QTest::newRow("cell size as it is") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setCellSize(16, 24, name); });
    QTest::newRow("background colour as it is")
        << DocumentEdit([](DesignDocument &doc, const QString &name) {
             doc.setBackgroundBaseColor(0xFFFFFFFF, name);
           });
    QTest::newRow("face as it is") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setFontFamily(TestFace, name); });
    QTest::newRow("size as it is") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setFontSize(18, name); });
    QTest::newRow("style with only an unknown bit") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setFontStyleBits(16, name); });
    QTest::newRow("text colour as it is") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setTextBaseColor(0xFFFFFFFF, name); });
    QTest::newRow("outline thickness as it is") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setOutlineThickness(1, name); });
    QTest::newRow("offset as it is") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setCharacterOffset(3, 0, 0, name); });
    QTest::newRow("offset of a character past the table") << DocumentEdit(
        [](DesignDocument &doc, const QString &name) { doc.setCharacterOffset(15, 5, 5, name); });
    QTest::newRow("own size of a character before the table")
        << DocumentEdit([](DesignDocument &doc, const QString &name) {
             doc.setCharacterOwnSize(-1, true, 40, name);
           });
    QTest::newRow("the same design") << DocumentEdit([](DesignDocument &doc, const QString &name) {
      doc.replaceDesign(resetDesign(TestFace), name);
    });
  }
  void editThatChangesNothingLeavesNoStep() {
    QFETCH(DocumentEdit, edit);
    Preview preview(resetDesign(TestFace));
    DesignDocument &document = preview.document;
    QUndoStack &stack = *document.undoStack();
    // A step taken back waits for redo; an edit that changes nothing must not drop it.
    document.setCellSize(30, 30, QStringLiteral("1桁の幅"));
    document.undo();
    preview.clearSpies();

    edit(document, QStringLiteral("nothing"));
    QCOMPARE(document.design(), resetDesign(TestFace));
    QCOMPARE(stack.count(), 1);
    // Index 0 means the step is still undone; no step was pushed on top of it.
    QCOMPARE(stack.index(), 0);
    QCOMPARE(stack.redoText(), QStringLiteral("1桁の幅"));
    // No changed() signal means the renderer is never asked to redraw, so neither strip signal
    // fires.
    QCOMPARE(preview.changed.count(), 0);
    QCOMPARE(preview.backgroundRedrawn.count(), 0);
    QCOMPARE(preview.textRedrawn.count(), 0);
  }

  // A colour-chooser session: every motion shows at once (one redraw of the strip the colour
  // belongs to), and the whole session is one step, or none when it ends where it began.
  void interactiveEditIsOneStep_data() {
    // startColor is the start design's value for the colour being edited, so ending on it returns
    // the design to where it was.
    QTest::addColumn<ColorEdit>("setColor");
    QTest::addColumn<ArgbColor>("startColor");
    QTest::addColumn<bool>("background"); // the colour is the background's
    QTest::addColumn<bool>("backToStart");
    // Inside a session the edits leave no step, so they need no name.
    const ColorEdit textColor = [](DesignDocument &doc, ArgbColor color) {
      doc.setTextBaseColor(color, QString());
    };
    const ColorEdit backgroundColor = [](DesignDocument &doc, ArgbColor color) {
      doc.setBackgroundAddedColor(color, QString());
    };
    const ColorEdit outlineColor = [](DesignDocument &doc, ArgbColor color) {
      doc.setOutlineColor(color, QString());
    };
    // One start design serves every row.
    const Design start = startDesign();
    QTest::newRow("text colour, ending on another colour")
        << textColor << start.textBaseColor << false << false;
    QTest::newRow("text colour, ending where it began")
        << textColor << start.textBaseColor << false << true;
    QTest::newRow("background colour, ending on another colour")
        << backgroundColor << start.backgroundAddedColor << true << false;
    QTest::newRow("background colour, ending where it began")
        << backgroundColor << start.backgroundAddedColor << true << true;
    QTest::newRow("outline colour, ending on another colour")
        << outlineColor << start.outlineColor << false << false;
  }
  void interactiveEditIsOneStep() {
    QFETCH(ColorEdit, setColor);
    QFETCH(ArgbColor, startColor);
    QFETCH(bool, background);
    QFETCH(bool, backToStart);
    Preview preview(startDesign());
    DesignDocument &document = preview.document;
    QUndoStack &stack = *document.undoStack();
    // A step taken before the session lets a session that ends where it began be seen to add
    // nothing, with undo still naming the earlier step.
    document.setCellSize(21, 28, QStringLiteral("1桁の幅")); // a step before the session
    const Design before = document.design();
    preview.clearSpies();
    const CellImageKeys cells = cellImageKeys(preview.renderer);

    document.beginInteractiveEdit();
    QVERIFY(document.inInteractiveEdit());
    ArgbColor color = startColor;
    for (int motion = 1; motion <= 50; ++motion) {
      // Each motion sets a different opaque colour, since the product stays below the alpha byte
      // for all 50 motions. In back-to-start rows, the last motion sets the start colour again.
      color = backToStart && motion == 50 ? startColor : 0xFF000000u | quint32(motion * 0x030507);
      setColor(document, color);
      // Every motion signals and redraws at once, one changed() and one redraw of its own strip,
      // yet no step is pushed while the session lasts.
      QCOMPARE(preview.changed.count(), motion);
      QCOMPARE(preview.backgroundRedrawn.count(), background ? motion : 0);
      QCOMPARE(preview.textRedrawn.count(), background ? 0 : motion);
      QCOMPARE(stack.count(), 1);
    }
    // After 50 incremental redraws the strips must still equal a fresh render of the current
    // design.
    compareWithFreshRender(preview.renderer, document.design());
    const Design final = document.design();
    // Whether the session ended on its start colour shows in whether the design equals the one
    // before it.
    QCOMPARE(final == before, backToStart);
    preview.clearSpies();
    document.endInteractiveEdit(QStringLiteral("色"));
    QVERIFY(!document.inInteractiveEdit());
    // The design is already shown, so closing the session emits no changed() and leaves the design
    // as it stands.
    QCOMPARE(preview.changed.count(), 0); // ending changes nothing more
    QCOMPARE(document.design(), final);
    // Colours draw no glyph, however many motions.
    compareKeptCellImages(cells, preview.renderer, NoCharacter,
                          background ? NoCharacter : AllCharacters);

    // A session that ends where it began adds no step, so the earlier step stays on top.
    if (backToStart) {
      QCOMPARE(stack.count(), 1);
      QCOMPARE(stack.undoText(), QStringLiteral("1桁の幅"));
      return;
    }
    // The 50 motions became one step under the name given at the end, and a single undo and redo
    // go between the design before the session and its final design.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.undoText(), QStringLiteral("色"));
    document.undo();
    QCOMPARE(document.design(), before);
    compareWithFreshRender(preview.renderer, before);
    document.redo();
    QCOMPARE(document.design(), final);
    compareWithFreshRender(preview.renderer, final);
  }

  // Only the outermost end closes the session and pushes a step under its name; the names given to
  // edits and to the inner end are not used.
  void nestedInteractiveEditsEndWithTheOutermost() {
    Preview preview(startDesign());
    DesignDocument &document = preview.document;
    document.beginInteractiveEdit();
    document.setTextBaseColor(0xFF123456, QStringLiteral("inner"));
    document.beginInteractiveEdit();
    document.setTextAddedColor(0xFF654321, QStringLiteral("inner"));
    document.endInteractiveEdit(QStringLiteral("inner"));
    QVERIFY(document.inInteractiveEdit());
    QCOMPARE(document.undoStack()->count(), 0);
    document.endInteractiveEdit(QStringLiteral("文字の色"));
    QCOMPARE(document.undoStack()->count(), 1);
    QCOMPARE(document.undoStack()->undoText(), QStringLiteral("文字の色"));
    // One undo takes back both colours set inside the nested sessions.
    document.undo();
    QCOMPARE(document.design(), startDesign());
    // An end without a beginning leaves nothing.
    document.endInteractiveEdit(QStringLiteral("stray"));
    QCOMPARE(document.undoStack()->count(), 1);
    QVERIFY(document.undoStack()->canRedo());
  }

  // Undo while a session is open: its changes become a step of their own, which is the one
  // taken back, so neither they nor the step before them are lost.
  void undoDuringAnInteractiveEditClosesItFirst() {
    Preview preview(startDesign());
    DesignDocument &document = preview.document;
    QUndoStack &stack = *document.undoStack();
    document.setCellSize(22, 28, QStringLiteral("1桁の幅"));
    const Design beforeSession = document.design();
    document.beginInteractiveEdit(QStringLiteral("文字の色"));
    for (ArgbColor color : {0xFF112233u, 0xFF445566u, 0xFF778899u})
      document.setTextBaseColor(color, QString());
    const Design session = document.design();

    document.undo();
    QVERIFY(!document.inInteractiveEdit());
    QCOMPARE(document.design(), beforeSession);
    compareWithFreshRender(preview.renderer, beforeSession);
    // Two steps: the cell size step and the session's own step, which is now waiting for redo.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.undoText(), QStringLiteral("1桁の幅"));
    QCOMPARE(stack.redoText(), QStringLiteral("文字の色"));
    // The session's own end, when the chooser closes later, adds nothing.
    document.endInteractiveEdit(QStringLiteral("文字の色"));
    QCOMPARE(stack.count(), 2);

    // The earlier step is still there to undo, and two redos bring back the session's final
    // colours.
    document.undo();
    QCOMPARE(document.design(), startDesign());
    document.redo();
    document.redo();
    QCOMPARE(document.design(), session);
    compareWithFreshRender(preview.renderer, session);
  }

  // With an empty stack, undo and redo emit nothing and ask the renderer for no redraw.
  void undoAndRedoWithNothingToDoChangeNothing() {
    Preview preview(startDesign());
    preview.document.undo();
    preview.document.redo();
    QCOMPARE(preview.document.design(), startDesign());
    QCOMPARE(preview.changed.count(), 0);
    QCOMPARE(preview.textRedrawn.count() + preview.backgroundRedrawn.count(), 0);
  }

  // Steps far apart in the history: undoing them all and redoing them all passes through
  // every design again, and the renderer, which only ever redraws what differs from its last
  // render, ends each time with the strips of a fresh render.
  void longHistoryUndoesAndRedoesThroughEveryDesign() {
    Preview preview(startDesign());
    DesignDocument &document = preview.document;
    // history[i] is the design after i edits, with index 0 the start design.
    QList<Design> history{document.design()};
    const QList<std::function<void()>> edits{
        [&] { document.setTextBaseColor(0xFF00FF00, QStringLiteral("a")); },
        [&] { document.setCharacterOffset(0, -3, 2, QStringLiteral("b")); },
        [&] { document.setCellSize(0, 28, QStringLiteral("c")); },
        [&] { document.setFontSize(30, QStringLiteral("d")); },
        [&] { document.setCellSize(18, 26, QStringLiteral("e")); },
        [&] { document.setOutlineThickness(3, QStringLiteral("f")); },
        [&] { document.setBackgroundFillMode(3, QStringLiteral("g")); },
        [&] { document.setCharacterOwnSize(0, true, 12, QStringLiteral("h")); },
        [&] { document.setFontFamily(QStringLiteral("DejaVu Serif"), QStringLiteral("i")); },
    };
    for (const auto &edit : edits) {
      edit();
      history << document.design();
    }
    // Undo walks back from the design before the last edit down to the start design.
    for (qsizetype i = history.size() - 2; i >= 0; --i) {
      document.undo();
      QCOMPARE(document.design(), history[i]);
      compareWithFreshRender(preview.renderer, history[i]);
    }
    // Redo walks forward again to the design after the last edit.
    for (qsizetype i = 1; i < history.size(); ++i) {
      document.redo();
      QCOMPARE(document.design(), history[i]);
      compareWithFreshRender(preview.renderer, history[i]);
    }
  }
};

QTEST_MAIN(TestDesignDocument)
#include "tst_DesignDocument.moc"
