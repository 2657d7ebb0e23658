#pragma once
/// The texts of the main window's file dialogs, one place for the commands and their tests.
/// A filter is written as display text and pattern, the way Qt shows one entry.

#include <QString>

namespace MainWindowFileTexts {

inline const QString SaveSettingTitle = QStringLiteral("設定の保存");
inline const QString LoadSettingTitle = QStringLiteral("設定の読み込み");
inline const QString SettingFilter = QStringLiteral("設定ファイル (*.TLM_Setting)");
inline const QString SettingSuffix = QStringLiteral("TLM_Setting");
/// A settings file opened by name (command line, drop) that cannot be read; %1 its path.
inline const char *const CannotReadSetting = "%1 を読み込めません";

inline const QString ExportZelkoNTitle = QStringLiteral("ZelkoN用カウンター画像の保存");
inline const QString ExportZelkoNFilter = QStringLiteral("PNGファイル (*.png)");
inline const QString ExportZelkoNSuffix = QStringLiteral("png");

inline const QString ExportZelko2Title = QStringLiteral("Zelko2用カウンター画像の保存");
inline const QString ExportZelko2Filter = QStringLiteral("BMPファイル (*.bmp)");
inline const QString ExportZelko2Suffix = QStringLiteral("bmp");

} // namespace MainWindowFileTexts
