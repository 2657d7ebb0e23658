#pragma once
/// The installed font faces of one character set, for the font list of the font panel.
/// A character-set code names a writing system: 128 (Shift-JIS) the faces that can write
/// Japanese, 0 (ANSI) those that can write Latin; any other code has no faces.
/// The system query (InstalledFaceNames) is kept apart from the filter and order
/// (ListedFaceNames), so the latter can be tried on any list of names.

#include <QStringList>

class QCollator;

/// Character-set codes of the font list.
inline constexpr qint32 ShiftJisCharSet = 128;
inline constexpr qint32 AnsiCharSet = 0;

/// The installed font families that support the writing system of `charSet`, as the font
/// database reports them, with any " [foundry]" suffix taken off (a family installed from
/// several foundries is then reported more than once). Empty for a code without faces.
QStringList installedFaceNames(qint32 charSet);

/// The names as the font list shows them: names beginning with "@" (vertical-writing
/// variants) left out; when `sorted`, ordered ascending by `collator`, and a name that
/// compares equal to an earlier one is left out (the first one reported stays). Unsorted,
/// the other names keep their order, duplicates included.
QStringList listedFaceNames(const QStringList &reported, bool sorted, const QCollator &collator);

/// The collation of the font list: the user's locale, case ignored.
QCollator faceNameCollator();

/// The installed faces of `charSet` as the font list shows them: listedFaceNames with
/// faceNameCollator.
QStringList enumerateFontNames(qint32 charSet, bool sorted);
