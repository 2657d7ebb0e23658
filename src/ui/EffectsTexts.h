/*
 * Gathers every UI text of the 効果 tab as UiText constants, each pairing the "Effects" context with
 * its Japanese source string. Because they are inline const at namespace scope, every file that
 * includes the header shares one object per text, so a panel and a test that compares against it
 * read the same value.
 */
#pragma once
/// Every text of the 効果 tab, in one place; the tests compare against these. An undo step is
/// named by the effect and the value, "ドロップシャドウ ぼかし".

#include "UiText.h"

namespace EffectsTexts {

// QT_TRANSLATE_NOOP only marks the string for extraction under the "Effects" context and yields it
// unchanged; the same context is repeated as UiText's first member for the lookup at run time.
inline const UiText Tab{"Effects", QT_TRANSLATE_NOOP("Effects", "効果")};
inline const UiText DropShadow{"Effects", QT_TRANSLATE_NOOP("Effects", "ドロップシャドウ")};
inline const UiText OuterGlow{"Effects", QT_TRANSLATE_NOOP("Effects", "外側の光彩")};
inline const UiText SecondOutline{"Effects", QT_TRANSLATE_NOOP("Effects", "二重の縁取り")};
inline const UiText InnerShadow{"Effects", QT_TRANSLATE_NOOP("Effects", "内側の影")};
inline const UiText Show{"Effects", QT_TRANSLATE_NOOP("Effects", "表示")};
inline const UiText Color{"Effects", QT_TRANSLATE_NOOP("Effects", "色")};
inline const UiText OffsetX{"Effects", QT_TRANSLATE_NOOP("Effects", "横のずれ")};
inline const UiText OffsetY{"Effects", QT_TRANSLATE_NOOP("Effects", "縦のずれ")};
inline const UiText Blur{"Effects", QT_TRANSLATE_NOOP("Effects", "ぼかし")};
inline const UiText Spread{"Effects", QT_TRANSLATE_NOOP("Effects", "広がり")};
inline const UiText Radius{"Effects", QT_TRANSLATE_NOOP("Effects", "半径")};
inline const UiText Thickness{"Effects", QT_TRANSLATE_NOOP("Effects", "太さ")};
// The card group and the unlit segments' group.
inline const UiText Card{"Effects", QT_TRANSLATE_NOOP("Effects", "カード")};
inline const UiText Fill{"Effects", QT_TRANSLATE_NOOP("Effects", "塗り")};
inline const UiText AddedColor{"Effects", QT_TRANSLATE_NOOP("Effects", "追加色")};
inline const UiText Margin{"Effects", QT_TRANSLATE_NOOP("Effects", "余白")};
inline const UiText CornerRadius{"Effects", QT_TRANSLATE_NOOP("Effects", "角の半径")};
inline const UiText SplitLine{"Effects", QT_TRANSLATE_NOOP("Effects", "分割線")};
inline const UiText SplitColor{"Effects", QT_TRANSLATE_NOOP("Effects", "分割線の色")};
inline const UiText TopLight{"Effects", QT_TRANSLATE_NOOP("Effects", "上端の光")};
inline const UiText BottomShade{"Effects", QT_TRANSLATE_NOOP("Effects", "下端の影")};
inline const UiText Ghost{"Effects", QT_TRANSLATE_NOOP("Effects", "消灯セグメント")};
inline const UiText GhostCharacter{"Effects", QT_TRANSLATE_NOOP("Effects", "文字")};

} // namespace EffectsTexts
