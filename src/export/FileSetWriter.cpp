#include "export/FileSetWriter.h"

#include "export/FileSetJournal.h"
#include "settings/AtomicWrite.h"
#include "settings/FileErrorCause.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tallymint {

namespace {

[[noreturn]] void failWith(const QString &path, const QString &cause) {
  throw TallymintError(cannotWriteMessage(path, cause));
}

[[noreturn]] void failWithErrno(const QString &path, int error) {
  failWith(path, describeFileError(error));
}

void checkNames(const QString &folder, const QList<NamedFile> &files) {
  QSet<QString> seen;
  for (const NamedFile &file : files) {
    if (file.name.isEmpty() || file.name == QLatin1String(".") ||
        file.name == QLatin1String("..") || file.name.contains(u'/') || file.name.contains(QChar()))
      throw TallymintError(QStringLiteral("%1: %2").arg(
          folder + u'/' + file.name,
          QCoreApplication::translate("ExportMessages", "このファイル名は使えません")));
    if (seen.contains(file.name))
      throw TallymintError(QStringLiteral("%1: %2").arg(
          folder + u'/' + file.name,
          QCoreApplication::translate("ExportMessages", "同じ名前のファイルが二つあります")));
    seen.insert(file.name);
  }
}

std::optional<dev_t> deviceOf(const QString &path) {
  struct stat status {};
  if (::stat(nativeFileName(path).constData(), &status) != 0)
    return std::nullopt;
  return status.st_dev;
}

/// Creates the file `path` (which must not exist) holding `bytes`, on the disk before it
/// returns; with the mode and owner of `old` when it replaces that file. 0 or the errno.
int writeNewFile(const QString &path, const QByteArray &bytes, const struct stat *old) {
  const int fd = ::open(nativeFileName(path).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0)
    return errno;
  if (old)
    keepModeAndOwner(fd, *old);
  int error = 0;
  for (qsizetype done = 0; done < bytes.size() && error == 0;) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n > 0)
      done += n;
    else if (n < 0 && errno != EINTR)
      error = errno;
    else if (n == 0)
      error = ENOSPC;
  }
  if (error == 0 && ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0)
    error = errno;
  if (error != 0)
    ::unlink(nativeFileName(path).constData());
  return error;
}

/// A private folder on the target's file system where the new files wait: beside the target,
/// or inside it when its parent may not be written (a web folder of one's own in a folder of
/// the system) or is another file system (a mount point). Removed with what it holds unless
/// kept, which a journal that could not be rolled back needs.
class StagingFolder {
public:
  StagingFolder(const QString &folder, bool folderExists) {
    const QFileInfo info(folder);
    path_ =
        make(info.absolutePath() + QStringLiteral("/.%1-tallymint-XXXXXX").arg(info.fileName()));
    if (folderExists && (path_.isEmpty() || deviceOf(path_) != deviceOf(folder))) {
      if (!path_.isEmpty())
        ::rmdir(nativeFileName(path_).constData());
      path_ = make(folder + QStringLiteral("/.tallymint-XXXXXX"));
    }
    if (path_.isEmpty())
      failWithErrno(folder, errno);
  }
  ~StagingFolder() {
    if (!path_.isEmpty() && !kept_)
      QDir(path_).removeRecursively();
  }
  const QString &path() const { return path_; }
  void keep() { kept_ = true; }
  bool kept() const { return kept_; }

private:
  static QString make(const QString &pattern) {
    QByteArray name = nativeFileName(pattern);
    return ::mkdtemp(name.data()) ? QFile::decodeName(name) : QString();
  }
  QString path_;
  bool kept_ = false;
};

