// The installed faces of a character set: the filter and order on lists we give, and the
// faces the set-up installs as the system reports them.

#include "FontEnumeration.h"

#include <QCollator>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

namespace {
/// The name under which the font database lists `family` in the current locale (fontconfig
/// may report "IPAGothic" as "IPAゴシック"), or an empty string when it is not installed.
QString listedNameOf(const QString &family) {
  // The presence check comes first because QFontInfo reports whichever face the font actually
  // matched, so for a family that is not installed it would name some fallback face.
  if (!QFontDatabase::hasFamily(family))
    return {};
  return QFontInfo(QFont(family)).family();
}

// True when each name compares strictly before the next. A pair the collator finds equal (compare
// gives 0) counts as a duplicate, so {"a", "A"} fails under a case-insensitive collator. Lists of
// zero or one name pass.
bool isSortedUnique(const QStringList &names, const QCollator &collator) {
  for (qsizetype i = 1; i < names.size(); ++i)
    if (collator.compare(names[i - 1], names[i]) >= 0)
      return false;
  return true;
}
} // namespace

class TestFontEnumeration : public QObject {
  Q_OBJECT
private slots:
  // Each row pairs the names the system reports with the list expected back. The second row shows
  // that, among spellings equal without case, the first reported one ("dejavu sans") is kept and
  // sorted after "Arial".
  void sortedListIsOrderedWithoutCaseAndListsEachNameOnce_data() {
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("ordered regardless of letter case")
        << QStringList{"beta", "Gamma", "alpha", "Delta"}
        << QStringList{"alpha", "beta", "Delta", "Gamma"};
    QTest::newRow("a name differing only in case is listed once, the first reported stays")
        << QStringList{"dejavu sans", "Arial", "DejaVu Sans", "DEJAVU SANS"}
        << QStringList{"Arial", "dejavu sans"};
    QTest::newRow("an exact duplicate is listed once")
        << QStringList{"IPAGothic", "IPAGothic"} << QStringList{"IPAGothic"};
    QTest::newRow("vertical-writing variants are left out")
        << QStringList{"@IPAGothic", "IPAGothic", "@MS Gothic"} << QStringList{"IPAGothic"};
    QTest::newRow("an at sign inside a name is no variant")
        << QStringList{"Face@2", "@Face"} << QStringList{"Face@2"};
    QTest::newRow("only variants give an empty list") << QStringList{"@A", "@B"} << QStringList{};
    QTest::newRow("nothing reported") << QStringList{} << QStringList{};
  }
  void sortedListIsOrderedWithoutCaseAndListsEachNameOnce() {
    QFETCH(QStringList, reported);
    QFETCH(QStringList, listed);
    // The second argument true asks for the sorted, de-duplicated form.
    QCOMPARE(listedFaceNames(reported, true, faceNameCollator()), listed);
  }

  void unsortedListKeepsTheReportedOrder() {
    const QStringList reported{"b", "@v", "A", "b"};
    // With sorting off, only the "@" variant is dropped: the reported order and the exact
    // duplicate "b" both stay.
    QCOMPARE(listedFaceNames(reported, false, faceNameCollator()), (QStringList{"b", "A", "b"}));
  }

  void collationIsTheUsersLocaleWithoutCase() {
    const QCollator collator = faceNameCollator();
    // A default-constructed QLocale is the application's current default locale.
    QCOMPARE(collator.locale(), QLocale());
    QCOMPARE(collator.caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(collator.compare(QStringLiteral("ipagothic"), QStringLiteral("IPAGothic")), 0);
  }

  void installedFacesOfEachCharacterSet_data() {
    QTest::addColumn<int>("charSet");
    QTest::addColumn<QStringList>("expected");
    // Families listed here must not appear in the result for that character set.
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("Shift-JIS lists the IPA Gothic faces")
        << int(ShiftJisCharSet) << QStringList{"IPAGothic", "IPAPGothic"}
        << QStringList{"DejaVu Sans"};
    QTest::newRow("ANSI lists DejaVu Sans")
        << int(AnsiCharSet) << QStringList{"DejaVu Sans", "DejaVu Sans Mono"} << QStringList{};
  }
  void installedFacesOfEachCharacterSet() {
    QFETCH(int, charSet);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    const QStringList names = enumerateFontNames(charSet, true);
    for (const QString &family : expected) {
      // The check goes through the database's listed name, since a localized name may be what
      // enumeration returns.
      const QString listed = listedNameOf(family);
      QVERIFY2(!listed.isEmpty(), qPrintable(family + " is not installed"));
      QVERIFY2(names.contains(listed), qPrintable(listed + " missing from " + names.join(", ")));
    }
    for (const QString &family : absent)
      QVERIFY(!names.contains(listedNameOf(family)));
    // This repeats the ordering and uniqueness rule on real system output, using the same collator
    // the enumeration is expected to use.
    QVERIFY(isSortedUnique(names, faceNameCollator()));
    for (const QString &name : names) {
      QVERIFY2(!name.startsWith(QLatin1Char('@')), qPrintable(name));
      // Foundry suffixes such as "Nimbus Sans [urw]" are not part of a face name.
      QVERIFY2(!name.endsWith(QLatin1Char(']')), qPrintable(name));
    }
  }

  void aCharacterSetWithoutFacesGivesAnEmptyList() {
    // 2, a symbol character set: no writing system of ours.
    QVERIFY(enumerateFontNames(2, true).isEmpty());
    // An empty result is required both with and without sorting.
    QVERIFY(enumerateFontNames(2, false).isEmpty());
  }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestFontEnumeration)
#include "tst_FontEnumeration.moc"
