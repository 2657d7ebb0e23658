#pragma once
/// Every text the "export in another form" dialog shows, in one place; the tests compare
/// against these.

#include "export/ExportOptions.h"

#include <QString>

namespace ExportDialogTexts {

inline const QString Title = QStringLiteral("その他の形式で書き出し");

inline const QString Layout = QStringLiteral("書き出す形");
inline const QString ImageType = QStringLiteral("画像の種類");
inline const QString Colours = QStringLiteral("色数");
inline const QString LimitColours = QStringLiteral("指定する");
inline const QString Matte = QStringLiteral("ページの色");
inline const QString Scale = QStringLiteral("倍率");
inline const QString ScaleUnit = QStringLiteral("倍");
inline const QString NamePattern = QStringLiteral("ファイル名");
/// Shown in the empty name-pattern field: what an empty pattern writes.
inline const QString NamePatternHint = QStringLiteral("{c} と画像の拡張子 ({c} は文字の名前)");
inline const QString AllCharacters = QStringLiteral("15文字すべて");
inline const QString TargetFile = QStringLiteral("保存先ファイル");
inline const QString TargetFolder = QStringLiteral("保存先フォルダ");
inline const QString Browse = QStringLiteral("参照…");
inline const QString Preview = QStringLiteral("プレビュー (ページの色の上)");
/// Before the names of the files an export writes.
inline const QString Files = QStringLiteral("書き出すファイル: %1");
inline const QString FileSeparator = QStringLiteral("、");
inline const QString Export = QStringLiteral("書き出し");
inline const QString Cancel = QStringLiteral("キャンセル");

inline const QString ChooseFileTitle = QStringLiteral("書き出すファイルの保存");
inline const QString ChooseFolderTitle = QStringLiteral("書き出すフォルダの選択");
/// A save-dialog filter of one image type: %1 the type's upper-case name, %2 its extension.
inline const QString ImageFilter = QStringLiteral("%1ファイル (*%2)");

/// The layouts, by the order of tallymint::ExportLayout.
inline const QString LayoutNames[] = {
    QStringLiteral("文字ごとのファイル (フォルダ)"),
    QStringLiteral("10文字の帯 0123456789"),
    QStringLiteral("15文字の帯 (ZelkoN)"),
    QStringLiteral("12文字の帯 (Zelko2)"),
    QStringLiteral("ウェブページ一式 (フォルダ)"),
    QStringLiteral("ゲームエンジン用一式 (フォルダ)"),
};

/// The image types, by the order of tallymint::ExportImageType.
inline const QString ImageTypeNames[] = {
    QStringLiteral("PNG (フルカラー・透明度あり)"),
    QStringLiteral("PNG (256色以下のパレット)"),
    QStringLiteral("GIF (透明色1色)"),
    QStringLiteral("BMP (ページの色の上)"),
};

inline QString layoutText(tallymint::ExportLayout layout) { return LayoutNames[int(layout)]; }
inline QString imageTypeText(tallymint::ExportImageType type) { return ImageTypeNames[int(type)]; }

} // namespace ExportDialogTexts