/// For Tallymint's own tests of a crash and of two exports at once; both count the moves of
/// one export, all its folders together:
/// - TALLYMINT_TEST_KILL_AFTER_MOVES=N ends the process with SIGKILL right after the N-th
///   move (a file, or a new folder, put into place); N=0 right before the first.
/// - TALLYMINT_TEST_PAUSE_AFTER_FIRST_MOVE_MS=T sleeps T milliseconds after the first move,
///   as a slow disk or a loaded machine would.
void stopHereForTests(int moved) {
  bool set = false;
  const int stopAfter = qEnvironmentVariableIntValue("TALLYMINT_TEST_KILL_AFTER_MOVES", &set);
  if (set && moved == stopAfter)
    std::raise(SIGKILL);
  if (moved == 1) {
    const int pause = qEnvironmentVariableIntValue("TALLYMINT_TEST_PAUSE_AFTER_FIRST_MOVE_MS");
    if (pause > 0)
      ::usleep(useconds_t(pause) * 1000);
  }
}

struct PlannedFile {
  QString shown;  ///< the path the user's folder name gives
  QString target; ///< the file really replaced: an own link written through
  bool replaces = false;
  struct stat old {};
};

QList<PlannedFile> planTargets(const QString &folder, const QString &real, bool folderExists,
                               const QList<NamedFile> &files) {
  QList<PlannedFile> plan;
  QSet<QString> targets;
  for (const NamedFile &file : files) {
    PlannedFile planned;
    planned.shown = folder + u'/' + file.name;
    planned.target = real + u'/' + file.name;
    if (folderExists) {
      // The same rules as a single file: a planted link refused, an own link followed.
      planned.target = resolveWriteTarget(planned.target);
      if (const QString refusal = replaceRefusal(planned.target, &planned.old); !refusal.isEmpty())
        failWith(planned.shown, refusal);
      struct stat status {};
      planned.replaces = ::stat(nativeFileName(planned.target).constData(), &status) == 0;
    }
    const QString key =
        planned.replaces ? QStringLiteral("%1:%2").arg(planned.old.st_dev).arg(planned.old.st_ino)
                         : QFileInfo(planned.target).absoluteFilePath();
    if (targets.contains(key)) // two names of the set linked to one file
      throw TallymintError(QStringLiteral("%1: %2").arg(
          planned.shown,
          QCoreApplication::translate("ExportMessages", "同じ名前のファイルが二つあります")));
    targets.insert(key);
    plan.append(planned);
  }
  return plan;
}

/// Makes the hard link or copy that keeps each replaced file's old content for an undo.
/// Returns the index of the entry that failed with its errno, or -1.
std::pair<qsizetype, int> keepOldContents(const QList<JournalEntry> &entries,
                                          const QList<bool> &replaces) {
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (!replaces[i])
      continue;
    // A hard link keeps the old file for an undo while the rename replaces the name in one
    // step, so a reader never finds it missing. File systems without hard links (FAT on a
    // memory stick), and another user's file under protected hard links, get a copy.
    if (::link(nativeFileName(entries[i].target).constData(),
               nativeFileName(entries[i].backup).constData()) != 0) {
      const int error = errno;
      if (!QFile::copy(entries[i].target, entries[i].backup))
        return {i, error};
    }
  }
  return {-1, 0};
}

/// Makes one move of a journal: a file, or a new folder that is given a new folder's usual
/// permissions first (a temporary folder is private, 0700). 0 or the errno.
int moveIntoPlace(const JournalEntry &entry) {
  struct stat staged {};
  if (::lstat(nativeFileName(entry.staged).constData(), &staged) == 0 && S_ISDIR(staged.st_mode)) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(nativeFileName(entry.staged).constData(), 0777 & ~mask);
  }
  return std::rename(nativeFileName(entry.staged).constData(),
                     nativeFileName(entry.target).constData()) == 0
             ? 0
             : errno;
}

