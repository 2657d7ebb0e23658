/*
 * Maps system error numbers to translated cause texts through one table, where an entry may carry
 * a separate text for reads. describeFileError and errnoCause look the number up directly.
 * fileErrorCause adds fallbacks for a failed QFileDevice. readFailureCause probes the path again
 * with stat and open to obtain an errno of its own. The message builders wrap a path and a cause
 * into the bracketed sentences.
 */
#include "settings/FileErrorCause.h"

#include "settings/FileMessages.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

namespace {

struct ErrnoText {
  int number;
  const char *cause;     // for a write
  const char *readCause; // for a read, where it differs
};

namespace Cause = FileMessages::Cause;

constexpr ErrnoText KnownErrors[] = {
    {ENOSPC, Cause::DiskFull, nullptr},
    {EDQUOT, Cause::QuotaExceeded, nullptr},
    {EACCES, Cause::AccessDenied, Cause::ReadDenied},
    {EPERM, Cause::AccessDenied, Cause::ReadDenied},
    {ENOENT, Cause::FolderMissing, Cause::FileMissing},
    {ENOTDIR, Cause::NotAFolder, nullptr},
    {EISDIR, Cause::IsAFolder, nullptr},
    {EROFS, Cause::ReadOnlyFileSystem, nullptr},
    {ENAMETOOLONG, Cause::NameTooLong, nullptr},
    {ELOOP, Cause::TooManyLinks, nullptr},
    {EFBIG, Cause::FileTooLarge, nullptr},
    {EIO, Cause::InputOutput, nullptr},
    {EMFILE, Cause::TooManyOpenFiles, nullptr},
    {ENFILE, Cause::TooManyOpenFiles, nullptr},
    {ENOMEM, Cause::NoMemory, nullptr},
    {EBUSY, Cause::Busy, nullptr},
    {ETXTBSY, Cause::Busy, nullptr},
};

// Linear search that returns the first entry with that number, or null for a number outside the
// table, including 0.
const ErrnoText *knownError(int errorNumber) {
  for (const ErrnoText &known : KnownErrors)
    if (known.number == errorNumber)
      return &known;
  return nullptr;
}

QString causeText(const ErrnoText &known, FileAccess access) {
  // The read text is used only for a read, and only where the entry has one. EACCES on a read
  // gives ReadDenied, while EISDIR on a read falls back to the write text IsAFolder.
  return FileMessages::text(access == FileAccess::Read && known.readCause ? known.readCause
                                                                          : known.cause);
}

} // namespace

QString describeFileError(int errnoValue, FileAccess access) {
  if (const ErrnoText *known = knownError(errnoValue))
    return causeText(*known, access);
  return FileMessages::text(Cause::SystemError).arg(errnoValue);
}

QString errnoCause(int errorNumber) {
  const ErrnoText *known = knownError(errorNumber);
  return known ? causeText(*known, FileAccess::Write) : QString();
}

QString fileErrorCause(const QFileDevice &file, int errorNumber, FileAccess access) {
  if (const ErrnoText *known = knownError(errorNumber))
    return causeText(*known, access);
  // Qt puts the system's text for errno into errorString() for most failures; find which
  // one. The longest match wins, so a text that contains a shorter one is not mistaken.
  const QString systemText = file.errorString();
  const ErrnoText *best = nullptr;
  qsizetype bestLength = 0;
  for (const ErrnoText &known : KnownErrors) {
    const QString text = qt_error_string(known.number);
    if (text.size() > bestLength && systemText.contains(text)) {
      best = &known;
      bestLength = text.size();
    }
  }
  if (best)
    return causeText(*best, access);
  // This is reached only when no table entry matched by number or by system text. A non-zero errno
  // is then shown as its number; with errno 0, the cause is chosen by what was being done.
  if (errorNumber != 0)
    return FileMessages::text(Cause::SystemError).arg(errorNumber);
  if (access == FileAccess::Read)
    return FileMessages::text(Cause::ReadFailed);
  switch (file.error()) {
  case QFileDevice::OpenError:
    return FileMessages::text(Cause::CannotCreate);
  case QFileDevice::RenameError:
  case QFileDevice::RemoveError:
    return FileMessages::text(Cause::ReplaceFailed);
  default:
    return FileMessages::text(Cause::WriteFailed);
  }
}

QString readFailureCause(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  // The errno passed here is the one stat set, taken before any other call can change it; a
  // missing file gives ENOENT, which reads as FileMissing.
  if (::stat(name.constData(), &status) != 0)
    return describeFileError(errno, FileAccess::Read);
  if (S_ISDIR(status.st_mode))
    return describeFileError(EISDIR, FileAccess::Read);
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer. The descriptor is closed at
  // once, since only whether opening succeeds matters.
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return describeFileError(errno, FileAccess::Read);
  ::close(fd);
  // The path exists and opens, so the system names no cause and the generic read failure is
  // returned.
  return FileMessages::text(FileMessages::Cause::ReadFailed);
}

QString cannotWriteMessage(const QString &path, const QString &cause) {
  return FileMessages::text(FileMessages::CannotWriteBecause).arg(path, cause);
}

QString cannotReadMessage(const QString &path, const QString &cause) {
  return FileMessages::text(FileMessages::CannotReadBecause).arg(path, cause);
}

} // namespace tallymint
