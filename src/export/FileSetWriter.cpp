#include "export/FileSetWriter.h"

#include "settings/AtomicWrite.h"

#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

namespace {

[[noreturn]] void fail(const QString &path, const QString &message) {
  throw TallymintError(QStringLiteral("%1: %2").arg(path, message));
}

[[noreturn]] void failWithErrno(const QString &path, int error) {
  fail(path, qt_error_string(error));
}

bool renamePath(const QString &from, const QString &to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

/// Whether something, even a dangling symbolic link, is at `path`.
bool occupied(const QString &path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

void checkNames(const QString &folder, const QList<NamedFile> &files) {
  QSet<QString> seen;
  for (const NamedFile &file : files) {
    if (file.name.isEmpty() || file.name == QLatin1String(".") ||
        file.name == QLatin1String("..") || file.name.contains(u'/') || file.name.contains(QChar()))
      fail(folder + u'/' + file.name,
           QCoreApplication::translate("ExportMessages", "このファイル名は使えません"));
    if (seen.contains(file.name))
      fail(folder + u'/' + file.name,
           QCoreApplication::translate("ExportMessages", "同じ名前のファイルが二つあります"));
    seen.insert(file.name);
  }
}

/// Refuses, before anything is written, what a move would fail on or must not replace.
void checkTargets(const QString &folder, const QList<NamedFile> &files) {
  for (const NamedFile &file : files) {
    const QString path = folder + u'/' + file.name;
    const QFileInfo info(path);
    if (info.isSymLink())
      continue; // a move replaces the link itself and never what it points to
    if (info.isDir())
      failWithErrno(path, EISDIR);
    if (info.exists() && !info.isWritable())
      failWithErrno(path, EACCES);
  }
}

bool sameFileSystem(const QString &a, const QString &b) {
  struct stat first {
  }, second{};
  return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

/// A temporary folder on the target's file system: beside the target, or inside it when its
/// parent may not be written (a web folder of one's own in a folder of the system).
std::unique_ptr<QTemporaryDir> makeStaging(const QString &folder, bool folderExists) {
  const QFileInfo info(folder);
  const QString beside =
      info.absolutePath() + QStringLiteral("/.%1-tallymint-XXXXXX").arg(info.fileName());
  auto staging = std::make_unique<QTemporaryDir>(beside);
  // A folder that is a mount point has another file system than its parent: moves from
  // beside it would be copies, so the staging goes inside.
  if (folderExists && (!staging->isValid() || !sameFileSystem(staging->path(), folder)))
    staging = std::make_unique<QTemporaryDir>(folder + QStringLiteral("/.tallymint-XXXXXX"));
  if (!staging->isValid())
    fail(folder, staging->errorString());
  return staging;
}

/// Moves staged files into an existing folder; on a failed move, undoes the moves made.
void moveIntoFolder(const QString &folder, const QString &staging, const QList<NamedFile> &files) {
  struct Move {
    QString target;
    QString backup; // empty: nothing was replaced
  };
  QList<Move> done;
  const auto undo = [&done] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (it->backup.isEmpty())
        QFile::remove(it->target);
      else
        renamePath(it->backup, it->target);
    }
  };
  for (int i = 0; i < files.size(); ++i) {
    const QString target = folder + u'/' + files[i].name;
    const QString staged = staging + u'/' + files[i].name;
    Move move{target, {}};
    if (occupied(target)) {
      // A hard link keeps the old file for an undo while the rename below replaces it in one
      // step, so the name never goes missing for a reader. File systems without hard links
      // (FAT on a memory stick) get a copy instead.
      move.backup = staging + QStringLiteral("/.replaced-%1").arg(i);
      const QFileInfo old(target);
      if (!old.isSymLink())
        QFile::setPermissions(staged, old.permissions());
      if (::link(QFile::encodeName(target).constData(),
                 QFile::encodeName(move.backup).constData()) != 0) {
        const int error = errno;
        if (!QFile::copy(target, move.backup)) {
          undo();
          failWithErrno(target, error);
        }
      }
    }
    if (!renamePath(staged, target)) {
      const int error = errno;
      undo();
      failWithErrno(target, error);
    }
    done.append(move);
  }
}

} // namespace

QStringList writeFileSet(const QString &folderName, const QList<NamedFile> &files) {
  const QString folder = QDir::cleanPath(folderName);
  checkNames(folder, files);
  const QFileInfo folderInfo(folder);
  const bool folderExists = folderInfo.exists();
  if (folderExists && !folderInfo.isDir())
    failWithErrno(folder, ENOTDIR);
  if (!folderExists && folderInfo.isSymLink())
    failWithErrno(folder, ENOENT); // a dangling link: the folder it names is not there
  if (folderExists)
    checkTargets(folder, files);

  const std::unique_ptr<QTemporaryDir> staging = makeStaging(folder, folderExists);
  for (const NamedFile &file : files)
    writeFileAtomically(staging->path() + u'/' + file.name, file.bytes);

  if (!folderExists) {
    // The staged folder becomes the target in one rename: all files appear at once. A
    // temporary folder is private (0700); the target gets a new folder's usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(staging->path()).constData(), 0777 & ~mask);
    if (!renamePath(staging->path(), folder))
      failWithErrno(folder, errno);
    staging->setAutoRemove(false);
  } else {
    moveIntoFolder(folder, staging->path(), files);
  }

  QStringList written;
  for (const NamedFile &file : files)
    written.append(folder + u'/' + file.name);
  return written;
}

} // namespace tallymint
