// Writing the files of an export: a set of files appears whole or not at all, files of the
// folder outside the set are never touched, and refused names write nothing anywhere.

#include "FileBytes.h"
#include "ThrownMessage.h"
#include "export/FileSetJournal.h"
#include "export/FileSetWriter.h"
#include "settings/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tallymint;

namespace {

/// Every entry under `folder`, hidden ones included, as sorted relative paths.
QStringList listing(const QString &folder) {
  QStringList entries;
  const QDir dir(folder);
  for (const QFileInfo &info : dir.entryInfoList(
           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    entries << info.fileName();
    if (info.isDir() && !info.isSymLink())
      for (const QString &inner : listing(info.filePath()))
        entries << info.fileName() + u'/' + inner;
  }
  return entries;
}

/// Lowers the largest file this process may write to `bytes` for its lifetime, with writes
/// past it failing as on a full disk (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

/// Sets or clears the append-only attribute of `path`: such a file may be read and written
/// at its end, but not renamed, replaced or linked. False where the file system or the
/// user's rights do not allow it (it needs CAP_LINUX_IMMUTABLE).
bool setAppendOnly(const QString &path, bool on) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0)
    return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

const QList<NamedFile> ThreeFiles = {{"0.gif", "zero"}, {"1.gif", "one"}, {"2.gif", "two"}};

} // namespace

class TestFileSetWriter : public QObject {
  Q_OBJECT
private slots:
  void aMissingFolderIsCreatedWithEveryFile() {
    QTemporaryDir root;
    const QString folder = root.filePath("digits");
    const QStringList written = writeFileSet(folder + u'/', ThreeFiles);
    QCOMPARE(written, QStringList({folder + "/0.gif", folder + "/1.gif", folder + "/2.gif"}));
    QCOMPARE(listing(root.path()),
             QStringList({"digits", "digits/0.gif", "digits/1.gif", "digits/2.gif"}));
    QCOMPARE(readAll(folder + "/1.gif"), QByteArray("one"));
    // Readable by others, as a web server must read it; not the private mode of a temp folder.
    QVERIFY(QFileInfo(folder).permissions() & QFileDevice::ReadOther);
  }

  void anExistingFolderKeepsWhatIsNotInTheSet() {
    QTemporaryDir root;
    writeAll(root.filePath("1.gif"), "old one");
    writeAll(root.filePath("index.html"), "the page");
    QFile::setPermissions(root.filePath("1.gif"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadOther);
    writeFileSet(root.path(), ThreeFiles);
    QCOMPARE(listing(root.path()), QStringList({"0.gif", "1.gif", "2.gif", "index.html"}));
    QCOMPARE(readAll(root.filePath("1.gif")), QByteArray("one"));
    QCOMPARE(readAll(root.filePath("index.html")), QByteArray("the page"));
    QCOMPARE(QFileInfo(root.filePath("1.gif")).permissions() & 0x0FFF,
             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadOther);
  }

  void anOwnLinkInTheSetIsWrittenThrough() {
    // As a single file's save: the user's link keeps working and what it names is replaced.
    QTemporaryDir root, elsewhere;
    writeAll(elsewhere.filePath("shared.gif"), "old zero");
    QVERIFY(QFile::link(elsewhere.filePath("shared.gif"), root.filePath("0.gif")));
    writeFileSet(root.path(), ThreeFiles);
    QVERIFY(QFileInfo(root.filePath("0.gif")).isSymLink());
    QCOMPARE(readAll(elsewhere.filePath("shared.gif")), QByteArray("zero"));
    QCOMPARE(listing(elsewhere.path()), QStringList({"shared.gif"}));
    QCOMPARE(listing(root.path()), QStringList({"0.gif", "1.gif", "2.gif"}));
  }

  void refusedSetsWriteNothing_data() {
    QTest::addColumn<QString>("badName");
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("a name with a folder") << "sub/3.gif" << false;
    QTest::newRow("the parent folder") << ".." << false;
    QTest::newRow("an empty name") << "" << false;
    QTest::newRow("a name twice") << "0.gif" << false;
    QTest::newRow("a name that is a folder there") << "taken" << false;
    QTest::newRow("the target is a file") << "3.gif" << true;
  }
  void refusedSetsWriteNothing() {
    QFETCH(QString, badName);
    QFETCH(bool, folderIsAFile);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("target/taken"));
    writeAll(root.filePath("target/0.gif"), "old zero");
    writeAll(root.filePath("plain"), "a file");
    const QStringList before = listing(root.path());
    QList<NamedFile> files = ThreeFiles;
    files.append({badName, "bad"});
    const QString target = root.filePath(folderIsAFile ? "plain" : "target");
    QVERIFY(thrownMessage([&] { writeFileSet(target, files); }) != "no error");
    QCOMPARE(listing(root.path()), before);
    QCOMPARE(readAll(root.filePath("target/0.gif")), QByteArray("old zero"));
  }

