#pragma once
/// Where the file dialogs open.

#include <QString>

namespace tallymint {

/// The folder that holds the program, with a trailing separator, when the user can write
/// there; otherwise the user's home folder with a trailing separator. An installed program
/// lives in a system folder that no user can save to.
QString defaultDialogFolder();

/// The rule itself, for a given program folder.
QString dialogFolderFor(const QString &programFolder);

/// The QSettings key of the folder the file dialogs used last.
inline constexpr char LastDialogFolderKey[] = "dialogs/lastFolder";

/// Where the next file dialog opens: the folder of the file last chosen in one, with a
/// trailing separator, while it still exists; else defaultDialogFolder().
QString initialDialogFolder();
/// Remembers the folder of `chosenFile` for initialDialogFolder(), this run and the next.
void rememberDialogFolder(const QString &chosenFile);

} // namespace tallymint
