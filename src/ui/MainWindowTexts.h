#pragma once
/// Every text the main window shows, in one place; the tests compare against these.

#include "Version.h"

#include "UiText.h"

#include <QString>

#include <array>

namespace MainWindowTexts {

inline const QString Caption = QStringLiteral("Tallymint");

inline const UiText MenuFile{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "ファイル")};
inline const UiText MenuEdit{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "編集")};
inline const UiText MenuImageExport{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "画像書き出し")};
inline const UiText MenuReset{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "初期化")};
inline const QString MenuAbout = QStringLiteral("About");

inline const UiText FileLoad{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "設定の読み込み")};
inline const UiText FileSave{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "設定の保存")};
inline const UiText FileExit{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "終了")};
inline const UiText ExportZelkoN{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "ZelkoN用カウンタ画像形式で書き出し")};
inline const UiText ExportZelko2{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Zelko2用カウンタ画像形式で書き出し")};
inline const UiText ExportOtherForm{"MainWindow",
                                    QT_TRANSLATE_NOOP("MainWindow", "その他の形式で書き出し…")};
inline const UiText Reset{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "設定の初期化")};
inline const UiText Undo{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "元に戻す")};
inline const UiText Redo{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "やり直し")};
/// An undo or redo item naming its step: %1 Undo or Redo, %2 the step.
inline const QString StepItem = QStringLiteral("%1: %2");
inline const UiText About{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "このプログラムについて")};
/// The submenu of About choosing the interface's language, its two entries and the note
/// that the choice applies from the next start.
inline const UiText Language{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "表示言語 / Language")};
inline const UiText LanguageJapanese{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "日本語")};
inline const QString LanguageEnglish = QStringLiteral("English");
inline const UiText LanguageNextStart{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "表示言語は次回の起動から切り替わります。")};

inline const UiText ExportImageGroup{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "カウンタ画像")};
inline const UiText ZoomNormal{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "標準")};
inline const UiText ZoomLarge{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "拡大")};

inline const UiText SettingTabBase{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "基本設定")};
inline const UiText SettingTabNumber{"MainWindow",
                                     QT_TRANSLATE_NOOP("MainWindow", "微調整(数字０～９記号)")};

/// Tab captions of the per-character panels, by character index.
inline const std::array<UiText, 15> CharacterTabs = {
    UiText{"MainWindow", "0"},
    UiText{"MainWindow", "1"},
    UiText{"MainWindow", "2"},
    UiText{"MainWindow", "3"},
    UiText{"MainWindow", "4"},
    UiText{"MainWindow", "5"},
    UiText{"MainWindow", "6"},
    UiText{"MainWindow", "7"},
    UiText{"MainWindow", "8"},
    UiText{"MainWindow", "9"},
    UiText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "マイナス")},
    UiText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "スペース")},
    UiText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "小数点")},
    UiText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "パーセント")},
    UiText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "スラッシュ")},
};

/// The About message: four lines joined by CR LF; the last, the credit line, is in the
/// interface's language (MainWindowDocumentTexts::AboutCredit) and follows this.
inline const QString AboutMessage =
    QStringLiteral("Tallymint\r\nver " TALLYMINT_VERSION_MAJOR_MINOR "\r\n\r\n");

} // namespace MainWindowTexts
