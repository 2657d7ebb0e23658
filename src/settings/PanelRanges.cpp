/*
 * Holds the panel ranges in a static table that is built on first use. valuesOutsidePanels()
 * checks every readable settings key against each row. A top-level key matches a row only by its
 * full name, and a per-character key matches by its suffix. The same key can match more than one
 * row, and each match that fails is reported.
 */
#include "settings/PanelRanges.h"

#include "settings/DesignKeys.h"

namespace tallymint {

const std::vector<PanelRange> &panelRanges() {
  // clang-format off
  static const std::vector<PanelRange> ranges{
      {"DigitWidth",                      8,   64},
      {"DigitHeight",                     8,   96},
      {"DigitBackFill_GradientTypeIndex", 0,   4},
      {"DigitBaseFont_Size",              8,   128},
      {"DigitBaseFont_GradientType",      0,   4},
      {"DigitOuterLineTickness",          0,   2},
      {"_PosX",                           -16, 16},
      {"_PosY",                           -16, 16},
      {"_IndividualFontSize",             8,   64},
  };
  // clang-format on
  return ranges;
}

std::vector<OutOfRangeValue> valuesOutsidePanels(const Design &design) {
  std::vector<OutOfRangeValue> outside;
  for (const SettingsKey &key : settingsKeys()) {
    if (!key.read)
      continue;
    // Per-character keys are "Detail<n><name>"; the range table names only the suffix.
    const bool perCharacter = key.section == QLatin1String(DetailSettingSection);
    for (const PanelRange &range : panelRanges()) {
      const QLatin1String name(range.name);
      // For a per-character key, only rows beginning with "_" can match, by suffix. "Detail3_PosX"
      // matches "_PosX" but never "DigitWidth". Any other key must equal the row's name exactly.
      if (perCharacter ? !key.name.endsWith(name) || name.front() != '_' : key.name != name)
        continue;
      // key.index picks the character whose own-size switch decides whether its size is checked at
      // all.
      if (perCharacter && name == QLatin1String("_IndividualFontSize") &&
          !design.characters[key.index].ownSizeEnabled)
        continue;
      const qint32 value = key.read(design, key.index);
      // The bounds are inclusive: a _PosX of 16 passes, while 17 is reported together with -16 and
      // 16.
      if (value < range.minimum || value > range.maximum)
        outside.push_back({key.name, value, range.minimum, range.maximum});
    }
  }
  return outside;
}

} // namespace tallymint
