/*
 * Fills two text templates, a counter page and a README, from one PagePair and the cell size; both
 * go through filled(), which replaces each @NAME@ placeholder with its value. The page clones one
 * span per character from a template element. Each span holds a picture whose source takes the
 * dark strip under prefers-color-scheme: dark, clipped to one cell by overflow: hidden and shifted
 * by a negative margin. The page background follows the same media query. The README shows the
 * same window written by hand.
 */
#include "export/WebKitPair.h"

#include "export/GeneratedText.h"
#include "export/WebKit.h"

namespace tallymint {

namespace {

// Each img is the full strip width, with max-width none so a narrow container cannot shrink it; a
// margin-left of minus the index times CELL_WIDTH brings that cell into the window. Characters
// missing from CELLS are skipped, and aria-label carries the whole number because every img has an
// empty alt.
constexpr char PairPageTemplate[] = R"TEXT(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="color-scheme" content="light dark">
<title>Counter</title>
<style>
body { margin: 0; background: #@LIGHTPAGE@; }
@media (prefers-color-scheme: dark) { body { background: #@DARKPAGE@; } }
/* One window per character onto the strip the colour scheme chooses, moved so the
   character's cell shows. */
.counter { display: flex; }
.counter span { flex: none; width: @W@px; height: @H@px; overflow: hidden; }
.counter img { display: block; width: @STRIPW@px; height: @H@px; max-width: none; }
</style>
</head>
<body>
<div class="counter" id="counter"></div>
<template id="counter-cell"><span><picture>
<source media="(prefers-color-scheme: dark)" srcset="@DARK@">
<img src="@LIGHT@" alt="">
</picture></span></template>
<script>
// The characters of the strips' cells, in order; each cell is @W@ pixels wide.
const CELLS = "0123456789- .%/";
const CELL_WIDTH = @W@;

function showCounter(element, text) {
  const cell = document.getElementById("counter-cell").content.firstElementChild;
  element.textContent = "";
  element.setAttribute("aria-label", String(text));
  for (const ch of String(text)) {
    const index = CELLS.indexOf(ch);
    if (index < 0) continue;
    const span = cell.cloneNode(true);
    span.querySelector("img").style.marginLeft = (-index * CELL_WIDTH) + "px";
    element.appendChild(span);
  }
}

// Copy this line, with the style, the template and the function above, into your own page;
// give it the number your counter program reports.
showCounter(document.getElementById("counter"),
            new URLSearchParams(location.search).get("n") ?? "@SAMPLE@");
</script>
</body>
</html>
)TEXT";

// The example's margin-left of 0px shows cell 0, the digit "0", which is why its alt is "0".
constexpr char PairReadmeTemplate[] = R"TEXT(# Counter for light and dark pages, made with Tallymint

- @LIGHTNAME@: 15 cells `0123456789- .%/`, each @W@ x @H@ CSS pixels, for light pages (#@LIGHTPAGE@)
- @DARKNAME@: the same cells drawn for dark pages (#@DARKPAGE@)
- `counter.html`: shows `0123`, or any number as `counter.html?n=12345`

The browser chooses the strip by the reader's colour scheme: a `<picture>` takes its
`<source>` when the media query holds and its `<img>` otherwise. One character is a window
of one cell onto the strip:

```html
<span style="display:inline-block; width:@W@px; height:@H@px; overflow:hidden">
  <picture>
    <source media="(prefers-color-scheme: dark)" srcset="@DARK@">
    <img src="@LIGHT@" alt="0" style="display:block; width:@STRIPW@px; height:@H@px; max-width:none; margin-left:0px">
  </picture>
</span>
```

Character number i of `0123456789- .%/` (counting from 0) shows with `margin-left: -(i x @W@)px`.
`counter.html` builds these windows for a whole number: copy its `<style>`, `<template>`
and `<script>` into your page with the two strips.
)TEXT";

// Drops the alpha byte and pads to six hex digits: 0xFF00FF00 gives "00ff00".
QString hexColour(ArgbColor colour) {
  return QStringLiteral("%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

/// The template filled in; the strips' names as escaped URL parts in attributes and as code
/// spans in the README's text.
QString filled(const char *templateText, const PagePair &pair, int cellWidth, int cellHeight) {
  // In attributes the strip names are percent-encoded, then HTML-escaped for the quotes; in the
  // README's prose they appear as code spans instead. STRIPW for 32-pixel cells on the 15-cell
  // strip is 480.
  return filledTemplate(QString::fromUtf8(templateText),
                        {{"LIGHTPAGE", hexColour(pair.lightPage)},
                         {"DARKPAGE", hexColour(pair.darkPage)},
                         {"W", QString::number(cellWidth)},
                         {"H", QString::number(cellHeight)},
                         {"STRIPW", QString::number(cellWidth * CharacterCount)},
                         {"SAMPLE", QLatin1String(CounterPageSample)},
                         {"LIGHT", htmlEscaped(urlPart(pair.lightStrip))},
                         {"DARK", htmlEscaped(urlPart(pair.darkStrip))},
                         {"LIGHTNAME", markdownCode(pair.lightStrip)},
                         {"DARKNAME", markdownCode(pair.darkStrip)}});
}

} // namespace

// Same substitutions as the README, so page and README always agree on sizes and strip names.
QByteArray pairedCounterPageHtml(const PagePair &pair, int cellWidth, int cellHeight) {
  return filled(PairPageTemplate, pair, cellWidth, cellHeight).toUtf8();
}

// Filled from the same values as the page, so the README's sizes, names and colours match
// counter.html.
QByteArray pairedWebReadme(const PagePair &pair, int cellWidth, int cellHeight) {
  return filled(PairReadmeTemplate, pair, cellWidth, cellHeight).toUtf8();
}

} // namespace tallymint
