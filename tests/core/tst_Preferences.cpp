// What Tallymint remembers between runs: typed reads of the preferences file (what a hand-edited
// or older file holds), the dialogs' folder per kind of file and its fallbacks, the recent
// designs, and the values of a design that the panels cannot show.

#include "TestPreferences.h"
#include "settings/DesignKeys.h"
#include "settings/DialogFolder.h"
#include "settings/PanelRanges.h"
#include "settings/Preferences.h"
#include "settings/RecentDesigns.h"

#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymint;

class TestPreferences : public QObject {
  Q_OBJECT

  static QString slash(const QString &folder) { return folder + QLatin1Char('/'); }

private slots:
  // QtTest calls init before every test function and every data row, so each starts from the
  // preferences ClearTestPreferences leaves. The first checks in foldersPerKind and
  // recentDesignsKept rely on nothing being remembered yet.
  void init() { ClearTestPreferences(); }

  // Walks the whole table once. A key seen twice fails with that key as the message, and a fresh
  // Preferences must give each entry's own default.
  void everyKeyOnceAndItsDefaultOfItsType() {
    QSet<QString> keys;
    for (const Preference *preference : preferenceTable()) {
      QVERIFY2(!keys.contains(preference->key), qPrintable(preference->key));
      keys.insert(preference->key);
      QCOMPARE(Preferences().value(*preference), preference->defaultValue);
      // An invalid default has no type to check. Any other default's QVariant must carry exactly
      // the meta type id the entry declares.
      if (preference->defaultValue.isValid())
        QCOMPARE(preference->defaultValue.metaType().id(), int(preference->type));
    }
  }

