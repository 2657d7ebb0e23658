#include "ControlTips.h"

#include <QWidget>

namespace {
#define TIP(name, text)                                                                            \
  ControlTip { name, UiText{"ControlTips", text} }
} // namespace

namespace ControlTips {

const std::vector<ControlTip> &mainWindow() {
  static const std::vector<ControlTip> tips{
      TIP("Button1", QT_TRANSLATE_NOOP("ControlTips", "プレビューを等倍（1倍）で表示します。Ctrl+0 でも戻せます")),
      TIP("Button2", QT_TRANSLATE_NOOP("ControlTips", "プレビューを2倍で表示します。Ctrl+ホイール、Ctrl++、Ctrl+− で1～8倍")),
      TIP("ScrollBox1", QT_TRANSLATE_NOOP("ControlTips", "書き出される画像のプレビュー。Ctrl+ホイールで1～8倍に拡大します")),
  };
  return tips;
}

const std::vector<ControlTip> &baseSettings() {
  static const std::vector<ControlTip> tips{
      TIP("NumberBox_DigitWidth", QT_TRANSLATE_NOOP("ControlTips", "1文字分の画像の幅（8～64ピクセル）")),
      TIP("NumberBox_DigitHeight", QT_TRANSLATE_NOOP("ControlTips", "1文字分の画像の高さ（8～96ピクセル）")),
      TIP("PopupBox_GradientType", QT_TRANSLATE_NOOP("ControlTips", "背景の塗り方: 単色か4種類のグラデーション")),
      TIP("ColorButton_GradientBaseColor", QT_TRANSLATE_NOOP("ControlTips", "背景の基本色。クリックで色を選びます")),
      TIP("ColorButton_GradientAddColor", QT_TRANSLATE_NOOP("ControlTips", "背景のグラデーションの追加色。クリックで色を選びます")),
  };
  return tips;
}

const std::vector<ControlTip> &fontSettings() {
  static const std::vector<ControlTip> tips{
      TIP("PopupBox_FontCharSet", QT_TRANSLATE_NOOP("ControlTips", "一覧に出すフォントの文字セット")),
      TIP("ListBox_FontList", QT_TRANSLATE_NOOP("ControlTips", "文字を描くフォント")),
      TIP("Button_FontFile", QT_TRANSLATE_NOOP("ControlTips", "インストールしていないフォントファイル（TTF/OTF）を使います")),
      TIP("Switch_FontStyle_Bold", QT_TRANSLATE_NOOP("ControlTips", "太字")),
      TIP("Switch_FontStyle_Italic", QT_TRANSLATE_NOOP("ControlTips", "斜体")),
      TIP("Switch_FontStyle_UnderLine", QT_TRANSLATE_NOOP("ControlTips", "下線")),
      TIP("Switch_FontStyle_StrikeOut", QT_TRANSLATE_NOOP("ControlTips", "取り消し線")),
      TIP("NumberBox_FontSize", QT_TRANSLATE_NOOP("ControlTips", "文字の大きさ（8～128）")),
      TIP("PopupBox_GradientType", QT_TRANSLATE_NOOP("ControlTips", "文字の塗り方: 単色か4種類のグラデーション")),
      TIP("ColorButton_GradientBaseColor", QT_TRANSLATE_NOOP("ControlTips", "文字の基本色。クリックで色を選びます")),
      TIP("ColorButton_GradientAddColor", QT_TRANSLATE_NOOP("ControlTips", "文字のグラデーションの追加色。クリックで色を選びます")),
      TIP("ColorButton_OuterLineColor", QT_TRANSLATE_NOOP("ControlTips", "縁取りの色。クリックで色を選びます")),
      TIP("NumberBox_OuterLineTickness", QT_TRANSLATE_NOOP("ControlTips", "縁取りの太さ（0～2ピクセル、0で縁取りなし）")),
  };
  return tips;
}

const std::vector<ControlTip> &character() {
  static const std::vector<ControlTip> tips{
      TIP("NumberBox_PosX", QT_TRANSLATE_NOOP("ControlTips", "この文字を横にずらす量（-16～16ピクセル、正で右）")),
      TIP("NumberBox_PosY", QT_TRANSLATE_NOOP("ControlTips", "この文字を縦にずらす量（-16～16ピクセル、正で下）")),
      TIP("CheckBox_IndividualFontSizeEnabled", QT_TRANSLATE_NOOP("ControlTips", "この文字だけ別の大きさで描きます")),
      TIP("NumberBox_IndividualFontSize", QT_TRANSLATE_NOOP("ControlTips", "この文字だけの大きさ（8～64）")),
      TIP("Button_CentreCharacter", QT_TRANSLATE_NOOP("ControlTips", "この文字をセルの中央に置くようにずらします")),
  };
  return tips;
}

const std::vector<ControlTip> &counterCheck() {
  static const std::vector<ControlTip> tips{
      TIP("Edit_SampleText", QT_TRANSLATE_NOOP("ControlTips", "表示例に並べる数字と記号（0123456789- .%/）")),
      TIP("NumberBox_Padding", QT_TRANSLATE_NOOP("ControlTips", "表示例の桁揃え: この桁数になるまで前に0を詰めます（0～64、0で詰めない）")),
      TIP("ColorButton_PageColor", QT_TRANSLATE_NOOP("ControlTips", "表示例を置くページの色")),
      TIP("Switch_PageTransparent", QT_TRANSLATE_NOOP("ControlTips", "ページの色を塗らず、セルを透過のまま表示します")),
      TIP("Button_FitFontSize", QT_TRANSLATE_NOOP("ControlTips", "どの文字もセルからはみ出さない最大のフォントサイズにします")),
  };
  return tips;
}

const std::vector<ControlTip> &colorChooser() {
  static const std::vector<ControlTip> tips{
      TIP("ColorPanel1", QT_TRANSLATE_NOOP("ControlTips", "彩度と明度、色相、不透明度を選びます")),
      TIP("Edit_ColorValue", QT_TRANSLATE_NOOP("ControlTips", "色の16進数 AARRGGBB（00000000～FFFFFFFF）")),
      TIP("ColorBox1", QT_TRANSLATE_NOOP("ControlTips", "選んでいる色")),
      TIP("ComboTrackBar_Color_Alpha", QT_TRANSLATE_NOOP("ControlTips", "不透明度（0～255、0で透明）")),
      TIP("ComboTrackBar_Color_Red", QT_TRANSLATE_NOOP("ControlTips", "赤（0～255）")),
      TIP("ComboTrackBar_Color_Green", QT_TRANSLATE_NOOP("ControlTips", "緑（0～255）")),
      TIP("ComboTrackBar_Color_Blue", QT_TRANSLATE_NOOP("ControlTips", "青（0～255）")),
      TIP("ColorListBox1", QT_TRANSLATE_NOOP("ControlTips", "名前の付いた色から選びます")),
      TIP("Button_PanelChange", QT_TRANSLATE_NOOP("ControlTips", "色の一覧を出し入れします")),
      TIP("Button_Cancel", QT_TRANSLATE_NOOP("ControlTips", "元の色に戻して閉じます（Esc）")),
      TIP("Button_OK", QT_TRANSLATE_NOOP("ControlTips", "この色に決めて閉じます")),
  };
  return tips;
}

const std::vector<ControlTip> &exportDialog() {
  static const std::vector<ControlTip> tips{
      TIP("PopupBox_Layout", QT_TRANSLATE_NOOP("ControlTips", "文字の並べ方と書き出すファイルの組み")),
      TIP("PopupBox_ImageType", QT_TRANSLATE_NOOP("ControlTips", "画像の形式")),
      TIP("CheckBox_Colours", QT_TRANSLATE_NOOP("ControlTips", "パレットの色数を制限します")),
      TIP("NumberBox_Colours", QT_TRANSLATE_NOOP("ControlTips", "パレットの色数（2～256）")),
      TIP("ColorButton_Matte", QT_TRANSLATE_NOOP("ControlTips", "透明な部分を合成する下地の色")),
      TIP("NumberBox_Scale", QT_TRANSLATE_NOOP("ControlTips", "書き出す画像の倍率（1～4倍）")),
      TIP("Edit_NamePattern", QT_TRANSLATE_NOOP("ControlTips", "1文字ずつのファイル名。{c} が文字に置き換わります")),
      TIP("Switch_AllCharacters", QT_TRANSLATE_NOOP("ControlTips", "記号も含めた15文字すべてを書き出します")),
      TIP("Edit_Target", QT_TRANSLATE_NOOP("ControlTips", "書き出し先のファイルまたはフォルダー")),
      TIP("Button_Browse", QT_TRANSLATE_NOOP("ControlTips", "書き出し先を選びます")),
      TIP("Button_Export", QT_TRANSLATE_NOOP("ControlTips", "この設定で書き出します")),
      TIP("Button_Cancel", QT_TRANSLATE_NOOP("ControlTips", "書き出さずに閉じます")),
  };
  return tips;
}

} // namespace ControlTips

void applyControlTips(QWidget *root, const std::vector<ControlTip> &tips) {
  for (const ControlTip &entry : tips) {
    const QString name = QString::fromLatin1(entry.objectName);
    QList<QWidget *> targets = root->findChildren<QWidget *>(name);
    if (root->objectName() == name)
      targets << root;
    for (QWidget *target : targets)
      target->setToolTip(entry.tip);
  }
}
