#include "settings/WriteTarget.h"

#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

namespace {

/// The links the kernel follows in one path walk before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;

/// The kernel's protected-symlinks rule for the link `link` whose lstat is `linkStatus`.
/// Qt gives neither a link's own owner nor a folder's sticky bit, hence POSIX.
bool mayFollow(const QString &link, const struct stat &linkStatus) {
  if (linkStatus.st_uid == geteuid())
    return true;
  struct stat folder;
  const QString folderPath = QFileInfo(link).path();
  if (::stat(QFile::encodeName(folderPath).constData(), &folder) != 0)
    return false;
  constexpr mode_t sharedFolder = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & sharedFolder) != sharedFolder)
    return true;
  return folder.st_uid == linkStatus.st_uid;
}

/// The text of the link at `link`, or nothing when it cannot be read.
std::optional<QString> linkText(const QString &link) {
  QByteArray buffer(PATH_MAX, Qt::Uninitialized);
  const ssize_t length =
      ::readlink(QFile::encodeName(link).constData(), buffer.data(), size_t(buffer.size()));
  if (length < 0 || length >= buffer.size())
    return std::nullopt;
  buffer.truncate(length);
  return QFile::decodeName(buffer);
}

} // namespace

QString resolveWriteTarget(const QString &path) {
  QString current = path;
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    struct stat status;
    if (::lstat(QFile::encodeName(current).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
      return current; // a file, a folder or nothing: the write reports what it finds
    if (!mayFollow(current, status))
      throw TallymintError(
          cannotWriteMessage(path, FileMessages::text(FileMessages::Cause::PlantedLink)));
    const std::optional<QString> target = linkText(current);
    if (!target)
      throw TallymintError(cannotWriteMessage(path, errnoCause(EACCES)));
    // Joined as text, not cleaned: ".." after a linked folder means what the kernel says.
    current = QDir::isAbsolutePath(*target) ? *target : QFileInfo(current).path() + u'/' + *target;
  }
  throw TallymintError(cannotWriteMessage(path, errnoCause(ELOOP)));
}

} // namespace tallymint