  // A hand-edited file: what a key's type cannot read gives the default, never a crash or a
  // value of the wrong kind; what older versions wrote reads as they meant it.
  void storedTextReadsByType_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // as the line's value in the INI file
    QTest::addColumn<QVariant>("expected");
    // Surrounding spaces still read as the number, while text that is no number reads as an empty
    // QVariant.
    QTest::newRow("number") << Pref::ExportScale.key << "3" << QVariant(3);
    QTest::newRow("number with spaces") << Pref::ExportScale.key << " 4 " << QVariant(4);
    QTest::newRow("not a number") << Pref::ExportScale.key << "three" << QVariant();
    QTest::newRow("switch as Qt writes it") << Pref::ExportAllChars.key << "true" << QVariant(true);
    // A switch stored as 0 reads as false, and so does text that is neither form of a switch.
    QTest::newRow("switch as 0") << Pref::ExportAllChars.key << "0" << QVariant(false);
    QTest::newRow("switch unreadable") << Pref::ExportAllChars.key << "maybe" << QVariant(false);
    // A single path becomes a list of one. The next row's comma-separated value splits into two
    // paths, with the space after the comma gone.
    QTest::newRow("one recent design") << Pref::RecentDesigns.key << "/a/x.TLM_Setting"
                                       << QVariant(QStringList{"/a/x.TLM_Setting"});
    QTest::newRow("two recent designs") << Pref::RecentDesigns.key << "/a/x, /b/y"
                                        << QVariant(QStringList{"/a/x", "/b/y"});
    QTest::newRow("language") << Pref::Language.key << "en" << QVariant(QStringLiteral("en"));
  }
  void storedTextReadsByType() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tallymint.conf"));
    // The key is split at its first slash into INI group and name, so the file gets a "[group]"
    // line followed by "name=stored".
    const int slash = int(key.indexOf(u'/'));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Written as raw text rather than through QSettings, so the file holds exactly what a hand
    // edit would leave.
    out.write(QStringLiteral("[%1]\n%2=%3\n").arg(key.left(slash), key.mid(slash + 1), stored).toUtf8());
    out.close();
    // Finds the table entry for the row's key; if it is absent, preference stays null and the
    // QVERIFY below fails the row.
    const Preference *preference = nullptr;
    for (const Preference *candidate : preferenceTable())
      if (candidate->key == key)
        preference = candidate;
    QVERIFY(preference);
    // Preferences(file) reads the file just written instead of the store that init clears.
    QCOMPARE(Preferences(file).value(*preference), expected);
  }

  // Each kind of file keeps its folder; one that has gone gives way to the folder older
  // versions shared, then to Pictures or home, never the program's folder.
  void foldersPerKind() {
    QTemporaryDir dir;
    const QString designs = dir.filePath(QStringLiteral("designs"));
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    const QString shared = dir.filePath(QStringLiteral("shared"));
    for (const QString &folder : {designs, fonts, shared})
      QVERIFY(QDir().mkpath(folder));

    // With nothing remembered, every kind of file starts at the default folder.
    for (FileKind kind : {FileKind::Design, FileKind::CounterImage, FileKind::FontFile, FileKind::Kit})
      QCOMPARE(initialDialogFolder(kind), defaultDialogFolder());
    QVERIFY(defaultDialogFolder() != slash(QCoreApplication::applicationDirPath()));

    // A design or font is remembered by a file inside the folder and a kit by the folder itself.
    // All three must come back as the folder followed by a slash.
    rememberDialogFolder(FileKind::Design, designs + QStringLiteral("/a.TLM_Setting"));
    rememberDialogFolder(FileKind::FontFile, fonts + QStringLiteral("/face.ttf"));
    rememberDialogFolder(FileKind::Kit, designs); // a kit is a folder of its own
    QCOMPARE(initialDialogFolder(FileKind::Design), slash(designs));
    QCOMPARE(initialDialogFolder(FileKind::FontFile), slash(fonts));
    QCOMPARE(initialDialogFolder(FileKind::Kit), slash(designs));
    // No counter image was remembered, so that kind still falls back to the default.
    QCOMPARE(initialDialogFolder(FileKind::CounterImage), defaultDialogFolder());

    // The one folder of an older version's file.
    Preferences().setValue(Pref::LastFolder, shared);
    // The shared folder serves only kinds with no folder of their own; Design keeps its own.
    QCOMPARE(initialDialogFolder(FileKind::CounterImage), slash(shared));
    QCOMPARE(initialDialogFolder(FileKind::Design), slash(designs));

    // The fallback chain, step by step: with designs gone, Design falls to shared, and with shared
    // gone too, to the default. FontFile's folder still exists, so it is untouched.
    QVERIFY(QDir(designs).removeRecursively());
    QCOMPARE(initialDialogFolder(FileKind::Design), slash(shared));
    QVERIFY(QDir(shared).removeRecursively());
    QCOMPARE(initialDialogFolder(FileKind::Design), defaultDialogFolder());
    QCOMPARE(initialDialogFolder(FileKind::FontFile), slash(fonts));
  }

  void defaultFolderIsPicturesOrHome() {
    // Builds the expected folder the same way: Pictures if that path is a directory, otherwise
    // home, each with a trailing slash.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QCOMPARE(defaultDialogFolder(),
             QFileInfo(pictures).isDir() ? slash(pictures) : slash(QDir::homePath()));
  }

  void recentDesignsList_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    // Eight entries, the most the list keeps, as the ninth row shows.
    const QStringList eight{"/d/1", "/d/2", "/d/3", "/d/4", "/d/5", "/d/6", "/d/7", "/d/8"};
    QTest::newRow("first") << QStringList() << "/d/a" << QStringList{"/d/a"};
    QTest::newRow("newest first") << QStringList{"/d/a"} << "/d/b" << QStringList{"/d/b", "/d/a"};
    QTest::newRow("again moves to the front")
        << QStringList{"/d/a", "/d/b", "/d/c"} << "/d/c" << QStringList{"/d/c", "/d/a", "/d/b"};
    // "/d/x/../b" names the same file as /d/b, so b moves to the front. The expected list holds
    // /d/b, not the added spelling.
    QTest::newRow("same file by another spelling")
        << QStringList{"/d/a", "/d/b"} << "/d/x/../b" << QStringList{"/d/b", "/d/a"};
    // The list is newest first, so /d/8 is the oldest; adding /d/9 drops it and shifts the rest
    // back.
    QTest::newRow("ninth drops the oldest")
        << eight << "/d/9"
        << QStringList{"/d/9", "/d/1", "/d/2", "/d/3", "/d/4", "/d/5", "/d/6", "/d/7"};
  }
  void recentDesignsList() {
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    QCOMPARE(withRecentDesign(before, added), after);
  }

  void recentDesignsKept() {
    rememberRecentDesign(QStringLiteral("/d/a.TLM_Setting"));
    rememberRecentDesign(QStringLiteral("/d/b.TLM_Setting"));
    // Remembering a again moves it ahead of b instead of adding a second entry.
    rememberRecentDesign(QStringLiteral("/d/a.TLM_Setting"));
    QCOMPARE(recentDesigns(), (QStringList{"/d/a.TLM_Setting", "/d/b.TLM_Setting"}));
    forgetRecentDesign(QStringLiteral("/d/a.TLM_Setting"));
    QCOMPARE(recentDesigns(), QStringList{"/d/b.TLM_Setting"});
    // A hand-made list: doubles and more than eight shown as they would be kept.
    QStringList stored;
    // i % 10 for i from 0 to 11 stores /d/0 to /d/9 and then /d/0 and /d/1 again. Read back, the
    // doubles go and only the first eight, /d/0 to /d/7, remain.
    for (int i = 0; i < 12; ++i)
      stored << QStringLiteral("/d/%1").arg(i % 10);
    Preferences().setValue(Pref::RecentDesigns, stored);
    QCOMPARE(recentDesigns(), (QStringList{"/d/0", "/d/1", "/d/2", "/d/3", "/d/4", "/d/5", "/d/6",
                                           "/d/7"}));
  }

  void valuesThePanelsCannotShow_data() {
    QTest::addColumn<std::function<void(Design &)>>("edit");
    QTest::addColumn<QStringList>("named");
    using Edit = std::function<void(Design &)>;
    QTest::newRow("reset design") << Edit([](Design &) {}) << QStringList();
    // 64 and 96 are the upper ends of the ranges the messages show (8-64, 8-96), so values at the
    // ends are not reported.
    QTest::newRow("widest and highest in range") << Edit([](Design &d) {
      d.cellWidth = 64;
      d.cellHeight = 96;
    }) << QStringList();
    QTest::newRow("width 9999") << Edit([](Design &d) { d.cellWidth = 9999; })
                                << QStringList{"DigitWidth=9999 (8-64)"};
    QTest::newRow("height 7, fill mode 5") << Edit([](Design &d) {
      d.cellHeight = 7;
      d.textFillMode = 5;
    }) << QStringList{"DigitHeight=7 (8-96)", "DigitBaseFont_GradientType=5 (0-4)"};
    QTest::newRow("font size 4") << Edit([](Design &d) { d.font.setSize(4); })
                                 << QStringList{"DigitBaseFont_Size=4 (8-128)"};
    // The unsigned 0xFFFFFFFF is reported as -1, so the value is shown read as signed.
    QTest::newRow("no outline (top bit set)")
        << Edit([](Design &d) { d.outlineThickness = 0xFFFFFFFFu; })
        << QStringList{"DigitOuterLineTickness=-1 (0-2)"};
    QTest::newRow("offset of 3") << Edit([](Design &d) { d.characters[3].offsetY = -17; })
                                 << QStringList{"Detail3_PosY=-17 (-16-16)"};
    // An own size of 200 is outside 8-64, but it goes unreported while the character's own size is
    // switched off.
    QTest::newRow("own size switched off is not shown")
        << Edit([](Design &d) { d.characters[5].ownSize = 200; }) << QStringList();
    QTest::newRow("own size switched on") << Edit([](Design &d) {
      d.characters[14].ownSizeEnabled = true;
      d.characters[14].ownSize = 200;
    }) << QStringList{"Detail14_IndividualFontSize=200 (8-64)"};
  }
  void valuesThePanelsCannotShow() {
    QFETCH(std::function<void(Design &)>, edit);
    QFETCH(QStringList, named);
    Design design = resetDesign(QStringLiteral("DejaVu Sans"));
    edit(design);
    QStringList found;
    // Each value is formatted as key=value (minimum-maximum) and compared as an ordered list, so
    // the order of the reports matters too.
    for (const OutOfRangeValue &value : valuesOutsidePanels(design))
      found << QStringLiteral("%1=%2 (%3-%4)")
                   .arg(value.key)
                   .arg(value.value)
                   .arg(value.minimum)
                   .arg(value.maximum);
    QCOMPARE(found, named);
  }
};

QTEST_MAIN(TestPreferences)
#include "tst_Preferences.moc"
