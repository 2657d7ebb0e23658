#pragma once
/// フォントサイズを合わせる and 中央に揃える as edits of a design document: each is one undoable
/// step named after its command, or nothing at all when there is nothing to change. The window
/// calls these; the CLI and the tests drive them the same way. Core only (QtGui).

#include "document/DesignDocument.h"
#include "inspect/FitSearch.h"

#include <QPoint>

#include <optional>

namespace tallymint {

/// Sets the base font size to largestFittingFontSize() of the document's design. Returns the
/// size set, or none (and no step) when no size in 8..128 fits.
std::optional<int> fitFontSizeToCells(DesignDocument &document);

/// 文字ごとに合わせる: gives each character that the cell cuts off its own size, the largest
/// that fits (fittingCharacterSizes()); the others keep theirs. One step for all of them, or
/// none when nothing is cut off or nothing can be made to fit. Returns what it found,
/// including the characters that no size fits (left as they were).
QList<CharacterSizeFit> fitEachCharacterToCell(DesignDocument &document);

/// Sets the offset of character `index` to centringOffset(). Returns the offset, or none
/// (and no step) for a character without ink.
std::optional<QPoint> centreCharacterInCell(DesignDocument &document, int index);

} // namespace tallymint
