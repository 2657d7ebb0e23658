#include "export/WebKit.h"

#include "export/GeneratedText.h"

namespace tallymint {

constexpr char PageTemplate[] = R"TEXT(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>Counter</title>
<style>
body { margin: 0; background: #@PAGE@; }
/* One span per character; its background is the strip, moved so the character's cell shows. */
.counter { display: flex; }
.counter span {
  flex: none;
  width: @W@px;
  height: @H@px;
  background: url("@STRIP@") no-repeat;
  background-size: @STRIPW@px @H@px;
  image-rendering: auto;
}
</style>
</head>
<body>
<div class="counter" id="counter"></div>
<script>
// The characters of the strip's cells, in order; each cell is @W@ pixels wide.
const CELLS = "0123456789- .%/";
const CELL_WIDTH = @W@;

function showCounter(element, text) {
  element.textContent = "";
  for (const ch of String(text)) {
    const cell = CELLS.indexOf(ch);
    if (cell < 0) continue;
    const span = document.createElement("span");
    span.style.backgroundPosition = (-cell * CELL_WIDTH) + "px 0";
    element.appendChild(span);
  }
}

// Copy this line, with the style and the function above, into your own page; give it the
// number your counter program reports.
showCounter(document.getElementById("counter"),
            new URLSearchParams(location.search).get("n") ?? "@SAMPLE@");
</script>
</body>
</html>
)TEXT";

QByteArray counterPageHtml(const QString &stripFile, int cellWidth, int cellHeight,
                           ArgbColor pageColour) {
  // A strip drawn larger for dense screens is shown at its 1x size (background-size), so
  // every character occupies exactly one cell of CSS pixels.
  // The strip's name as a URL part: in a CSS string it can end neither the string nor the
  // style sheet.
  const QString page = filledTemplate(
      QString::fromUtf8(PageTemplate),
      {{"PAGE", QStringLiteral("%1").arg(pageColour & 0xFFFFFFu, 6, 16, QLatin1Char('0'))},
       {"W", QString::number(cellWidth)},
       {"H", QString::number(cellHeight)},
       {"STRIPW", QString::number(cellWidth * CharacterCount)},
       {"STRIP", urlPart(stripFile)},
       {"SAMPLE", QLatin1String(CounterPageSample)}});
  return page.toUtf8();
}

} // namespace tallymint
