#pragma once
/// The last choices of "export in another form", kept in the preferences so the dialog opens as
/// the user left it. Values are stored by name ("digits", "gif", "#RRGGBB"), so a stored
/// choice stays readable when the enumerations change; anything unreadable or out of range
/// falls back to the default of that one field. QtCore only.

#include "export/ExportOptions.h"


namespace tallymint {

class Preferences;

/// Writes `options` into the keys Pref::Export* (group "ExportInOtherForm").
void storeExportOptions(Preferences &preferences, const ExportOptions &options);

/// The options stored by storeExportOptions(); ExportOptions{} when none are. The result
/// always passes exportOptionsProblem(): a stored field that would not is left at its default
/// (a type the stored layout cannot take: the layout's default type).
ExportOptions loadExportOptions(const Preferences &preferences);

} // namespace tallymint
