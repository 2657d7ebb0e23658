<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Preview</name>
    <message>
        <source>画像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>ページ上の見本</source>
        <translation>Sample on page</translation>
    </message>
    <message>
        <source>プレビューに書き出す画像か、カウンタ確認の見本をページの色の上に表示します。暗いページ用のデザインを選んであれば明暗の2つを並べます</source>
        <translation>Shows the image as exported, or the counter check's sample on the page colour; with a design for dark pages chosen, the light and the dark one side by side</translation>
    </message>
    <message>
        <source>デザインの動きを再生します（アニメーションタブの再生と同じ）</source>
        <translation>Plays the design's motion (the same switch as Play on the Animation tab)</translation>
    </message>
</context>
<context>
    <name>ColorChooser</name>
    <message>
        <source>ColorChooser</source>
        <translation>ColorChooser</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>切替</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>プレビューを等倍（1倍）で表示します。Ctrl+0 でも戻せます</source>
        <translation>Shows the preview at 1x. Ctrl+0 returns to it too</translation>
    </message>
    <message>
        <source>プレビューを2倍で表示します。Ctrl+ホイール、Ctrl++、Ctrl+− で1～8倍</source>
        <translation>Shows the preview at 2x. Ctrl+wheel, Ctrl++ and Ctrl+- zoom from 1x to 8x</translation>
    </message>
    <message>
        <source>書き出される画像のプレビュー。Ctrl+ホイールで1～8倍に拡大します</source>
        <translation>Preview of the exported image. Ctrl+wheel zooms from 1x to 8x</translation>
    </message>
    <message>
        <source>1文字分の画像の幅（8～64ピクセル）</source>
        <translation>Width of one character&apos;s image (8 to 64 pixels)</translation>
    </message>
    <message>
        <source>1文字分の画像の高さ（8～96ピクセル）</source>
        <translation>Height of one character&apos;s image (8 to 96 pixels)</translation>
    </message>
    <message>
        <source>背景の基本色。クリックで色を選びます</source>
        <translation>Base colour of the background. Click to choose it</translation>
    </message>
    <message>
        <source>背景のグラデーションの追加色。クリックで色を選びます</source>
        <translation>Added colour of the background gradient. Click to choose it</translation>
    </message>
    <message>
        <source>一覧に出すフォントの文字セット</source>
        <translation>Character set of the fonts listed</translation>
    </message>
    <message>
        <source>文字を描くフォント</source>
        <translation>Font the characters are drawn with</translation>
    </message>
    <message>
        <source>名前の一部で一覧を絞り込みます（大文字と小文字は区別しません）</source>
        <translation>Shows only the faces whose name holds this text (case ignored)</translation>
    </message>
    <message>
        <source>インストールしていないフォントファイル（TTF/OTF）を使います</source>
        <translation>Uses a font file (TTF/OTF) that is not installed</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>取り消し線</source>
        <translation>Strike-out</translation>
    </message>
    <message>
        <source>文字の大きさ（8～128）</source>
        <translation>Size of the characters (8 to 128)</translation>
    </message>
    <message>
        <source>文字の基本色。クリックで色を選びます</source>
        <translation>Base colour of the characters. Click to choose it</translation>
    </message>
    <message>
        <source>文字のグラデーションの追加色。クリックで色を選びます</source>
        <translation>Added colour of the characters&apos; gradient. Click to choose it</translation>
    </message>
    <message>
        <source>縁取りの色。クリックで色を選びます</source>
        <translation>Colour of the outline. Click to choose it</translation>
    </message>
    <message>
        <source>縁取りの太さ（0～2ピクセル、0で縁取りなし）</source>
        <translation>Thickness of the outline (0 to 2 pixels; 0 draws none)</translation>
    </message>
    <message>
        <source>この文字を横にずらす量（-16～16ピクセル、正で右）</source>
        <translation>Moves this character sideways (-16 to 16 pixels; positive is right)</translation>
    </message>
    <message>
        <source>この文字を縦にずらす量（-16～16ピクセル、正で下）</source>
        <translation>Moves this character up or down (-16 to 16 pixels; positive is down)</translation>
    </message>
    <message>
        <source>この文字だけ別の大きさで描きます</source>
        <translation>Draws this character at a size of its own</translation>
    </message>
    <message>
        <source>この文字だけの大きさ（8～64）</source>
        <translation>Size of this character alone (8 to 64)</translation>
    </message>
    <message>
        <source>この文字をセルの中央に置くようにずらします</source>
        <translation>Moves this character to the middle of its cell</translation>
    </message>
    <message>
        <source>表示例に並べる数字と記号（0123456789- .%/）</source>
        <translation>Digits and signs of the sample (0123456789- .%/)</translation>
    </message>
    <message>
        <source>表示例の桁揃え: この桁数になるまで前に0を詰めます（0～64、0で詰めない）</source>
        <translation>Padding of the sample: zeros in front up to this many digits (0 to 64; 0 pads nothing)</translation>
    </message>
    <message>
        <source>表示例を置くページの色</source>
        <translation>Colour of the page under the sample</translation>
    </message>
    <message>
        <source>ページの色を塗らず、セルを透過のまま表示します</source>
        <translation>Leaves the page unpainted, showing the cells&apos; transparency</translation>
    </message>
    <message>
        <source>どの文字もセルからはみ出さない最大のフォントサイズにします</source>
        <translation>Sets the largest font size at which no character is cut off by its cell</translation>
    </message>
    <message>
        <source>彩度と明度、色相、不透明度を選びます</source>
        <translation>Chooses saturation and lightness, hue and opacity</translation>
    </message>
    <message>
        <source>色の16進数 AARRGGBB（00000000～FFFFFFFF）</source>
        <translation>The colour in hexadecimal AARRGGBB (00000000 to FFFFFFFF)</translation>
    </message>
    <message>
        <source>選んでいる色</source>
        <translation>The colour being chosen</translation>
    </message>
    <message>
        <source>不透明度（0～255、0で透明）</source>
        <translation>Opacity (0 to 255; 0 is transparent)</translation>
    </message>
    <message>
        <source>赤（0～255）</source>
        <translation>Red (0 to 255)</translation>
    </message>
    <message>
        <source>緑（0～255）</source>
        <translation>Green (0 to 255)</translation>
    </message>
    <message>
        <source>青（0～255）</source>
        <translation>Blue (0 to 255)</translation>
    </message>
    <message>
        <source>名前の付いた色から選びます</source>
        <translation>Chooses from the named colours</translation>
    </message>
    <message>
        <source>色の一覧を出し入れします</source>
        <translation>Shows or hides the list of colours</translation>
    </message>
    <message>
        <source>元の色に戻して閉じます（Esc）</source>
        <translation>Puts the old colour back and closes (Esc)</translation>
    </message>
    <message>
        <source>この色に決めて閉じます</source>
        <translation>Keeps this colour and closes</translation>
    </message>
    <message>
        <source>文字の並べ方と書き出すファイルの組み</source>
        <translation>How the characters are laid out and which files are written</translation>
    </message>
    <message>
        <source>画像の形式</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>パレットの色数を制限します</source>
        <translation>Limits the number of palette colours</translation>
    </message>
    <message>
        <source>パレットの色数（2～256）</source>
        <translation>Number of palette colours (2 to 256)</translation>
    </message>
    <message>
        <source>透明な部分を合成する下地の色</source>
        <translation>Colour that transparent parts are laid over</translation>
    </message>
    <message>
        <source>書き出す画像の倍率（1～4倍）</source>
        <translation>Scale of the exported images (1x to 4x)</translation>
    </message>
    <message>
        <source>1文字ずつのファイル名。{c} が文字に置き換わります</source>
        <translation>File name of each character; {c} becomes the character</translation>
    </message>
    <message>
        <source>記号も含めた15文字すべてを書き出します</source>
        <translation>Writes all 15 characters, signs included</translation>
    </message>
    <message>
        <source>書き出し先のファイルまたはフォルダー</source>
        <translation>File or folder to write to</translation>
    </message>
    <message>
        <source>書き出し先を選びます</source>
        <translation>Chooses where to write</translation>
    </message>
    <message>
        <source>この設定で書き出します</source>
        <translation>Exports with these choices</translation>
    </message>
    <message>
        <source>書き出さずに閉じます</source>
        <translation>Closes without exporting</translation>
    </message>
    <message>
        <source>背景の多色グラデーションか画像を編集します</source>
        <translation>Edits the background&apos;s multi-colour gradient or image</translation>
    </message>
    <message>
        <source>文字の多色グラデーションか画像を編集します</source>
        <translation>Edits the characters&apos; multi-colour gradient or image</translation>
    </message>
    <message>
        <source>背景の塗り方: 単色、4種類のグラデーション、多色グラデーション、画像</source>
        <translation>How the background is filled: one colour, four gradients, a multi-colour gradient or an image</translation>
    </message>
    <message>
        <source>文字の塗り方: 単色、4種類のグラデーション、多色グラデーション、画像</source>
        <translation>How the characters are filled: one colour, four gradients, a multi-colour gradient or an image</translation>
    </message>
    <message>
        <source>文字の影（ドロップシャドウ）を表示します</source>
        <translation>Shows a drop shadow under the characters</translation>
    </message>
    <message>
        <source>影の色。クリックで色を選びます</source>
        <translation>The shadow&apos;s colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>影の横のずれ（−32～32ピクセル、右が正）</source>
        <translation>The shadow&apos;s horizontal offset (−32 to 32 pixels, right is positive)</translation>
    </message>
    <message>
        <source>影の縦のずれ（−32～32ピクセル、下が正）</source>
        <translation>The shadow&apos;s vertical offset (−32 to 32 pixels, down is positive)</translation>
    </message>
    <message>
        <source>影のぼかしの半径（0～32ピクセル）</source>
        <translation>The shadow&apos;s blur radius (0 to 32 pixels)</translation>
    </message>
    <message>
        <source>影をぼかす前に太らせる幅（0～16ピクセル）</source>
        <translation>How far the shadow is grown before it is blurred (0 to 16 pixels)</translation>
    </message>
    <message>
        <source>文字の周りの光彩を表示します</source>
        <translation>Shows a glow around the characters</translation>
    </message>
    <message>
        <source>光彩の色。クリックで色を選びます</source>
        <translation>The glow&apos;s colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>光彩のぼかしの半径（0～32ピクセル）</source>
        <translation>The glow&apos;s blur radius (0 to 32 pixels)</translation>
    </message>
    <message>
        <source>光彩をぼかす前に太らせる幅（0～16ピクセル）</source>
        <translation>How far the glow is grown before it is blurred (0 to 16 pixels)</translation>
    </message>
    <message>
        <source>縁取りの外側にもう一本の縁取りを表示します</source>
        <translation>Shows a second outline outside the outline</translation>
    </message>
    <message>
        <source>二本目の縁取りの色。クリックで色を選びます</source>
        <translation>The second outline&apos;s colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>二本目の縁取りの太さ（0～16ピクセル）</source>
        <translation>The second outline&apos;s thickness (0 to 16 pixels)</translation>
    </message>
    <message>
        <source>文字の内側の影を表示します</source>
        <translation>Shows a shadow inside the characters</translation>
    </message>
    <message>
        <source>内側の影の色。クリックで色を選びます</source>
        <translation>The inner shadow&apos;s colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>内側の影の横のずれ（−16～16ピクセル）</source>
        <translation>The inner shadow&apos;s horizontal offset (−16 to 16 pixels)</translation>
    </message>
    <message>
        <source>内側の影の縦のずれ（−16～16ピクセル）</source>
        <translation>The inner shadow&apos;s vertical offset (−16 to 16 pixels)</translation>
    </message>
    <message>
        <source>内側の影のぼかしの半径（0～16ピクセル）</source>
        <translation>The inner shadow&apos;s blur radius (0 to 16 pixels)</translation>
    </message>
    <message>
        <source>各数字の下に消灯したセグメントを薄く表示します</source>
        <translation>Shows the unlit segments faintly under each digit</translation>
    </message>
    <message>
        <source>消灯セグメントの色。クリックで色を選びます</source>
        <translation>The unlit segments&apos; colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>消灯セグメントとして描く文字（1文字、初期値 8）</source>
        <translation>The character drawn as the unlit segments (one character, 8 by default)</translation>
    </message>
    <message>
        <source>各文字の後ろにカードを表示します</source>
        <translation>Shows a card behind each character</translation>
    </message>
    <message>
        <source>カードの塗り: 単色、グラデーション、多色グラデーション、画像</source>
        <translation>The card&apos;s fill: solid, gradients, multi-stop gradient, image</translation>
    </message>
    <message>
        <source>カードの多色グラデーションまたは画像を編集します</source>
        <translation>Edits the card&apos;s multi-stop gradient or image</translation>
    </message>
    <message>
        <source>カードの基本色。クリックで色を選びます</source>
        <translation>The card&apos;s base colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>カードのグラデーションの追加色。クリックで色を選びます</source>
        <translation>The added colour of the card&apos;s gradient. Click to choose a colour</translation>
    </message>
    <message>
        <source>セルの各辺とカードの間の余白（0～16ピクセル）</source>
        <translation>The margin between each side of the cell and the card (0 to 16 pixels)</translation>
    </message>
    <message>
        <source>カードの角の丸みの半径（0～32ピクセル）</source>
        <translation>The radius of the card&apos;s rounded corners (0 to 32 pixels)</translation>
    </message>
    <message>
        <source>カードの中央を横切る分割線の太さ（0～4ピクセル、0 で線なし）</source>
        <translation>The thickness of the split line across the card&apos;s middle (0 to 4 pixels, 0 for none)</translation>
    </message>
    <message>
        <source>分割線の色。クリックで色を選びます</source>
        <translation>The split line&apos;s colour. Click to choose a colour</translation>
    </message>
    <message>
        <source>カードの上端を明るくする強さ（0～100%）</source>
        <translation>How strongly the card&apos;s top edge is lit (0 to 100%)</translation>
    </message>
    <message>
        <source>カードの下端を暗くする強さ（0～100%）</source>
        <translation>How strongly the card&apos;s bottom is shaded (0 to 100%)</translation>
    </message>
    <message>
        <source>アニメーションの動き: なし、光沢、色の循環、明滅、点灯</source>
        <translation>The motion: none, shine, colour cycle, pulse or light-up</translation>
    </message>
    <message>
        <source>1回の動きのコマ数（2～60）</source>
        <translation>Frames in one run of the motion (2 to 60)</translation>
    </message>
    <message>
        <source>1コマを表示する時間（20～1000ミリ秒）</source>
        <translation>How long each frame shows (20 to 1000 ms)</translation>
    </message>
    <message>
        <source>繰り返す回数（0 はずっと、65535 まで）</source>
        <translation>How many times it plays (0 forever, up to 65535)</translation>
    </message>
    <message>
        <source>光沢の帯の幅（文字の幅の 5～100%）</source>
        <translation>The shine band&apos;s width (5 to 100% of the cell width)</translation>
    </message>
    <message>
        <source>光沢の帯の傾き（垂直から −60～60 度）</source>
        <translation>The shine band&apos;s slant (−60 to 60 degrees from upright)</translation>
    </message>
    <message>
        <source>明滅でいちばん薄くなるときの濃さ（0～100%）</source>
        <translation>How faint the pulse gets at its lowest (0 to 100%)</translation>
    </message>
    <message>
        <source>点灯したままでいる長さ（1回の 0～100%）</source>
        <translation>How long the light-up holds (0 to 100% of a run)</translation>
    </message>
    <message>
        <source>プレビューとカウンタ確認の見本で動きを再生します</source>
        <translation>Plays the motion in the preview and in the counter check&apos;s sample</translation>
    </message>
    <message>
        <source>背景の色をすべて透明（アルファ 0）にします。カウンタを置いたページの背景が、文字のまわりに透けて見えます。切ると同じ色が不透明に戻ります</source>
        <translation>Makes every background colour transparent (alpha 0): the page the counter is placed on shows through around the characters. Turning it off brings the same colours back, opaque</translation>
    </message>
    <message>
        <source>はみ出す文字にだけ、収まる最大の個別サイズを付けます。ほかの文字は基本のサイズのままです</source>
        <translation>Gives only the characters that are cut off their own size, the largest that fits; the others keep the base size</translation>
    </message>
