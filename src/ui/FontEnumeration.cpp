#include "FontEnumeration.h"

#include <QCollator>
#include <QFontDatabase>
#include <QLocale>

#include <algorithm>

namespace {
/// Qt names a family "Family [Foundry]" when several foundries install it; the face name
/// is the part before the bracket, which is also how Qt itself parses such a name.
QString withoutFoundry(const QString &family) {
  if (!family.endsWith(QLatin1Char(']')))
    return family;
  const qsizetype open = family.lastIndexOf(QLatin1Char('['));
  if (open <= 0)
    return family;
  return family.left(open).trimmed();
}
} // namespace

QStringList installedFaceNames(qint32 charSet) {
  QFontDatabase::WritingSystem system;
  switch (charSet) {
  case ShiftJisCharSet:
    system = QFontDatabase::Japanese;
    break;
  case AnsiCharSet:
    system = QFontDatabase::Latin;
    break;
  default:
    return {};
  }
  QStringList names;
  for (const QString &family : QFontDatabase::families(system))
    names.append(withoutFoundry(family));
  return names;
}

QStringList listedFaceNames(const QStringList &reported, bool sorted, const QCollator &collator) {
  QStringList listed;
  listed.reserve(reported.size());
  for (const QString &name : reported) {
    if (name.startsWith(QLatin1Char('@')))
      continue;
    if (!sorted) {
      listed.append(name);
      continue;
    }
    // The list keeps itself sorted; a name equal under the collation is not added again.
    const auto at = std::lower_bound(
        listed.begin(), listed.end(), name,
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    if (at != listed.end() && collator.compare(*at, name) == 0)
      continue;
    listed.insert(at, name);
  }
  return listed;
}

QCollator faceNameCollator() {
  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

QStringList enumerateFontNames(qint32 charSet, bool sorted) {
  return listedFaceNames(installedFaceNames(charSet), sorted, faceNameCollator());
}
