#pragma once
/// Writing the files of an export without harm. One file is written atomically; a set of
/// files is written all or nothing: into a temporary folder beside the target first, then
/// moved in, the files they replace kept until every move has succeeded. Files of the target
/// folder that are not in the set are never touched.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallymint {

/// One file of a set: its name inside the target folder (no "/") and its bytes.
struct NamedFile {
  QString name;
  QByteArray bytes;
};

// One file alone is written by writeFileAtomically() (settings/AtomicWrite.h).

/// Writes `files` into the folder `folder`, which is created (its parent must exist) when
/// missing. Either every file is written or the folder is left as it was: a missing folder
/// stays missing, replaced files come back, new ones are removed. A file that replaces one
/// keeps the old one's permissions. Refuses, before writing anything, names that are empty,
/// ".", "..", hold "/" or repeat, a `folder` that is not a folder, and targets that are
/// folders or write-protected files. Returns the paths written, in the order of `files`.
/// Throws TallymintError.
QStringList writeFileSet(const QString &folder, const QList<NamedFile> &files);

} // namespace tallymint
