#include "export/FileSetJournal.h"

#include "settings/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

QByteArray nativeFileName(const QString &path) { return QFile::encodeName(path); }

namespace {

/// A path in the journal: its bytes percent-encoded, so a tab or newline in a name cannot
/// split a line and no byte is lost.
QByteArray field(const QString &path) { return nativeFileName(path).toPercentEncoding(); }
QString unfield(const QByteArray &text) {
  return QFile::decodeName(QByteArray::fromPercentEncoding(text));
}

bool exists(const QString &path) {
  struct stat status {};
  return ::lstat(nativeFileName(path).constData(), &status) == 0;
}

QList<JournalEntry> readJournal(const QString &path, bool *ok) {
  QList<JournalEntry> entries;
  QFile file(path);
  *ok = file.open(QIODevice::ReadOnly);
  if (!*ok)
    return entries;
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (const QByteArray &line : lines) {
    if (line.isEmpty())
      continue;
    const QList<QByteArray> parts = line.split('\t');
    if (parts.size() != 4) {
      *ok = false;
      return {};
    }
    entries.append(
        {unfield(parts[1]), unfield(parts[2]), unfield(parts[3]), ino_t(parts[0].toULongLong())});
  }
  return entries;
}

bool isFolder(const QString &path) {
  struct stat status {};
  return ::lstat(nativeFileName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// The journal that the staging folder `staging` of one folder of several names, if any.
QString journalPointedTo(const QString &staging) {
  QFile file(staging + u'/' + QLatin1String(JournalPointerFileName));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return unfield(file.readAll().trimmed());
}

/// A staging folder of this user that no live export holds, with its lock held for the
/// caller while it recovers it.
void recoverOne(const QString &staging) {
  struct stat status {};
  if (::lstat(nativeFileName(staging).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != geteuid())
    return; // someone else's, or no folder: never ours to recover
  const int fd = ::open(nativeFileName(staging).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd); // a running export's
    return;
  }
  // One folder of several written as one: the journal they share, in a staging folder of its
  // own, puts back all of them; it goes first, so what it needs from this folder is still here.
  if (const QString shared = journalPointedTo(staging); !shared.isEmpty()) {
    const QString sharedFolder = QFileInfo(shared).path();
    recoverOne(sharedFolder);
    if (exists(sharedFolder)) {
      ::close(fd); // held by a live export, or not done yet: leave this folder for later too
      return;
    }
  }
  const QString journal = staging + u'/' + QLatin1String(JournalFileName);
  bool complete = true;
  if (exists(journal)) {
    bool ok = false;
    const QList<JournalEntry> entries = readJournal(journal, &ok);
    complete = ok && rollBack(entries);
    if (complete) {
      ::unlink(nativeFileName(journal).constData());
      removeLeftovers(entries);
    }
  }
  // A journal that could not be carried out stays, with what it needs, for a later try.
  if (complete)
    QDir(staging).removeRecursively();
  ::close(fd);
}

} // namespace

void writeJournal(const QString &path, const QList<JournalEntry> &entries) {
  QByteArray text;
  for (const JournalEntry &entry : entries)
    text += QByteArray::number(qulonglong(entry.stagedInode)) + '\t' + field(entry.staged) + '\t' +
            field(entry.target) + '\t' + field(entry.backup) + '\n';
  writeFileAtomically(path, text);
}

void writeJournalPointer(const QString &staging, const QString &journal) {
  writeFileAtomically(staging + u'/' + QLatin1String(JournalPointerFileName), field(journal));
}

bool rollBack(const QList<JournalEntry> &entries) {
  bool ok = true;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (exists(it->staged))
      continue; // never moved
    struct stat target {};
    if (::lstat(nativeFileName(it->target).constData(), &target) != 0 ||
        target.st_ino != it->stagedInode)
      continue; // moved, then replaced or removed by someone else: theirs now
    if (S_ISDIR(target.st_mode)) {
      // A new folder of a set of folders: back to where it waited, removed with its staging.
      ok = std::rename(nativeFileName(it->target).constData(),
                       nativeFileName(it->staged).constData()) == 0 &&
           ok;
    } else if (it->backup.isEmpty()) {
      ok = ::unlink(nativeFileName(it->target).constData()) == 0 && ok;
    } else if (exists(it->backup)) {
      ok = std::rename(nativeFileName(it->backup).constData(),
                       nativeFileName(it->target).constData()) == 0 &&
           ok;
    } else {
      ok = false;
    }
  }
  return ok;
}

void removeLeftovers(const QList<JournalEntry> &entries) {
  for (const JournalEntry &entry : entries) {
    if (isFolder(entry.staged)) // a new folder that waits, or was put back
      QDir(entry.staged).removeRecursively();
    else
      ::unlink(nativeFileName(entry.staged).constData());
    if (!entry.backup.isEmpty())
      ::unlink(nativeFileName(entry.backup).constData());
  }
}

void recoverStaging(const QString &folder) {
  const QFileInfo info(folder);
  const QString name = info.fileName();
  const QRegularExpression beside(
      QStringLiteral("^\\.%1-tallymint-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(name)));
  const QRegularExpression inside(QStringLiteral("^\\.tallymint-[A-Za-z0-9]{6}$"));
  const QDir::Filters hiddenFolders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
  for (const QString &entry : QDir(info.absolutePath()).entryList(hiddenFolders))
    if (beside.match(entry).hasMatch())
      recoverOne(info.absolutePath() + u'/' + entry);
  if (info.isDir() && !name.isEmpty())
    for (const QString &entry : QDir(folder).entryList(hiddenFolders))
      if (inside.match(entry).hasMatch())
        recoverOne(folder + u'/' + entry);
}

StagingLock::StagingLock(const QString &path) {
  fd_ = ::open(nativeFileName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0)
    ::flock(fd_, LOCK_EX);
}

StagingLock::~StagingLock() {
  if (fd_ >= 0)
    ::close(fd_);
}

} // namespace tallymint
