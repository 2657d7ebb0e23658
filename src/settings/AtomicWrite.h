#pragma once
/// Every file Tallymint writes goes through here: settings files, counter images and any
/// further export file. QtCore and POSIX only.

#include <QByteArray>
#include <QString>

struct stat;

namespace tallymint {

/// Makes `bytes` the whole content of the file a save to `path` replaces (see
/// resolveWriteTarget: a user's own link is followed, a planted one refused). Atomic through
/// QSaveFile: on any failure the old file is byte for byte as it was and no temporary file
/// stays. A replaced file keeps its mode and, where the process may set it, its owner and
/// group. Refused (see replaceRefusal): a folder, a file the user may not write although the
/// folder's permission would let a rename do it, and a file with no write bit for anyone,
/// root included. Throws TallymintError "<path> に書き込めません（<cause>）".
void writeFileAtomically(const QString &path, const QByteArray &bytes);

/// Why the file at `target` (no link) must not be replaced, or empty when it may be or when
/// nothing is there. Fills `existing` with its status when it exists.
QString replaceRefusal(const QString &target, struct stat *existing);

/// Gives the new file open at `fd` the mode, owner and group of the file it replaces; an
/// owner the process may not give is left as the process's own.
void keepModeAndOwner(int fd, const struct stat &old);

/// Makes a write past the process's file size limit (ulimit -f) fail with EFBIG, reported
/// like a full disk, instead of ending the program with SIGXFSZ. Called by every writer.
void ignoreFileSizeSignal();

} // namespace tallymint
