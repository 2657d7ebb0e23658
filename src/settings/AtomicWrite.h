#pragma once
/// Every file Tallymint writes goes through here: settings files, counter images and any
/// further export file. QtCore only.

#include <QByteArray>
#include <QString>

namespace tallymint {

/// Makes `bytes` the whole content of the file a save to `path` replaces (see
/// resolveWriteTarget: a user's own link is followed, a planted one refused). Atomic through
/// QSaveFile: on any failure the old file is byte for byte as it was and no temporary file
/// stays. An existing file the user may not write is never replaced, although the folder's
/// permission would let a rename do it. Throws TallymintError
/// "<path> に書き込めません（<cause>）" with the cause the system gave.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tallymint
