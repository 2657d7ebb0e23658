/*
 * Builds the file names of exported character images. A user's name pattern is checked, then each
 * character's name replaces its placeholder, an extension is appended unless the last path
 * component already ends in it (compared in ASCII lower case), and "@Nx" goes before the extension
 * for any scale but 1. A "." counts as an extension only inside the last path component.
 */
#include "export/ExportFileNames.h"

#include "settings/StorableText.h"

#include "export/ExportOptions.h"
#include "settings/Design.h"

#include <QCoreApplication>
#include <array>

namespace tallymint {

namespace {

/// Where the last path component of `name` starts.
qsizetype lastComponentStart(const QString &name) { return name.lastIndexOf(u'/') + 1; }

/// The index of the extension's "." in the last component, or -1.
qsizetype extensionDot(const QString &name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  // A dot in a directory part is no extension: for "out.d/img" the dot is at 3 but the component
  // starts at 6, so -1.
  return dot >= lastComponentStart(name) ? dot : -1;
}

QString asciiLower(QString text) {
  // ASCII letters only: a file name's rule must not depend on the user's locale.
  for (QChar &c : text)
    if (c >= u'A' && c <= u'Z')
      c = QChar(c.unicode() + ('a' - 'A'));
  return text;
}

} // namespace

QString characterName(int index) {
  static const std::array<const char *, CharacterCount - 10> symbols = {"minus", "space", "dot",
                                                                        "percent", "slash"};
  // Indices 0 to 9 name themselves; from 10 on they index the symbol names, so 10 is "minus" and
  // 14 is "slash".
  if (index >= 0 && index < 10)
    return QString::number(index);
  return QLatin1String(symbols[size_t(index - 10)]);
}

QString namePatternProblem(const QString &pattern) {
  if (!pattern.contains(QLatin1String(CharacterPlaceholder)))
    return QCoreApplication::translate("ExportMessages",
                                       "ファイル名のパターンに {c} がありません: %1")
        .arg(pattern);
  if (!isStorableText(pattern))
    return QCoreApplication::translate("ExportMessages",
                                       "ファイル名のパターンに改行などの制御文字は使えません: %1")
        .arg(visibleText(pattern));
  if (pattern.contains(u'/') || pattern.contains(QLatin1String("..")) || pattern.contains(QChar()))
    return QCoreApplication::translate("ExportMessages",
                                       "ファイル名のパターンに / や .. は使えません: %1")
        .arg(pattern);
  return {};
}

QString expandNamePattern(const QString &pattern, int index) {
  QString name = pattern;
  // Every occurrence of the placeholder is replaced, not just the first.
  return name.replace(QLatin1String(CharacterPlaceholder), characterName(index));
}

QString withExtension(const QString &name, const QString &extension) {
  const qsizetype dot = extensionDot(name);
  const QString current = dot < 0 ? QString() : name.mid(dot);
  // "a.PNG" with ".png" stays as it is; "a" becomes "a.png".
  return asciiLower(current) == asciiLower(extension) ? name : name + extension;
}

QString withScaleSuffix(const QString &name, int scale) {
  if (scale == 1)
    return name;
  const qsizetype dot = extensionDot(name);
  const QString suffix = QStringLiteral("@%1x").arg(scale);
  const QString stem = dot < 0 ? name : name.left(dot);
  if (stem.endsWith(suffix)) // the user typed the convention already
    return name;
  return stem + suffix + (dot < 0 ? QString() : name.mid(dot));
}

} // namespace tallymint
