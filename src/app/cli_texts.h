#pragma once
/// The texts of tallymint-cli that are its own (the core's messages come with the core), in
/// Japanese like every source text of Tallymint; translations/tallymint_en.ts gives their
/// English, which the tool speaks outside a Japanese locale (cli_language.h).

#include <QCoreApplication>
#include <QString>

namespace cli {

/// A text of the tool in the language it speaks.
inline QString cliText(const char *source) { return QCoreApplication::translate("Cli", source); }

namespace CliTexts {
inline constexpr char NoFittingSize[] = QT_TRANSLATE_NOOP(
    "Cli", "8～128 のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）");
inline constexpr char NoFittingCharacterSize[] = QT_TRANSLATE_NOOP(
    "Cli", "%1 は 8 以上のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）");
} // namespace CliTexts

} // namespace cli
