/*
 * Chooses the language of the tool's messages, from --lang or the locale environment, and installs
 * it. takeLanguageOption removes --lang from the arguments before other parsing. Without it,
 * environmentLanguage reads LC_ALL, then LC_MESSAGES, then LANG. useLanguage installs an English
 * translator or none, since the source texts are Japanese.
 */
#include "cli_language.h"

#include "cli_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace cli {

CliLanguage localeLanguage(const QString &all, const QString &messages, const QString &lang) {
  // The first non-empty variable decides, even when it names another language: with LC_ALL unset,
  // LC_MESSAGES="de_DE" and LANG="ja_JP", the result is English.
  for (const QString &value : {all, messages, lang}) {
    if (value.isEmpty())
      continue;
    // "ja", "ja_JP.UTF-8", "ja_JP@…": the language is what comes before '_', '.' or '@'.
    const QString language = value.section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('@'), 0, 0);
    return language == QLatin1String("ja") ? CliLanguage::Japanese : CliLanguage::English;
  }
  return CliLanguage::English; // the "C" locale
}

CliLanguage environmentLanguage() {
  return localeLanguage(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                        qEnvironmentVariable("LANG"));
}

std::optional<CliLanguage> takeLanguageOption(QStringList &arguments, QString *usageError) {
  std::optional<CliLanguage> chosen;
  for (qsizetype i = 1; i < arguments.size();) {
    // A single-dash "-lang" or "-lang=..." is read as its double-dash form.
    const QString word = arguments[i].startsWith(QLatin1String("-lang"))
                             ? QLatin1Char('-') + arguments[i]
                             : arguments[i];
    if (word == QLatin1String("--"))
      break;
    QString value;
    if (word == QLatin1String("--lang")) {
      if (i + 1 >= arguments.size()) {
        *usageError = cliText(CliTexts::LangNeedsValue);
        return chosen;
      }
      value = arguments[i + 1];
      arguments.remove(i, 2);
    } else if (word.startsWith(QLatin1String("--lang="))) {
      // mid(7) skips the seven characters of "--lang=".
      value = word.mid(7);
      arguments.remove(i);
    } else {
      ++i;
      continue;
    }
    // A second --lang is refused even with the same value; on every error the language chosen so
    // far is still returned.
    if (chosen) {
      *usageError = cliText(CliTexts::GivenTwice).arg(QStringLiteral("--lang"));
      return chosen;
    }
    if (value == QLatin1String("ja"))
      chosen = CliLanguage::Japanese;
    else if (value == QLatin1String("en"))
      chosen = CliLanguage::English;
    else {
      *usageError = cliText(CliTexts::LangValue).arg(value);
      return chosen;
    }
  }
  return chosen;
}

void useLanguage(CliLanguage language) {
  // The one installed translator is kept across calls, so a later call replaces it instead of
  // stacking another.
  static QTranslator *installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language == CliLanguage::Japanese)
    return; // every source text is Japanese
  auto *english = new QTranslator;
  // When the file cannot be loaded or installed, no translator remains and the Japanese source
  // texts are shown.
  if (english->load(QStringLiteral(":/i18n/tallymint_en.qm")) &&
      QCoreApplication::installTranslator(english))
    installed = english;
  else
    delete english;
}

} // namespace cli
