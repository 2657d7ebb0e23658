#pragma once
/// The last choices of "export in another form", kept in the preferences so the dialog opens as
/// the user left it. Values are stored by name ("digits", "gif", "#RRGGBB"), so a stored
/// choice stays readable when the enumerations change; anything unreadable or out of range
/// falls back to the default of that one field. QtCore only.

#include "export/ExportOptions.h"
#include "settings/DesignMotion.h"

namespace tallymint {

class Preferences;

/// Writes `options` into the keys Pref::Export* (group "ExportInOtherForm").
void storeExportOptions(Preferences &preferences, const ExportOptions &options);

/// The options stored by storeExportOptions(); ExportOptions{} when none are. The result
/// always passes exportOptionsProblem(): a stored field that would not is left at its default
/// (a type the stored layout cannot take: the layout's default type).
ExportOptions loadExportOptions(const Preferences &preferences);

/// The animation choices of the dialog: whether it exports animated, and the motion, frame
/// count, delay and loop it plays (the motion's other values come from the design).
struct ExportAnimationChoice {
  bool animated = false;
  MotionKind kind = MotionKind::Shine;
  int frames = DesignMotion{}.frames;
  int delay = DesignMotion{}.delay;
  int loops = DesignMotion{}.loops;

  /// `motion` with this choice's kind, frames, delay and loop in place of its own.
  DesignMotion appliedTo(DesignMotion motion) const;
  bool operator==(const ExportAnimationChoice &) const = default;
};

/// Writes `choice` into the keys Pref::ExportAnimated … Pref::ExportLoop.
void storeExportAnimation(Preferences &preferences, const ExportAnimationChoice &choice);

/// The choice stored by storeExportAnimation(); ExportAnimationChoice{} when none is. A stored
/// value that is no motion or out of its range is left at its default.
ExportAnimationChoice loadExportAnimation(const Preferences &preferences);

} // namespace tallymint
