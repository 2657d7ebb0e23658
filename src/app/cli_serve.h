#pragma once
/// The counter service's commands of tallymint-cli:
///   tallymint-cli serve [--listen HOST:PORT] [--designs DIR] [--db STORE] [--threads N]
///                       [--max-new-names-per-minute N] [--access-log]
///   tallymint-cli counts import FILE [--db STORE]
///   tallymint-cli counts export [--output PATH] [--db STORE]

#include <QString>
#include <QStringList>

namespace cli {

/// Whether `arguments` (the program name first) start one of these commands.
bool isServeCommand(const QStringList &arguments);

/// Runs it; returns the exit status (0 done, 1 a store, file or address that cannot be used,
/// 2 wrong usage).
int runServeCommand(const QStringList &arguments);

/// The lines of --help about these commands.
QString serveUsageText();

} // namespace cli
