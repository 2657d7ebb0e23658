#pragma once
/// The theme layout: a folder of one image per character, named as a Moe-Counter-style
/// service looks its characters up ("0" … "9", and "minus" … "slash" with all characters),
/// optional "_start" and "_end" caps and a README.md that says how to install the folder as a
/// theme; beside the folder, a preview of the count "0123456789" ("my-theme.preview.png"): a
/// counter takes every image of a theme folder for a character, so the preview stays out of
/// it. Core only (QtGui).

#include "settings/Design.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tallymint {

/// What the preview's name adds to the theme's name ("my-theme" -> "my-theme.preview.png").
inline constexpr char ThemePreviewSuffix[] = ".preview.png";
inline constexpr char ThemeReadmeFile[] = "README.md";
inline constexpr char ThemeStartCap[] = "_start";
inline constexpr char ThemeEndCap[] = "_end";
/// The count the preview shows.
inline constexpr char ThemePreviewCount[] = "0123456789";

/// The name of the preview of the theme `themeName`, written beside the theme's folder.
QString themePreviewFileName(const QString &themeName);

/// What a README calls a theme whose folder name is not known yet.
inline constexpr char UnnamedTheme[] = "my-theme";

/// How wide the caps are for cells `cellWidth` pixels wide: half a cell, at least a pixel.
int themeCapWidth(int cellWidth);

/// What the README says about the theme.
struct ThemeFacts {
  QString name;      ///< the theme's name (its folder's name); may be empty
  QString extension; ///< ".png", ".gif" or ".webp"
  int cellWidth = 0; ///< of one character file, in pixels
  int cellHeight = 0;
  bool allCharacters = false;
  bool caps = false;
  QString darkName; ///< the dark theme's name when a light and dark pair is written
};

/// The README.md of a theme folder: the files, how to install the folder as a theme of a
/// Moe-Counter-style service, and the `<img>` line (a `<picture>` of both themes for a pair,
/// both addresses with darkmode=0: the picture chooses, the counter must not dim). Names are
/// written by the rules of GeneratedText.h: code spans, percent-encoded in addresses.
QByteArray themeReadme(const ThemeFacts &facts);

/// What the README of an animated theme adds: the files move, `frames` frames of `delayMs`
/// each, all in step; the preview shows the design at rest.
QByteArray themeMotionNote(int frames, int delayMs);

} // namespace tallymint
