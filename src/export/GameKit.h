#pragma once
/// The game kit: the 15-cell strip described for game engines, as a BMFont text descriptor
/// (.fnt, read by Godot, PixiJS and HaxeFlixel), the same descriptor in BMFont's XML form
/// (read by Phaser's load.bitmapFont) and a README giving the cell width, height and
/// character string that image-font importers and Phaser's RetroFont take.

#include <QByteArray>
#include <QString>

namespace tallymint {

inline constexpr char GameFontFile[] = "counter.fnt";
inline constexpr char GameXmlFontFile[] = "counter.xml.fnt";
inline constexpr char GameReadmeFile[] = "README";

/// What the descriptors say about the strip `pageFile`: 15 cells of `cellWidth` x
/// `cellHeight` pixels, a font named `face`. Its size is the cell height: engines that set
/// a line by the font's size (PixiJS) then draw the cells one to one.
struct GameStrip {
  QString pageFile;
  QString face;
  int cellWidth = 0;
  int cellHeight = 0;
};

/// The face name of a kit: the design's face and the kit's name ("DejaVu Sans counter"), so
/// two kits of one face do not replace each other in an engine that keys fonts by face. In
/// the safe form of bmFontSafeName(): either name may come from a design or a folder.
QString gameFaceName(const QString &designFace, const QString &kitName);

/// Every writer below puts the face in bmFontSafeName()'s form, so the three files agree.
/// The BMFont text descriptor: info, common, page, chars and one char line per cell, ids
/// the characters' Unicode code points (the space included), each glyph its whole cell with
/// no offset and an advance of the cell width, so numbers are set cell by cell as a counter
/// sets them.
QByteArray bmFontDescriptor(const GameStrip &strip);

/// The same descriptor in BMFont's XML form.
QByteArray bmFontXmlDescriptor(const GameStrip &strip);

/// The README: the strip's geometry and how Godot, Phaser, PixiJS and HaxeFlixel take it.
QByteArray gameKitReadme(const GameStrip &strip);

} // namespace tallymint
