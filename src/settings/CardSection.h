#pragma once
/// The settings file's "[Card]" section: the card behind each character (DesignCard.h). A
/// design without a card (the defaults, as every design before cards) writes no section, so
/// its file keeps its bytes; a file without the section, or without some of its keys, loads
/// those values at their defaults. Values are stored as read; the card's gradient or image
/// fill uses the "Fill_" keys the layers of "[Fills]" use ("Fill_Kind", "Fill_Stops", ...).

#include "settings/Design.h"
#include "settings/IniFile.h"

#include <QStringList>

namespace tallymint {

inline constexpr char CardSection[] = "Card";

/// The section's own key names (the fill's "Fill_" keys of a gradient or image aside).
QStringList cardKeyNames();

/// Writes the section when `card` differs from the defaults or `ini` already has one (an
/// in-place save replaces values, it never drops lines). An image path is written relative to
/// `settingsPath` when the image sits beside or below it.
void writeCardSection(const DesignCard &card, IniFile &ini, const QString &settingsPath);

/// The card the section of `ini` describes; defaults for what it lacks. A relative image path
/// is taken from the folder of `settingsPath`.
DesignCard readCardSection(const IniFile &ini, const QString &settingsPath);

} // namespace tallymint
