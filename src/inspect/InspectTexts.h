#pragma once
/// The user's texts of the counter check: the fit report, the sample text and the names of
/// the undo steps of its commands. Tests compare against these constants.

#include <QCoreApplication>
#include <QString>

namespace tallymint::InspectTexts {

/// One of these texts in the interface's language: the desktop program installs an English
/// translator on request; the command-line tool installs none and keeps the Japanese.
inline QString text(const char *source) {
  return QCoreApplication::translate("InspectTexts", source);
}

inline constexpr char NothingClipped[] = QT_TRANSLATE_NOOP("InspectTexts", "はみ出しはありません");
/// A character's line: %1 the character, %2 its sides joined by SideSeparator.
inline constexpr char ClippedCharacter[] = "%1: %2";
/// One side: %1 its name, %2 the pixels lost.
inline constexpr char ClippedSide[] = "%1 %2px";
inline constexpr char SideSeparator[] = QT_TRANSLATE_NOOP("InspectTexts", "、");
inline constexpr char LeftSide[] = QT_TRANSLATE_NOOP("InspectTexts", "左");
inline constexpr char RightSide[] = QT_TRANSLATE_NOOP("InspectTexts", "右");
inline constexpr char TopSide[] = QT_TRANSLATE_NOOP("InspectTexts", "上");
inline constexpr char BottomSide[] = QT_TRANSLATE_NOOP("InspectTexts", "下");

inline constexpr char InvalidSampleText[] =
    QT_TRANSLATE_NOOP("InspectTexts", "使える文字は 0123456789- .%/ だけです");

/// Undo step names; they are also the commands' captions.
inline constexpr char FitFontSizeStep[] =
    QT_TRANSLATE_NOOP("InspectTexts", "フォントサイズを合わせる");
inline constexpr char FitEachCharacterStep[] =
    QT_TRANSLATE_NOOP("InspectTexts", "文字ごとに合わせる");
inline constexpr char CentreCharacterStep[] = QT_TRANSLATE_NOOP("InspectTexts", "中央に揃える");

} // namespace tallymint::InspectTexts
