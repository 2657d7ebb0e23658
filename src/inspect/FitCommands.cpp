/*
 * Runs the fit searches on the document's design and applies each result as a single named
 * document edit. The search result is returned whether or not it changed anything, so callers can
 * report it. When a search finds nothing, no edit is made.
 */
#include "inspect/FitCommands.h"

#include "inspect/FitSearch.h"
#include "inspect/InspectTexts.h"

namespace tallymint {

std::optional<int> fitFontSizeToCells(DesignDocument &document) {
  const std::optional<int> size = largestFittingFontSize(document.design());
  if (size) // an equal size leaves no step (the document's rule)
    document.setFontSize(*size, InspectTexts::text(InspectTexts::FitFontSizeStep));
  return size;
}

QList<CharacterSizeFit> fitEachCharacterToCell(DesignDocument &document) {
  const QList<CharacterSizeFit> fits = fittingCharacterSizes(document.design());
  // Changes go into a copy, and replaceDesign() applies them all at once. This makes every
  // character's new size a single undo step.
  Design fitted = document.design();
  for (const CharacterSizeFit &fit : fits) {
    // Characters that no size fits keep their settings, but they still appear in the returned
    // list.
    if (!fit.size)
      continue;
    CharacterSettings &character = fitted.characters[size_t(fit.index)];
    character.ownSizeEnabled = true;
    character.ownSize = *fit.size;
  }
  // One step for every character; an unchanged design leaves none (the document's rule).
  document.replaceDesign(fitted, InspectTexts::text(InspectTexts::FitEachCharacterStep));
  return fits;
}

std::optional<QPoint> centreCharacterInCell(DesignDocument &document, int index) {
  const std::optional<QPoint> offset = centringOffset(document.design(), index);
  // Characters without ink yield no offset, and so no edit.
  if (offset)
    document.setCharacterOffset(index, offset->x(), offset->y(),
                                InspectTexts::text(InspectTexts::CentreCharacterStep));
  return offset;
}

} // namespace tallymint
