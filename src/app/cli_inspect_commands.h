#pragma once
/// What tallymint-cli check and preview do. Both take the design as export does
/// (loadCommandDesign) and measure or compose it with the same core functions as the program's
/// counter check.

#include "cli_options.h"

#include <QStringList>

namespace cli {

/// check's exit status when a character is cut off.
inline constexpr int ExitClipped = 3;

/// The lines check prints: one "char=4 right=3 bottom=1" per character its cell cuts off, then
/// "largest_fitting_size=N" (or "=none"). Throws tallymint::TallymintError for a settings
/// file that cannot be read and a design that cannot be rendered.
struct CheckResult {
  QStringList lines;
  bool clipped = false;
};
CheckResult runCheck(const CliOptions &options);

/// Writes the composed sample and returns the name written (".png" appended as export does).
/// Throws tallymint::TallymintError as export does.
QString runPreview(const CliOptions &options);

/// fit: writes the design with its font size fitted (or, with --each-character, own sizes
/// for the characters cut off) as a settings file and returns the name written. Throws
/// tallymint::TallymintError, writing nothing, when no size fits, and as save does.
QString runFit(const CliOptions &options);

} // namespace cli
