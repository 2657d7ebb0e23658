#pragma once
/// The entries of the fill-mode lists of the base and font panels; the entry's index is
/// the fill mode (0 solid base colour, 1..4 the gradients).

#include <QStringList>

inline QStringList fillModeNames() {
  return {QStringLiteral("基本色単色"), QStringLiteral("グラデーション１"),
          QStringLiteral("グラデーション２"), QStringLiteral("グラデーション３"),
          QStringLiteral("グラデーション４")};
}
