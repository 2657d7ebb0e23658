#pragma once
/// The ranges the setting panels offer, by settings-file key, and which values of a design lie
/// outside them. A loaded design keeps every value as the file holds it; a box can only show
/// the nearest value of its range, so the window names the values it cannot show. QtCore only.

#include "settings/Design.h"

#include <QString>

#include <vector>

namespace tallymint {

/// A key's range in the panels. `name` is a key of the settings file; for a per-character key
/// it is the part after "Detail<n>" ("_PosX").
struct PanelRange {
  const char *name;
  int minimum;
  int maximum;
};

/// The ranges of the number boxes and fill-mode lists, one row per key.
const std::vector<PanelRange> &panelRanges();

/// One value a panel cannot show.
struct OutOfRangeValue {
  QString key; // the settings-file key, "DigitWidth" or "Detail3_PosX"
  qint64 value;
  int minimum;
  int maximum;
};

/// The values of `design` outside panelRanges(), in the order of the settings file. A
/// character's own size counts only while it is switched on (its box is off otherwise).
std::vector<OutOfRangeValue> valuesOutsidePanels(const Design &design);

} // namespace tallymint
