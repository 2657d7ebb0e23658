#pragma once
/// The command line of the counter check:
///   tallymint-cli check [--settings FILE]
///   tallymint-cli preview --text TEXT [--pad N] [--page RRGGBB|transparent] [--scale 1|2]
///                         [--settings FILE] --output PATH
///   tallymint-cli fit [--each-character] [--settings FILE] --output PATH

#include "cli_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

/// The parsed command line when it names check, preview or fit (`*usageError` not empty when it
/// is wrong); none for any other command line, which parseCommandLine() then reads.
std::optional<CliOptions> parseInspectCommandLine(const QStringList &arguments,
                                                  QString *usageError);

/// The usage lines of check, preview and fit in --help.
QString inspectUsageLines();
/// What check, preview and fit do, for --help.
QString inspectCommandsText();

} // namespace cli