/// Moves every entry into place under the journal at `journal`; see FileSetJournal.h.
/// `shown[i]` names entry i in a message. On a failed move every move made is undone; when
/// even that fails, `keep` is called so the journal and what it needs stay for a later try.
void moveUnderJournal(const QString &journal, const QList<JournalEntry> &entries,
                      const QList<bool> &replaces, const QStringList &shown,
                      const std::function<void()> &keep) {
  writeJournal(journal, entries);
  if (const auto [failed, error] = keepOldContents(entries, replaces); failed >= 0) {
    ::unlink(nativeFileName(journal).constData());
    failWithErrno(shown[failed], error);
  }
  stopHereForTests(0);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (const int error = moveIntoPlace(entries[i])) {
      if (rollBack(entries))
        ::unlink(nativeFileName(journal).constData());
      else
        keep(); // the next export into this folder tries again
      failWithErrno(shown[i], error);
    }
    stopHereForTests(int(i) + 1);
  }
  // The set is complete once the journal is gone; what follows is tidying.
  ::unlink(nativeFileName(journal).constData());
}

/// One folder of an export, checked, planned and staged: its new files wait in `staging`.
struct StagedFolder {
  QString folder; ///< as the user named it, cleaned
  QString real;   ///< an own link followed
  bool exists = false;
  QList<PlannedFile> plan;
  std::unique_ptr<StagingFolder> staging;
  std::unique_ptr<StagingLock> lock;
  QList<JournalEntry> entries; ///< one per file
};

/// Checks and plans the folder `folderName` for `files`; recovers what a killed export left.
StagedFolder planFolder(const QString &folderName, const QList<NamedFile> &files) {
  StagedFolder set;
  set.folder = QDir::cleanPath(folderName);
  checkNames(set.folder, files);
  // The folder is followed like a single file: a planted link refused, an own one followed.
  set.real = resolveWriteTarget(set.folder);
  recoverStaging(set.real);
  struct stat folderStatus {};
  set.exists = ::stat(nativeFileName(set.real).constData(), &folderStatus) == 0;
  if (!set.exists && errno != ENOENT)
    failWithErrno(set.folder, errno);
  if (set.exists && !S_ISDIR(folderStatus.st_mode))
    failWithErrno(set.folder, ENOTDIR);
  set.plan = planTargets(set.folder, set.real, set.exists, files);
  return set;
}

/// Writes the new files of `set` where they wait.
void stageFiles(StagedFolder &set, const QList<NamedFile> &files) {
  set.staging = std::make_unique<StagingFolder>(set.real, set.exists);
  set.lock = std::make_unique<StagingLock>(set.staging->path());
  const std::optional<dev_t> stagingDevice = deviceOf(set.staging->path());
  const QString suffix = QFileInfo(set.staging->path()).fileName().right(6);
  for (qsizetype i = 0; i < files.size(); ++i) {
    const PlannedFile &planned = set.plan[i];
    JournalEntry entry;
    entry.target = planned.target;
    const QFileInfo target(planned.target);
    if (!set.exists || deviceOf(target.absolutePath()) == stagingDevice) {
      entry.staged = set.staging->path() + u'/' + files[i].name;
      if (planned.replaces)
        entry.backup = set.staging->path() + QStringLiteral("/.replaced-%1").arg(i);
    } else {
      // An own link to a file on another file system: its new content waits beside it.
      const QString beside =
          target.absolutePath() +
          QStringLiteral("/.%1.tallymint-%2-%3").arg(target.fileName(), suffix).arg(i);
      entry.staged = beside;
      if (planned.replaces)
        entry.backup = beside + QStringLiteral("-old");
    }
    if (const int error =
            writeNewFile(entry.staged, files[i].bytes, planned.replaces ? &planned.old : nullptr)) {
      removeLeftovers(set.entries);
      failWithErrno(planned.shown, error);
    }
    struct stat staged {};
    ::lstat(nativeFileName(entry.staged).constData(), &staged);
    entry.stagedInode = staged.st_ino;
    set.entries.append(entry);
  }
}