  void aFolderWhoseParentIsMissingIsAnError() {
    QTemporaryDir root;
    const QString message =
        thrownMessage([&] { writeFileSet(root.filePath("no/such/folder"), ThreeFiles); });
    QVERIFY2(message.contains(root.filePath("no/such/folder")), qPrintable(message));
    QCOMPARE(listing(root.path()), QStringList());
  }

  void aFullDiskLeavesTheOldFilesAndNoHalfWrittenOnes_data() {
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("into an existing folder") << true;
    QTest::newRow("into a new folder") << false;
  }
  void aFullDiskLeavesTheOldFilesAndNoHalfWrittenOnes() {
    QFETCH(bool, folderExists);
    QTemporaryDir root;
    const QString folder = root.filePath("digits");
    if (folderExists) {
      QVERIFY(QDir(root.path()).mkdir("digits"));
      writeAll(folder + "/0.gif", "old zero");
    }
    const QStringList before = listing(root.path());
    // The first file fits, the second does not.
    const QList<NamedFile> files = {{"0.gif", QByteArray(100, 'a')},
                                    {"1.gif", QByteArray(5000, 'b')}};
    QString message;
    {
      FileSizeLimit limit(1000);
      message = thrownMessage([&] { writeFileSet(folder, files); });
    }
    QVERIFY(message != "no error");
    QCOMPARE(listing(root.path()), before);
    if (folderExists)
      QCOMPARE(readAll(folder + "/0.gif"), QByteArray("old zero"));
  }

  void aMoveThatFailsPutsBackWhatTheMovesBeforeItReplaced() {
    QTemporaryDir root;
    writeAll(root.filePath("0.gif"), "old zero");
    writeAll(root.filePath("1.gif"), "old one");
    if (!setAppendOnly(root.filePath("1.gif"), true))
      QSKIP("no append-only attribute here (needs root on ext4 or a like file system)");
    // 0.gif is replaced first; 1.gif cannot be replaced, so the set must not be half there.
    const QString message = thrownMessage([&] { writeFileSet(root.path(), ThreeFiles); });
    setAppendOnly(root.filePath("1.gif"), false);
    QVERIFY2(message.contains(root.filePath("1.gif")), qPrintable(message));
    QCOMPARE(listing(root.path()), QStringList({"0.gif", "1.gif"}));
    QCOMPARE(readAll(root.filePath("0.gif")), QByteArray("old zero"));
    QCOMPARE(readAll(root.filePath("1.gif")), QByteArray("old one"));
  }

  void aKillBetweenTwoMovesIsUndoneBeforeTheNextWrite_data() {
    QTest::addColumn<int>("moved");
    QTest::newRow("killed after the first move") << 1;
    QTest::newRow("killed before the last move") << 2;
    QTest::newRow("killed after the last move, before the journal went") << 3;
  }
  void aKillBetweenTwoMovesIsUndoneBeforeTheNextWrite() {
    QFETCH(int, moved);
    QTemporaryDir root;
    const QString folder = root.filePath("digits");
    QVERIFY(QDir(root.path()).mkdir("digits"));
    writeAll(folder + "/0.gif", "old zero");
    writeAll(folder + "/2.gif", "old two");
    writeAll(folder + "/mine.txt", "not in the set");
    const QStringList oldListing = listing(root.path());

    // A child process writes the set and is killed (SIGKILL, no clean-up) after `moved` moves.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      qputenv("TALLYMINT_TEST_KILL_AFTER_MOVES", QByteArray::number(moved));
      try {
        writeFileSet(folder, ThreeFiles);
      } catch (...) {
      }
      _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(readAll(folder + "/0.gif"), QByteArray("zero")); // the first move was made
    QVERIFY(listing(root.path()) != oldListing);              // a staging folder waits

    // This process is the fresh one: recovery gives back every old file and nothing else.
    recoverStaging(folder);
    QCOMPARE(listing(root.path()), oldListing);
    QCOMPARE(readAll(folder + "/0.gif"), QByteArray("old zero"));
    QCOMPARE(readAll(folder + "/2.gif"), QByteArray("old two"));

    // And a write after a kill gives every new file, the staging folder gone.
    if (fork() == 0) {
      qputenv("TALLYMINT_TEST_KILL_AFTER_MOVES", QByteArray::number(moved));
      writeFileSet(folder, ThreeFiles);
      _exit(0);
    }
    wait(&status);
    writeFileSet(folder, ThreeFiles);
    QCOMPARE(listing(root.path()), QStringList({"digits", "digits/0.gif", "digits/1.gif",
                                                "digits/2.gif", "digits/mine.txt"}));
    QCOMPARE(readAll(folder + "/2.gif"), QByteArray("two"));
  }

