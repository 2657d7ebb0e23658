#include "settings/AtomicWrite.h"

#include "settings/FileErrorCause.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace tallymint {

void writeFileAtomically(const QString &path, const QByteArray &bytes) {
  const QString target = resolveWriteTarget(path);
  const auto fail = [&](const QString &cause) {
    throw TallymintError(cannotWriteMessage(path, cause));
  };
  // Asked first, as QSaveFile says no more than "Filename refers to a directory" or "Existing
  // file … is not writable" for these.
  const QFileInfo info(target);
  if (info.isDir())
    fail(errnoCause(EISDIR));
  if (info.exists() && !info.isWritable())
    fail(errnoCause(EACCES));

  QSaveFile file(target);
  errno = 0;
  // Unbuffered: with Qt's buffer, a small file reaches the disk only in commit(), whose flush
  // error Qt 6.4 ignores, so a full disk replaced the old file with an empty one. Written
  // directly, every failure shows in write().
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    fail(fileErrorCause(file, errno));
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
