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

std::optional<QPoint> centreCharacterInCell(DesignDocument &document, int index) {
  const std::optional<QPoint> offset = centringOffset(document.design(), index);
  if (offset)
    document.setCharacterOffset(index, offset->x(), offset->y(),
                                InspectTexts::text(InspectTexts::CentreCharacterStep));
  return offset;
}

} // namespace tallymint
