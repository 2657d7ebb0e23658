#pragma once
/// The "[Fills]" section of a settings file: the gradient and image fills of the background
/// ("Back_" keys) and of the characters ("Text_" keys). A file without the section, or a
/// layer whose Kind is missing or "plain", uses the two-colour fill of "BaseSetting" as it
/// always did; a design that uses only those fills writes no section at all, so its file is
/// byte for byte what it was.

#include "settings/Design.h"
#include "settings/IniFile.h"

namespace tallymint {

inline constexpr char FillsSection[] = "Fills";

/// Writes the keys of each layer that uses a gradient or an image. A layer back on the
/// two-colour fill writes only "Kind=plain", and only when the file already names a kind for
/// it (a save changes values in place and removes no line). Image paths are written relative
/// to `settingsPath` when the image sits beside or below it; an empty `settingsPath` writes
/// them as held. Image paths are read back whole, however long.
void writeFillsSection(const DesignFills &fills, IniFile &ini, const QString &settingsPath);

/// Throws TallymintError "<settingsPath> に書き込めません（<cause>）" when an image layer's path
/// cannot be stored as given: with a line break, another control character or bytes that
/// were not UTF-8, or, as stored for `settingsPath`, white space at either end. Called by the
/// save before anything is written.
void refuseUnstorableImagePaths(const DesignFills &fills, const QString &settingsPath);
/// The same refusal for one fill kept in another section (the card's).
void refuseUnstorableImagePath(const RichFill &fill, const QString &settingsPath);

/// The fills of `ini`; relative image paths are taken from the folder of `settingsPath`.
/// Values are repaired, never refused: stops as repairedStops() says (a gradient without a
/// readable stop falls back to the two-colour fill), the angle brought to 0..359, the centre
/// held to 0..100 and the radius to 1..100, an unknown kind read as "plain".
DesignFills readFillsSection(const IniFile &ini, const QString &settingsPath);

/// One layer's keys ("<layer>_Kind", "<layer>_Stops", ...) in `section`, written and read as
/// the two layers of "[Fills]" are; other sections (the card's) keep a fill the same way.
void writeRichFillKeys(const RichFill &fill, const QString &section, const char *layer,
                       IniFile &ini, const QString &settingsPath);
RichFill readRichFillKeys(const QString &section, const char *layer, const IniFile &ini,
                          const QString &settingsPath);

} // namespace tallymint
