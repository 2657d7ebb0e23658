/*
 * Holds tallymint-cli's own messages and --help texts as Japanese source strings. Each is marked
 * with QT_TRANSLATE_NOOP under the "Cli" context, so the translation tools collect it but nothing
 * is translated where it is defined. At run time one of these arrays goes through cliText, which
 * looks it up with QCoreApplication::translate in the same "Cli" context. If the context here and
 * in cliText ever differ, the lookup finds nothing and the Japanese source is shown. Texts with %1
 * to %4 are meant for QString::arg, which fills the lowest-numbered placeholder first. Being
 * inline constexpr arrays, each has one definition however many files include the header.
 */
#pragma once
/// The texts of tallymint-cli that are its own (the core's messages come with the core), in
/// Japanese like every source text of Tallymint; translations/tallymint_en.ts gives their
/// English, which the tool speaks outside a Japanese locale (cli_language.h).

#include <QCoreApplication>
#include <QString>

namespace cli {

/// A text of the tool in the language it speaks.
inline QString cliText(const char *source) { return QCoreApplication::translate("Cli", source); }

namespace CliTexts {
// clang-format off
inline constexpr char NoFittingSize[] = QT_TRANSLATE_NOOP("Cli", "8～128 のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）");
// The per-character form of NoFittingSize: %1 is the character. The message gives only the lower
// bound 8, because a character's own size has no upper end in its wording.
inline constexpr char NoFittingCharacterSize[] = QT_TRANSLATE_NOOP("Cli", "%1 は 8 以上のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）");
// %1 is the option and %2 a noun such as AFileName or AName. That noun is itself a separate text,
// so each language translates it on its own and places it where its grammar needs.
inline constexpr char NeedsValue[] = QT_TRANSLATE_NOOP("Cli", "%1 には %2 が要ります");
inline constexpr char AFileName[] = QT_TRANSLATE_NOOP("Cli", "ファイル名");
inline constexpr char AName[] = QT_TRANSLATE_NOOP("Cli", "名前");
// %1 is the option that appears more than once on the command line.
inline constexpr char GivenTwice[] = QT_TRANSLATE_NOOP("Cli", "%1 が2回以上あります");
inline constexpr char PresetAndSettings[] = QT_TRANSLATE_NOOP("Cli", "--preset と --settings は一緒に使えません");
// %1 is the unknown preset name. The message points the user to the gallery command, which lists
// the valid names.
inline constexpr char UnknownPreset[] = QT_TRANSLATE_NOOP("Cli", "プリセット '%1' はありません（tallymint-cli gallery で一覧できます）");
inline constexpr char GalleryNoOptions[] = QT_TRANSLATE_NOOP("Cli", "gallery にはオプションを付けられません");
inline constexpr char AnimateNoPair[] = QT_TRANSLATE_NOOP("Cli", "--animate は明暗の組を書き出しません: --pair-dark を外してください");
// This command list is repeated in UnknownCommand; both must name the same commands when one is
// added.
inline constexpr char NoCommand[] = QT_TRANSLATE_NOOP("Cli", "コマンドがありません（export、save、check、preview、fit、gallery、serve、counts）");
inline constexpr char UnexpectedArgument[] = QT_TRANSLATE_NOOP("Cli", "余分な引数 '%1' があります");
inline constexpr char ExportNeedsFormat[] = QT_TRANSLATE_NOOP("Cli", "export には --format ZelkoN|Zelko2 か --layout LAYOUT が要ります");
// %1 is the rejected format. The two names offered here are the same ones ExportNeedsFormat
// offers.
inline constexpr char UnknownFormat[] = QT_TRANSLATE_NOOP("Cli", "形式 '%1' はありません（ZelkoN か Zelko2）");
// %1 is the command and %2 the option name without its dashes, since the text already supplies
// "--".
inline constexpr char TakesNo[] = QT_TRANSLATE_NOOP("Cli", "%1 には --%2 を付けられません");
inline constexpr char UnknownCommand[] = QT_TRANSLATE_NOOP("Cli", "コマンド '%1' はありません（export、save、check、preview、fit、gallery、serve、counts）");
inline constexpr char NeedsOutput[] = QT_TRANSLATE_NOOP("Cli", "%1 には --output PATH が要ります");
inline constexpr char OutputNotFolder[] = QT_TRANSLATE_NOOP("Cli", "--output にはフォルダではなくファイル名が要ります: %1");
inline constexpr char SettingsNeedsFile[] = QT_TRANSLATE_NOOP("Cli", "--settings にはファイル名が要ります");
inline constexpr char PreviewNeedsText[] = QT_TRANSLATE_NOOP("Cli", "preview には --text が要ります（例: --text 0001234）");
// %1 is the largest padding allowed and %2 the text the user typed. Because %1 is the number, the
// bound fills first when arg is called in order.
inline constexpr char PadRange[] = QT_TRANSLATE_NOOP("Cli", "--pad には 0～%1 の整数が要ります: '%2'");
inline constexpr char EmptyText[] = QT_TRANSLATE_NOOP("Cli", "--text が空です: 並べるものがありません");
// %1 is the rejected value. Only a six-digit colour or the word transparent is described as valid.
inline constexpr char PageValue[] = QT_TRANSLATE_NOOP("Cli", "--page には RRGGBB か transparent が要ります: '%1'");
inline constexpr char PreviewScale[] = QT_TRANSLATE_NOOP("Cli", "--scale には 1 か 2 が要ります: '%1'");
inline constexpr char NeedsLayout[] = QT_TRANSLATE_NOOP("Cli", "%1 には --layout が要ります");
inline constexpr char OnlyExportLayout[] = QT_TRANSLATE_NOOP("Cli", "--layout を付けられるのは export だけです");
inline constexpr char FormatOrLayout[] = QT_TRANSLATE_NOOP("Cli", "--format と --layout はどちらか一方だけにしてください");
inline constexpr char UnknownType[] = QT_TRANSLATE_NOOP("Cli", "画像の種類 '%1' はありません（png、png8、gif、bmp、webp）");
// %1 is the option and %2 the typed value that is not an RRGGBB colour.
inline constexpr char NeedsColour[] = QT_TRANSLATE_NOOP("Cli", "%1 には RRGGBB の色が要ります: '%2'");
// Four placeholders: the option, the lowest value, the highest value, then the typed text. Arg
// calls must supply them in that order.
inline constexpr char NumberRange[] = QT_TRANSLATE_NOOP("Cli", "%1 には %2～%3 の数が要ります: '%4'");
// %1 and %2 are the millisecond bounds and %3 the typed text.
inline constexpr char DelayRange[] = QT_TRANSLATE_NOOP("Cli", "--delay には %1～%2 のミリ秒が要ります: '%3'");
inline constexpr char NamePatternDigits[] = QT_TRANSLATE_NOOP("Cli", "--name-pattern は --layout digits 用です");
inline constexpr char AllCharactersLayouts[] = QT_TRANSLATE_NOOP("Cli", "--all-characters は --layout digits と theme 用です");
inline constexpr char CapsTheme[] = QT_TRANSLATE_NOOP("Cli", "--caps は --layout theme 用です");
inline constexpr char PairLayouts[] = QT_TRANSLATE_NOOP("Cli", "--pair-dark と --dark-matte は --layout web と theme 用です");
inline constexpr char DarkMatteNeedsPair[] = QT_TRANSLATE_NOOP("Cli", "--dark-matte には --pair-dark が要ります");
inline constexpr char PairNeedsFile[] = QT_TRANSLATE_NOOP("Cli", "--pair-dark には設定ファイルかギャラリーのデザインの名前が要ります");
inline constexpr char FaceNameGame[] = QT_TRANSLATE_NOOP("Cli", "--face-name は --layout game 用です");
inline constexpr char FaceNameNeedsName[] = QT_TRANSLATE_NOOP("Cli", "--face-name には名前が要ります");
inline constexpr char NamePatternNeeds[] = QT_TRANSLATE_NOOP("Cli", "--name-pattern にはパターンが要ります（例: ac{c}.gif）");
inline constexpr char NeedsAValue[] = QT_TRANSLATE_NOOP("Cli", "%1 には値が要ります");
inline constexpr char NeedsAnimate[] = QT_TRANSLATE_NOOP("Cli", "%1 には --animate が要ります");
inline constexpr char AnimateType[] = QT_TRANSLATE_NOOP("Cli", "--animate で書き出せるのは --type gif か webp です: '%1'");
inline constexpr char UnknownMotion[] = QT_TRANSLATE_NOOP("Cli", "動き '%1' はありません（shine、cycle、pulse、lightup）");
// %1 is the largest play count and %2 the typed text. Both forever and 0 are described as the
// endless loop.
inline constexpr char LoopRange[] = QT_TRANSLATE_NOOP("Cli", "--loop には forever（または 0）か 1～%1 の再生回数が要ります: '%2'");
// Lists the only layouts with which --animate is accepted, per the message: export --layout
// digits, theme, strip10 and strip15.
inline constexpr char AnimateLayouts[] = QT_TRANSLATE_NOOP("Cli", "--animate には export --layout digits、theme、strip10、strip15 が要ります");
inline constexpr char UnknownOption[] = QT_TRANSLATE_NOOP("Cli", "オプション '%1' はありません");
inline constexpr char TryHelp[] = QT_TRANSLATE_NOOP("Cli", "使い方は 'tallymint-cli --help' で表示します。");
inline constexpr char LangNeedsValue[] = QT_TRANSLATE_NOOP("Cli", "--lang には ja か en が要ります");
inline constexpr char LangValue[] = QT_TRANSLATE_NOOP("Cli", "--lang には ja か en が要ります: '%1'");
// A progress counter: %1 is the frame just drawn and %2 the total, for example "コマ 12/60" as
// AnimationHelp shows.
inline constexpr char ProgressFrames[] = QT_TRANSLATE_NOOP("Cli", "コマ %1/%2");
// serve and counts
inline constexpr char ListenValue[] = QT_TRANSLATE_NOOP("Cli", "--listen には HOST:PORT が要ります（ポートは 0～65535）");
inline constexpr char DesignsNeedsFolder[] = QT_TRANSLATE_NOOP("Cli", "--designs にはフォルダが要ります");
inline constexpr char DbNeedsStore[] = QT_TRANSLATE_NOOP("Cli", "--db にはファイル名か postgresql:// の URL が要ります");
// Unlike NumberRange, only three placeholders: the option, the lowest and the highest whole
// number. The typed text is not echoed.
inline constexpr char WholeNumberRange[] = QT_TRANSLATE_NOOP("Cli", "%1 には %2～%3 の整数が要ります");
// Counts import takes exactly one FILE, so both a missing file and extra ones lead to this text.
inline constexpr char ImportNeedsFile[] = QT_TRANSLATE_NOOP("Cli", "counts import には FILE が1つ要ります");
inline constexpr char OutputNeedsFile[] = QT_TRANSLATE_NOOP("Cli", "--output にはファイル名が要ります");
// Shown when counts has neither of its two actions.
inline constexpr char CountsNeedsAction[] = QT_TRANSLATE_NOOP("Cli", "counts には import FILE か export が要ります");

// --help, in parts; the usage lines between them are the same in every language.
inline constexpr char UsageTitle[] = QT_TRANSLATE_NOOP("Cli",
    "使い方:\n");
// Starts with a blank line so it sits below the usage lines. Continuation lines are indented eight
// spaces to line up under the description column; translations need the same layout.
inline constexpr char GeneralHelp[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "--preset NAME  （--settings を取るコマンドすべて）--settings の代わりに、ギャラリーの\n"
    "        デザイン NAME（組み込みのもの、またはユーザー自身のもの）を使います。\n"
    "gallery 組み込みのデザインの名前とタイトルを、1行に1つずつ表示します。\n"
    "--font-file PATH  （--help と --version 以外のコマンドすべて）フォントファイル PATH\n"
    "        （.ttf .otf .ttc .otc）の最初のフェイスでデザインを描きます。プログラムの\n"
    "        ファイルから… と同じです。save は DigitBaseFont_File として書きます。\n"
    "        これがないとき、DigitBaseFont_File を使えないデザインは、標準エラーに警告を\n"
    "        出してからフェイス名で描きます。\n"
    "--lang ja|en  （コマンドすべて）ツールが話す言語。ないときは、ロケール（LC_ALL、\n"
    "        LC_MESSAGES、LANG）が日本語なら日本語、それ以外なら英語です。\n"
    "\n"
    "export  FILE のデザイン（ないときは初期化したデザイン）のカウンタ画像を書き出します:\n"
    "        ZelkoN はアルファ付きで 15 セルの PNG、Zelko2 は白地に 12 セルの BMP です。\n"
    "        PATH が \".png\" か \".bmp\" で終わっていなければ付け足します。\n"
    "save    デザインを設定ファイルとして書きます。PATH があれば、その場で更新します。\n");
// The exit status 3 described for check must stay in step with ExitHelp, which lists the same
// statuses.
inline constexpr char InspectHelp[] = QT_TRANSLATE_NOOP("Cli",
    "check   セルからはみ出す文字ごとに \"char=4 right=3 bottom=1\"（各辺ではみ出す\n"
    "        ピクセル数）のような行を出し、最後に \"largest_fitting_size=N\"（何もはみ出さない\n"
    "        8..128 の最大の基本フォントサイズ。ないときは \"none\"）を出します。はみ出す\n"
    "        文字があれば終了ステータスは 3、なければ 0 です。\n"
    "preview TEXT（\"0123456789- .%/\" の文字）を、カウンタが表示するように ZelkoN 画像の\n"
    "        セルから並べて書きます: N 文字になるまで前に 0 を詰め（既定 0、詰めない）、\n"
    "        ページの色（既定 FFFFFF）か透過の上に、倍率 1 か 2 で描きます。PATH が \".png\"\n"
    "        で終わっていなければ付け足します。\n"
    "fit     何もはみ出さない最大の基本フォントサイズにしたデザインを、設定ファイルとして\n"
    "        PATH に書きます（プログラムの フォントサイズを合わせる）。--each-character\n"
    "        （文字ごとに合わせる）では基本のサイズはそのままで、はみ出す文字にだけ収まる\n"
    "        最大の個別サイズを付けます。どのサイズでもはみ出すとき（縁取りか位置調整が\n"
    "        大きすぎるとき）は何も書かず、終了ステータスは 1 です。\n");
// The list of exit statuses the user reads. If a command gains a new status, this text changes
// with it.
inline constexpr char ExitHelp[] = QT_TRANSLATE_NOOP("Cli",
    "export、save、preview、fit は書いたファイルの名前を表示します。終了ステータス: 0 完了、\n"
    "1 ファイルを読めないか書けない、またはデザインを書き出せない、2 使い方の誤り、\n"
    "3 check がはみ出す文字を見つけた。\n");
// Each section title starts with a newline, giving a blank line before the section heading.
inline constexpr char LayoutTitle[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "ほかの形、画像の種類、大きさ:\n");
// Option names, layout names, file names and type keywords stay unchanged in every language,
// because they are what the user types.
inline constexpr char LayoutHelp[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "digits   フォルダ PATH に1文字1ファイルで書きます。名前は --name-pattern（既定は {c} と\n"
    "         種類の拡張子。{c} は 0-9、minus、space、dot、percent、slash）。数字の10文字、\n"
    "         --all-characters では15文字すべて\n"
    "strip10  セル 0123456789 の画像1枚（PATH はファイル。--format と同じ）\n"
    "strip15  15 セルすべての画像1枚（ZelkoN の形）\n"
    "zelko2   セル 0123456789- の 12 セルの画像1枚（Zelko2 の形。既定は BMP）\n"
    "web      画像と、数を表示する counter.html を入れたフォルダ PATH\n"
    "game     画像、BMFont の counter.fnt、同じ内容を XML にした counter.xml.fnt、README を\n"
    "         入れたフォルダ PATH。フォントの名前はデザインのフェイスとフォルダから付けます\n"
    "         （\"DejaVu Sans counter\"）。--face-name NAME でも指定できます（引用符、\"=\"、\n"
    "         改行、制御文字、U+2028、U+2029 は使えません）\n"
    "theme    Moe-Counter 風のテーマとしてのフォルダ PATH: 0-9（--all-characters では\n"
    "         15文字すべて。名前は digits と同じ）と README.md、フォルダの隣にプレビュー\n"
    "         PATH.preview.png。--caps で _start と _end（背景をセルの半分の幅にしたもの）を\n"
    "         加えます\n"
    "--type   png（RGBA、既定）、png8（パレット、アルファあり）、gif（パレット、縁はページの\n"
    "         色になじませ、透明色は1つ）、bmp（ページの色の上）、webp（可逆、アルファあり）\n"
    "--matte  カウンタの後ろのページの色。既定は FFFFFF\n"
    "--colors パレットの色数、2～256（既定 256）。bmp では 8 ビットの BMP になります\n"
    "--scale  デザインを 1～4 倍の大きさで描きます。ファイル名に @2x、@3x、@4x が付きます\n"
    "--pair-dark  web と theme: 暗いページ用のもう1組を、デザイン SETTINGS から書きます。\n"
    "         prefers-color-scheme で選ばれます（web: counter-dark.png と README.md、theme:\n"
    "         フォルダ PATH-dark）。--dark-matte はそのページの色で、既定は 000000。\n"
    "         SETTINGS は設定ファイルか、ギャラリーのデザインの名前（flat-dark）です\n"
    "--no-wait  同じ PATH に別の書き出しが書いているとき、すぐに失敗します。ないときは\n"
    "         その書き出しが終わるのを待ちます（1秒たつとそう表示します）\n"
    "書いたファイルはすべて表示します。フォルダは全部書くか何も書かないかのどちらかで、\n"
    "書き出しに含まれないフォルダ内のファイルはそのまま残ります。\n");
inline constexpr char AnimationTitle[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "動くカウンタ:\n");
// The progress line described under --quiet has the same form as ProgressFrames.
inline constexpr char AnimationHelp[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "--animate デザインの動きを、アニメーション GIF（既定）か可逆のアニメーション WebP で\n"
    "         書きます。どのファイルも同じコマとタイミングです。GIF のコマとファイルは\n"
    "         1つの共通パレットを使います。テーマの文字と両端が動き、フォルダの隣の\n"
    "         プレビューは止まったデザインを表示します。\n"
    "--motion shine（光の帯が各文字を横切る）、cycle（塗りのグラデーションが流れ、単色は\n"
    "         色相が回る）、pulse（縁取りが息づく）、lightup（文字が現れ、留まり、消える）。\n"
    "         デザイン自身の動きの代わりに使います\n"
    "--frames 1ループのコマ数、2～60\n"
    "--delay  各コマを表示するミリ秒、20～1000（GIF は 10 ms 単位）\n"
    "--loop   forever（または 0）か、全体で再生する回数\n"
    "--quiet  進み具合の行を出しません。ないときは、標準エラーが端末なら、描いたコマを\n"
    "         そこに1行で数えます（\"コマ 12/60\"）\n");
// Title of the section covering serve and counts, the commands declared in cli_serve.h.
inline constexpr char ServeTitle[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "訪問を数える:\n");
// Describes both serve and counts: the URL forms, parameters and ranges, signals, options and
// their defaults, and the counts import and export actions.
inline constexpr char ServeHelp[] = QT_TRANSLATE_NOOP("Cli",
    "\n"
    "serve   訪問を数え、その数をデザインで描きます: GET /@NAME は NAME（A-Z a-z 0-9 . _ : - の\n"
    "        1～64 文字）の訪問を1回数えます。/@NAME?num=N は数えずに N を描き、\n"
    "        /record/@NAME は数を JSON で返し、/ はデザインを一覧します。URL のパラメータ:\n"
    "        theme、padding（0-16）、darkmode（0、1、auto）、scale（0.1-4）、pixelated（0、1）、\n"
    "        align（top、center、bottom）、format（svg、png、webp、gif）。SIGTERM で止まり、\n"
    "        SIGHUP でデザインを読み直します。\n"
    "--listen HOST:PORT  応答するアドレス。既定は 127.0.0.1:8080\n"
    "--designs DIR  DIR の .TLM_Setting ファイルを、組み込みのギャラリーに加えて、拡張子を\n"
    "        除いた名前で配信します。NAME-dark.TLM_Setting は NAME の暗い組です\n"
    "--db STORE  SQLite ファイル（既定 counts.sqlite）か postgresql:// の URL\n"
    "--threads N  ワーカースレッドの数。既定はコア1つに1つ\n"
    "--max-new-names-per-minute N  1つのクライアントアドレスが1分に始められる新しい\n"
    "        名前の数。既定は 60\n"
    "--access-log  要求ごとに1行を標準エラーに出します\n"
    "counts  import FILE は数を Moe-Counter の SQLite ファイル（tb_count）の数まで\n"
    "        引き上げます。export はすべての数を CSV で、標準出力か --output PATH に書きます\n");
// clang-format on
} // namespace CliTexts

} // namespace cli
