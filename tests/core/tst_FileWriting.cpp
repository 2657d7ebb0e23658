// Every file Tallymint writes (settings files and counter images alike) follows the user's
// own links, refuses links another user planted in a shared folder, and says why a write
// failed while the old file stays byte for byte.

#include "FileBytes.h"
#include "ThrownMessage.h"

#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "settings/AtomicWrite.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tallymint;

namespace {

const QString TestFace = QStringLiteral("DejaVu Sans");
/// A user id that is neither the test's nor the shared folder's owner.
constexpr uid_t OtherUser = 4242;

QString cause(const char *text) { return QString::fromUtf8(text); }

/// How a test writes a file: the three ways a user's file gets written.
using Writer = std::function<void(const QString &path)>;

/// The reset design's counter image in `format`.
QImage resetCounterImage(CounterFormat format) {
  // The renderer is drawn with the reset design before it is handed to composeCounterImage, so
  // each image writer starts from the same face and design as the settings-file writer.
  DesignRenderer renderer;
  renderer.render(resetDesign(TestFace));
  return composeCounterImage(renderer, format);
}

// Builds a fresh map of the three writers on every call. QMap orders its keys, so loops visit
// "BMP", "PNG" and then "settings file", since capitals sort before lower case. The data function
// stores only a key, and the test looks the writer up again by that key.
QMap<QString, Writer> writers() {
  return {
      {QStringLiteral("settings file"),
       [](const QString &path) { saveDesignFile(resetDesign(TestFace), path); }},
      {QStringLiteral("PNG"),
       [](const QString &path) {
         writeCounterImage(resetCounterImage(CounterFormat::ZelkoN), path, CounterFormat::ZelkoN);
       }},
      {QStringLiteral("BMP"),
       [](const QString &path) {
         writeCounterImage(resetCounterImage(CounterFormat::Zelko2), path, CounterFormat::Zelko2);
       }},
  };
}

// Creates the link and then changes the owner of the link itself, not of its target. gid_t(-1)
// leaves the group as it is. lchown to a uid other than the caller's fails unless the process is
// root. The && means lchown is not tried when symlink fails, and the target text is stored exactly
// as given, so a relative name stays relative.
bool makeLink(const QString &target, const QString &link, uid_t owner) {
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
             0 &&
         ::lchown(QFile::encodeName(link).constData(), owner, gid_t(-1)) == 0;
}

// Returns false when chmod fails. Mode 01777 is a world-writable folder with the sticky bit, 0777
// is the same without it, 0755 is writable only by its owner, and 0444 and 0555 take away write
// permission.
bool setMode(const QString &path, mode_t mode) {
  return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Hidden and System are included, so any stray file a write leaves behind, including a dot-file or
// a dangling link, changes the list. "." and ".." are left out.
QStringList entries(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

} // namespace

// Each slot builds real files and links under a QTemporaryDir. It then checks two things: the
// message thrownMessage captured, and exactly what is left on disk.
class TestFileWriting : public QObject {
  Q_OBJECT

private slots:
  // Adds one row per writer per case, so 3 writers × 9 cases give 27 rows named "writer: case".
  // The expected refusal follows the table. Another user's link in a sticky shared folder gives
  // PlantedLink. A link whose folder has the same owner as the link gives ForeignLink, whether the
  // folder is sticky or private. Another user's link in the writer's own 0777 folder is followed.
  void linksInSharedFolders_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("planted");  // the link belongs to another user
    QTest::addColumn<bool>("dangling"); // its target does not exist yet
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<bool>("folderOfLinkOwner");
    QTest::addColumn<bool>("viaOwnLink"); // the user's own link points at the link
    QTest::addColumn<QString>("refusal"); // the cause, or empty when the link is followed
    struct Case {
      const char *name;
      bool planted, dangling;
      mode_t mode;
      bool folderOfLinkOwner, viaOwnLink;
      const char *refusal;
    };
    using namespace FileMessages::Cause;
    const Case cases[] = {
        {"own link in a shared folder is followed", false, false, 01777, false, false, nullptr},
        {"own dangling link creates its target", false, true, 01777, false, false, nullptr},
        {"planted link in a shared folder is refused", true, false, 01777, false, false,
         PlantedLink},
        {"planted dangling link creates nothing", true, true, 01777, false, false, PlantedLink},
        {"link in a shared folder of the link's owner is refused", true, false, 01777, true, false,
         ForeignLink},
        {"dangling link in a shared folder of the link's owner creates nothing", true, true, 01777,
         true, false, ForeignLink},
        {"link in a private folder of the link's owner is refused", true, false, 0755, true, false,
         ForeignLink},
        {"another user's link in the writer's own open folder is followed", true, false, 0777,
         false, false, nullptr},
        {"own link to a planted link is refused", true, false, 01777, false, true, PlantedLink},
    };
    // Only the key goes into the row; Q_UNUSED silences the unused binding.
    for (const auto &[name, writer] : writers().asKeyValueRange()) {
      Q_UNUSED(writer);
      // A case with a null refusal puts a null QString in the column, and the test reads an empty
      // refusal as "the link is followed".
      for (const Case &c : cases)
        QTest::addRow("%s: %s", qPrintable(name), c.name)
            << name << c.planted << c.dangling << c.mode << c.folderOfLinkOwner << c.viaOwnLink
            << (c.refusal ? FileMessages::text(c.refusal) : QString());
    }
  }
  void linksInSharedFolders() {
    QFETCH(QString, writer);
    QFETCH(bool, planted);
    QFETCH(bool, dangling);
    QFETCH(mode_t, folderMode);
    QFETCH(bool, folderOfLinkOwner);
    QFETCH(bool, viaOwnLink);
    QFETCH(QString, refusal);
    const bool followed = refusal.isEmpty();
    // Another user's link can only be staged with root's lchown; the rule is applied the
    // same way whoever runs it, since it compares owners rather than asking for privileges.
    if ((planted || folderOfLinkOwner) && geteuid() != 0)
      QSKIP("staging another user's link needs root (lchown); run as root to cover it");

    QTemporaryDir dir;
    const QString mine = dir.filePath(QStringLiteral("mine"));
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(mine) && QDir().mkpath(shared));
    QVERIFY(setMode(shared, folderMode));
    // The other uid is used only for planted links. In the "folder of the link's owner" rows the
    // folder is then given the same owner, so the owners of link and folder match each other but
    // not the writer's.
    const uid_t linkOwner = planted ? OtherUser : geteuid();
    if (folderOfLinkOwner)
      QVERIFY(::chown(QFile::encodeName(shared).constData(), linkOwner, gid_t(-1)) == 0);

    const QString target = mine + QStringLiteral("/target");
    // A dangling link points at mine/target, which does not exist yet. A followed write must
    // create that file there rather than replace the link.
    if (!dangling)
      writeAll(target, "the user's file");
    const QString link = shared + QStringLiteral("/counter");
    QVERIFY(makeLink(target, link, linkOwner));
    QString written = link;
    // The writer then goes through two links: mine/shortcut leads to shared/counter, which leads
    // to mine/target. Only the second link is planted, so a refusal shows that every link along
    // the chain is checked, not just the first.
    if (viaOwnLink) {
      written = mine + QStringLiteral("/shortcut");
      QVERIFY(makeLink(link, written, geteuid()));
    }

    // A followed write is expected to return normally, which thrownMessage reports as the text "no
    // error".
    const QString message = thrownMessage([&] { writers().value(writer)(written); });
    if (followed) {
      QCOMPARE(message, QStringLiteral("no error"));
      // The placeholder is 15 bytes long, so a file over 100 bytes shows that the new content
      // landed in the target.
      QVERIFY(readAll(target).size() > 100);
      QVERIFY2(QFileInfo(link).isSymLink(), "the link stays a link");
    } else {
      // The message names the path the writer was given, which is the shortcut when viaOwnLink is
      // set, not the link that was refused.
      QCOMPARE(message, cannotWriteMessage(written, refusal));
      // The target exists after a refusal exactly when it existed before. A dangling link's target
      // is never created.
      QCOMPARE(QFile::exists(target), !dangling);
      if (!dangling)
        QCOMPARE(readAll(target), QByteArray("the user's file"));
      QVERIFY(QFileInfo(link).isSymLink());
    }
    const QStringList expectedMine =
        QStringList{QStringLiteral("target")} +
        (viaOwnLink ? QStringList{QStringLiteral("shortcut")} : QStringList{});
    // For example, a refused dangling case without the shortcut expects 1 − 1 = 0 entries in mine.
    // A followed dangling case expects 1, because its target was created. Any leftover temporary
    // file would push the count up.
    QCOMPARE(entries(mine).size(), expectedMine.size() - (dangling && !followed ? 1 : 0));
    // The shared folder still holds only the link, so no write left a temporary file beside it.
    QCOMPARE(entries(shared), QStringList{QStringLiteral("counter")});
  }

