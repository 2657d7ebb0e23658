#include "export/ExportLock.h"

#include "export/FileSetJournal.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

namespace {

std::function<void(const QString &)> &waitNotice() {
  static std::function<void(const QString &)> notice;
  return notice;
}

/// How long an export waits quietly before it says why it does not go on.
constexpr int QuietWaitMs = 1000;
constexpr int PollMs = 50;

bool lockNow(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR)
      return false;
  }
  return true;
}

void lockWaiting(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

/// True while `path` still names the file open at `fd`: a lock holder removes the lock file
/// before it lets go, so a waiter that got the lock of a removed file must try again.
bool stillNamed(int fd, const QString &path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(nativeFileName(path).constData(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

void setExportWaitNotice(std::function<void(const QString &)> notice) {
  waitNotice() = std::move(notice);
}

ExportLock::ExportLock(const QString &targetName, bool wait) {
  // Through an own link the lock belongs to the place written, so two names of one folder
  // share it; a planted link is refused here as the write would refuse it.
  const QString target = resolveWriteTarget(QDir::cleanPath(targetName));
  const QFileInfo info(target);
  const QString lockFile =
      info.absolutePath() + QStringLiteral("/.%1.tallymint-lock").arg(info.fileName());
  for (;;) {
    fd_ = ::open(nativeFileName(lockFile).constData(),
                 O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    if (fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
      lockFile_ = lockFile;
    } else {
      // No lock file may be made here (a folder of the system, a full disk, something else
      // of that name): lock the folder itself when there is one. Without one nothing can be
      // written here either, and the write says why.
      if (fd_ >= 0)
        ::close(fd_);
      lockFile_.clear();
      fd_ = ::open(nativeFileName(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd_ < 0)
        return;
    }

    if (!lockNow(fd_)) {
      if (!wait) {
        ::close(fd_);
        fd_ = -1;
        throw TallymintError(
            cannotWriteMessage(targetName, FileMessages::text(FileMessages::Cause::ExportBusy)));
      }
      bool locked = false;
      for (int waited = 0; waited < QuietWaitMs && !locked; waited += PollMs) {
        QThread::msleep(PollMs);
        locked = lockNow(fd_);
      }
      if (!locked) {
        if (waitNotice())
          waitNotice()(FileMessages::text(FileMessages::WaitingForExport).arg(targetName));
        lockWaiting(fd_);
      }
    }
    if (lockFile_.isEmpty() || stillNamed(fd_, lockFile_))
      return;
    ::close(fd_); // the holder before us removed this file: take the new one
    fd_ = -1;
  }
}

ExportLock::~ExportLock() {
  if (fd_ < 0)
    return;
  // Removed while still held, so a waiter on this file sees it gone and takes a new one.
  if (!lockFile_.isEmpty())
    ::unlink(nativeFileName(lockFile_).constData());
  ::close(fd_);
}

} // namespace tallymint
