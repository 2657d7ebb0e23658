/*
 * Picks, remembers and installs the interface language. Every value goes through normalised: only
 * "en" (any case, surrounding spaces trimmed) gives English, and anything else, including an empty
 * string, gives Japanese.
 */
#include "InterfaceLanguage.h"

#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {
QString normalised(const QString &language) {
  return language.trimmed().compare(English, Qt::CaseInsensitive) == 0 ? English : Japanese;
}
} // namespace

QString choose(QStringList &arguments, const QString &environment, const QString &remembered) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &argument = arguments.at(i);
    if (argument == QLatin1String("--lang") && i + 1 < arguments.size()) {
      const QString language = arguments.at(i + 1);
      // Removes both the option and its value so the remaining arguments are file names. A
      // "--lang" given as the last argument is not consumed.
      arguments.remove(i, 2);
      return normalised(language);
    }
    if (argument.startsWith(QLatin1String("--lang="))) {
      // mid(7) skips the seven characters of "--lang=", so "--lang=EN" gives "EN", which means
      // English.
      const QString language = argument.mid(7);
      arguments.remove(i);
      return normalised(language);
    }
  }
  // A blank variable falls through to the remembered choice.
  if (!environment.trimmed().isEmpty())
    return normalised(environment);
  return normalised(remembered);
}

QString remembered() { return tallymint::Preferences().text(tallymint::Pref::Language); }

void remember(const QString &language) {
  tallymint::Preferences().setValue(tallymint::Pref::Language, normalised(language));
}

bool install(const QString &language) {
  // The translators live as long as the application; installing twice (tests) is harmless.
  auto *translator = new QTranslator(QCoreApplication::instance());
  if (language == English) {
    if (!translator->load(QStringLiteral(":/i18n/tallymint_en.qm")))
      return false;
    QCoreApplication::installTranslator(translator);
    return true;
  }
  // If Qt's Japanese translation cannot be found, the function still returns true; only a failed
  // English load returns false.
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  return true;
}

} // namespace InterfaceLanguage