  void failuresNameTheirCause_data() {
    QTest::addColumn<QString>("target"); // relative to a temporary folder
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("needsOrdinaryUser");
    QTest::newRow("missing folder")
        << QStringLiteral("missing/design") << cause(FileMessages::Cause::FolderMissing) << false;
    QTest::newRow("a file stands where the folder should be")
        << QStringLiteral("plain/design") << cause(FileMessages::Cause::NotAFolder) << false;
    QTest::newRow("the name is a folder")
        << QStringLiteral("folder") << cause(FileMessages::Cause::IsAFolder) << false;
    // The "loop" link's target is its own relative name, so resolving it goes round until the
    // system gives up.
    QTest::newRow("links that go round in a circle")
        << QStringLiteral("loop") << cause(FileMessages::Cause::TooManyLinks) << false;
    // Root ignores permission bits, so rows that rely on them skip under root.
    QTest::newRow("write-protected file")
        << QStringLiteral("protected") << cause(FileMessages::Cause::AccessDenied) << true;
    QTest::newRow("write-protected folder")
        << QStringLiteral("closed/design") << cause(FileMessages::Cause::AccessDenied) << true;
  }
  void failuresNameTheirCause() {
    QFETCH(QString, target);
    QFETCH(QString, cause);
    QFETCH(bool, needsOrdinaryUser);
    if (needsOrdinaryUser && geteuid() == 0)
      QSKIP("permissions do not bind root; tst_cli runs this case as nobody");
    // The fixtures match the table. "plain" is a file standing where a folder is expected,
    // "protected" is read-only, "folder" is a real folder, "closed" is a folder without write
    // permission, and "loop" is a link to itself.
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("plain")), "old");
    writeAll(dir.filePath(QStringLiteral("protected")), "old");
    QVERIFY(setMode(dir.filePath(QStringLiteral("protected")), 0444));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
    QVERIFY(setMode(dir.filePath(QStringLiteral("closed")), 0555));
    QVERIFY(makeLink(QStringLiteral("loop"), dir.filePath(QStringLiteral("loop")), geteuid()));
    // This snapshot is taken once. Every writer must then leave the folder listing exactly as it
    // was, with no new or temporary entries.
    const QStringList before = entries(dir.path());

    // All three writers are given the same path, and each must fail with the same message.
    for (const auto &[name, write] : writers().asKeyValueRange()) {
      const QString path = dir.filePath(target);
      QCOMPARE(thrownMessage([&] { write(path); }), cannotWriteMessage(path, cause));
      QCOMPARE(entries(dir.path()), before);
      QVERIFY(entries(dir.filePath(QStringLiteral("closed"))).isEmpty());
      QCOMPARE(readAll(dir.filePath(QStringLiteral("protected"))), QByteArray("old"));
    }
    // A failing QCOMPARE returns from the slot, so this line runs only when every comparison
    // passed.
    QVERIFY(setMode(dir.filePath(QStringLiteral("closed")), 0755));
  }

  // A 256 KB tmpfs is mounted over the temporary folder, so filling it is quick. The old files are
  // written before the filler, so they already hold blocks when the space runs out.
  void fullDiskKeepsTheOldFile() {
    if (geteuid() != 0)
      QSKIP("mounting a small tmpfs needs root");
    QTemporaryDir dir;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=256k"), QStringLiteral("tmpfs"), dir.path()});
    // The test skips rather than fails when mount is refused, and the skip message includes
    // mount's error output.
    if (!mount.waitForFinished() || mount.exitCode() != 0)
      QSKIP(qPrintable(QStringLiteral("mounting a tmpfs is not allowed here: ") +
                       QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
    // The guard is declared after dir, so it runs first on any exit, failed comparisons included.
    // The tmpfs is therefore unmounted before QTemporaryDir removes the folder.
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {dir.path()}); });

    QMap<QString, QByteArray> oldFiles;
    for (const QString &name : writers().keys()) {
      // Each old file ends with its writer's name, for example "; PNG", so a file swapped or
      // overwritten by the wrong writer would not compare equal.
      oldFiles[name] = "[BaseSetting]\r\nDigitWidth=20\r\n; " + name.toUtf8() + "\r\n";
      writeAll(dir.filePath(name), oldFiles[name]);
    }
    // Fill every block that is left.
    {
      QFile filler(dir.filePath(QStringLiteral("filler")));
      // Unbuffered passes each write straight to the file system, so a short or failed write shows
      // up at once. The loop stops at the first write that returns less than 4096 bytes, including
      // -1.
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'f');
      while (filler.write(block) == block.size()) {
      }
    }
    const QStringList before = entries(dir.path());
    for (const auto &[name, write] : writers().asKeyValueRange()) {
      const QString path = dir.filePath(name);
      QCOMPARE(thrownMessage([&] { write(path); }),
               cannotWriteMessage(path, cause(FileMessages::Cause::DiskFull)));
      QCOMPARE(readAll(path), oldFiles[name]);
      QCOMPARE(entries(dir.path()), before);
    }
  }

  // The new content is shorter than the old. Getting exactly "new" back shows that no tail of the
  // old bytes survives, and the listing shows that no temporary file remains.
  void writtenFileHasTheBytes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    writeAll(path, "old and longer than the new content");
    writeFileAtomically(path, "new");
    QCOMPARE(readAll(path), QByteArray("new"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
  }
};

// Q_OBJECT is used in this .cpp, so the moc output has to be included here for the class's
// meta-object to link.
QTEST_MAIN(TestFileWriting)
#include "tst_FileWriting.moc"
