#pragma once
/// Every text of the カウンタ確認 tab, in one place; the tests compare against these. The fit
/// report's lines, the refusal of a sample text and the commands' captions come from the core
/// (inspect/InspectTexts.h), which the command-line tool shares.

#include "inspect/InspectTexts.h"

#include <QString>

namespace CounterCheckTexts {

inline const QString Tab = QStringLiteral("カウンタ確認");
inline const QString SampleGroup = QStringLiteral("表示例");
inline const QString SampleText = QStringLiteral("数字");
inline const QString Padding = QStringLiteral("桁揃え");
inline const QString PageColor = QStringLiteral("ページの色");
inline const QString Transparent = QStringLiteral("透過");
inline const QString ReportGroup = QStringLiteral("はみ出し");
inline const QString FitFontSize = QString::fromUtf8(tallymint::InspectTexts::FitFontSizeStep);
inline const QString CentreCharacter =
    QString::fromUtf8(tallymint::InspectTexts::CentreCharacterStep);
inline const QString InvalidSampleText =
    QString::fromUtf8(tallymint::InspectTexts::InvalidSampleText);
/// Shown when フォントサイズを合わせる finds no size: the outline or an offset is too large.
inline const QString NoFittingSize =
    QStringLiteral("8～128 のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）");
/// Shown in place of the sample when it cannot be composed (wider than the render limits).
inline const QString SampleTooLarge = QStringLiteral("表示例が大きすぎて表示できません");
/// Added to the 微調整 tab caption of a character whose ink the cell cuts off.
inline const QString ClippedTabMark = QStringLiteral("※");

} // namespace CounterCheckTexts
