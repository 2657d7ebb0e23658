/*
 * Holds the translatable captions for the fill lists, the gradient editor, the image dialog and
 * the gallery. Each entry pairs the context "FillTexts" with a text that QT_TRANSLATE_NOOP only
 * marks for extraction under that same context. FillListBinding uses the list entries, the image
 * dialog texts and the button captions. Being constexpr, the entries need no start-up
 * initialisation.
 */
#pragma once
/// The texts of the gradient and image fills and of the gallery, one place for the code and
/// its tests.

#include "UiText.h"

namespace FillTexts {
// Appended to each fill list with Image, where their positions become entries 5 and 6.
inline constexpr UiText MultiStopGradient{"FillTexts",
                                          QT_TRANSLATE_NOOP("FillTexts", "多色グラデーション")};
// Also the image dialog's title and the name of the undo step that sets an image fill.
inline constexpr UiText Image{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "画像")};
inline constexpr UiText Edit{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "編集…")};
// The image dialog's accept and reject buttons.
inline constexpr UiText Ok{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "決定")};
inline constexpr UiText Cancel{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "キャンセル")};
inline constexpr UiText Shape{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "形")};
inline constexpr UiText Linear{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "直線")};
inline constexpr UiText Radial{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "円形")};
inline constexpr UiText Angle{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "角度")};
inline constexpr UiText CenterX{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "中心 X (%)")};
inline constexpr UiText CenterY{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "中心 Y (%)")};
inline constexpr UiText Radius{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "半径 (%)")};
inline constexpr UiText StopColor{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "色")};
inline constexpr UiText Presets{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "プリセット")};
inline constexpr UiText StopsHint{
    "FillTexts",
    QT_TRANSLATE_NOOP("FillTexts", "クリックで追加、下へドラッグまたは Delete で削除")};
// Both the dialog's row label and the caption of the file chooser that Browse opens.
inline constexpr UiText ImageFile{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "画像ファイル")};
inline constexpr UiText Browse{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "参照…")};
// The image dialog's placement list adds Stretch then Tile, and reads index 1 as Tile, so the
// order of these two entries is fixed.
inline constexpr UiText Stretch{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "引き伸ばす")};
inline constexpr UiText Tile{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "並べる（100%）")};
// Only the listed extensions are offered in the chooser. A path typed by hand is not checked
// against them.
inline constexpr UiText ImageFilter{"FillTexts",
                                    QT_TRANSLATE_NOOP("FillTexts", "画像 (*.png *.jpg *.jpeg)")};
/// Gradient preset names, by the names of namedGradients().
inline constexpr UiText PresetNames[] = {
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "ゴールド")},
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "シルバー")},
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "夕焼け")},
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "ネオン")},
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "空")},
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "炎")},
    {"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "クローム")},
};

// Like Browse and Edit, it ends with an ellipsis, marking a command that opens a further dialog.
inline constexpr UiText ChooseFromGallery{"FillTexts",
                                          QT_TRANSLATE_NOOP("FillTexts", "ギャラリーから選ぶ…")};
inline constexpr UiText GalleryTitle{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "ギャラリー")};
inline constexpr UiText BuiltInDesigns{"FillTexts",
                                       QT_TRANSLATE_NOOP("FillTexts", "用意されたデザイン")};
inline constexpr UiText MyDesigns{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "自分のデザイン")};
inline constexpr UiText SaveToGallery{
    "FillTexts", QT_TRANSLATE_NOOP("FillTexts", "現在のデザインをギャラリーに保存")};
// The text carries its own colon, so a label built from it needs none added.
inline constexpr UiText DesignName{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "デザインの名前:")};
inline constexpr UiText Choose{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "選ぶ")};
/// A gallery picture still being drawn after two seconds.
inline constexpr UiText Loading{"FillTexts", QT_TRANSLATE_NOOP("FillTexts", "読み込み中")};
} // namespace FillTexts
