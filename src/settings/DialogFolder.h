#pragma once
/// Where the file dialogs open.

#include <QString>

namespace tallymint {

/// The folder that holds the program, with a trailing separator, when the user can write
/// there; otherwise the user's home folder with a trailing separator. An installed program
/// lives in a system folder that no user can save to.
QString DefaultDialogFolder();

/// The rule itself, for a given program folder.
QString DialogFolderFor(const QString &programFolder);

} // namespace tallymint
