/*
 * Turns one GameStrip into the three text files of a game kit: a BMFont text descriptor, the same
 * descriptor as BMFont XML, and a README. Both descriptors pass the face and page file through
 * bmFontSafeName(); the XML form also passes them through xmlEscaped(). The README is
 * ReadmeTemplate with its @KEY@ markers replaced by filledTemplate(). Every writer returns UTF-8
 * bytes.
 */
#include "export/GameKit.h"

#include "export/GeneratedText.h"
#include "settings/Design.h"

namespace tallymint {

// A raw string, so its quotes, backslashes and JavaScript stay as typed. @FACEJS@ has no quotes
// around it because javaScriptString() supplies them. Each @KEY@ here must match a key passed in
// gameKitReadme(), or it stays in the text as it is.
constexpr char ReadmeTemplate[] = R"TEXT(Counter font made with Tallymint
================================

@PAGE@ is one row of 15 cells, each @W@ x @H@ pixels, no margin and no spacing.
The cells hold these characters, left to right (the 12th is a space):

    0123456789- .%/

    cell width   @W@
    cell height  @H@
    characters   "0123456789- .%/"
    columns      15
    rows         1

@FNT@ describes the same cells as a BMFont text font, @XML@ as a BMFont
XML font (ids are Unicode code points, the space included). The font's name is
@FACEJS@ and its size @H@, the cell height.

Godot 4
  Copy @PAGE@ and @FNT@ into the project. Either use @FNT@ as a font
  (Godot imports BMFont files), or import @PAGE@ as "Font Data (Image
  Font)" with columns 15, rows 1 and the character ranges
  '0'-'9', '-', ' ', '.', '%', '/'.

Phaser 3 and 4 (which read the XML form)
  // in preload():
  this.load.bitmapFont("counter", "@PAGE@", "@XML@");
  // in create():
  this.add.bitmapText(10, 10, "counter", "0123");

  or, without a descriptor, as a RetroFont:
  this.load.image("counter", "@PAGE@");
  // in create():
  this.cache.bitmapFont.add("counter", Phaser.GameObjects.RetroFont.Parse(this, {
    image: "counter", width: @W@, height: @H@, chars: "0123456789- .%/",
    charsPerRow: 15, spacing: { x: 0, y: 0 }, offset: { x: 0, y: 0 } }));
  this.add.bitmapText(10, 10, "counter", "0123");

PixiJS 8
  await Assets.load("@FNT@");   // loads @PAGE@ with it
  new BitmapText({ text: "0123", style: { fontFamily: @FACEJS@, fontSize: @H@ } });

HaxeFlixel
  FlxBitmapFont.fromMonospace("assets/@PAGE@", "0123456789- .%/",
                              FlxPoint.get(@W@, @H@));
  or, from 5.6 on, which reads text .fnt files:
  FlxBitmapFont.fromAngelCode("assets/@PAGE@", "assets/@FNT@");
)TEXT";

// An empty kitName gives the design's face alone. Otherwise the two are joined by a space, so
// "DejaVu Sans" and "counter" give "DejaVu Sans counter". A quote, "=", control or line separator
// in either part becomes "_".
QString gameFaceName(const QString &designFace, const QString &kitName) {
  return bmFontSafeName(kitName.isEmpty() ? designFace : designFace + QLatin1Char(' ') + kitName);
}

