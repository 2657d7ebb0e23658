#pragma once
/// The last choices of "export in another form", kept in QSettings so the dialog opens as
/// the user left it. Values are stored by name ("digits", "gif", "#RRGGBB"), so a stored
/// choice stays readable when the enumerations change; anything unreadable or out of range
/// falls back to the default of that one field. QtCore only.

#include "export/ExportOptions.h"

#include <QSettings>

namespace tallymint {

/// Writes `options` into the group "ExportInOtherForm" of `settings`.
void storeExportOptions(QSettings &settings, const ExportOptions &options);

/// The options stored by storeExportOptions(); ExportOptions{} when none are. The result
/// always passes exportOptionsProblem(): a stored field that would not is left at its default
/// (a type the stored layout cannot take: the layout's default type).
ExportOptions loadExportOptions(QSettings &settings);

} // namespace tallymint
