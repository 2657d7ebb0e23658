#pragma once
/// The reset design. Steps: ResetCharactersAndFont (records, cell images, face, colours),
/// then the values the base and font panels store when they initialise (their BaseInit
/// takes them from here), then a full render by the caller.

#include "settings/DigitSettings.h"

namespace tallymint {

namespace DigitDefaults {
// Stored by the base settings panel's initialisation.
inline constexpr qint32 DigitWidth = 16;
inline constexpr qint32 DigitHeight = 24;
inline constexpr qint32 DigitBackFillGradientTypeIndex = 0;
inline constexpr TAlphaColor DigitBackFillBaseColor = 0xFFFFFFFF;  // white
inline constexpr TAlphaColor DigitBackFillAddedColor = 0xFFADD8E6; // light blue
// Stored by the font settings panel's initialisation.
inline constexpr int FontStyleBits = 0;
inline constexpr double FontSize = 18;
inline constexpr qint32 DigitBaseFontGradientTypeIndex = 0;
inline constexpr TAlphaColor DigitBaseFontColor = 0xFFFFFFFF;      // white
inline constexpr TAlphaColor DigitBaseFontAddColor = 0xFFFF0000;   // red
inline constexpr TAlphaColor DigitBaseOuterLineColor = 0xFF000000; // black
inline constexpr quint32 DigitBaseOuterLineTickness = 1;
// Every character record.
inline constexpr qint32 IndividualFontSize = 18;
} // namespace DigitDefaults

/// The general interface face ("Sans Serif" as fontconfig resolves it to an installed
/// family), the same in the desktop program and the command-line tool. Needs a
/// QGuiApplication.
QString DefaultInterfaceFace();

/// Resets every character record, creates missing cell images and clears all 30 to
/// transparent, sets the face to `face` with empty style, and the character fill's colours,
/// outline colour and thickness. Does nothing while the design is not live.
void ResetCharactersAndFont(TDigitDesign &design, const QString &face);
/// The values the base settings panel stores when it initialises.
void ApplyBaseSettingDefaults(TDigitDesign &design);
/// The values the font settings panel stores when it initialises (the face is left alone).
void ApplyFontSettingDefaults(TDigitDesign &design);
/// All of the above: afterwards the design holds the reset defaults. Renders nothing.
void ResetDesignValues(TDigitDesign &design, const QString &face);

} // namespace tallymint
