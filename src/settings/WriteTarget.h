#pragma once
/// Which file a save really replaces. A save into a symbolic link replaces the link's target,
/// as editors do, so a user's own links keep working. Because Tallymint resolves the link
/// itself (the atomic save writes next to the target, then renames), the kernel's
/// protected-symlinks rule never sees it; that rule is applied here instead, and wider: a link
/// of another user is followed only in a folder of the user's own that is not shared (sticky
/// and world-writable, like /tmp). In a shared folder, or in any folder the user does not own
/// (another user's, world-writable or not, one level down in /tmp or anywhere), only the
/// user's own links are followed. Otherwise another user could plant a link there and have
/// our save replace, or create, any file we may write; root included. QtCore and POSIX only.

#include <QString>

namespace tallymint {

/// The path to write for a save to `path`: `path` itself when it is no symbolic link (or does
/// not exist), else the end of its chain of links, relative targets taken from the folder of
/// the link that names them. Folders along the way are left to the kernel. Throws
/// TallymintError "<path> に書き込めません（…）" for a refused link anywhere in the chain
/// (FileMessages::Cause::PlantedLink in a shared folder, ForeignLink in another's folder),
/// and for a chain of more than 40 links (the kernel's own limit), naming `path`.
/// What this cannot close: QSaveFile looks at the path once more when it opens, so a link
/// planted at the resolved name in the few system calls between the two would be followed.
QString resolveWriteTarget(const QString &path);

} // namespace tallymint
