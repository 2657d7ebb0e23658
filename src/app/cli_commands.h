#pragma once
/// What tallymint-cli does once its command line is understood. Both commands build the
/// design exactly as the desktop program does (reset, then the settings file, then a full
/// render) and write through the same core functions, so the files are identical.

#include "cli_options.h"

#include "settings/Design.h"

namespace cli {

/// The design a command works on: the reset design, then the settings file if one is named.
/// Throws tallymint::TallymintError for a settings file that cannot be read.
tallymint::Design loadCommandDesign(const CliOptions &options);

/// Runs export or save and returns the name of the written file. Throws
/// tallymint::TallymintError for a settings file that cannot be read, a file that cannot be
/// written and a design that cannot be exported.
QString runCommand(const CliOptions &options);

} // namespace cli
