#pragma once
/// What tallymint-cli check and preview do. Both take the design as export does
/// (LoadCommandDesign) and measure or compose it with the same core functions as the program's
/// counter check.

#include "cli_options.h"

#include <QStringList>

namespace cli {

/// check's exit status when a character is cut off.
inline constexpr int ExitClipped = 3;

/// The lines check prints: one "char=4 right=3 bottom=1" per character its cell cuts off, then
/// "largest_fitting_size=N" (or "=none"). Throws tallymint::TTallymintError for a settings
/// file that cannot be read and a design that cannot be rendered.
struct TCheckResult {
  QStringList lines;
  bool clipped = false;
};
TCheckResult RunCheck(const TCliOptions &options);

/// Writes the composed sample and returns the name written (".png" appended as export does).
/// Throws tallymint::TTallymintError as export does.
QString RunPreview(const TCliOptions &options);

} // namespace cli
