#pragma once
/// The command line of tallymint-cli:
///   tallymint-cli export --format ZelkoN|Zelko2 [--settings FILE] --output PATH
///   tallymint-cli export --layout LAYOUT [...] [--settings FILE] --output PATH
///   tallymint-cli save [--settings FILE] --output PATH
///   tallymint-cli check | preview | fit ... (cli_inspect_options.h)
///   tallymint-cli gallery
///   --font-file PATH with any command that draws or saves a design
///   --preset NAME in place of --settings FILE
///   tallymint-cli --help | --version

#include "cli_animate_options.h"

#include "export/CounterExport.h"
#include "export/ExportOptions.h"
#include "inspect/CounterSample.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace cli {

enum class Command { Help, Version, Export, Save, Check, Preview, Gallery, Fit };

struct CliOptions {
  Command command = Command::Help;
  tallymint::CounterFormat format = tallymint::CounterFormat::ZelkoN;
  std::optional<tallymint::ExportOptions> layoutExport; // export --layout in place of --format
  QString settingsFile;                                 // empty: the reset design
  QString pairDark;          // export --pair-dark: the dark design of a light and dark pair
  QString fontFile;          // --font-file: the face from this font file; empty: as the design says
  QByteArray fontFileNative; // its bytes as given, when they are no UTF-8 (else empty)
  QString output;
  tallymint::SampleOptions sample;           // preview
  bool fitEachCharacter = false;             // fit --each-character
  std::optional<AnimationRequest> animation; // export --layout ... --animate
};

/// The parsed command line, or the reason it is wrong (`*usageError` not empty).
CliOptions parseCommandLine(const QStringList &arguments, QString *usageError);

/// The text of --help.
QString usageText();

/// Why `parser` refused the command line, in the tool's language: Qt's parser explains
/// itself in English only, so its two common refusals (an unknown option, a missing value)
/// are the tool's own texts, anything else as Qt says it.
QString parserError(const QCommandLineParser &parser);

} // namespace cli
