#pragma once
/// Which characters the cell cuts off, and where: the fit report. A character's ink is lost
/// on a side when it reaches past the cell's edge, or past the edge of its own text rectangle
/// (the cell shifted by the offset, to which the glyph is clipped before it is placed): no
/// offset brings back a glyph wider than its cell. Core only (QtGui).

#include "inspect/InkBox.h"
#include "settings/Design.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tallymint {

/// How many pixels of one character's ink are lost past each side of its cell.
struct CharacterFit {
  int index = 0; // 0..14, the character CounterCharacters[index]
  qint64 left = 0;
  qint64 right = 0;
  qint64 top = 0;
  qint64 bottom = 0;

  bool clipped() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
  bool operator==(const CharacterFit &) const = default;
};

/// The loss of a character whose glyph (at offset (0, 0)) is `glyphAtOrigin`, placed as the
/// design places character `index`: its offset and outline; with the effects' ink
/// (EffectsInk.h, at offset (0, 0)) where they show.
CharacterFit characterFit(const Design &design, int index, const InkBox &glyphAtOrigin,
                          const InkBox &effectsAtOrigin = {});

/// The clipped characters of the design, in table order; empty when everything fits or the
/// cell is not 1 pixel or more each way.
QList<CharacterFit> clippedCharacters(const Design &design);

/// "4: 右 3px、下 1px": the character, then the sides left, right, top, bottom that lose ink.
QString fitReportLine(const CharacterFit &fit);
/// One line per clipped character, or はみ出しはありません when the list is empty.
QStringList fitReportLines(const QList<CharacterFit> &clipped);
/// "char=4 right=3 bottom=1": the sides that lose ink, for scripts.
QString fitMachineLine(const CharacterFit &fit);

} // namespace tallymint
