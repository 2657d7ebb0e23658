#pragma once
/// The language tallymint-cli speaks: Japanese in a Japanese locale, English in any other
/// (LC_ALL, else LC_MESSAGES, else LANG, as the C library reads them; none set is the "C"
/// locale, so English), or what --lang ja|en asks for. English comes from the program's own
/// translation (translations/tallymint_en.ts, built into the tool), so the tool's texts and
/// the core's messages read as the window's do.

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

enum class CliLanguage { Japanese, English };

/// The language of a locale environment: `all`, `messages`, `lang` as LC_ALL, LC_MESSAGES and
/// LANG hold them (empty when unset); the first that is set decides.
CliLanguage localeLanguage(const QString &all, const QString &messages, const QString &lang);
/// localeLanguage() of the process's environment.
CliLanguage environmentLanguage();

/// Takes "--lang ja|en" (or "--lang=…", or the single-dash form) out of `arguments`, before
/// any "--". Returns the language asked for (none when not given), or sets `*usageError`.
std::optional<CliLanguage> takeLanguageOption(QStringList &arguments, QString *usageError);

/// Makes every translated text of the tool (its own and the core's) speak `language`.
void useLanguage(CliLanguage language);

} // namespace cli
