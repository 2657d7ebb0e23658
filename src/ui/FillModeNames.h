#pragma once
/// The entries of the fill-mode lists of the base and font panels; the entry's index is
/// the fill mode (0 solid base colour, 1..4 the gradients).

#include "UiText.h"

#include <QStringList>

inline QStringList fillModeNames() {
  return {UiText{"FillMode", QT_TRANSLATE_NOOP("FillMode", "基本色単色")},
          UiText{"FillMode", QT_TRANSLATE_NOOP("FillMode", "グラデーション１")},
          UiText{"FillMode", QT_TRANSLATE_NOOP("FillMode", "グラデーション２")},
          UiText{"FillMode", QT_TRANSLATE_NOOP("FillMode", "グラデーション３")},
          UiText{"FillMode", QT_TRANSLATE_NOOP("FillMode", "グラデーション４")}};
}
