#pragma once
/// File names of an export: the characters' names, name patterns, the extension rule and the
/// "@2x" suffix of a larger scale. Pure string work (QtCore), so every rule is tested alone.

#include <QString>

namespace tallymint {

/// The name of character `index` (0..14) in file names: "0".."9", "minus", "space", "dot",
/// "percent", "slash".
QString characterName(int index);

/// Empty when `pattern` can name a set of files inside one folder; otherwise why not: it must
/// hold "{c}" (else every character gets the same name) and no "/", no ".." and no NUL, so
/// that no name leaves the folder or names the folder itself.
QString namePatternProblem(const QString &pattern);

/// `pattern` with every "{c}" replaced by the name of character `index`.
QString expandNamePattern(const QString &pattern, int index);

/// `name` as it is when its last component already ends in `extension` (ASCII letters
/// compared without case), else with `extension` appended: the rule the ZelkoN and Zelko2
/// commands apply ("counter.txt" -> "counter.txt.png").
QString withExtension(const QString &name, const QString &extension);

/// `name` with "@<scale>x" put in front of the extension of its last component ("0.gif" ->
/// "0@2x.gif", "counter" -> "counter@2x"); `name` itself at scale 1 and when it already
/// carries that suffix ("counter@2x.png" at scale 2).
QString withScaleSuffix(const QString &name, int scale);

/// The base name of the strip of a one-file layout, an animation or a kit: "counter".
inline QString stripBaseName() { return QStringLiteral("counter"); }

} // namespace tallymint
