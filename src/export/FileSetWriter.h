#pragma once
/// Writing the files of an export without harm. One file is written atomically; a set of
/// files is written all or nothing: into a private staging folder on the target's file system
/// first, then moved in under a journal (see FileSetJournal.h), so that an error undoes the
/// moves made and a kill is undone by the next export into the folder. Files of the target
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
/// missing. The folder and every file it replaces follow the single-file rules
/// (resolveWriteTarget, replaceRefusal): a planted link is refused, an own link followed and
/// written through, a write-protected file refused; a replaced file keeps its mode and owner.
/// Either every file is written or the folder is left as it was: a missing folder stays
/// missing, replaced files come back, new ones are removed. Staging folders left by an export
/// that was killed are recovered first. Refuses, before writing anything, names that are
/// empty, ".", "..", hold "/" or repeat, two names linked to one file, and a `folder` that is
/// not a folder. Returns the paths written, in the order of `files`. Throws TallymintError
/// "<path> に書き込めません（<cause>）".
QStringList writeFileSet(const QString &folder, const QList<NamedFile> &files);

/// The files of one folder of a set of folders.
struct FolderOfFiles {
  QString folder;
  QList<NamedFile> files;
};

/// Writes several folders as writeFileSet() writes one, all of them as one: every folder is
/// new or every folder is as it was, also after a kill (a light and dark pair whose page and
/// README assume they match). Refuses two names of one folder. Returns the paths written,
/// folder by folder in the order of `folders`.
QStringList writeFileSets(const QList<FolderOfFiles> &folders);

} // namespace tallymint
