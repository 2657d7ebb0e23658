#pragma once
/// The user's messages about files Tallymint writes and images it cannot make, in one place:
/// the core throws them, the window and tallymint-cli show them, tests compare against them.
/// A message keeps its first sentence and adds why in full-width brackets, so a user learns
/// what to change ("… に書き込めません（ディスクがいっぱいです）").

#include <QCoreApplication>
#include <QString>

namespace tallymint::FileMessages {
/// A message in the interface's language: the desktop program installs an English translator
/// on request; tallymint-cli installs none and keeps the Japanese.
inline QString text(const char *source) {
  return QCoreApplication::translate("FileMessages", source);
}

/// %1 the file's name.
inline constexpr char CannotWrite[] = QT_TRANSLATE_NOOP("FileMessages", "%1 に書き込めません");
/// %1 the file's name, %2 one of the causes below.
inline constexpr char CannotWriteBecause[] =
    QT_TRANSLATE_NOOP("FileMessages", "%1 に書き込めません（%2）");
inline constexpr char CannotReadBecause[] =
    QT_TRANSLATE_NOOP("FileMessages", "%1 を読み込めません（%2）");
/// The image encoder failed; %1 a cause below.
inline constexpr char BitmapSaveFailed[] =
    QT_TRANSLATE_NOOP("FileMessages", "ビットマップの保存に失敗しました。");
inline constexpr char BitmapSaveFailedBecause[] =
    QT_TRANSLATE_NOOP("FileMessages", "ビットマップの保存に失敗しました。（%1）");
/// An image of a size Tallymint renders could not be allocated: %1 width, %2 height in pixels.
inline constexpr char OutOfMemory[] =
    QT_TRANSLATE_NOOP("FileMessages", "メモリが足りないため画像を作れません（%1 × %2 ピクセル）");

/// An export waits for another one writing into the same place; %1 that place.
inline constexpr char WaitingForExport[] =
    QT_TRANSLATE_NOOP("FileMessages", "%1 には別の書き出しが書き込んでいます。終わるまで待ちます");

/// Causes, for the %2 of CannotWriteBecause.
namespace Cause {
inline constexpr char DiskFull[] = QT_TRANSLATE_NOOP("FileMessages", "ディスクがいっぱいです");
inline constexpr char QuotaExceeded[] =
    QT_TRANSLATE_NOOP("FileMessages", "ディスク使用量の上限に達しています");
inline constexpr char AccessDenied[] =
    QT_TRANSLATE_NOOP("FileMessages", "書き込む権限がありません");
inline constexpr char FolderMissing[] = QT_TRANSLATE_NOOP("FileMessages", "フォルダーがありません");
inline constexpr char NotAFolder[] =
    QT_TRANSLATE_NOOP("FileMessages", "途中にフォルダーでないファイルがあります");
inline constexpr char IsAFolder[] =
    QT_TRANSLATE_NOOP("FileMessages", "同じ名前のフォルダーがあります");
inline constexpr char ReadOnlyFileSystem[] =
    QT_TRANSLATE_NOOP("FileMessages", "読み取り専用の場所です");
inline constexpr char NameTooLong[] = QT_TRANSLATE_NOOP("FileMessages", "ファイル名が長すぎます");
inline constexpr char TooManyLinks[] = QT_TRANSLATE_NOOP("FileMessages", "リンクが循環しています");
/// The size limit of the process (ulimit -f) or of the file system.
inline constexpr char FileTooLarge[] =
    QT_TRANSLATE_NOOP("FileMessages", "ファイルサイズの上限を超えます");
/// A file no one may write (no write bit at all): refused even where root could replace it.
inline constexpr char WriteProtected[] =
    QT_TRANSLATE_NOOP("FileMessages", "書き込み禁止のファイルです");
/// Causes of a failed read where they differ from a write's.
inline constexpr char FileMissing[] = QT_TRANSLATE_NOOP("FileMessages", "ファイルがありません");
inline constexpr char ReadDenied[] = QT_TRANSLATE_NOOP("FileMessages", "読み込む権限がありません");
/// An error the system named that has no text of its own here; %1 its number.
inline constexpr char SystemError[] = QT_TRANSLATE_NOOP("FileMessages", "システムエラー %1");
inline constexpr char InputOutput[] = QT_TRANSLATE_NOOP("FileMessages", "入出力エラーが起きました");
inline constexpr char TooManyOpenFiles[] =
    QT_TRANSLATE_NOOP("FileMessages", "開いているファイルが多すぎます");
inline constexpr char NoMemory[] = QT_TRANSLATE_NOOP("FileMessages", "メモリが足りません");
inline constexpr char Busy[] = QT_TRANSLATE_NOOP("FileMessages", "ファイルが使用中です");
/// A link another user planted in a shared folder such as /tmp: following it would let that
/// user choose which of our files gets replaced.
inline constexpr char PlantedLink[] = QT_TRANSLATE_NOOP(
    "FileMessages", "共有フォルダーにある他のユーザーのシンボリックリンクなので、たどりません");
/// A link of another user in a folder the writer does not own: that user chose where it
/// points, so it is neither followed nor replaced.
inline constexpr char ForeignLink[] =
    QT_TRANSLATE_NOOP("FileMessages", "自分のものでないフォルダーにある他のユーザーのシンボリックリ"
                                      "ンクなので、たどりも置き換えもしません");
/// Another export is writing into the same place and the writer was asked not to wait.
inline constexpr char ExportBusy[] =
    QT_TRANSLATE_NOOP("FileMessages", "別の書き出しがこの場所に書き込んでいます");
/// An image file's path a settings file cannot hold; %1 the path as for FontPathNotStorable.
inline constexpr char ImagePathNotStorable[] = QT_TRANSLATE_NOOP(
    "FileMessages", "画像ファイルのパス %1 に改行などの制御文字か UTF-8 でないバイトがあります");
/// An image file whose path begins or ends with white space; %1 the path.
inline constexpr char ImagePathPadded[] =
    QT_TRANSLATE_NOOP("FileMessages", "画像ファイルのパス「%1」の先頭か末尾に空白があります");
/// A font file whose path a settings file cannot hold; %1 the path, its control characters
/// shown as \n or \xNN.
inline constexpr char FontPathNotStorable[] = QT_TRANSLATE_NOOP(
    "FileMessages",
    "フォントファイルのパス %1 に改行などの制御文字か UTF-8 でないバイトがあります");
/// A font file whose path begins or ends with white space, which a settings file's reader
/// trims; %1 the path.
inline constexpr char FontPathPadded[] =
    QT_TRANSLATE_NOOP("FileMessages", "フォントファイルのパス「%1」の先頭か末尾に空白があります");
/// The settings file would grow past what Tallymint reads: %1 MB, %2 lines.
inline constexpr char SettingsTooLarge[] =
    QT_TRANSLATE_NOOP("FileMessages", "保存すると設定ファイルとして大きすぎます。%1 MB、%2 行まで");
/// No cause the system named: what failed. The system's own text is English and never shown.
inline constexpr char CannotCreate[] = QT_TRANSLATE_NOOP("FileMessages", "ファイルを作れません");
inline constexpr char WriteFailed[] = QT_TRANSLATE_NOOP("FileMessages", "書き込みに失敗しました");
inline constexpr char ReplaceFailed[] =
    QT_TRANSLATE_NOOP("FileMessages", "ファイルを置き換えられません");
inline constexpr char ReadFailed[] = QT_TRANSLATE_NOOP("FileMessages", "読み込みに失敗しました");
} // namespace Cause

} // namespace tallymint::FileMessages
