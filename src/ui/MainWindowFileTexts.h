#pragma once
/// The texts of the main window's file dialogs, one place for the commands and their tests.
/// A filter is written as display text and pattern, the way Qt shows one entry.

#include "UiText.h"

#include <QString>

namespace MainWindowFileTexts {

inline const UiText SaveSettingTitle{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "設定の保存")};
inline const UiText LoadSettingTitle{"MainWindow",
                                     QT_TRANSLATE_NOOP("MainWindow", "設定の読み込み")};
inline const UiText SettingFilter{"MainWindow",
                                  QT_TRANSLATE_NOOP("MainWindow", "設定ファイル (*.TLM_Setting)")};
inline const QString SettingSuffix = QStringLiteral("TLM_Setting");
/// A settings file opened by name (command line, drop) that cannot be read; %1 its path.
inline const UiText CannotReadSetting{"MainWindow",
                                      QT_TRANSLATE_NOOP("MainWindow", "%1 を読み込めません")};

inline const UiText ExportZelkoNTitle{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "ZelkoN用カウンター画像の保存")};
inline const UiText ExportZelkoNFilter{"MainWindow",
                                       QT_TRANSLATE_NOOP("MainWindow", "PNGファイル (*.png)")};
inline const QString ExportZelkoNSuffix = QStringLiteral("png");

inline const UiText ExportZelko2Title{
    "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Zelko2用カウンター画像の保存")};
inline const UiText ExportZelko2Filter{"MainWindow",
                                       QT_TRANSLATE_NOOP("MainWindow", "BMPファイル (*.bmp)")};
inline const QString ExportZelko2Suffix = QStringLiteral("bmp");

} // namespace MainWindowFileTexts