</context>
<context>
    <name>CounterCheck</name>
    <message>
        <source>カウンタ確認</source>
        <translation>Counter check</translation>
    </message>
    <message>
        <source>表示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>桁揃え</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>ページの色</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>はみ出し</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>8～128 のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）</source>
        <translation>Clipped at every size from 8 to 128 (the outline or an offset is too large)</translation>
    </message>
    <message>
        <source>表示例が大きすぎて表示できません</source>
        <translation>The sample is too large to show</translation>
    </message>
    <message>
        <source>※</source>
        <translation>*</translation>
    </message>
    <message>
        <source>%1 は 8 以上のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）</source>
        <translation>%1 is cut off at every size from 8 up (the outline or an offset is too large)</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>効果</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>塗り</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>追加色</source>
        <translation>Added colour</translation>
    </message>
    <message>
        <source>余白</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>角の半径</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>分割線</source>
        <translation>Split line</translation>
    </message>
    <message>
        <source>分割線の色</source>
        <translation>Split line colour</translation>
    </message>
    <message>
        <source>上端の光</source>
        <translation>Top light</translation>
    </message>
    <message>
        <source>下端の影</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>消灯セグメント</source>
        <translation>Unlit segments</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>ドロップシャドウ</source>
        <translation>Drop shadow</translation>
    </message>
    <message>
        <source>外側の光彩</source>
        <translation>Outer glow</translation>
    </message>
    <message>
        <source>二重の縁取り</source>
        <translation>Second outline</translation>
    </message>
    <message>
        <source>内側の影</source>
        <translation>Inner shadow</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>横のずれ</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>縦のずれ</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>広がり</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>太さ</source>
        <translation>Thickness</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>その他の形式で書き出し</source>
        <translation>Export in another form</translation>
    </message>
    <message>
        <source>書き出す形</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>画像の種類</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>色数</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>指定する</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>ページの色</source>
        <translation>Page colour</translation>
    </message>
    <message>
        <source>倍率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>x</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File names</translation>
    </message>
    <message>
        <source>{c} と画像の拡張子 ({c} は文字の名前)</source>
        <translation>{c} and the image extension ({c} is the character name)</translation>
    </message>
    <message>
        <source>15文字すべて</source>
        <translation>All 15 characters</translation>
    </message>
    <message>
        <source>保存先ファイル</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>保存先フォルダ</source>
        <translation>Save to folder</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>プレビュー (ページの色の上)</source>
        <translation>Preview (on the page colour)</translation>
    </message>
    <message>
        <source>書き出すファイル: %1</source>
        <translation>Files written: %1</translation>
    </message>
    <message>
        <source>%1 (フォルダの隣)</source>
        <translation>%1 (beside the folder)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>書き出し中…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>書き出すファイルの保存</source>
        <translation>Save the exported file</translation>
    </message>
    <message>
        <source>書き出すフォルダの選択</source>
        <translation>Choose the export folder</translation>
    </message>
    <message>
        <source>%1ファイル (*%2)</source>
        <translation>%1 files (*%2)</translation>
    </message>
    <message>
        <source>文字ごとのファイル (フォルダ)</source>
        <translation>A file per character (folder)</translation>
    </message>
    <message>
        <source>10文字の帯 0123456789</source>
        <translation>10-character strip 0123456789</translation>
    </message>
    <message>
        <source>15文字の帯 (ZelkoN)</source>
        <translation>15-character strip (ZelkoN)</translation>
    </message>
    <message>
        <source>12文字の帯 (Zelko2)</source>
        <translation>12-character strip (Zelko2)</translation>
    </message>
    <message>
        <source>ウェブページ一式 (フォルダ)</source>
        <translation>Web page kit (folder)</translation>
    </message>
    <message>
        <source>ゲームエンジン用一式 (フォルダ)</source>
        <translation>Game engine kit (folder)</translation>
    </message>
    <message>
        <source>両端の画像</source>
        <translation>End caps</translation>
    </message>
    <message>
        <source>暗いページ用</source>
        <translation>For dark pages</translation>
    </message>
    <message>
        <source>暗い色のデザインの設定ファイルかギャラリーのデザイン名 (空なら作らない)</source>
        <translation>Settings file or gallery name of a dark design (none if empty)</translation>
    </message>
    <message>
        <source>暗い色のデザインを開く</source>
        <translation>Open the dark design</translation>
    </message>
    <message>
        <source>設定ファイル (*.TLM_Setting)</source>
        <translation>Settings files (*.TLM_Setting)</translation>
    </message>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>カウンターのテーマ (フォルダ)</source>
        <translation>Counter theme (folder)</translation>
    </message>
    <message>
        <source>PNG (フルカラー・透明度あり)</source>
        <translation>PNG (full colour with alpha)</translation>
    </message>
    <message>
        <source>PNG (256色以下のパレット)</source>
        <translation>PNG (palette, 256 colours or fewer)</translation>
    </message>
    <message>
        <source>GIF (透明色1色)</source>
        <translation>GIF (one transparent colour)</translation>
    </message>
    <message>
        <source>BMP (ページの色の上)</source>
        <translation>BMP (on the page colour)</translation>
    </message>
    <message>
        <source>WebP (可逆圧縮・透明度あり)</source>
        <translation>WebP (lossless with alpha)</translation>
    </message>
    <message>
        <source>アニメーションで書き出す</source>
        <translation>Export animated</translation>
    </message>
    <message>
        <source>表示時間</source>
        <translation>Frame time</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> 回</source>
        <translation> times</translation>
    </message>
    <message>
        <source>アニメーションにできるのは文字ごとのファイル、カウンターのテーマ、10文字と15文字の帯です</source>
        <translation>Only files per character, counter themes and the 10- and 15-character strips can be animated</translation>
    </message>
    <message>
        <source>アニメーションは GIF か WebP で書き出します</source>
        <translation>Animations are written as GIF or WebP</translation>
    </message>
    <message>
        <source>%1 はすでにあります。置き換えますか？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>フォルダ %1 にはファイルがあります。書き出すファイルで置き換えますか？（書き出さないファイルはそのまま残ります）</source>
        <translation>The folder %1 holds files. Replace them with the exported files? (Files the export does not write stay as they are.)</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>メモリが足りないため書き出せません（約 %1 MB 必要、1 コマ %2 × %3 ピクセル）</source>
        <translation>Not enough memory to export (about %1 MB needed, one frame %2 × %3 pixels)</translation>
    </message>
    <message>
        <source>カウンター画像の元になる画像がまだ描画されていません。</source>
        <translation>The images the counter image is made from have not been drawn yet.</translation>
    </message>
    <message>
        <source>ファイル名のパターンに {c} がありません: %1</source>
        <translation>The file name pattern has no {c}: %1</translation>
    </message>
    <message>
        <source>ファイル名のパターンに / や .. は使えません: %1</source>
        <translation>The file name pattern cannot contain / or ..: %1</translation>
    </message>
    <message>
        <source>ファイル名のパターンに改行などの制御文字は使えません: %1</source>
        <translation>The file name pattern cannot contain a line break or another control character: %1</translation>
    </message>
    <message>
        <source>%1 は %2 の形式では書き出せません</source>
        <translation>%1 cannot be exported as %2</translation>
    </message>
    <message>
        <source>倍率は %1 から %2 までです: %3</source>
        <translation>The scale goes from %1 to %2: %3</translation>
    </message>
    <message>
        <source>色数は %1 から %2 までです: %3</source>
        <translation>The number of colours goes from %1 to %2: %3</translation>
    </message>
    <message>
        <source>このファイル名は使えません</source>
        <translation>this file name cannot be used</translation>
    </message>
    <message>
        <source>同じ名前のファイルが二つあります</source>
        <translation>two files have the same name</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーが二つあります</source>
        <translation>two folders are one and the same</translation>
    </message>
    <message>
        <source>GIF 画像を作れませんでした（%1）</source>
        <translation>Could not make the GIF image (%1)</translation>
    </message>
    <message>
        <source>%1 は明暗の組では書き出せません</source>
        <translation>%1 cannot be exported as a light and dark pair</translation>
    </message>
    <message>
        <source>暗い色のデザインは1桁の幅と高さを同じにしてください</source>
        <translation>The dark design needs the same cell width and height</translation>
    </message>
    <message>
        <source>WebP 画像を作れませんでした（libwebp エラー %1）</source>
        <translation>Could not make the WebP image (libwebp error %1)</translation>
    </message>
    <message>
        <source>画像の色を減らせませんでした（libimagequant エラー %1）</source>
        <translation>Could not reduce the colours of the image (libimagequant error %1)</translation>
    </message>
    <message>
        <source>WebP 画像を作れませんでした（%1）</source>
        <translation>Could not make the WebP image (%1)</translation>
    </message>
    <message>
        <source>フォント名には引用符、&quot;=&quot;、改行、制御文字、U+2028、U+2029 を使えません: &apos;%1&apos;</source>
        <translation>a font name cannot hold a quote, &quot;=&quot;, a line break, a control character, U+2028 or U+2029: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>%1 に書き込めません（%2）</source>
        <translation>Cannot write to %1 (%2)</translation>
    </message>
    <message>
        <source>ビットマップの保存に失敗しました。</source>
        <translation>Saving the bitmap failed.</translation>
    </message>
    <message>
        <source>ビットマップの保存に失敗しました。（%1）</source>
        <translation>Saving the bitmap failed. (%1)</translation>
    </message>
    <message>
        <source>メモリが足りないため画像を作れません（%1 × %2 ピクセル）</source>
        <translation>Not enough memory to make the image (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスク使用量の上限に達しています</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>書き込む権限がありません</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>途中にフォルダーでないファイルがあります</source>
        <translation>a part of the path is a file, not a folder</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります</source>
        <translation>a folder has the same name</translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>リンクが循環しています</source>
        <translation>the links form a loop</translation>
    </message>
    <message>
        <source>ファイルサイズの上限を超えます</source>
        <translation>it exceeds the file size limit</translation>
    </message>
    <message>
        <source>入出力エラーが起きました</source>
        <translation>an input/output error occurred</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>ファイルが使用中です</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>共有フォルダーにある他のユーザーのシンボリックリンクなので、たどりません</source>
        <translation>it is another user&apos;s symbolic link in a shared folder, which is not followed</translation>
    </message>
    <message>
        <source>保存すると設定ファイルとして大きすぎます。%1 MB、%2 行まで</source>
        <translation>saved, it would be too large for a settings file; at most %1 MB and %2 lines</translation>
    </message>
    <message>
        <source>ファイルを作れません</source>
        <translation>cannot create the file</translation>
    </message>
    <message>
        <source>書き込みに失敗しました</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>ファイルを置き換えられません</source>
        <translation>cannot replace the file</translation>
    </message>
    <message>
        <source>%1 を読み込めません（%2）</source>
        <translation>Cannot read %1 (%2)</translation>
    </message>
    <message>
        <source>書き込み禁止のファイルです</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>読み込む権限がありません</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>システムエラー %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>読み込みに失敗しました</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>フォントファイルのパス %1 に改行などの制御文字か UTF-8 でないバイトがあります</source>
        <translation>the font file path %1 holds a line break or another control character, or bytes that are not UTF-8</translation>
    </message>
    <message>
        <source>%1 は設定ファイルとしては大きすぎます（%2 MB、%3 行まで）</source>
        <translation>%1 is too large for a settings file (at most %2 MB and %3 lines)</translation>
    </message>
    <message>
        <source>フォントファイルのパス「%1」の先頭か末尾に空白があります</source>
        <translation>The font file path “%1” begins or ends with a space</translation>
    </message>
    <message>
        <source>自分のものでないフォルダーにある他のユーザーのシンボリックリンクなので、たどりも置き換えもしません</source>
        <translation>it is another user&apos;s symbolic link in a folder that is not yours, which is neither followed nor replaced</translation>
    </message>
    <message>
        <source>別の書き出しがこの場所に書き込んでいます</source>
        <translation>another export is writing into this place</translation>
    </message>
    <message>
        <source>画像ファイルのパス %1 に改行などの制御文字か UTF-8 でないバイトがあります</source>
        <translation>the image file path %1 holds a line break or another control character, or bytes that are not UTF-8</translation>
    </message>
    <message>
        <source>画像ファイルのパス「%1」の先頭か末尾に空白があります</source>
        <translation>The image file path “%1” begins or ends with a space</translation>
    </message>
    <message>
        <source>%1 には別の書き出しが書き込んでいます。終わるまで待ちます</source>
        <translation>Another export is writing into %1. Waiting until it has finished</translation>
    </message>
</context>
<context>
    <name>FillMessages</name>
    <message>
        <source>画像ファイル %1 を読み込めません（%2）。代わりに基本色で塗ります。</source>
        <translation>Cannot read the image file %1 (%2). The base colour is used instead.</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>画像が選ばれていません</source>
        <translation>no image is chosen</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>画像が大きすぎます（%1 × %2 ピクセル）</source>
        <translation>the image is too large (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>FillMode</name>
    <message>
        <source>基本色単色</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>グラデーション１</source>
        <translation>Gradient 1</translation>
    </message>
    <message>
        <source>グラデーション２</source>
        <translation>Gradient 2</translation>
    </message>
    <message>
        <source>グラデーション３</source>
        <translation>Gradient 3</translation>
    </message>
    <message>
        <source>グラデーション４</source>
        <translation>Gradient 4</translation>
    </message>
</context>
<context>
    <name>FillTexts</name>
    <message>
        <source>多色グラデーション</source>
        <translation>Multi-stop</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>編集…</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>中心 X (%)</source>
        <translation>Centre X (%)</translation>
    </message>
    <message>
        <source>中心 Y (%)</source>
        <translation>Centre Y (%)</translation>
    </message>
    <message>
        <source>半径 (%)</source>
        <translation>Radius (%)</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>クリックで追加、下へドラッグまたは Delete で削除</source>
        <translation>Click to add; drag down or press Delete to remove</translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>引き伸ばす</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>並べる（100%）</source>
        <translation>Tile (100%)</translation>
    </message>
    <message>
        <source>画像 (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>ゴールド</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>シルバー</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>夕焼け</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>ネオン</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>空</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>炎</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>クローム</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>ギャラリーから選ぶ…</source>
        <translation>Choose from Gallery…</translation>
    </message>
    <message>
        <source>ギャラリー</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>用意されたデザイン</source>
        <translation>Built-in designs</translation>
    </message>
    <message>
        <source>自分のデザイン</source>
        <translation>My designs</translation>
    </message>
    <message>
        <source>現在のデザインをギャラリーに保存</source>
        <translation>Save Current Design to Gallery</translation>
    </message>
    <message>
        <source>デザインの名前:</source>
        <translation>Design name:</translation>
    </message>
    <message>
        <source>選ぶ</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>FontFileMessages</name>
    <message>
        <source>フォントファイル %1 を使えません（%2）</source>
        <translation>Cannot use the font file %1 (%2)</translation>
    </message>
    <message>
        <source>ファイルではありません</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>%1 MB を超えています</source>
        <translation>it is larger than %1 MB</translation>
    </message>
    <message>
        <source>アウトラインフォントとして読めません</source>
        <translation>it cannot be read as an outline font</translation>
    </message>
    <message>
        <source>%1。フォント名 %2 で描きます。</source>
        <translation>%1. Drawing with the font name %2.</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>LED 7セグメント</source>
        <translation>LED seven-segment</translation>
    </message>
    <message>
        <source>液晶表示</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>14セグメント</source>
        <translation>Fourteen-segment</translation>
    </message>
    <message>
        <source>オドメーター</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>ネオン</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>黒板</source>
        <translation>Chalkboard</translation>
    </message>
    <message>
        <source>ゴールド</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>クローム</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>レトロドット</source>
        <translation>Retro pixel</translation>
    </message>
    <message>
        <source>コミック</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>ミニマル</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>手書き</source>
        <translation>Handwriting</translation>
    </message>
    <message>
        <source>夕焼け</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>木目</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>フリップ時計</source>
        <translation>Flip clock</translation>
    </message>
    <message>
        <source>白いオドメーター</source>
        <translation>Light odometer</translation>
    </message>
    <message>
        <source>LED 消灯セグメント付き</source>
        <translation>LED with unlit segments</translation>
    </message>
    <message>
        <source>液晶表示 消灯セグメント付き</source>
        <translation>LCD with unlit segments</translation>
    </message>
    <message>
        <source>フラット（明るいページ用）</source>
        <translation>Flat (for light pages)</translation>
    </message>
    <message>
        <source>フラット（暗いページ用）</source>
        <translation>Flat (for dark pages)</translation>
    </message>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
</context>
<context>
    <name>ImageBaseSettingTexts</name>
    <message>
        <source>画像基本設定</source>
        <translation>Image basics</translation>
    </message>
    <message>
        <source>1桁分の画像サイズ</source>
        <translation>Image size of one digit</translation>
    </message>
    <message>
        <source>1桁の幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>1桁の高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>画像背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>基本色</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>追加色</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>ImageFontSettingTexts</name>
    <message>
        <source>フォント名で絞り込み</source>
        <translation>Search faces</translation>
    </message>
    <message>
        <source>%1（この文字セット以外）</source>
        <translation>%1 (not in this character set)</translation>
    </message>
    <message>
        <source>フォント設定</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>現在のフォント：</source>
        <translation>Current font: </translation>
    </message>
    <message>
        <source>フォント選択</source>
        <translation>Font choice</translation>
    </message>
    <message>
        <source>ファイルから…</source>
        <translation>From file…</translation>
    </message>
    <message>
        <source>フォントファイルを開く</source>
        <translation>Open a font file</translation>
    </message>
    <message>
        <source>フォントファイル (*.ttf *.otf *.ttc *.otc)</source>
        <translation>Font files (*.ttf *.otf *.ttc *.otc)</translation>
    </message>
    <message>
        <source>%1（ファイル %2）</source>
        <translation>%1 (file %2)</translation>
    </message>
    <message>
        <source>フォントスタイル</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>取り消し線</source>
        <translation>Strike out</translation>
    </message>
    <message>
        <source>フォントサイズ</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>フォント色</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>基本色</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>追加色</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>輪郭線</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>輪郭色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>太さ</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>IndividualSettingTexts</name>
    <message>
        <source>位置調整</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>X位置</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y位置</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>フォントサイズ</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>個別に設定する</source>
        <translation>Own size</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>はみ出しはありません</source>
        <translation>Nothing is clipped</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>使える文字は 0123456789- .%/ だけです</source>
        <translation>Only 0123456789- .%/ can be used</translation>
    </message>
    <message>
        <source>フォントサイズを合わせる</source>
        <translation>Fit font size</translation>
    </message>
    <message>
        <source>中央に揃える</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>文字ごとに合わせる</source>
        <translation>Fit each character</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>設定の保存</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>設定の読み込み</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>設定ファイル (*.TLM_Setting)</source>
        <translation>Settings files (*.TLM_Setting)</translation>
    </message>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>ZelkoN用カウンター画像の保存</source>
        <translation>Save a ZelkoN counter image</translation>
    </message>
    <message>
        <source>PNGファイル (*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <source>Zelko2用カウンター画像の保存</source>
        <translation>Save a Zelko2 counter image</translation>
    </message>
    <message>
        <source>BMPファイル (*.bmp)</source>
        <translation>BMP files (*.bmp)</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>画像書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ZelkoN用カウンタ画像形式で書き出し</source>
        <translation>Export as a ZelkoN counter image</translation>
    </message>
    <message>
        <source>Zelko2用カウンタ画像形式で書き出し</source>
        <translation>Export as a Zelko2 counter image</translation>
    </message>
    <message>
        <source>その他の形式で書き出し…</source>
        <translation>Export in another form…</translation>
    </message>
    <message>
        <source>設定の初期化</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>このプログラムについて</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>表示言語 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>表示言語は次回の起動から切り替わります。</source>
        <translation>The language changes the next time Tallymint starts.</translation>
    </message>
    <message>
        <source>カウンタ画像</source>
        <translation>Counter image</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>基本設定</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>微調整(数字０～９記号)</source>
        <translation>Fine-tune (0-9, signs)</translation>
    </message>
    <message>
        <source>マイナス</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>パーセント</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>スラッシュ</source>
        <translation>Slash</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>最近使った設定</source>
        <translation>Recent Designs</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1 が見つからないため、最近使った設定から外しました。</source>
        <translation>%1 cannot be found and has been removed from Recent Designs.</translation>
    </message>
    <message>
        <source>設定に保存していない変更があります。終了する前に保存しますか？</source>
        <translation>The design has changes that are not saved. Save them before quitting?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存しました: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>読み込んだ設定には、画面で設定できる範囲を外れた値があります。設定はファイルの値のまま使います。

%1</source>
        <translation>The loaded design has values outside the ranges the panels offer. The design keeps the file&apos;s values.

%1</translation>
    </message>
    <message>
        <source>%1 = %2（範囲 %3～%4）</source>
        <translation>%1 = %2 (range %3 to %4)</translation>
    </message>
    <message>
        <source>Tallymint の開発者が作りました。</source>
        <translation>Made by the Tallymint developers.</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>MotionMessages</name>
    <message>
        <source>%1 はアニメーションで書き出せません</source>
        <translation>%1 cannot be exported as an animation</translation>
    </message>
    <message>
        <source>デザインに動きがありません（動きを選んでください）</source>
        <translation>The design has no motion (choose a motion)</translation>
    </message>
    <message>
        <source>コマ数は %1 から %2 までです: %3</source>
        <translation>Frames go from %1 to %2: %3</translation>
    </message>
    <message>
        <source>コマの表示時間は %1 から %2 ミリ秒までです: %3</source>
        <translation>The frame delay goes from %1 to %2 ms: %3</translation>
    </message>
    <message>
        <source>光沢の幅は %1 から %2 % までです: %3</source>
        <translation>The shine width goes from %1 to %2 %: %3</translation>
    </message>
    <message>
        <source>光沢の角度は %1 から %2 度までです: %3</source>
        <translation>The shine angle goes from %1 to %2 degrees: %3</translation>
    </message>
    <message>
        <source>明滅の最小は %1 から %2 % までです: %3</source>
        <translation>The pulse minimum goes from %1 to %2 %: %3</translation>
    </message>
    <message>
        <source>点灯の保持は %1 から %2 % までです: %3</source>
        <translation>The light-up hold goes from %1 to %2 %: %3</translation>
    </message>
</context>
<context>
    <name>MotionPanel</name>
    <message>
        <source>アニメーション</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>動き</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>光沢</source>
        <translation>Shine</translation>
    </message>
    <message>
        <source>色の循環</source>
        <translation>Colour cycle</translation>
    </message>
    <message>
        <source>明滅</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>点灯</source>
        <translation>Light-up</translation>
    </message>
    <message>
        <source>コマ数</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>表示時間 (ms)</source>
        <translation>Delay (ms)</translation>
    </message>
    <message>
        <source>繰り返し</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>ずっと</source>
        <translation>Forever</translation>
    </message>
    <message>
        <source>光沢の幅 (%)</source>
        <translation>Shine width (%)</translation>
    </message>
    <message>
        <source>光沢の角度</source>
        <translation>Shine angle</translation>
    </message>
    <message>
        <source>明滅の最小 (%)</source>
        <translation>Pulse minimum (%)</translation>
    </message>
    <message>
        <source>点灯の保持 (%)</source>
        <translation>Light-up hold (%)</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>アニメーション %1</source>
        <translation>Animation %1</translation>
    </message>
</context>
<context>
    <name>RenderMessages</name>
    <message>
        <source>セルの幅または高さが 0 以下なので画像を作れません（幅 %1、高さ %2）。</source>
        <translation>The cell width or height is 0 or less, so no image can be made (width %1, height %2).</translation>
    </message>
    <message>
        <source>画像が大きすぎます（%1 × %2 ピクセル）。一辺 %3 ピクセル、全体で %4 ピクセルまでにしてください。</source>
        <translation>The image is too large (%1 × %2 pixels). Keep each side to %3 pixels and the whole to %4 pixels.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>8～128 のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）</source>
        <translation>Cut off at every size from 8 to 128 (the outline or an offset is too large)</translation>
    </message>
    <message>
        <source>%1 は 8 以上のどのサイズでもはみ出します（縁取りか位置調整が大きすぎます）</source>
        <translation>%1 is cut off at every size from 8 up (the outline or an offset is too large)</translation>
    </message>
    <message>
        <source>%1 には %2 が要ります</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>a name</translation>
    </message>
    <message>
        <source>%1 が2回以上あります</source>
        <translation>%1 given more than once</translation>
    </message>
    <message>
        <source>--preset と --settings は一緒に使えません</source>
        <translation>--preset and --settings cannot be used together</translation>
    </message>
    <message>
        <source>プリセット &apos;%1&apos; はありません（tallymint-cli gallery で一覧できます）</source>
        <translation>unknown preset &apos;%1&apos; (tallymint-cli gallery lists them)</translation>
    </message>
    <message>
        <source>gallery にはオプションを付けられません</source>
        <translation>gallery takes no options</translation>
    </message>
    <message>
        <source>--animate は明暗の組を書き出しません: --pair-dark を外してください</source>
        <translation>--animate writes no light and dark pair: leave out --pair-dark</translation>
    </message>
    <message>
        <source>余分な引数 &apos;%1&apos; があります</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>export には --format ZelkoN|Zelko2 か --layout LAYOUT が要ります</source>
        <translation>export needs --format ZelkoN|Zelko2 or --layout LAYOUT</translation>
    </message>
    <message>
        <source>形式 &apos;%1&apos; はありません（ZelkoN か Zelko2）</source>
        <translation>unknown format &apos;%1&apos; (ZelkoN or Zelko2)</translation>
    </message>
    <message>
        <source>%1 には --%2 を付けられません</source>
        <translation>%1 takes no --%2</translation>
    </message>
    <message>
        <source>%1 には --output PATH が要ります</source>
        <translation>%1 needs --output PATH</translation>
    </message>
    <message>
        <source>--output にはフォルダではなくファイル名が要ります: %1</source>
        <translation>--output needs a file name, not a folder: %1</translation>
    </message>
    <message>
        <source>--settings にはファイル名が要ります</source>
        <translation>--settings needs a file name</translation>
    </message>
    <message>
        <source>preview には --text が要ります（例: --text 0001234）</source>
        <translation>preview needs --text, such as --text 0001234</translation>
    </message>
    <message>
        <source>--pad には 0～%1 の整数が要ります: &apos;%2&apos;</source>
        <translation>--pad takes a whole number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--text が空です: 並べるものがありません</source>
        <translation>--text is empty: nothing to compose</translation>
    </message>
    <message>
        <source>--page には RRGGBB か transparent が要ります: &apos;%1&apos;</source>
        <translation>--page takes RRGGBB or transparent, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--scale には 1 か 2 が要ります: &apos;%1&apos;</source>
        <translation>--scale takes 1 or 2, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 には --layout が要ります</source>
        <translation>%1 needs --layout</translation>
    </message>
    <message>
        <source>--layout を付けられるのは export だけです</source>
        <translation>only export takes --layout</translation>
    </message>
    <message>
        <source>--format と --layout はどちらか一方だけにしてください</source>
        <translation>give either --format or --layout, not both</translation>
    </message>
    <message>
        <source>画像の種類 &apos;%1&apos; はありません（png、png8、gif、bmp、webp）</source>
        <translation>unknown type &apos;%1&apos; (png, png8, gif, bmp or webp)</translation>
    </message>
    <message>
        <source>%1 には RRGGBB の色が要ります: &apos;%2&apos;</source>
        <translation>%1 needs a colour as RRGGBB: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 には %2～%3 の数が要ります: &apos;%4&apos;</source>
        <translation>%1 needs a number from %2 to %3: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--delay には %1～%2 のミリ秒が要ります: &apos;%3&apos;</source>
        <translation>--delay needs milliseconds from %1 to %2: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--name-pattern は --layout digits 用です</source>
        <translation>--name-pattern is for --layout digits</translation>
    </message>
    <message>
        <source>--all-characters は --layout digits と theme 用です</source>
        <translation>--all-characters is for --layout digits and theme</translation>
    </message>
    <message>
        <source>--caps は --layout theme 用です</source>
        <translation>--caps is for --layout theme</translation>
    </message>
    <message>
        <source>--pair-dark と --dark-matte は --layout web と theme 用です</source>
        <translation>--pair-dark and --dark-matte are for --layout web and theme</translation>
    </message>
    <message>
        <source>--dark-matte には --pair-dark が要ります</source>
        <translation>--dark-matte needs --pair-dark</translation>
    </message>
    <message>
        <source>--face-name は --layout game 用です</source>
        <translation>--face-name is for --layout game</translation>
    </message>
    <message>
        <source>--face-name には名前が要ります</source>
        <translation>--face-name needs a name</translation>
    </message>
    <message>
        <source>--name-pattern にはパターンが要ります（例: ac{c}.gif）</source>
        <translation>--name-pattern needs a pattern such as ac{c}.gif</translation>
    </message>
    <message>
        <source>%1 には値が要ります</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 には --animate が要ります</source>
        <translation>%1 needs --animate</translation>
    </message>
    <message>
        <source>--animate で書き出せるのは --type gif か webp です: &apos;%1&apos;</source>
        <translation>--animate writes --type gif or webp, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>動き &apos;%1&apos; はありません（shine、cycle、pulse、lightup）</source>
        <translation>unknown motion &apos;%1&apos; (shine, cycle, pulse or lightup)</translation>
    </message>
    <message>
        <source>--loop には forever（または 0）か 1～%1 の再生回数が要ります: &apos;%2&apos;</source>
        <translation>--loop needs forever (or 0) or a number of plays from 1 to %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--animate には export --layout digits、theme、strip10、strip15 が要ります</source>
        <translation>--animate needs export --layout digits, theme, strip10 or strip15</translation>
    </message>
    <message>
        <source>使い方は &apos;tallymint-cli --help&apos; で表示します。</source>
        <translation>Try &apos;tallymint-cli --help&apos;.</translation>
    </message>
    <message>
        <source>--lang には ja か en が要ります</source>
        <translation>--lang needs ja or en</translation>
    </message>
    <message>
        <source>--lang には ja か en が要ります: &apos;%1&apos;</source>
        <translation>--lang takes ja or en, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>使い方:
</source>
        <translation>Usage:
</translation>
    </message>
    <message>
        <source>
--preset NAME  （--settings を取るコマンドすべて）--settings の代わりに、ギャラリーの
        デザイン NAME（組み込みのもの、またはユーザー自身のもの）を使います。
gallery 組み込みのデザインの名前とタイトルを、1行に1つずつ表示します。
--font-file PATH  （--help と --version 以外のコマンドすべて）フォントファイル PATH
        （.ttf .otf .ttc .otc）の最初のフェイスでデザインを描きます。プログラムの
        ファイルから… と同じです。save は DigitBaseFont_File として書きます。
        これがないとき、DigitBaseFont_File を使えないデザインは、標準エラーに警告を
        出してからフェイス名で描きます。
--lang ja|en  （コマンドすべて）ツールが話す言語。ないときは、ロケール（LC_ALL、
        LC_MESSAGES、LANG）が日本語なら日本語、それ以外なら英語です。

export  FILE のデザイン（ないときは初期化したデザイン）のカウンタ画像を書き出します:
        ZelkoN はアルファ付きで 15 セルの PNG、Zelko2 は白地に 12 セルの BMP です。
        PATH が &quot;.png&quot; か &quot;.bmp&quot; で終わっていなければ付け足します。
save    デザインを設定ファイルとして書きます。PATH があれば、その場で更新します。
</source>
        <translation>
--preset NAME  (every command that takes --settings) stands for --settings with
        the gallery design NAME: a built-in one or one of the user&apos;s own.
gallery lists the built-in designs: their names and titles, one a line.
--font-file PATH  (every command but --help and --version) draws the design with
        the first face of the font file PATH (.ttf .otf .ttc .otc), as the
        program&apos;s From file… does; save writes it as DigitBaseFont_File.
        Without it, a design whose DigitBaseFont_File cannot be used is drawn
        with its face name, after a warning on stderr.
--lang ja|en  (with every command) the language the tool speaks; without it
        Japanese when the locale (LC_ALL, LC_MESSAGES, LANG) is Japanese, else English.

export  writes the counter image of the design in FILE (or of the reset design):
        ZelkoN, a PNG of 15 cells with alpha; Zelko2, a BMP of 12 cells on white.
        &quot;.png&quot; or &quot;.bmp&quot; is appended to PATH unless it already ends so.
save    writes the design as a settings file, in place when PATH exists.
</translation>
    </message>
    <message>
        <source>check   セルからはみ出す文字ごとに &quot;char=4 right=3 bottom=1&quot;（各辺ではみ出す
        ピクセル数）のような行を出し、最後に &quot;largest_fitting_size=N&quot;（何もはみ出さない
        8..128 の最大の基本フォントサイズ。ないときは &quot;none&quot;）を出します。はみ出す
        文字があれば終了ステータスは 3、なければ 0 です。
preview TEXT（&quot;0123456789- .%/&quot; の文字）を、カウンタが表示するように ZelkoN 画像の
        セルから並べて書きます: N 文字になるまで前に 0 を詰め（既定 0、詰めない）、
        ページの色（既定 FFFFFF）か透過の上に、倍率 1 か 2 で描きます。PATH が &quot;.png&quot;
        で終わっていなければ付け足します。
fit     何もはみ出さない最大の基本フォントサイズにしたデザインを、設定ファイルとして
        PATH に書きます（プログラムの フォントサイズを合わせる）。--each-character
        （文字ごとに合わせる）では基本のサイズはそのままで、はみ出す文字にだけ収まる
        最大の個別サイズを付けます。どのサイズでもはみ出すとき（縁取りか位置調整が
        大きすぎるとき）は何も書かず、終了ステータスは 1 です。
</source>
        <translation>check   prints one line per character that its cell cuts off, such as
        &quot;char=4 right=3 bottom=1&quot; (pixels lost past each side), then
        &quot;largest_fitting_size=N&quot;, the largest base font size in 8..128 at which
        nothing is cut off (&quot;none&quot; if there is none). Exit status 3 when a
        character is cut off, 0 when none is.
preview writes TEXT (characters of &quot;0123456789- .%/&quot;) composed from the cells of
        the ZelkoN image as a counter shows it: zero-padded to N characters (default
        0, none), over the page colour (default FFFFFF) or transparent, at scale 1
        or 2. &quot;.png&quot; is appended to PATH unless it already ends so.
fit     writes the design as a settings file to PATH with the largest base font
        size at which nothing is cut off (the program&apos;s Fit font size).
        --each-character (Fit each character) keeps the base size and gives each
        character that is cut off the largest own size that fits it. Exit status 1,
        nothing written, when no size fits (an outline or offset too large).
</translation>
    </message>
    <message>
        <source>export、save、preview、fit は書いたファイルの名前を表示します。終了ステータス: 0 完了、
1 ファイルを読めないか書けない、またはデザインを書き出せない、2 使い方の誤り、
3 check がはみ出す文字を見つけた。
</source>
        <translation>export, save, preview and fit print the name of the written file. Exit status: 0 done,
1 a file could not be read or written or the design cannot be exported, 2 wrong
usage, 3 check found a character cut off.
</translation>
    </message>
    <message>
        <source>
ほかの形、画像の種類、大きさ:
</source>
        <translation>
Other layouts, image types and sizes:
</translation>
    </message>
    <message>
        <source>
動くカウンタ:
</source>
        <translation>
Counters that move:
</translation>
    </message>
    <message>
        <source>オプション &apos;%1&apos; はありません</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>コマンドがありません（export、save、check、preview、fit、gallery、serve、counts）</source>
        <translation>no command given (export, save, check, preview, fit, gallery, serve or counts)</translation>
    </message>
    <message>
        <source>コマンド &apos;%1&apos; はありません（export、save、check、preview、fit、gallery、serve、counts）</source>
        <translation>unknown command &apos;%1&apos; (export, save, check, preview, fit, gallery, serve or counts)</translation>
    </message>
    <message>
        <source>--pair-dark には設定ファイルかギャラリーのデザインの名前が要ります</source>
        <translation>--pair-dark needs a settings file or a gallery design&apos;s name</translation>
    </message>
    <message>
        <source>--listen には HOST:PORT が要ります（ポートは 0～65535）</source>
        <translation>--listen needs HOST:PORT (a port from 0 to 65535)</translation>
    </message>
    <message>
        <source>--designs にはフォルダが要ります</source>
        <translation>--designs needs a folder</translation>
    </message>
    <message>
        <source>--db にはファイル名か postgresql:// の URL が要ります</source>
        <translation>--db needs a file name or a postgresql:// URL</translation>
    </message>
    <message>
        <source>%1 には %2～%3 の整数が要ります</source>
        <translation>%1 must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>counts import には FILE が1つ要ります</source>
        <translation>counts import needs one FILE</translation>
    </message>
    <message>
        <source>--output にはファイル名が要ります</source>
        <translation>--output needs a file name</translation>
    </message>
    <message>
        <source>counts には import FILE か export が要ります</source>
        <translation>counts needs import FILE or export</translation>
    </message>
    <message>
        <source>
訪問を数える:
</source>
        <translation>
Counting visits:
</translation>
    </message>
    <message>
        <source>
serve   訪問を数え、その数をデザインで描きます: GET /@NAME は NAME（A-Z a-z 0-9 . _ : - の
        1～64 文字）の訪問を1回数えます。/@NAME?num=N は数えずに N を描き、
        /record/@NAME は数を JSON で返し、/ はデザインを一覧します。URL のパラメータ:
        theme、padding（0-16）、darkmode（0、1、auto）、scale（0.1-4）、pixelated（0、1）、
        align（top、center、bottom）、format（svg、png、webp、gif）。SIGTERM で止まり、
        SIGHUP でデザインを読み直します。
--listen HOST:PORT  応答するアドレス。既定は 127.0.0.1:8080
--designs DIR  DIR の .TLM_Setting ファイルを、組み込みのギャラリーに加えて、拡張子を
        除いた名前で配信します。NAME-dark.TLM_Setting は NAME の暗い組です
--db STORE  SQLite ファイル（既定 counts.sqlite）か postgresql:// の URL
--threads N  ワーカースレッドの数。既定はコア1つに1つ
--max-new-names-per-minute N  1つのクライアントアドレスが1分に始められる新しい
        名前の数。既定は 60
--access-log  要求ごとに1行を標準エラーに出します
counts  import FILE は数を Moe-Counter の SQLite ファイル（tb_count）の数まで
        引き上げます。export はすべての数を CSV で、標準出力か --output PATH に書きます
</source>
        <translation>
serve   counts visits and draws the count in a design: GET /@NAME counts one visit
        of NAME (1 to 64 of A-Z a-z 0-9 . _ : -); /@NAME?num=N draws N without
        counting; /record/@NAME gives the count as JSON; / lists the designs.
        URL parameters: theme, padding (0-16), darkmode (0, 1, auto), scale
        (0.1-4), pixelated (0, 1), align (top, center, bottom), format (svg, png,
        webp, gif). Stops on SIGTERM; SIGHUP loads the designs again.
--listen HOST:PORT  the address to answer on, default 127.0.0.1:8080
--designs DIR  serves the .TLM_Setting files of DIR by their base names, beside the
        built-in gallery; NAME-dark.TLM_Setting is the dark pair of NAME
--db STORE  a SQLite file (default counts.sqlite) or a postgresql:// URL
--threads N  worker threads, default one per core
--max-new-names-per-minute N  new names one client address may start, default 60
--access-log  one line per request on stderr
counts  import FILE raises the counts to those of a Moe-Counter SQLite file
        (tb_count); export writes every count as CSV, to stdout or --output PATH
</translation>
    </message>
    <message>
        <source>コマ %1/%2</source>
        <translation>frames %1/%2</translation>
    </message>
    <message>
        <source>
digits   フォルダ PATH に1文字1ファイルで書きます。名前は --name-pattern（既定は {c} と
         種類の拡張子。{c} は 0-9、minus、space、dot、percent、slash）。数字の10文字、
         --all-characters では15文字すべて
strip10  セル 0123456789 の画像1枚（PATH はファイル。--format と同じ）
strip15  15 セルすべての画像1枚（ZelkoN の形）
zelko2   セル 0123456789- の 12 セルの画像1枚（Zelko2 の形。既定は BMP）
web      画像と、数を表示する counter.html を入れたフォルダ PATH
game     画像、BMFont の counter.fnt、同じ内容を XML にした counter.xml.fnt、README を
         入れたフォルダ PATH。フォントの名前はデザインのフェイスとフォルダから付けます
         （&quot;DejaVu Sans counter&quot;）。--face-name NAME でも指定できます（引用符、&quot;=&quot;、
         改行、制御文字、U+2028、U+2029 は使えません）
theme    Moe-Counter 風のテーマとしてのフォルダ PATH: 0-9（--all-characters では
         15文字すべて。名前は digits と同じ）と README.md、フォルダの隣にプレビュー
         PATH.preview.png。--caps で _start と _end（背景をセルの半分の幅にしたもの）を
         加えます
--type   png（RGBA、既定）、png8（パレット、アルファあり）、gif（パレット、縁はページの
         色になじませ、透明色は1つ）、bmp（ページの色の上）、webp（可逆、アルファあり）
--matte  カウンタの後ろのページの色。既定は FFFFFF
--colors パレットの色数、2～256（既定 256）。bmp では 8 ビットの BMP になります
--scale  デザインを 1～4 倍の大きさで描きます。ファイル名に @2x、@3x、@4x が付きます
--pair-dark  web と theme: 暗いページ用のもう1組を、デザイン SETTINGS から書きます。
         prefers-color-scheme で選ばれます（web: counter-dark.png と README.md、theme:
         フォルダ PATH-dark）。--dark-matte はそのページの色で、既定は 000000。
         SETTINGS は設定ファイルか、ギャラリーのデザインの名前（flat-dark）です
--no-wait  同じ PATH に別の書き出しが書いているとき、すぐに失敗します。ないときは
         その書き出しが終わるのを待ちます（1秒たつとそう表示します）
書いたファイルはすべて表示します。フォルダは全部書くか何も書かないかのどちらかで、
書き出しに含まれないフォルダ内のファイルはそのまま残ります。
</source>
        <translation>
digits   one file per character into the folder PATH, named by --name-pattern
         (default {c} and the type&apos;s extension; {c} is 0-9, minus, space, dot,
         percent, slash); the ten digits, or all 15 with --all-characters
strip10  one image of the cells 0123456789 (PATH a file, as with --format)
strip15  one image of all 15 cells (ZelkoN&apos;s layout)
zelko2   one image of the 12 cells 0123456789- (Zelko2&apos;s layout, BMP by default)
web      the folder PATH with the strip and counter.html, which shows a number
game     the folder PATH with the strip, a BMFont counter.fnt, the same as XML in
         counter.xml.fnt, and a README; the font is named after the design&apos;s face
         and the folder (&quot;DejaVu Sans counter&quot;), or --face-name NAME (no quote,
         &quot;=&quot;, line break, control character, U+2028 or U+2029)
theme    the folder PATH as a Moe-Counter-style theme: 0-9 (all 15 characters with
         --all-characters, named as for digits) and README.md, and beside the
         folder its preview PATH.preview.png; --caps adds _start and _end, the
         background half a cell wide
--type   png (RGBA, the default), png8 (palette, alpha kept), gif (palette, edges
         blended on the matte, one transparent colour), bmp (on the matte), webp
         (lossless, alpha kept)
--matte  the colour of the page behind the counter, default FFFFFF
--colors palette size, 2 to 256 (default 256); with bmp an 8-bit BMP
--scale  renders the design 1 to 4 times larger; file names get @2x, @3x, @4x
--pair-dark  web and theme: a second set from the design SETTINGS for dark pages,
         chosen by prefers-color-scheme (web: counter-dark.png and README.md; theme:
         the folder PATH-dark); --dark-matte is its page colour, default 000000
         SETTINGS is a settings file or a gallery design&apos;s name (flat-dark)
--no-wait  fail at once when another export is writing into PATH; without it the
         export waits for that one to finish (and says so after a second)
Every file written is printed. A folder is written all or nothing, and files in it
that are not part of the export are left alone.
</translation>
    </message>
    <message>
        <source>
--animate デザインの動きを、アニメーション GIF（既定）か可逆のアニメーション WebP で
         書きます。どのファイルも同じコマとタイミングです。GIF のコマとファイルは
         1つの共通パレットを使います。テーマの文字と両端が動き、フォルダの隣の
         プレビューは止まったデザインを表示します。
--motion shine（光の帯が各文字を横切る）、cycle（塗りのグラデーションが流れ、単色は
         色相が回る）、pulse（縁取りが息づく）、lightup（文字が現れ、留まり、消える）。
         デザイン自身の動きの代わりに使います
--frames 1ループのコマ数、2～60
--delay  各コマを表示するミリ秒、20～1000（GIF は 10 ms 単位）
--loop   forever（または 0）か、全体で再生する回数
--quiet  進み具合の行を出しません。ないときは、標準エラーが端末なら、描いたコマを
         そこに1行で数えます（&quot;コマ 12/60&quot;）
</source>
        <translation>
--animate writes the design&apos;s motion as animated GIF (the default) or lossless
         animated WebP; every file has the same frames and timing. A GIF&apos;s frames
         and files share one global palette. A theme&apos;s characters and caps move,
         its preview beside the folder shows the design at rest.
--motion shine (a light band sweeps across each character), cycle (the fill&apos;s
         gradient slides, a solid fill turns its hue), pulse (the outline breathes),
         lightup (the character fades in, holds and fades out); in place of the
         design&apos;s own motion
--frames frames per loop, 2 to 60
--delay  milliseconds each frame shows, 20 to 1000 (GIF keeps 10 ms steps)
--loop   forever (or 0), or how many times the frames play in all
--quiet  no progress line; without it, when standard error is a terminal, one
         line there counts the frames drawn (&quot;frames 12/60&quot;)
</translation>
    </message>
</context>
<context>
    <name>ServeMessages</name>
    <message>
        <source>%1 を SQLite ファイルとして開けません</source>
        <translation>%1 cannot be opened as a SQLite file</translation>
    </message>
    <message>
        <source>%1 に数の表 tb_count(name, num) がありません: %2</source>
        <translation>%1 holds no counts table tb_count(name, num): %2</translation>
    </message>
    <message>
        <source>配信できない名前か数の行を飛ばしました: %1</source>
        <translation>skipped a row whose name or count cannot be served: %1</translation>
    </message>
    <message>
        <source>%1 を最後まで読めません</source>
        <translation>%1 cannot be read to its end</translation>
    </message>
    <message>
        <source>%2 に %1 件の数を取り込みました</source>
        <translation>imported %1 counts into %2</translation>
    </message>
</context>
</TS>
