/*
 * Holds one table of tooltips per panel or dialog and the function that puts a table onto a widget
 * tree. Each table function builds its vector on first call in a function-local static and returns
 * a reference to it, so every caller shares one copy that lives until the program ends. Each entry
 * pairs a control's objectName with its text in the "ControlTips" context. applyControlTips
 * matches entries by name against a root and all its descendants, so which control gets which text
 * depends only on the root it is given.
 */
#include "ControlTips.h"

#include <QWidget>

namespace {
// Builds one ControlTip from an objectName and its text, tagging the text with the "ControlTips"
// context; each entry's QT_TRANSLATE_NOOP must name that same context, since that macro only marks
// the text for extraction under it and returns it unchanged.
#define TIP(name, text)                                                                            \
  ControlTip { name, UiText{"ControlTips", text} }
} // namespace

namespace ControlTips {

// Tips for the zoom buttons, the preview area and the two fill edit buttons of the main window.
const std::vector<ControlTip> &mainWindow() {
  // A function-local static is initialised once, on the first call, even with several threads, and
  // is never rebuilt.
  static const std::vector<ControlTip> tips{
      TIP("zoomNormalButton", QT_TRANSLATE_NOOP("ControlTips", "プレビューを等倍（1倍）で表示します。Ctrl+0 でも戻せます")),
      TIP("zoomLargeButton", QT_TRANSLATE_NOOP("ControlTips", "プレビューを2倍で表示します。Ctrl+ホイール、Ctrl++、Ctrl+− で1～8倍")),
      TIP("stripScrollArea", QT_TRANSLATE_NOOP("ControlTips", "書き出される画像のプレビュー。Ctrl+ホイールで1～8倍に拡大します")),
      TIP("backgroundFillEditButton", QT_TRANSLATE_NOOP("ControlTips", "背景の多色グラデーションか画像を編集します")),
      TIP("textFillEditButton", QT_TRANSLATE_NOOP("ControlTips", "文字の多色グラデーションか画像を編集します")),
  };
  return tips;
}

// This table and fontSettings both name gradientTypeCombo, gradientBaseColorButton and
// gradientAddColorButton with different texts. Each must therefore be applied to its own panel's
// root; applied to a common ancestor, the later call would give its texts to both panels'
// controls.
const std::vector<ControlTip> &baseSettings() {
  static const std::vector<ControlTip> tips{
      TIP("cellWidthBox", QT_TRANSLATE_NOOP("ControlTips", "1文字分の画像の幅（8～64ピクセル）")),
      TIP("cellHeightBox", QT_TRANSLATE_NOOP("ControlTips", "1文字分の画像の高さ（8～96ピクセル）")),
      TIP("gradientTypeCombo", QT_TRANSLATE_NOOP("ControlTips", "背景の塗り方: 単色、4種類のグラデーション、多色グラデーション、画像")),
      TIP("gradientBaseColorButton", QT_TRANSLATE_NOOP("ControlTips", "背景の基本色。クリックで色を選びます")),
      TIP("gradientAddColorButton", QT_TRANSLATE_NOOP("ControlTips", "背景のグラデーションの追加色。クリックで色を選びます")),
      TIP("transparentSwitch", QT_TRANSLATE_NOOP("ControlTips", "背景の色をすべて透明（アルファ 0）にします。カウンタを置いたページの背景が、文字のまわりに透けて見えます。切ると同じ色が不透明に戻ります")),
  };
  return tips;
}

// The ranges quoted in these texts, such as 8～128 for fontSizeBox, are only words here; the spin
// boxes themselves set the limits.
const std::vector<ControlTip> &fontSettings() {
  static const std::vector<ControlTip> tips{
      TIP("characterSetCombo", QT_TRANSLATE_NOOP("ControlTips", "一覧に出すフォントの文字セット")),
      TIP("fontList", QT_TRANSLATE_NOOP("ControlTips", "文字を描くフォント")),
      TIP("fontSearchEdit", QT_TRANSLATE_NOOP("ControlTips", "名前の一部で一覧を絞り込みます（大文字と小文字は区別しません）")),
      TIP("fontFileButton", QT_TRANSLATE_NOOP("ControlTips", "インストールしていないフォントファイル（TTF/OTF）を使います")),
      TIP("boldSwitch", QT_TRANSLATE_NOOP("ControlTips", "太字")),
      TIP("italicSwitch", QT_TRANSLATE_NOOP("ControlTips", "斜体")),
      TIP("underlineSwitch", QT_TRANSLATE_NOOP("ControlTips", "下線")),
      TIP("strikeOutSwitch", QT_TRANSLATE_NOOP("ControlTips", "取り消し線")),
      TIP("fontSizeBox", QT_TRANSLATE_NOOP("ControlTips", "文字の大きさ（8～128）")),
      TIP("gradientTypeCombo", QT_TRANSLATE_NOOP("ControlTips", "文字の塗り方: 単色、4種類のグラデーション、多色グラデーション、画像")),
      TIP("gradientBaseColorButton", QT_TRANSLATE_NOOP("ControlTips", "文字の基本色。クリックで色を選びます")),
      TIP("gradientAddColorButton", QT_TRANSLATE_NOOP("ControlTips", "文字のグラデーションの追加色。クリックで色を選びます")),
      TIP("outlineColorButton", QT_TRANSLATE_NOOP("ControlTips", "縁取りの色。クリックで色を選びます")),
      TIP("outlineThicknessBox", QT_TRANSLATE_NOOP("ControlTips", "縁取りの太さ（0～2ピクセル、0で縁取りなし）")),
  };
  return tips;
}

// The same names appear on every character tab, so applying this table to a common ancestor gives
// all tabs the same texts.
const std::vector<ControlTip> &character() {
  static const std::vector<ControlTip> tips{
      TIP("offsetXBox", QT_TRANSLATE_NOOP("ControlTips", "この文字を横にずらす量（-16～16ピクセル、正で右）")),
      TIP("offsetYBox", QT_TRANSLATE_NOOP("ControlTips", "この文字を縦にずらす量（-16～16ピクセル、正で下）")),
      TIP("ownSizeCheckBox", QT_TRANSLATE_NOOP("ControlTips", "この文字だけ別の大きさで描きます")),
      TIP("ownSizeBox", QT_TRANSLATE_NOOP("ControlTips", "この文字だけの大きさ（8～64）")),
      TIP("centreCharacterButton", QT_TRANSLATE_NOOP("ControlTips", "この文字をセルの中央に置くようにずらします")),
  };
  return tips;
}

// pageColorButton and pageTransparentSwitch describe the sample's page, which is not part of the
// design.
const std::vector<ControlTip> &counterCheck() {
  static const std::vector<ControlTip> tips{
      TIP("sampleTextEdit", QT_TRANSLATE_NOOP("ControlTips", "表示例に並べる数字と記号（0123456789- .%/）")),
      TIP("paddingBox", QT_TRANSLATE_NOOP("ControlTips", "表示例の桁揃え: この桁数になるまで前に0を詰めます（0～64、0で詰めない）")),
      TIP("pageColorButton", QT_TRANSLATE_NOOP("ControlTips", "表示例を置くページの色")),
      TIP("pageTransparentSwitch", QT_TRANSLATE_NOOP("ControlTips", "ページの色を塗らず、セルを透過のまま表示します")),
      TIP("fitFontSizeButton", QT_TRANSLATE_NOOP("ControlTips", "どの文字もセルからはみ出さない最大のフォントサイズにします")),
      TIP("fitEachCharacterButton", QT_TRANSLATE_NOOP("ControlTips", "はみ出す文字にだけ、収まる最大の個別サイズを付けます。ほかの文字は基本のサイズのままです")),
  };
  return tips;
}

// ColorChooser::buildForm applies this table right after setupUi; called before setupUi,
// findChildren would find none of these names and no tip would be set, without any error.
const std::vector<ControlTip> &colorChooser() {
  static const std::vector<ControlTip> tips{
      TIP("colorPanel", QT_TRANSLATE_NOOP("ControlTips", "彩度と明度、色相、不透明度を選びます")),
      TIP("hexEdit", QT_TRANSLATE_NOOP("ControlTips", "色の16進数 AARRGGBB（00000000～FFFFFFFF）")),
      TIP("colorBox", QT_TRANSLATE_NOOP("ControlTips", "選んでいる色")),
      TIP("alphaField", QT_TRANSLATE_NOOP("ControlTips", "不透明度（0～255、0で透明）")),
      TIP("redField", QT_TRANSLATE_NOOP("ControlTips", "赤（0～255）")),
      TIP("greenField", QT_TRANSLATE_NOOP("ControlTips", "緑（0～255）")),
      TIP("blueField", QT_TRANSLATE_NOOP("ControlTips", "青（0～255）")),
      TIP("colorList", QT_TRANSLATE_NOOP("ControlTips", "名前の付いた色から選びます")),
      TIP("pageButton", QT_TRANSLATE_NOOP("ControlTips", "色の一覧を出し入れします")),
      TIP("cancelButton", QT_TRANSLATE_NOOP("ControlTips", "元の色に戻して閉じます（Esc）")),
      TIP("okButton", QT_TRANSLATE_NOOP("ControlTips", "この色に決めて閉じます")),
  };
  return tips;
}

// cancelButton is also named in colorChooser with a different text, so this table has to be
// applied to the export dialog's root only.
const std::vector<ControlTip> &exportDialog() {
  static const std::vector<ControlTip> tips{
      TIP("layoutCombo", QT_TRANSLATE_NOOP("ControlTips", "文字の並べ方と書き出すファイルの組み")),
      TIP("imageTypeCombo", QT_TRANSLATE_NOOP("ControlTips", "画像の形式")),
      TIP("coloursCheckBox", QT_TRANSLATE_NOOP("ControlTips", "パレットの色数を制限します")),
      TIP("coloursBox", QT_TRANSLATE_NOOP("ControlTips", "パレットの色数（2～256）")),
      TIP("matteButton", QT_TRANSLATE_NOOP("ControlTips", "透明な部分を合成する下地の色")),
      TIP("scaleBox", QT_TRANSLATE_NOOP("ControlTips", "書き出す画像の倍率（1～4倍）")),
      TIP("namePatternEdit", QT_TRANSLATE_NOOP("ControlTips", "1文字ずつのファイル名。{c} が文字に置き換わります")),
      TIP("allCharactersSwitch", QT_TRANSLATE_NOOP("ControlTips", "記号も含めた15文字すべてを書き出します")),
      TIP("targetEdit", QT_TRANSLATE_NOOP("ControlTips", "書き出し先のファイルまたはフォルダー")),
      TIP("browseButton", QT_TRANSLATE_NOOP("ControlTips", "書き出し先を選びます")),
      TIP("exportButton", QT_TRANSLATE_NOOP("ControlTips", "この設定で書き出します")),
      TIP("cancelButton", QT_TRANSLATE_NOOP("ControlTips", "書き出さずに閉じます")),
  };
  return tips;
}

// Tips for the shadow, glow, second outline, inner shadow, ghost segment and card controls.
const std::vector<ControlTip> &effects() {
  static const std::vector<ControlTip> tips{
      TIP("shadowSwitch", QT_TRANSLATE_NOOP("ControlTips", "文字の影（ドロップシャドウ）を表示します")),
      TIP("shadowColorButton", QT_TRANSLATE_NOOP("ControlTips", "影の色。クリックで色を選びます")),
      TIP("shadowOffsetXBox", QT_TRANSLATE_NOOP("ControlTips", "影の横のずれ（−32～32ピクセル、右が正）")),
      TIP("shadowOffsetYBox", QT_TRANSLATE_NOOP("ControlTips", "影の縦のずれ（−32～32ピクセル、下が正）")),
      TIP("shadowBlurBox", QT_TRANSLATE_NOOP("ControlTips", "影のぼかしの半径（0～32ピクセル）")),
      TIP("shadowSpreadBox", QT_TRANSLATE_NOOP("ControlTips", "影をぼかす前に太らせる幅（0～16ピクセル）")),
      TIP("glowSwitch", QT_TRANSLATE_NOOP("ControlTips", "文字の周りの光彩を表示します")),
      TIP("glowColorButton", QT_TRANSLATE_NOOP("ControlTips", "光彩の色。クリックで色を選びます")),
      TIP("glowRadiusBox", QT_TRANSLATE_NOOP("ControlTips", "光彩のぼかしの半径（0～32ピクセル）")),
      TIP("glowSpreadBox", QT_TRANSLATE_NOOP("ControlTips", "光彩をぼかす前に太らせる幅（0～16ピクセル）")),
      TIP("secondOutlineSwitch", QT_TRANSLATE_NOOP("ControlTips", "縁取りの外側にもう一本の縁取りを表示します")),
      TIP("secondOutlineColorButton", QT_TRANSLATE_NOOP("ControlTips", "二本目の縁取りの色。クリックで色を選びます")),
      TIP("secondOutlineThicknessBox", QT_TRANSLATE_NOOP("ControlTips", "二本目の縁取りの太さ（0～16ピクセル）")),
      TIP("innerShadowSwitch", QT_TRANSLATE_NOOP("ControlTips", "文字の内側の影を表示します")),
      TIP("innerShadowColorButton", QT_TRANSLATE_NOOP("ControlTips", "内側の影の色。クリックで色を選びます")),
      TIP("innerShadowOffsetXBox", QT_TRANSLATE_NOOP("ControlTips", "内側の影の横のずれ（−16～16ピクセル）")),
      TIP("innerShadowOffsetYBox", QT_TRANSLATE_NOOP("ControlTips", "内側の影の縦のずれ（−16～16ピクセル）")),
      TIP("innerShadowBlurBox", QT_TRANSLATE_NOOP("ControlTips", "内側の影のぼかしの半径（0～16ピクセル）")),
      TIP("ghostSwitch", QT_TRANSLATE_NOOP("ControlTips", "各数字の下に消灯したセグメントを薄く表示します")),
      TIP("ghostColorButton", QT_TRANSLATE_NOOP("ControlTips", "消灯セグメントの色。クリックで色を選びます")),
      TIP("ghostCharacterEdit", QT_TRANSLATE_NOOP("ControlTips", "消灯セグメントとして描く文字（1文字、初期値 8）")),
      TIP("cardSwitch", QT_TRANSLATE_NOOP("ControlTips", "各文字の後ろにカードを表示します")),
      TIP("cardFillBox", QT_TRANSLATE_NOOP("ControlTips", "カードの塗り: 単色、グラデーション、多色グラデーション、画像")),
      TIP("cardFillEditButton", QT_TRANSLATE_NOOP("ControlTips", "カードの多色グラデーションまたは画像を編集します")),
      TIP("cardBaseColorButton", QT_TRANSLATE_NOOP("ControlTips", "カードの基本色。クリックで色を選びます")),
      TIP("cardAddedColorButton", QT_TRANSLATE_NOOP("ControlTips", "カードのグラデーションの追加色。クリックで色を選びます")),
      TIP("cardMarginBox", QT_TRANSLATE_NOOP("ControlTips", "セルの各辺とカードの間の余白（0～16ピクセル）")),
      TIP("cardRadiusBox", QT_TRANSLATE_NOOP("ControlTips", "カードの角の丸みの半径（0～32ピクセル）")),
      TIP("cardSplitBox", QT_TRANSLATE_NOOP("ControlTips", "カードの中央を横切る分割線の太さ（0～4ピクセル、0 で線なし）")),
      TIP("cardSplitColorButton", QT_TRANSLATE_NOOP("ControlTips", "分割線の色。クリックで色を選びます")),
      TIP("cardLightBox", QT_TRANSLATE_NOOP("ControlTips", "カードの上端を明るくする強さ（0～100%）")),
      TIP("cardShadeBox", QT_TRANSLATE_NOOP("ControlTips", "カードの下端を暗くする強さ（0～100%）")),
  };
  return tips;
}

// Tips for the animation controls; motionLoopBox describes 0 as repeating without end.
const std::vector<ControlTip> &motion() {
  static const std::vector<ControlTip> tips{
      TIP("motionKindBox", QT_TRANSLATE_NOOP("ControlTips", "アニメーションの動き: なし、光沢、色の循環、明滅、点灯")),
      TIP("motionFramesBox", QT_TRANSLATE_NOOP("ControlTips", "1回の動きのコマ数（2～60）")),
      TIP("motionDelayBox", QT_TRANSLATE_NOOP("ControlTips", "1コマを表示する時間（20～1000ミリ秒）")),
      TIP("motionLoopBox", QT_TRANSLATE_NOOP("ControlTips", "繰り返す回数（0 はずっと、65535 まで）")),
      TIP("shineWidthBox", QT_TRANSLATE_NOOP("ControlTips", "光沢の帯の幅（文字の幅の 5～100%）")),
      TIP("shineAngleBox", QT_TRANSLATE_NOOP("ControlTips", "光沢の帯の傾き（垂直から −60～60 度）")),
      TIP("pulseMinimumBox", QT_TRANSLATE_NOOP("ControlTips", "明滅でいちばん薄くなるときの濃さ（0～100%）")),
      TIP("lightUpHoldBox", QT_TRANSLATE_NOOP("ControlTips", "点灯したままでいる長さ（1回の 0～100%）")),
      TIP("motionPlayBox", QT_TRANSLATE_NOOP("ControlTips", "プレビューとカウンタ確認の見本で動きを再生します")),
  };
  return tips;
}

} // namespace ControlTips

// Example: with the entry "okButton" and the chooser as root, every descendant named okButton gets
// "この色に決めて閉じます". A name that matches no widget sets nothing, and a later call that names the same
// widget overwrites its tip.
void applyControlTips(QWidget *root, const std::vector<ControlTip> &tips) {
  for (const ControlTip &entry : tips) {
    // objectName is a plain C string read as Latin-1; every name in these tables is ASCII, so it
    // converts exactly.
    const QString name = QString::fromLatin1(entry.objectName);
    // findChildren searches recursively by default, so controls inside group boxes and pages are
    // found too. Every widget with the name gets the tip, not just the first.
    QList<QWidget *> targets = root->findChildren<QWidget *>(name);
    // findChildren never returns root itself, so root is checked on its own, which lets a table
    // also name the window or panel it is applied to.
    if (root->objectName() == name)
      targets << root;
    for (QWidget *target : targets)
      target->setToolTip(entry.tip);
  }
}
