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
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

/// For Tallymint's own tests of a crash: TALLYMINT_TEST_KILL_AFTER_MOVES=N ends the process
/// with SIGKILL right after the N-th file of a set is moved into place.
void stopHereForTests(int moved) {
  bool set = false;
  const int stopAfter = qEnvironmentVariableIntValue("TALLYMINT_TEST_KILL_AFTER_MOVES", &set);
  if (set && moved == stopAfter)
    std::raise(SIGKILL);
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

/// Moves the staged files into the existing folder under a journal; see FileSetJournal.h.
void moveIntoFolder(StagingFolder &staging, QList<JournalEntry> &entries,
                    const QList<PlannedFile> &plan) {
  const QString journal = staging.path() + u'/' + QLatin1String(JournalFileName);
  writeJournal(journal, entries);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (!plan[i].replaces)
      continue;
    // A hard link keeps the old file for an undo while the rename replaces the name in one
    // step, so a reader never finds it missing. File systems without hard links (FAT on a
    // memory stick), and another user's file under protected hard links, get a copy.
    if (::link(nativeFileName(entries[i].target).constData(),
               nativeFileName(entries[i].backup).constData()) != 0) {
      const int error = errno;
      if (!QFile::copy(entries[i].target, entries[i].backup)) {
        ::unlink(nativeFileName(journal).constData());
        failWithErrno(plan[i].shown, error);
      }
    }
  }
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (std::rename(nativeFileName(entries[i].staged).constData(),
                    nativeFileName(entries[i].target).constData()) != 0) {
      const int error = errno;
      if (rollBack(entries))
        ::unlink(nativeFileName(journal).constData());
      else
        staging.keep(); // the next export into this folder tries again
      failWithErrno(plan[i].shown, error);
    }
    stopHereForTests(int(i) + 1);
  }
  // The set is complete once the journal is gone; what follows is tidying.
  ::unlink(nativeFileName(journal).constData());
}

} // namespace

QStringList writeFileSet(const QString &folderName, const QList<NamedFile> &files) {
  ignoreFileSizeSignal();
  const QString folder = QDir::cleanPath(folderName);
  checkNames(folder, files);
  // The folder is followed like a single file: a planted link refused, an own one followed.
  const QString real = resolveWriteTarget(folder);
  recoverStaging(real);
  struct stat folderStatus {};
  const bool folderExists = ::stat(nativeFileName(real).constData(), &folderStatus) == 0;
  if (!folderExists && errno != ENOENT)
    failWithErrno(folder, errno);
  if (folderExists && !S_ISDIR(folderStatus.st_mode))
    failWithErrno(folder, ENOTDIR);
  const QList<PlannedFile> plan = planTargets(folder, real, folderExists, files);

  StagingFolder staging(real, folderExists);
  const StagingLock lock(staging.path());
  const std::optional<dev_t> stagingDevice = deviceOf(staging.path());
  const QString suffix = QFileInfo(staging.path()).fileName().right(6);
  QList<JournalEntry> entries;
  const auto removeStagedOutside = [&] { removeLeftovers(entries); };
  for (qsizetype i = 0; i < files.size(); ++i) {
    const PlannedFile &planned = plan[i];
    JournalEntry entry;
    entry.target = planned.target;
    const QFileInfo target(planned.target);
    if (!folderExists || deviceOf(target.absolutePath()) == stagingDevice) {
      entry.staged = staging.path() + u'/' + files[i].name;
      if (planned.replaces)
        entry.backup = staging.path() + QStringLiteral("/.replaced-%1").arg(i);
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
      removeStagedOutside();
      failWithErrno(planned.shown, error);
    }
    struct stat staged {};
    ::lstat(nativeFileName(entry.staged).constData(), &staged);
    entry.stagedInode = staged.st_ino;
    entries.append(entry);
  }

  if (!folderExists) {
    // The staged folder becomes the target in one rename: all files appear at once. A
    // temporary folder is private (0700); the target gets a new folder's usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(nativeFileName(staging.path()).constData(), 0777 & ~mask);
    if (std::rename(nativeFileName(staging.path()).constData(), nativeFileName(real).constData()) !=
        0)
      failWithErrno(folder, errno);
    staging.keep();
  } else {
    try {
      moveIntoFolder(staging, entries, plan);
    } catch (...) {
      if (!staging.kept()) // else the journal still needs them
        removeStagedOutside();
      throw;
    }
    removeStagedOutside();
  }

  QStringList written;
  for (const PlannedFile &planned : plan)
    written.append(planned.shown);
  return written;
}

} // namespace tallymint