/// The moves that put `set` in place: each file into the existing folder, or the staging
/// folder whole as the new folder (all its files appear at once).
void addMoves(const StagedFolder &set, QList<JournalEntry> &moves, QList<bool> &replaces,
              QStringList &shown) {
  if (!set.exists) {
    struct stat staged {};
    ::lstat(nativeFileName(set.staging->path()).constData(), &staged);
    moves.append({set.staging->path(), set.real, QString(), staged.st_ino});
    replaces.append(false);
    shown.append(set.folder);
    return;
  }
  for (qsizetype i = 0; i < set.entries.size(); ++i) {
    moves.append(set.entries[i]);
    replaces.append(set.plan[i].replaces);
    shown.append(set.plan[i].shown);
  }
}

/// Writes one folder under a journal kept in its own staging folder (the single export's
/// way, which leaves a new folder nothing to recover).
void commitOne(StagedFolder &set) {
  if (!set.exists) {
    stopHereForTests(0);
    if (const int error = moveIntoPlace({set.staging->path(), set.real, QString(), 0}))
      failWithErrno(set.folder, error);
    set.staging->keep();
    stopHereForTests(1);
    return;
  }
  QList<JournalEntry> moves;
  QList<bool> replaces;
  QStringList shown;
  addMoves(set, moves, replaces, shown);
  try {
    moveUnderJournal(set.staging->path() + u'/' + QLatin1String(JournalFileName), moves, replaces,
                     shown, [&] { set.staging->keep(); });
  } catch (...) {
    if (!set.staging->kept()) // else the journal still needs them
      removeLeftovers(set.entries);
    throw;
  }
  removeLeftovers(set.entries);
}

/// Writes several folders as one: every move of all of them under one journal, kept in a
/// staging folder of its own beside the first folder, which a new folder's rename cannot take
/// along. The staging folder of each existing folder names that journal, so that recovering
/// any one of the folders puts back all of them.
void commitTogether(std::vector<StagedFolder> &sets) {
  StagingFolder journalFolder(sets.front().real, sets.front().exists);
  const StagingLock journalLock(journalFolder.path());
  const QString journal = journalFolder.path() + u'/' + QLatin1String(JournalFileName);
  QList<JournalEntry> moves;
  QList<bool> replaces;
  QStringList shown;
  for (StagedFolder &set : sets) {
    if (set.exists)
      writeJournalPointer(set.staging->path(), journal);
    addMoves(set, moves, replaces, shown);
  }
  const auto keepAll = [&] {
    journalFolder.keep();
    for (StagedFolder &set : sets)
      set.staging->keep();
  };
  const auto removeStagedOutside = [&] {
    for (StagedFolder &set : sets)
      if (set.exists)
        removeLeftovers(set.entries);
  };
  try {
    moveUnderJournal(journal, moves, replaces, shown, keepAll);
  } catch (...) {
    if (!journalFolder.kept())
      removeStagedOutside();
    throw;
  }
  for (StagedFolder &set : sets)
    if (!set.exists)
      set.staging->keep(); // it is the new folder now
  removeStagedOutside();
}

} // namespace

QStringList writeFileSets(const QList<FolderOfFiles> &folders) {
  ignoreFileSizeSignal();
  std::vector<StagedFolder> sets;
  QSet<QString> reals;
  for (const FolderOfFiles &folder : folders) {
    sets.push_back(planFolder(folder.folder, folder.files));
    if (reals.contains(sets.back().real)) // two names of one folder
      throw TallymintError(QStringLiteral("%1: %2").arg(
          sets.back().folder,
          QCoreApplication::translate("ExportMessages", "同じ名前のフォルダーが二つあります")));
    reals.insert(sets.back().real);
  }
  for (size_t i = 0; i < sets.size(); ++i)
    stageFiles(sets[i], folders[qsizetype(i)].files);
  if (sets.size() == 1)
    commitOne(sets.front());
  else if (!sets.empty())
    commitTogether(sets);

  QStringList written;
  for (const StagedFolder &set : sets)
    for (const PlannedFile &planned : set.plan)
      written.append(planned.shown);
  return written;
}

QStringList writeFileSet(const QString &folder, const QList<NamedFile> &files) {
  return writeFileSets({{folder, files}});
}

} // namespace tallymint
