#include "settings/FileErrorCause.h"

#include "settings/FileMessages.h"

#include <cerrno>
#include <iterator>

namespace tallymint {

namespace {

struct ErrnoText {
  int number;
  const char *cause;
};

namespace Cause = FileMessages::Cause;

constexpr ErrnoText KnownErrors[] = {
    {ENOSPC, Cause::DiskFull},
    {EDQUOT, Cause::QuotaExceeded},
    {EACCES, Cause::AccessDenied},
    {EPERM, Cause::AccessDenied},
    {ENOENT, Cause::FolderMissing},
    {ENOTDIR, Cause::NotAFolder},
    {EISDIR, Cause::IsAFolder},
    {EROFS, Cause::ReadOnlyFileSystem},
    {ENAMETOOLONG, Cause::NameTooLong},
    {ELOOP, Cause::TooManyLinks},
    {EFBIG, Cause::FileTooLarge},
    {EIO, Cause::InputOutput},
    {EMFILE, Cause::TooManyOpenFiles},
    {ENFILE, Cause::TooManyOpenFiles},
    {ENOMEM, Cause::NoMemory},
    {EBUSY, Cause::Busy},
    {ETXTBSY, Cause::Busy},
};

} // namespace

QString errnoCause(int errorNumber) {
  for (const ErrnoText &known : KnownErrors)
    if (known.number == errorNumber)
      return FileMessages::text(known.cause);
  return {};
}

QString fileErrorCause(const QFileDevice &file, int errorNumber) {
  if (const QString cause = errnoCause(errorNumber); !cause.isEmpty())
    return cause;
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
    return FileMessages::text(best->cause);
  switch (file.error()) {
  case QFileDevice::OpenError:
    return FileMessages::text(Cause::CannotCreate).arg(systemText);
  case QFileDevice::RenameError:
  case QFileDevice::RemoveError:
    return FileMessages::text(Cause::ReplaceFailed).arg(systemText);
  default:
    return FileMessages::text(Cause::WriteFailed).arg(systemText);
  }
}

QString cannotWriteMessage(const QString &path, const QString &cause) {
  return FileMessages::text(FileMessages::CannotWriteBecause).arg(path, cause);
}

} // namespace tallymint
