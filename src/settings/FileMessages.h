#pragma once
/// The user's messages about files Tallymint writes and images it cannot make, in one place:
/// the core throws them, the window and tallymint-cli show them, tests compare against them.
/// A message keeps its first sentence and adds why in full-width brackets, so a user learns
/// what to change ("… に書き込めません（ディスクがいっぱいです）").

namespace tallymint::FileMessages {

/// %1 the file's name.
inline constexpr char CannotWrite[] = "%1 に書き込めません";
/// %1 the file's name, %2 one of the causes below.
inline constexpr char CannotWriteBecause[] = "%1 に書き込めません（%2）";
/// The image encoder failed; %1 a cause below.
inline constexpr char BitmapSaveFailed[] = "ビットマップの保存に失敗しました。";
inline constexpr char BitmapSaveFailedBecause[] = "ビットマップの保存に失敗しました。（%1）";
/// An image of a size Tallymint renders could not be allocated: %1 width, %2 height in pixels.
inline constexpr char OutOfMemory[] = "メモリが足りないため画像を作れません（%1 × %2 ピクセル）";

/// Causes, for the %2 of CannotWriteBecause.
namespace Cause {
inline constexpr char DiskFull[] = "ディスクがいっぱいです";
inline constexpr char QuotaExceeded[] = "ディスク使用量の上限に達しています";
inline constexpr char AccessDenied[] = "書き込む権限がありません";
inline constexpr char FolderMissing[] = "フォルダーがありません";
inline constexpr char NotAFolder[] = "途中にフォルダーでないファイルがあります";
inline constexpr char IsAFolder[] = "同じ名前のフォルダーがあります";
inline constexpr char ReadOnlyFileSystem[] = "読み取り専用の場所です";
inline constexpr char NameTooLong[] = "ファイル名が長すぎます";
inline constexpr char TooManyLinks[] = "シンボリックリンクが多すぎるか、循環しています";
inline constexpr char FileTooLarge[] = "ファイルが大きすぎます";
inline constexpr char InputOutput[] = "入出力エラーが起きました";
inline constexpr char TooManyOpenFiles[] = "開いているファイルが多すぎます";
inline constexpr char NoMemory[] = "メモリが足りません";
inline constexpr char Busy[] = "ファイルが使用中です";
/// A link another user planted in a shared folder such as /tmp: following it would let that
/// user choose which of our files gets replaced.
inline constexpr char PlantedLink[] =
    "共有フォルダーにある他のユーザーのシンボリックリンクなので、たどりません";
/// The settings file would grow past what Tallymint reads: %1 MB, %2 lines.
inline constexpr char SettingsTooLarge[] =
    "保存すると設定ファイルとして大きすぎます。%1 MB、%2 行まで";
/// No cause the system named; %1 the system's own text.
inline constexpr char CannotCreate[] = "ファイルを作れません：%1";
inline constexpr char WriteFailed[] = "書き込みに失敗しました：%1";
inline constexpr char ReplaceFailed[] = "ファイルを置き換えられません：%1";
} // namespace Cause

} // namespace tallymint::FileMessages
