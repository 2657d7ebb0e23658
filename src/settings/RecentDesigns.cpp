/*
 * Keeps the recent-designs list as plain list operations plus three functions that load the list
 * from the preferences and store it back. Paths are compared after being made absolute and
 * cleaned. Entries already in the list keep their stored text, and only the path being added is
 * stored in normalised form.
 */
#include "settings/RecentDesigns.h"

#include "settings/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace tallymint {

namespace {
QString normalised(const QString &path) {
  // An empty path stays empty instead of resolving to the current folder.
  return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

QStringList withoutRecentDesign(const QStringList &list, const QString &path) {
  const QString wanted = normalised(path);
  QStringList kept;
  // Empty entries are dropped along the way.
  for (const QString &entry : list)
    if (!entry.isEmpty() && normalised(entry) != wanted)
      kept << entry;
  return kept;
}

QStringList withRecentDesign(const QStringList &list, const QString &path) {
  QStringList result = withoutRecentDesign(list, path);
  result.prepend(normalised(path));
  while (result.size() > MaxRecentDesigns)
    result.removeLast();
  return result;
}

QStringList recentDesigns() {
  // A hand-edited file may hold more, or the same file twice: show the list as it would be kept.
  QStringList list;
  const QStringList stored = Preferences().list(Pref::RecentDesigns);
  // Replaying oldest to newest puts the newest entry in front, keeps each path only once and trims
  // the list to the maximum. For example, the stored list [a, b, a] becomes [a, b].
  for (auto it = stored.crbegin(); it != stored.crend(); ++it)
    if (!it->isEmpty())
      list = withRecentDesign(list, *it);
  return list;
}

void rememberRecentDesign(const QString &path) {
  // Both changes start from the cleaned list, so a hand-edited file is rewritten in its kept form.
  Preferences().setValue(Pref::RecentDesigns, withRecentDesign(recentDesigns(), path));
}

void forgetRecentDesign(const QString &path) {
  Preferences().setValue(Pref::RecentDesigns, withoutRecentDesign(recentDesigns(), path));
}

} // namespace tallymint
