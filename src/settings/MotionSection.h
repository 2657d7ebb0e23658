#pragma once
/// The [Motion] section of a settings file: the design's motion (DesignMotion.h), one key a
/// value. A file without the section holds a still design; a still design writes no section,
/// so its file is the same as one written before motions existed. Core only.

#include "settings/DesignMotion.h"
#include "settings/IniFile.h"

namespace tallymint {

inline constexpr char MotionSection[] = "Motion";

/// Writes `motion` into [Motion]: every key for a moving design; nothing for a still one,
/// unless the file already has the section (the in-place save changes values, never removes
/// lines), which then says Motion=none.
void writeMotionToIni(const DesignMotion &motion, IniFile &ini);

/// Reads [Motion] into `motion`: a missing section or key gives DesignMotion's default, an
/// unknown motion name a still design. Numbers are stored as read (motionProblem() refuses
/// what is out of range when the motion is played or exported).
void loadMotionFromIni(DesignMotion &motion, const IniFile &ini);

} // namespace tallymint
