/*
 * Builds the text of a theme folder's README.md: a list of the character, cap and preview files
 * with their pixel sizes, the steps to install the folder, and an HTML snippet that asks the
 * counter for a count in this theme, plus a separate section for animated themes. themeReadme
 * drives it. It settles the theme's name first, falling back to UnnamedTheme when it is empty. It
 * then appends fileList's bullets, the install text, and imageLine's snippet, which builds its
 * addresses with countAddress. The preview's file name and the cap width come from the same two
 * public functions the README text uses.
 */
#include "export/ThemeKit.h"

#include "export/ExportFileNames.h"
#include "export/GeneratedText.h"

#include <algorithm>

namespace tallymint {

namespace {

/// The address a counter page asks for a count; the user's own counter replaces it.
constexpr char CountAddress[] = "https://counter.example/@your-id?theme=";
/// Turns off the counter's own dimming on dark pages (Moe-Counter: `darkmode`, default auto).
constexpr char UndimmedParameter[] = "darkmode=0";

// Every name shown as text goes through here, so names with backticks or spaces still render as
// one code span.
QString code(const QString &text) { return markdownCode(text); }

// One Markdown bullet per group of files. The digit line and the preview line are always written;
// the other characters only with allCharacters, the caps only with caps. For example, ".png" with
// 32 x 48 cells gives "- `0.png` … `9.png`: the digits, 32 x 48 pixels each".
QString fileList(const ThemeFacts &facts, const QString &name) {
  const QString e = facts.extension;
  QString text = QStringLiteral("- `0%1` … `9%1`: the digits, %2 x %3 pixels each\n")
                     .arg(e)
                     .arg(facts.cellWidth)
                     .arg(facts.cellHeight);
  if (facts.allCharacters) {
    QStringList names;
    // Starts at 10 because cells 0 to 9 are the digits, already listed above; characterName gives
    // the file name of each later cell.
    for (int i = 10; i < CharacterCount; ++i)
      names.append(QStringLiteral("`%1%2`").arg(characterName(i), e));
    text += QStringLiteral("- %1: `- .%/`, the same size\n").arg(names.join(QStringLiteral(", ")));
  }
  // Cap width comes from themeCapWidth, so 32-pixel cells give 16-pixel caps.
  if (facts.caps)
    text += QStringLiteral("- `%1%3` and `%2%3`: the background before and after the number, "
                           "%4 x %5 pixels\n")
                .arg(QLatin1String(ThemeStartCap), QLatin1String(ThemeEndCap), e)
                .arg(themeCapWidth(facts.cellWidth))
                .arg(facts.cellHeight);
  // `name` is never empty here: themeReadme has already replaced an empty name with UnnamedTheme.
  text += QStringLiteral("- %1, beside the folder: the count %2 as the counter shows it\n")
              .arg(code(themePreviewFileName(name)), QLatin1String(ThemePreviewCount));
  return text;
}

/// The address of a count in the theme `name`, as an HTML attribute value.
QString countAddress(const QString &name, bool undimmed) {
  // The name is percent-encoded before it is appended, so a space or '&' cannot split the query.
  // The whole address is then HTML-escaped because it lands inside a double-quoted attribute.
  QString address = QLatin1String(CountAddress) + urlPart(name);
  if (undimmed)
    address = withQueryParameter(address, QLatin1String(UndimmedParameter));
  return htmlEscaped(address);
}

// A single theme gets a plain img with dimming left on; the README's closing note tells how to
// turn it off. A pair uses undimmed addresses for both sources, because the picture element
// already picks the theme.
QString imageLine(const ThemeFacts &facts, const QString &name) {
  if (facts.darkName.isEmpty())
    return QStringLiteral("<img src=\"%1\" alt=\"visitor count\">\n")
        .arg(countAddress(name, false));
  return QStringLiteral("<picture>\n"
                        "  <source media=\"(prefers-color-scheme: dark)\" srcset=\"%2\">\n"
                        "  <img src=\"%1\" alt=\"visitor count\">\n"
                        "</picture>\n")
      .arg(countAddress(name, true), countAddress(facts.darkName, true));
}

} // namespace

// An empty name gives the preview name of UnnamedTheme, matching what the README calls an unnamed
// theme.
QString themePreviewFileName(const QString &themeName) {
  return (themeName.isEmpty() ? QLatin1String(UnnamedTheme) : themeName) +
         QLatin1String(ThemePreviewSuffix);
}

// Integer half, raised to at least one pixel: 33 gives 16, and 1 gives 0, which becomes 1.
int themeCapWidth(int cellWidth) { return std::max(1, cellWidth / 2); }

QByteArray themeReadme(const ThemeFacts &facts) {
  const QString name = facts.name.isEmpty() ? QLatin1String(UnnamedTheme) : facts.name;
  QString text = QStringLiteral("# Counter theme %1, made with Tallymint\n\n").arg(code(name));
  // The link climbs one level because the preview is written beside the folder, not inside it.
  text += QStringLiteral("![preview](../%1)\n\n").arg(urlPart(themePreviewFileName(name)));
  text += fileList(facts, name);
  if (!facts.darkName.isEmpty())
    text += QStringLiteral("\nThe folder %1 beside this one holds the same files drawn for dark "
                           "pages.\n")
                .arg(code(facts.darkName));
  // The third argument is empty for a single theme, so the first install step then ends without
  // the dark clause.
  text +=
      QStringLiteral("\n## Installing\n\n"
                     "A Moe-Counter-style counter keeps its themes as folders of character images, "
                     "one folder per theme, and names each theme after its folder.\n\n"
                     "1. Copy the folder %1 into the counter's theme folder (for Moe-Counter: "
                     "%2)%3.\n"
                     "2. Restart the counter: it reads its themes when it starts.\n\n"
                     "The counter loads every image file of the folder as a character named after "
                     "the file, so the preview stays beside the folder; it leaves `%4` alone.\n")
          .arg(code(name), code(QStringLiteral("assets/theme/%1/").arg(name)),
               facts.darkName.isEmpty()
                   ? QString()
                   : QStringLiteral(", and %1 beside it").arg(code(facts.darkName)),
               QLatin1String(ThemeReadmeFile));
  // Shows the placeholder address itself, so the reader knows which text to replace.
  text += QStringLiteral("\n## On a page\n\n"
                         "Put the address your counter gives for a count in place of "
                         "`%1`:\n\n```html\n")
              .arg(QLatin1String(CountAddress));
  text += imageLine(facts, name);
  text += QStringLiteral("```\n");
  // The closing note differs: a single theme gets the dimming tip, while a pair gets the
  // explanation of why both addresses already carry the parameter.
  if (facts.darkName.isEmpty())
    text += QStringLiteral("\nOn dark pages (`prefers-color-scheme: dark`) Moe-Counter dims its "
                           "picture to 60 %; add `&%1` to the address to show the theme as "
                           "drawn.\n")
                .arg(QLatin1String(UndimmedParameter));
  else
    text += QStringLiteral("\nThe browser shows %1 on dark pages (`prefers-color-scheme: "
                           "dark`) and %2 otherwise. Both addresses carry `%3`: the "
                           "`<picture>` already chooses the theme by colour scheme, and without "
                           "it the counter would also dim the chosen theme to 60 % on dark "
                           "pages.\n")
                .arg(code(facts.darkName), code(name), QLatin1String(UndimmedParameter));
  // Encoded as UTF-8 because names and the ellipsis in the file list may be non-ASCII.
  return text.toUtf8();
}

// Returns only the added section, opening with a blank line, so it can follow themeReadme's text
// directly.
QByteArray themeMotionNote(int frames, int delayMs) {
  return QStringLiteral("\n## Animated\n\n"
                        "Every character and cap file is an animation of %1 frames, %2 ms each. "
                        "All files have the same frames and timing: images that a page loads "
                        "together start together and stay in step. The preview beside the "
                        "folder shows the design at rest.\n")
      .arg(frames)
      .arg(delayMs)
      .toUtf8();
}

} // namespace tallymint
