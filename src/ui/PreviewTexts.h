#pragma once
/// The texts of the main preview's row (what it shows, 再生), in one place for the code and
/// its tests.

#include "UiText.h"

#include <array>

namespace PreviewTexts {
/// The preview's modes, in the order of MainWindow::PreviewMode.
inline const std::array<UiText, 2> Modes = {{
    {"Preview", QT_TRANSLATE_NOOP("Preview", "画像")},
    {"Preview", QT_TRANSLATE_NOOP("Preview", "ページ上の見本")},
}};
inline const UiText ModeTip{
    "Preview",
    QT_TRANSLATE_NOOP("Preview",
                      "プレビューに書き出す画像か、カウンタ確認の見本をページの色の上に表示します。"
                      "暗いページ用のデザインを選んであれば明暗の2つを並べます")};
inline const UiText PlayTip{
    "Preview",
    QT_TRANSLATE_NOOP("Preview", "デザインの動きを再生します（アニメーションタブの再生と同じ）")};
} // namespace PreviewTexts
