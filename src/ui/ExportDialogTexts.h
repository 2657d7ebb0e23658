#pragma once
/// Every text the "export in another form" dialog shows, in one place; the tests compare
/// against these.

#include "export/ExportOptions.h"

#include "UiText.h"

#include <QString>

namespace ExportDialogTexts {

inline const UiText Title{"ExportDialog",
                          QT_TRANSLATE_NOOP("ExportDialog", "その他の形式で書き出し")};

/// The question before an export replaces what is there; %1 the file or folder.
inline const UiText ReplaceFileQuestion{
    "ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "%1 はすでにあります。置き換えますか？")};
inline const UiText ReplaceFolderQuestion{
    "ExportDialog",
    QT_TRANSLATE_NOOP("ExportDialog", "フォルダ %1 にはファイルがあります。書き出すファイルで置き換えますか？"
                                      "（書き出さないファイルはそのまま残ります）")};
inline const UiText Replace{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "置き換える")};
inline const UiText ReplaceCancel{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "キャンセル")};

inline const UiText Layout{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "書き出す形")};
inline const UiText ImageType{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "画像の種類")};
inline const UiText Colours{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "色数")};
inline const UiText LimitColours{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "指定する")};
inline const UiText Matte{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "ページの色")};
inline const UiText Scale{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "倍率")};
inline const UiText ScaleUnit{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "倍")};
inline const UiText NamePattern{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "ファイル名")};
/// Shown in the empty name-pattern field: what an empty pattern writes.
inline const UiText NamePatternHint{
    "ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "{c} と画像の拡張子 ({c} は文字の名前)")};
inline const UiText AllCharacters{"ExportDialog",
                                  QT_TRANSLATE_NOOP("ExportDialog", "15文字すべて")};
inline const UiText Caps{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "両端の画像")};
inline const UiText DarkPair{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "暗いページ用")};
/// Shown in the empty dark-design field.
inline const UiText DarkPairHint{
    "ExportDialog",
    QT_TRANSLATE_NOOP("ExportDialog",
                      "暗い色のデザインの設定ファイルかギャラリーのデザイン名 (空なら作らない)")};
inline const UiText ChooseDarkTitle{"ExportDialog",
                                    QT_TRANSLATE_NOOP("ExportDialog", "暗い色のデザインを開く")};
inline const UiText DesignFilter{"ExportDialog",
                                 QT_TRANSLATE_NOOP("ExportDialog", "設定ファイル (*.TLM_Setting)")};
inline const UiText DarkUnreadable{"ExportDialog",
                                   QT_TRANSLATE_NOOP("ExportDialog", "%1 を読み込めません")};
inline const UiText TargetFile{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "保存先ファイル")};
inline const UiText TargetFolder{"ExportDialog",
                                 QT_TRANSLATE_NOOP("ExportDialog", "保存先フォルダ")};
inline const UiText Browse{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "参照…")};
inline const UiText Preview{"ExportDialog",
                            QT_TRANSLATE_NOOP("ExportDialog", "プレビュー (ページの色の上)")};
/// Before the names of the files an export writes.
inline const UiText Files{"ExportDialog",
                          QT_TRANSLATE_NOOP("ExportDialog", "書き出すファイル: %1")};
/// A file of the list written beside the target folder, not into it (a theme's preview).
inline const UiText BesideFolder{"ExportDialog",
                                 QT_TRANSLATE_NOOP("ExportDialog", "%1 (フォルダの隣)")};
inline const UiText FileSeparator{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "、")};
inline const UiText Export{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "書き出し")};
inline const UiText Cancel{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "キャンセル")};
/// The progress dialog of an export that takes longer than half a second.
inline const UiText Exporting{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "書き出し中…")};

/// The アニメーション section (ExportAnimationSection); its title, the motions and the captions
/// it shares with the アニメーション tab come from MotionTexts.
inline const UiText Animate{"ExportDialog",
                            QT_TRANSLATE_NOOP("ExportDialog", "アニメーションで書き出す")};
inline const UiText Delay{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "表示時間")};
inline const UiText DelayUnit{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", " ms")};
inline const UiText LoopUnit{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", " 回")};
/// Why the section is disabled.
inline const UiText AnimationNeedsLayout{
    "ExportDialog",
    QT_TRANSLATE_NOOP("ExportDialog", "アニメーションにできるのは文字ごとのファイル、カウンターの"
                                      "テーマ、10文字と15文字の帯です")};
inline const UiText AnimationNeedsType{
    "ExportDialog",
    QT_TRANSLATE_NOOP("ExportDialog", "アニメーションは GIF か WebP で書き出します")};

inline const UiText ChooseFileTitle{"ExportDialog",
                                    QT_TRANSLATE_NOOP("ExportDialog", "書き出すファイルの保存")};
inline const UiText ChooseFolderTitle{"ExportDialog",
                                      QT_TRANSLATE_NOOP("ExportDialog", "書き出すフォルダの選択")};
/// A save-dialog filter of one image type: %1 the type's upper-case name, %2 its extension.
inline const UiText ImageFilter{"ExportDialog",
                                QT_TRANSLATE_NOOP("ExportDialog", "%1ファイル (*%2)")};

/// The layouts, by the order of tallymint::ExportLayout.
inline const UiText LayoutNames[] = {
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "文字ごとのファイル (フォルダ)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "10文字の帯 0123456789")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "15文字の帯 (ZelkoN)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "12文字の帯 (Zelko2)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "ウェブページ一式 (フォルダ)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "ゲームエンジン用一式 (フォルダ)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "カウンターのテーマ (フォルダ)")},
};

/// The image types, by the order of tallymint::ExportImageType.
inline const UiText ImageTypeNames[] = {
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "PNG (フルカラー・透明度あり)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "PNG (256色以下のパレット)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "GIF (透明色1色)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "BMP (ページの色の上)")},
    UiText{"ExportDialog", QT_TRANSLATE_NOOP("ExportDialog", "WebP (可逆圧縮・透明度あり)")},
};

inline QString layoutText(tallymint::ExportLayout layout) { return LayoutNames[int(layout)]; }
inline QString imageTypeText(tallymint::ExportImageType type) { return ImageTypeNames[int(type)]; }

} // namespace ExportDialogTexts
