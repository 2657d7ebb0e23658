#pragma once
/// The web kit as a light and dark pair: the page shows each character through a
/// `<picture>` whose `<source>` takes the dark strip when the reader's system asks for a dark
/// colour scheme, on a page colour that follows the same choice; a README.md says how to
/// copy it into a page.

#include "settings/Design.h"

#include <QByteArray>
#include <QString>

namespace tallymint {

inline constexpr char WebReadmeFile[] = "README.md";

/// The two strips of a pair and the page colours they were made for.
struct PagePair {
  QString lightStrip;
  QString darkStrip;
  ArgbColor lightPage = 0xFFFFFFFF;
  ArgbColor darkPage = 0xFF000000;
};

/// counter.html of a pair: shows "?n=" of its address, or CounterPageSample, each character a
/// `cellWidth` x `cellHeight` CSS-pixel window on the strip that the colour scheme chooses.
QByteArray pairedCounterPageHtml(const PagePair &pair, int cellWidth, int cellHeight);

/// README.md of a pair: the files and the `<picture>` element to copy into a page.
QByteArray pairedWebReadme(const PagePair &pair, int cellWidth, int cellHeight);

} // namespace tallymint
