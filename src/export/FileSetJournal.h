#pragma once
/// The journal that makes a set of file moves undoable after a crash. Before the first move,
/// the writer records every move it is about to make: where the new file waits, the file it
/// replaces, and where that file's old content is kept. A kill at any moment leaves either no
/// journal (nothing was moved yet, or everything was and the set is done) or one that the next
/// export into the same folder reads to put every old file back. A move is one rename, so
/// whether it happened is plain to see: the waiting file is gone and the target is that file.
/// QtCore and POSIX only.

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace tallymint {

struct JournalEntry {
  QString staged; ///< the new file, waiting
  QString target; ///< the file it becomes (links already resolved)
  QString backup; ///< the old file's second name; empty when the target is new
  ino_t stagedInode = 0;
};

/// `path` as the bytes the POSIX calls of the writer and the journal take.
QByteArray nativeFileName(const QString &path);

/// The name of the journal inside a staging folder.
inline constexpr char JournalFileName[] = "journal";

/// The name of the file in the staging folder of one folder of several written as one that
/// names their shared journal (FileSetWriter.h, writeFileSets).
inline constexpr char JournalPointerFileName[] = "journal-of-set";

/// Writes into the staging folder `staging` the path of the shared journal `journal`.
void writeJournalPointer(const QString &staging, const QString &journal);

/// Writes the journal at `path` in one step (a file renamed into place).
void writeJournal(const QString &path, const QList<JournalEntry> &entries);

/// Puts back what the moves of `entries` replaced, last first: a target that is still the
/// moved file gets its old content back, or goes when it was new; a new folder goes back to
/// its staged name. Targets changed since by
/// someone else are left alone. Returns false when a step failed.
bool rollBack(const QList<JournalEntry> &entries);

/// Removes what `entries` left outside the staging folder (waiting files and old contents
/// kept beside a linked target on another file system, new folders that wait).
void removeLeftovers(const QList<JournalEntry> &entries);

/// Finishes what an export that did not end left for the folder `folder` (links resolved):
/// staging folders beside it (".<name>-tallymint-XXXXXX") and inside it (".tallymint-XXXXXX")
/// that belong to this user and that no running export holds. A journal there is rolled back;
/// then the staging folder is removed. The staging folder of one folder of several written as
/// one first has their shared journal rolled back, which puts back all of them.
void recoverStaging(const QString &folder);

/// Holds an advisory lock on the staging folder `path` for the lifetime of the object, so that
/// another export's recovery leaves a live staging folder alone.
class StagingLock {
public:
  explicit StagingLock(const QString &path);
  ~StagingLock();
  StagingLock(const StagingLock &) = delete;
  StagingLock &operator=(const StagingLock &) = delete;

private:
  int fd_ = -1;
};

} // namespace tallymint
