#pragma once
/// Where the file dialogs open. Each kind of file (designs, counter images, font files, kits)
/// has its own remembered folder, kept in the preferences and updated only after a file of
/// that kind was read or written successfully, so a failed save never leaves a folder that
/// does not exist behind. QtCore only.

#include <QString>

namespace tallymint {

enum class FileKind { Design, CounterImage, FontFile, Kit };

/// Where a dialog opens when nothing usable is remembered: the user's Pictures folder when
/// it exists, else the home folder, with a trailing separator. Never the program's folder: an
/// installed program lives where no user can write, and a name typed there would land next
/// to the executable.
QString defaultDialogFolder();

/// Where the next dialog for `kind` opens, with a trailing separator: the folder of that kind
/// remembered last while it still exists; else the folder any dialog used last (older
/// versions kept only that one) while it exists; else defaultDialogFolder().
QString initialDialogFolder(FileKind kind);

/// Remembers the folder of `file` (a file, or a folder for a kit) for `kind`. Call after the
/// read or write succeeded.
void rememberDialogFolder(FileKind kind, const QString &file);

} // namespace tallymint
