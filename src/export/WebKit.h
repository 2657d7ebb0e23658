#pragma once
/// The web page kit: counter.html, a page with a small style sheet and script that shows any
/// number from the 15-cell strip by background offsets. No framework and no network: the page
/// works opened from the disk as well as from a server.

#include "settings/Design.h"

#include <QByteArray>
#include <QString>

namespace tallymint {

inline constexpr char CounterPageFile[] = "counter.html";
/// What the page shows until it is given ?n=<number> in its address.
inline constexpr char CounterPageSample[] = "0123";

/// The page: shows "?n=" of its address, or CounterPageSample, with the strip `stripFile`
/// (15 cells "0123456789- .%/", drawn at any scale) at `cellWidth` x `cellHeight` CSS pixels
/// a character, on a `pageColour` background. Characters outside the table are left out.
QByteArray counterPageHtml(const QString &stripFile, int cellWidth, int cellHeight,
                           ArgbColor pageColour);

} // namespace tallymint
