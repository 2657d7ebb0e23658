#pragma once
/// One export per target at a time. An export into a folder is all or nothing by itself
/// (FileSetWriter.h), but two at once would interleave their moves and leave files of both.
/// So each export holds an exclusive lock on its target while it writes: a lock file beside
/// the target (".<name>.tallymint-lock", flock), which the kernel releases when the process
/// ends, even by a kill. Another program or window exporting into the same target waits for
/// it or, when asked not to wait, is refused at once. QtCore and POSIX only.

#include <QString>

#include <functional>

namespace tallymint {

/// Called with a message when an export has waited a second for another one; tallymint-cli
/// prints it. Empty by default (no message).
void setExportWaitNotice(std::function<void(const QString &)> notice);

/// Holds the lock of the export target `target` (a folder or a file, an own link resolved
/// as a write would resolve it) from construction to destruction. When another export holds
/// it: with `wait`, blocks until it is free, telling the wait notice after a second; without,
/// throws TallymintError "<target> に書き込めません（別の書き出しがこの場所に書き込んでいます）".
/// Where no lock file can be made beside the target (a folder of one's own in a folder of the
/// system), the target folder itself is locked. The lock file is removed again on release.
class ExportLock {
public:
  ExportLock(const QString &target, bool wait);
  ~ExportLock();
  ExportLock(const ExportLock &) = delete;
  ExportLock &operator=(const ExportLock &) = delete;

private:
  int fd_ = -1;
  QString lockFile_; ///< empty when the target folder itself is locked
};

} // namespace tallymint
