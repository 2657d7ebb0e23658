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

/// Why the link `link`, whose lstat is `linkStatus`, may not be followed (a cause of
/// FileMessages); null when it may.
/// A link of the writer's own is always followed. Another user's link is refused where the
/// writer does not own the folder holding it: that user may have made the folder, or may
/// write in it, and would choose which of our files a save replaces or creates. In a folder
/// of the writer's own that is sticky and world-writable (root's /tmp), the kernel's
/// protected-symlinks rule refuses it too. Qt gives neither a link's own owner nor a
/// folder's sticky bit, hence POSIX.
const char *followRefusal(const QString &link, const struct stat &linkStatus) {
  if (linkStatus.st_uid == geteuid())
    return nullptr;
  struct stat folder;
  const QString folderPath = QFileInfo(link).path();
  if (::stat(QFile::encodeName(folderPath).constData(), &folder) != 0)
    return FileMessages::Cause::PlantedLink;
  constexpr mode_t sharedFolder = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & sharedFolder) == sharedFolder && folder.st_uid != linkStatus.st_uid)
    return FileMessages::Cause::PlantedLink;
  if (folder.st_uid != geteuid())
    return FileMessages::Cause::ForeignLink;
  return nullptr;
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
    if (const char *refusal = followRefusal(current, status))
      throw TallymintError(cannotWriteMessage(path, FileMessages::text(refusal)));
    const std::optional<QString> target = linkText(current);
    if (!target)
      throw TallymintError(cannotWriteMessage(path, errnoCause(EACCES)));
    // Joined as text, not cleaned: ".." after a linked folder means what the kernel says.
    current = QDir::isAbsolutePath(*target) ? *target : QFileInfo(current).path() + u'/' + *target;
  }
  throw TallymintError(cannotWriteMessage(path, errnoCause(ELOOP)));
}

} // namespace tallymint
