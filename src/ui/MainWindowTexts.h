#pragma once
/// Every text the main window shows, in one place; the tests compare against these.

#include "Version.h"

#include <QString>

#include <array>

namespace MainWindowTexts {

inline const QString Caption = QStringLiteral("Tallymint");

inline const QString MenuFile = QStringLiteral("ファイル");
inline const QString MenuEdit = QStringLiteral("編集");
inline const QString MenuImageExport = QStringLiteral("画像書き出し");
inline const QString MenuReset = QStringLiteral("初期化");
inline const QString MenuAbout = QStringLiteral("About");

inline const QString FileLoad = QStringLiteral("設定の読み込み");
inline const QString FileSave = QStringLiteral("設定の保存");
inline const QString FileExit = QStringLiteral("終了");
inline const QString ExportZelkoN = QStringLiteral("ZelkoN用カウンタ画像形式で書き出し");
inline const QString ExportZelko2 = QStringLiteral("Zelko2用カウンタ画像形式で書き出し");
inline const QString ExportOtherForm = QStringLiteral("その他の形式で書き出し…");
inline const QString Reset = QStringLiteral("設定の初期化");
inline const QString Undo = QStringLiteral("元に戻す");
inline const QString Redo = QStringLiteral("やり直し");
/// An undo or redo item naming its step: %1 Undo or Redo, %2 the step.
inline const QString StepItem = QStringLiteral("%1: %2");
inline const QString About = QStringLiteral("このプログラムについて");

inline const QString ExportImageGroup = QStringLiteral("カウンタ画像");
inline const QString ZoomNormal = QStringLiteral("標準");
inline const QString ZoomLarge = QStringLiteral("拡大");

inline const QString SettingTabBase = QStringLiteral("基本設定");
inline const QString SettingTabNumber = QStringLiteral("微調整(数字０～９記号)");

/// Tab captions of the per-character panels, by character index.
inline const std::array<QString, 15> CharacterTabs = {
    QStringLiteral("0"),      QStringLiteral("1"),          QStringLiteral("2"),
    QStringLiteral("3"),      QStringLiteral("4"),          QStringLiteral("5"),
    QStringLiteral("6"),      QStringLiteral("7"),          QStringLiteral("8"),
    QStringLiteral("9"),      QStringLiteral("マイナス"),   QStringLiteral("スペース"),
    QStringLiteral("小数点"), QStringLiteral("パーセント"), QStringLiteral("スラッシュ"),
};

/// The About message: four lines joined by CR LF.
inline const QString AboutMessage = QStringLiteral("Tallymint\r\nver " TALLYMINT_VERSION_MAJOR_MINOR
                                                   "\r\n\r\nMade by the Tallymint developers.");

} // namespace MainWindowTexts
