#pragma once
/// The user's texts of the counter check: the fit report, the sample text and the names of
/// the undo steps of its two commands. Tests compare against these constants.

namespace tallymint::InspectTexts {

inline constexpr char NothingClipped[] = "はみ出しはありません";
/// A character's line: %1 the character, %2 its sides joined by SideSeparator.
inline constexpr char ClippedCharacter[] = "%1: %2";
/// One side: %1 its name, %2 the pixels lost.
inline constexpr char ClippedSide[] = "%1 %2px";
inline constexpr char SideSeparator[] = "、";
inline constexpr char LeftSide[] = "左";
inline constexpr char RightSide[] = "右";
inline constexpr char TopSide[] = "上";
inline constexpr char BottomSide[] = "下";

inline constexpr char InvalidSampleText[] = "使える文字は 0123456789- .%/ だけです";

/// Undo step names; they are also the commands' captions.
inline constexpr char FitFontSizeStep[] = "フォントサイズを合わせる";
inline constexpr char CentreCharacterStep[] = "中央に揃える";

} // namespace tallymint::InspectTexts
