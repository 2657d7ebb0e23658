#include "settings/AtomicWrite.h"

#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

void ignoreFileSizeSignal() {
  // Once per process; signal() itself is cheap, but a caller may have chosen its own handler.
  static const bool ignored = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)ignored;
}

QString replaceRefusal(const QString &target, struct stat *existing) {
  struct stat status {};
  if (::stat(QFile::encodeName(target).constData(), &status) != 0)
    return errno == ENOENT ? QString() : describeFileError(errno);
  if (existing)
    *existing = status;
  if (S_ISDIR(status.st_mode))
    return describeFileError(EISDIR);
  // Root may write anything, but a file that no one may write says "leave me as I am".
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return FileMessages::text(FileMessages::Cause::WriteProtected);
  // The folder's permission would let the rename replace a file the user may not write;
  // asked here also for a read-only file system, which the rename would name no better.
  if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
    return describeFileError(errno);
  return {};
}

void keepModeAndOwner(int fd, const struct stat &old) {
  // Owner first: a change of owner clears the set-id bits that the mode then restores. An
  // ordinary user may not give a file away; the new file is then the user's, as any editor's.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0)
    (void)::fchown(fd, uid_t(-1), old.st_gid);
  (void)::fchmod(fd, old.st_mode & 07777);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes) {
  ignoreFileSizeSignal();
  const QString target = resolveWriteTarget(path);
  const auto fail = [&](const QString &cause) {
    throw TallymintError(cannotWriteMessage(path, cause));
  };
  // Asked first, as QSaveFile says no more than "Filename refers to a directory" or "Existing
  // file … is not writable" for these.
  struct stat existing {};
  existing.st_nlink = 0;
  if (const QString refusal = replaceRefusal(target, &existing); !refusal.isEmpty())
    fail(refusal);

  QSaveFile file(target);
  errno = 0;
  // Unbuffered: with Qt's buffer, a small file reaches the disk only in commit(), whose flush
  // error Qt 6.4 ignores, so a full disk replaced the old file with an empty one. Written
  // directly, every failure shows in write().
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    fail(fileErrorCause(file, errno));
  if (existing.st_nlink != 0)
    keepModeAndOwner(file.handle(), existing);
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    const int writeError = errno; // before cancelWriting() removes the temporary file
    const QString cause = fileErrorCause(file, writeError);
    file.cancelWriting();
    fail(cause);
  }
  errno = 0;
  if (!file.commit())
    fail(fileErrorCause(file, errno));
}

} // namespace tallymint
