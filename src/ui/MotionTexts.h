#pragma once
/// The texts of the アニメーション tab, in one place (tests compare against them).

#include "UiText.h"

#include <array>

namespace MotionTexts {
inline const UiText Tab{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "アニメーション")};
inline const UiText Motion{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "動き")};
/// The motion list: なし, then the motions in the order of tallymint::motionKinds().
inline const std::array<UiText, 5> Kinds = {{
    {"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "なし")},
    {"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "光沢")},
    {"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "色の循環")},
    {"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "明滅")},
    {"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "点灯")},
}};
inline const UiText Frames{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "コマ数")};
inline const UiText Delay{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "表示時間 (ms)")};
inline const UiText Loop{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "繰り返し")};
inline const UiText Forever{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "ずっと")};
inline const UiText ShineWidth{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "光沢の幅 (%)")};
inline const UiText ShineAngle{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "光沢の角度")};
inline const UiText PulseMinimum{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "明滅の最小 (%)")};
inline const UiText LightUpHold{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "点灯の保持 (%)")};
inline const UiText Play{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "再生")};
/// Undo step names: "アニメーション <what>".
inline const UiText Step{"MotionPanel", QT_TRANSLATE_NOOP("MotionPanel", "アニメーション %1")};
} // namespace MotionTexts
