#pragma once
/// The options of `tallymint-cli export --layout`: the layout, image type, matte, palette
/// size, scale and file names of "export in another form" (export/ExportOptions.h).

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace cli {

struct CliOptions;

/// --layout, --type, --matte, --colors, --scale, --name-pattern, --all-characters.
QList<QCommandLineOption> LayoutExportOptions();

/// Reads those options of the parsed command line into `options.layoutExport` when --layout is
/// given. Returns the usage error, or empty: one of them without --layout, --layout with
/// another command than export or together with --format, a value out of range, a type the
/// layout cannot be written in, a name pattern that would leave the folder.
QString readLayoutExportOptions(const QCommandLineParser &parser, CliOptions &options);

/// The --help lines of those options.
QString layoutExportUsage();

} // namespace cli
