#pragma once
/// The language of the interface. Japanese unless the user asks for English: by --lang en,
/// by TALLYMINT_LANG=en, or by the 表示言語 / Language menu (remembered in the preferences, read at
/// the next start). The system locale plays no part: the interface is Japanese by design.

#include <QString>
#include <QStringList>

namespace InterfaceLanguage {

inline const QString Japanese = QStringLiteral("ja");
inline const QString English = QStringLiteral("en");

/// The language to start in: --lang (as "--lang en" or "--lang=en") before TALLYMINT_LANG
/// before the remembered choice; anything but "en" means Japanese. `arguments` without the
/// program name; the --lang option is removed from it so the rest are file names.
QString choose(QStringList &arguments, const QString &environment, const QString &remembered);

/// The choice remembered by the menu, "" when none.
QString remembered();
/// Remembers `language` for the next start.
void remember(const QString &language);

/// Installs the translators of `language` on the application: for English Tallymint's English
/// texts (Qt's own texts are English without one); for Japanese Qt's Japanese texts (file
/// dialogs, message box buttons). Returns false when the English translation cannot be loaded.
bool install(const QString &language);

} // namespace InterfaceLanguage
