#include "export/ThemeKit.h"

#include "export/ExportFileNames.h"

#include <algorithm>

namespace tallymint {

namespace {

/// What the README calls a theme whose folder name is not known yet.
const QString UnnamedTheme = QStringLiteral("my-theme");
/// The address a counter page asks for a count; the user's own counter replaces it.
constexpr char CountAddress[] = "https://counter.example/@your-id?theme=";

QString fileList(const ThemeFacts &facts) {
  const QString e = facts.extension;
  QString text = QStringLiteral("- `0%1` … `9%1`: the digits, %2 x %3 pixels each\n")
                     .arg(e)
                     .arg(facts.cellWidth)
                     .arg(facts.cellHeight);
  if (facts.allCharacters) {
    QStringList names;
    for (int i = 10; i < CharacterCount; ++i)
      names.append(QStringLiteral("`%1%2`").arg(characterName(i), e));
    text += QStringLiteral("- %1: `- .%/`, the same size\n").arg(names.join(QStringLiteral(", ")));
  }
  if (facts.caps)
    text += QStringLiteral("- `%1%3` and `%2%3`: the background before and after the number, "
                           "%4 x %5 pixels\n")
                .arg(QLatin1String(ThemeStartCap), QLatin1String(ThemeEndCap), e)
                .arg(themeCapWidth(facts.cellWidth))
                .arg(facts.cellHeight);
  text += QStringLiteral("- `%1`: the count %2 as the counter shows it\n")
              .arg(QLatin1String(ThemePreviewFile), QLatin1String(ThemePreviewCount));
  return text;
}

QString imageLine(const ThemeFacts &facts, const QString &name) {
  const QString address = QLatin1String(CountAddress);
  if (facts.darkName.isEmpty())
    return QStringLiteral("<img src=\"%1%2\" alt=\"visitor count\">\n").arg(address, name);
  return QStringLiteral("<picture>\n"
                        "  <source media=\"(prefers-color-scheme: dark)\" srcset=\"%1%3\">\n"
                        "  <img src=\"%1%2\" alt=\"visitor count\">\n"
                        "</picture>\n")
      .arg(address, name, facts.darkName);
}

} // namespace

int themeCapWidth(int cellWidth) { return std::max(1, cellWidth / 2); }

QByteArray themeReadme(const ThemeFacts &facts) {
  const QString name = facts.name.isEmpty() ? UnnamedTheme : facts.name;
  QString text = QStringLiteral("# Counter theme \"%1\", made with Tallymint\n\n").arg(name);
  text += QStringLiteral("![preview](%1)\n\n").arg(QLatin1String(ThemePreviewFile));
  text += fileList(facts);
  if (!facts.darkName.isEmpty())
    text += QStringLiteral("\nThe folder `%1` beside this one holds the same files drawn for dark "
                           "pages.\n")
                .arg(facts.darkName);
  text +=
      QStringLiteral("\n## Installing\n\n"
                     "A Moe-Counter-style counter keeps its themes as folders of character images, "
                     "one folder per theme, and names each theme after its folder.\n\n"
                     "1. Copy the folder `%1` into the counter's theme folder (for Moe-Counter: "
                     "`assets/theme/%1/`)%2.\n"
                     "2. Restart the counter: it reads its themes when it starts.\n\n"
                     "The counter takes only the image files; it leaves `%3` alone, and no count "
                     "asks for `%4`.\n")
          .arg(name,
               facts.darkName.isEmpty()
                   ? QString()
                   : QStringLiteral(", and `%1` beside it").arg(facts.darkName),
               QLatin1String(ThemeReadmeFile), QLatin1String(ThemePreviewFile));
  text += QStringLiteral("\n## On a page\n\n"
                         "Put the address your counter gives for a count in place of "
                         "`%1`:\n\n```html\n")
              .arg(QLatin1String(CountAddress));
  text += imageLine(facts, name);
  text += QStringLiteral("```\n");
  if (!facts.darkName.isEmpty())
    text += QStringLiteral("\nThe browser shows `%1` on dark pages (`prefers-color-scheme: "
                           "dark`) and `%2` otherwise.\n")
                .arg(facts.darkName, name);
  return text.toUtf8();
}

QByteArray themeMotionNote(int frames, int delayMs) {
  return QStringLiteral("\n## Animated\n\n"
                        "Every character and cap file is an animation of %1 frames, %2 ms each. "
                        "All files have the same frames and timing: images that a page loads "
                        "together start together and stay in step. `%3` shows the design at "
                        "rest.\n")
      .arg(frames)
      .arg(delayMs)
      .arg(QLatin1String(ThemePreviewFile))
      .toUtf8();
}

} // namespace tallymint
