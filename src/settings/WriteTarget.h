#pragma once
/// Which file a save really replaces. A save into a symbolic link replaces the link's target,
/// as editors do, so a user's own links keep working. Because Tallymint resolves the link
/// itself (the atomic save writes next to the target, then renames), the kernel's
/// protected-symlinks rule never sees it; the same rule is applied here instead: a link in a
/// sticky, world-writable folder (like /tmp) is followed only when it belongs to the user or
/// to the folder's owner. Otherwise another user could plant a link there and have our save
/// replace, or create, any file we may write. QtCore and POSIX only.

#include <QString>

namespace tallymint {

/// The path to write for a save to `path`: `path` itself when it is no symbolic link (or does
/// not exist), else the end of its chain of links, relative targets taken from the folder of
/// the link that names them. Folders along the way are left to the kernel. Throws
/// TallymintError "<path> に書き込めません（…）" for a planted link anywhere in the chain,
/// and for a chain of more than 40 links (the kernel's own limit), naming `path`.
/// What this cannot close: QSaveFile looks at the path once more when it opens, so a link
/// planted at the resolved name in the few system calls between the two would be followed.
QString resolveWriteTarget(const QString &path);

} // namespace tallymint
