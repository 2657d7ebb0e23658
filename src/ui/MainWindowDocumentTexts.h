#pragma once
/// The texts of keeping work: saving in place, the recent designs, the question before
/// quitting with unsaved changes, the saved notice and the notice of values outside the panels.

#include "UiText.h"

namespace MainWindowDocumentTexts {

inline const UiText SaveInPlace{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "上書き保存")};
inline const UiText RecentDesigns{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "最近使った設定")};
inline const UiText RecentNone{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "（なし）")};
/// A recent design that has gone; %1 its path.
inline const UiText RecentMissing{
    "MainWindow",
    QT_TRANSLATE_NOOP("MainWindow", "%1 が見つからないため、最近使った設定から外しました。")};

inline const UiText QuitQuestion{
    "MainWindow",
    QT_TRANSLATE_NOOP("MainWindow", "設定に保存していない変更があります。終了する前に保存しますか？")};
inline const UiText QuitSave{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "保存")};
inline const UiText QuitDiscard{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "破棄")};
inline const UiText QuitCancel{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "キャンセル")};

/// Shown beside the zoom buttons after a save or an export; %1 the file's name.
inline const UiText Saved{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "保存しました: %1")};
/// The link after an export's notice: the desktop's file manager on the written folder.
inline const UiText OpenFolder{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "フォルダを開く")};

/// After a load; %1 the list of OutOfRangeLine.
inline const UiText OutOfRange{
    "MainWindow",
    QT_TRANSLATE_NOOP("MainWindow",
                      "読み込んだ設定には、画面で設定できる範囲を外れた値があります。"
                      "設定はファイルの値のまま使います。\n\n%1")};
/// %1 the key, %2 its value, %3 and %4 the range of its box.
inline const UiText OutOfRangeLine{"MainWindow",
                                   QT_TRANSLATE_NOOP("MainWindow", "%1 = %2（範囲 %3～%4）")};

/// The last line of the About message.
inline const UiText AboutCredit{"MainWindow",
                                QT_TRANSLATE_NOOP("MainWindow", "Tallymint の開発者が作りました。")};

} // namespace MainWindowDocumentTexts