  void aKillAnywhereInAPairLeavesBothFoldersOldOrBothNew_data() {
    QTest::addColumn<bool>("darkExists");
    QTest::addColumn<int>("moved");
    // Light has three files; the dark folder three more, or one move when it is new.
    for (int moved : {0, 1, 3, 4, 6})
      QTest::addRow("dark folder exists, killed after %d moves", moved) << true << moved;
    for (int moved : {1, 3, 4})
      QTest::addRow("dark folder new, killed after %d moves", moved) << false << moved;
  }
  void aKillAnywhereInAPairLeavesBothFoldersOldOrBothNew() {
    QFETCH(bool, darkExists);
    QFETCH(int, moved);
    QTemporaryDir root;
    const QString light = root.filePath("theme"), dark = root.filePath("theme-dark");
    const QList<NamedFile> oldFiles = {
        {"0.gif", "old zero"}, {"1.gif", "old one"}, {"2.gif", "old two"}};
    writeFileSet(light, oldFiles);
    if (darkExists)
      writeFileSet(dark, oldFiles);
    const QStringList oldListing = listing(root.path());
    const QList<NamedFile> darkFiles = {
        {"0.gif", "dark zero"}, {"1.gif", "dark one"}, {"2.gif", "dark two"}};
    const QList<FolderOfFiles> pair = {{light, ThreeFiles}, {dark, darkFiles}};

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      qputenv("TALLYMINT_TEST_KILL_AFTER_MOVES", QByteArray::number(moved));
      try {
        writeFileSets(pair);
      } catch (...) {
      }
      _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Recovering either folder puts back both: the dark one's staging names the journal.
    recoverStaging(moved % 2 ? dark : light);
    recoverStaging(moved % 2 ? light : dark);
    QCOMPARE(listing(root.path()), oldListing);
    QCOMPARE(readAll(light + "/0.gif"), QByteArray("old zero"));
    if (darkExists)
      QCOMPARE(readAll(dark + "/2.gif"), QByteArray("old two"));

    // The next write of the pair gives both new.
    writeFileSets(pair);
    QCOMPARE(readAll(light + "/2.gif"), QByteArray("two"));
    QCOMPARE(readAll(dark + "/0.gif"), QByteArray("dark zero"));
    QCOMPARE(listing(root.path()),
             QStringList({"theme", "theme/0.gif", "theme/1.gif", "theme/2.gif", "theme-dark",
                          "theme-dark/0.gif", "theme-dark/1.gif", "theme-dark/2.gif"}));
  }

  void aPairThatFailsInItsSecondFolderLeavesTheFirstAsItWas() {
    QTemporaryDir root;
    const QString light = root.filePath("theme"), dark = root.filePath("theme-dark");
    writeFileSet(light, {{"0.gif", "old zero"}});
    // A file where the dark folder should be: refused before anything is written.
    writeAll(dark, "a file");
    QVERIFY(thrownMessage([&] {
              writeFileSets({{light, ThreeFiles}, {dark, ThreeFiles}});
            }) != "no error");
    QCOMPARE(listing(root.path()), QStringList({"theme", "theme/0.gif", "theme-dark"}));
    QCOMPARE(readAll(light + "/0.gif"), QByteArray("old zero"));
  }

  void aStagingFolderOfAnotherUserIsNeverRecovered() {
    if (geteuid() != 0)
      QSKIP("needs root to make a folder of another user");
    QTemporaryDir root;
    const QString folder = root.filePath("digits");
    QVERIFY(QDir(root.path()).mkdir("digits"));
    writeAll(folder + "/0.gif", "mine");
    // Planted: a journal that would "put back" a file of the planter's into our folder.
    const QString planted = root.filePath(".digits-tallymint-abcdef");
    QVERIFY(QDir(root.path()).mkdir(".digits-tallymint-abcdef"));
    writeAll(planted + "/theirs", "theirs");
    struct stat mine {};
    QCOMPARE(::stat(QFile::encodeName(folder + "/0.gif").constData(), &mine), 0);
    writeJournal(planted + "/journal",
                 {{planted + "/gone", folder + "/0.gif", planted + "/theirs", mine.st_ino}});
    QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
    recoverStaging(folder);
    QCOMPARE(readAll(folder + "/0.gif"), QByteArray("mine"));
    QVERIFY(QFileInfo::exists(planted + "/journal"));
  }

  void oneFileIsReplacedWhole() {
    QTemporaryDir root;
    const QString path = root.filePath("counter.gif");
    writeAll(path, "old");
    writeFileAtomically(path, "new");
    QCOMPARE(readAll(path), QByteArray("new"));
    {
      FileSizeLimit limit(1000);
      QVERIFY(thrownMessage([&] { writeFileAtomically(path, QByteArray(5000, 'x')); }) !=
              "no error");
    }
    QCOMPARE(listing(root.path()), QStringList({"counter.gif"}));
    QCOMPARE(readAll(path), QByteArray("new"));
  }
};

QTEST_GUILESS_MAIN(TestFileSetWriter)
#include "tst_FileSetWriter.moc"
