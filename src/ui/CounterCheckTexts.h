#pragma once
/// Every text of the カウンタ確認 tab, in one place; the tests compare against these. The fit
/// report's lines, the refusal of a sample text and the commands' captions come from the core
/// (inspect/InspectTexts.h), which the command-line tool shares.

#include "inspect/InspectTexts.h"

#include "UiText.h"

#include <QString>

namespace CounterCheckTexts {

inline const UiText Tab{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "カウンタ確認")};
inline const UiText SampleGroup{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "表示例")};
inline const UiText SampleText{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "数字")};
inline const UiText Padding{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "桁揃え")};
inline const UiText PageColor{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "ページの色")};
inline const UiText Transparent{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "透過")};
inline const UiText ReportGroup{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "はみ出し")};
inline const UiText FitFontSize{"InspectTexts", tallymint::InspectTexts::FitFontSizeStep};
inline const UiText FitEachCharacter{"InspectTexts", tallymint::InspectTexts::FitEachCharacterStep};
inline const UiText CentreCharacter{"InspectTexts", tallymint::InspectTexts::CentreCharacterStep};
inline const UiText InvalidSampleText{"InspectTexts", tallymint::InspectTexts::InvalidSampleText};
/// Shown when フォントサイズを合わせる finds no size: the outline or an offset is too large.
inline const UiText NoFittingSize{
    "CounterCheck",
    QT_TRANSLATE_NOOP("CounterCheck",
                      "8～128 のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）")};
/// Shown when 文字ごとに合わせる finds no size for some characters; %1 lists them.
inline const UiText NoFittingCharacterSize{
    "CounterCheck",
    QT_TRANSLATE_NOOP(
        "CounterCheck",
        "%1 は 8 以上のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）")};
/// Shown in place of the sample when it cannot be composed (wider than the render limits).
inline const UiText SampleTooLarge{
    "CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "表示例が大きすぎて表示できません")};
/// Added to the 微調整 tab caption of a character whose ink the cell cuts off.
inline const UiText ClippedTabMark{"CounterCheck", QT_TRANSLATE_NOOP("CounterCheck", "※")};

} // namespace CounterCheckTexts
