#pragma once
/// The list behind ファイル → 最近使った設定: the settings files loaded or saved last, newest
/// first, each once (compared by absolute, cleaned path), at most MaxRecentDesigns. QtCore only.

#include <QString>
#include <QStringList>

namespace tallymint {

inline constexpr int MaxRecentDesigns = 8;

/// `list` with `path` moved (or added) to the front, the oldest dropped past the maximum.
QStringList withRecentDesign(const QStringList &list, const QString &path);
/// `list` without `path`.
QStringList withoutRecentDesign(const QStringList &list, const QString &path);

/// The list kept in the preferences, and the two changes applied to it there.
QStringList recentDesigns();
void rememberRecentDesign(const QString &path);
void forgetRecentDesign(const QString &path);

} // namespace tallymint