// scaleW is the strip's full width, cellWidth times CharacterCount, and scaleH is the cell height,
// because the page is one row. Char i starts at x = i * cellWidth, so with 20-pixel cells the
// fourth char (i = 3) starts at x = 60.
QByteArray bmFontDescriptor(const GameStrip &strip) {
  QString text;
  // Both values go in through one multi-argument arg(), so a "%2" inside the face name is not
  // replaced by the size.
  text += QStringLiteral("info face=\"%1\" size=%2 bold=0 italic=0 charset=\"\" unicode=1 "
                         "stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=0,0\n")
              .arg(bmFontSafeName(strip.face), QString::number(strip.cellHeight));
  // The whole cell stands on the base line: a counter's characters share one box.
  text += QStringLiteral("common lineHeight=%1 base=%1 scaleW=%2 scaleH=%1 pages=1 packed=0\n")
              .arg(strip.cellHeight)
              .arg(strip.cellWidth * CharacterCount);
  // The page file name takes the same safe form as the face, so a quote in it cannot end the
  // quoted value early.
  text += QStringLiteral("page id=0 file=\"%1\"\n").arg(bmFontSafeName(strip.pageFile));
  text += QStringLiteral("chars count=%1\n").arg(CharacterCount);
  // One line per character. The id is the character's code unit as a number, and %3 appears twice,
  // so xadvance always equals the cell width.
  for (int i = 0; i < CharacterCount; ++i)
    text += QStringLiteral("char id=%1 x=%2 y=0 width=%3 height=%4 xoffset=0 yoffset=0 "
                           "xadvance=%3 page=0 chnl=15\n")
                .arg(int(CounterCharacters[i]))
                .arg(i * strip.cellWidth)
                .arg(strip.cellWidth)
                .arg(strip.cellHeight);
  return text.toUtf8();
}

// Gives the same numbers as bmFontDescriptor(). Here every attribute value is double-quoted, and
// the names are also XML-escaped, so "&", "<" and quotes become entities.
QByteArray bmFontXmlDescriptor(const GameStrip &strip) {
  QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<font>\n");
  text += QStringLiteral("  <info face=\"%1\" size=\"%2\" bold=\"0\" italic=\"0\" charset=\"\" "
                         "unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
                         "padding=\"0,0,0,0\" spacing=\"0,0\"/>\n")
              // the same name as the text form; one pass, so a "%2" in it stays as it is
              .arg(xmlEscaped(bmFontSafeName(strip.face)), QString::number(strip.cellHeight));
  text += QStringLiteral("  <common lineHeight=\"%1\" base=\"%1\" scaleW=\"%2\" scaleH=\"%1\" "
                         "pages=\"1\" packed=\"0\"/>\n")
              .arg(strip.cellHeight)
              .arg(strip.cellWidth * CharacterCount);
  // BMFont XML wraps even a single page in a pages element.
  text += QStringLiteral("  <pages>\n    <page id=\"0\" file=\"%1\"/>\n  </pages>\n")
              .arg(xmlEscaped(bmFontSafeName(strip.pageFile)));
  text += QStringLiteral("  <chars count=\"%1\">\n").arg(CharacterCount);
  for (int i = 0; i < CharacterCount; ++i)
    text += QStringLiteral("    <char id=\"%1\" x=\"%2\" y=\"0\" width=\"%3\" height=\"%4\" "
                           "xoffset=\"0\" yoffset=\"0\" xadvance=\"%3\" page=\"0\" chnl=\"15\"/>\n")
                .arg(int(CounterCharacters[i]))
                .arg(i * strip.cellWidth)
                .arg(strip.cellWidth)
                .arg(strip.cellHeight);
  text += QStringLiteral("  </chars>\n</font>\n");
  return text.toUtf8();
}

// FACEJS goes through bmFontSafeName() and then javaScriptString(). A face a"b therefore appears
// in the PixiJS line as "a_b", quotes included.
QByteArray gameKitReadme(const GameStrip &strip) {
  return filledTemplate(QString::fromUtf8(ReadmeTemplate),
                        {{"PAGE", strip.pageFile},
                         {"FNT", QLatin1String(GameFontFile)},
                         {"XML", QLatin1String(GameXmlFontFile)},
                         {"FACEJS", javaScriptString(bmFontSafeName(strip.face))},
                         {"W", QString::number(strip.cellWidth)},
                         {"H", QString::number(strip.cellHeight)}})
      .toUtf8();
}

} // namespace tallymint
