#pragma once
/// The settings file's "[Effects]" section: one key per effect value (Shadow_Enabled,
/// Shadow_Color, ...), in one table of key, encoding and field. A design whose effects are
/// the untouched defaults (every effect off, as every design before effects) writes no
/// section at all, so its file stays the 73 keys it always was; a file without the section,
/// or without some of its keys, loads those values at their defaults. Values are stored as
/// read, as the other sections' are; keys the table does not know are left alone. The unlit
/// segments' keys (Ghost_Enabled, Ghost_Character, Ghost_Color) are written only by a design
/// that uses them or into a file that has them, so a file of the other effects keeps its bytes.

#include "settings/Design.h"
#include "settings/IniFile.h"

#include <QStringList>

namespace tallymint {

inline constexpr char EffectsSection[] = "Effects";

/// The section's key names in the order they are written.
QStringList effectsKeyNames();

/// Writes the section when `effects` differ from the defaults, or when `ini` already has one
/// (an in-place save replaces values, it never drops lines).
void writeEffectsSection(const DesignEffects &effects, IniFile &ini);

/// The effects the section of `ini` describes; defaults for what it lacks.
DesignEffects readEffectsSection(const IniFile &ini);

} // namespace tallymint
