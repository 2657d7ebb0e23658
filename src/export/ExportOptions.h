#pragma once
/// What "export in another form" is asked to write: which cells in which files (the layout),
/// how each image is encoded (the image type), and the colours, scale and names that go with
/// them. A plain value, so the window can keep the last choice and the CLI can build it from
/// its options. Core only (QtCore).

#include "settings/Design.h"

#include <QList>
#include <QString>

#include <optional>

namespace tallymint {

enum class ExportLayout {
  Digits,  ///< one file per character into a folder, named by a pattern
  Strip10, ///< one image of the ten digit cells "0123456789"
  Strip15, ///< one image of all 15 cells (ZelkoN's layout)
  Zelko2,  ///< one image of the first 12 cells "0123456789- " (Zelko2's layout)
  WebKit,  ///< a folder: the 15-cell strip and counter.html that shows a number from it
  GameKit, ///< a folder: the 15-cell strip, a BMFont .fnt descriptor and a README
  Theme,   ///< a folder: one file per character named as a Moe-Counter-style theme names it
};

enum class ExportImageType {
  Png,  ///< 8-bit RGBA, straight alpha
  Png8, ///< palette of at most `colours` entries, alpha in tRNS
  Gif,  ///< palette, edges blended over the matte, one transparent index
  Bmp,  ///< opaque over the matte: 24-bit, or an 8-bit palette when `colours` is given
  Webp, ///< lossless WebP, straight alpha: the PNG's pixels
};

inline constexpr int MinExportScale = 1;
inline constexpr int MaxExportScale = 4;
inline constexpr int MinPaletteColours = 2;
inline constexpr int MaxPaletteColours = 256;
/// The placeholder a name pattern replaces by a character's name.
inline constexpr char CharacterPlaceholder[] = "{c}";

struct ExportOptions {
  ExportLayout layout = ExportLayout::Strip15;
  /// Empty: the layout's default type (BMP for Zelko2, PNG otherwise).
  std::optional<ExportImageType> imageType;
  /// Palette size for PNG8 and GIF (256 when empty); for BMP, an 8-bit palette of this many
  /// colours instead of 24 bits.
  std::optional<int> colours;
  /// The colour of the page the counter sits on: GIF edges are blended against it and BMP
  /// is laid on it. Only its red, green and blue count.
  ArgbColor matte = 0xFFFFFFFF;
  /// Renders the design at this many times its size (1..4); file names gain "@2x" etc.
  int scale = 1;
  /// Digits layout: the file name of each character, `{c}` standing for its name. Empty:
  /// "{c}" and the type's extension. The type's extension is appended unless present.
  QString namePattern;
  /// Digits and theme layouts: all 15 characters instead of the ten digits.
  bool allCharacters = false;
  /// Theme layout: "_start" and "_end" images of the background, half a cell wide.
  bool caps = false;
  /// Theme and game kit: the name of the theme or kit (its folder's name, which
  /// writeExport() fills in); empty: a stand-in ("my-theme", "counter").
  QString kitName;
  /// Game kit: the font's face name; empty: the design's face and the kit's name.
  QString faceName;
  /// Light and dark pairs (web kit, theme): the page colour of the dark set.
  ArgbColor darkMatte = 0xFF000000;
  /// When another export is writing into the same target: wait for it (ExportLock.h) instead
  /// of failing at once. tallymint-cli waits unless told not to; the window does not, as its
  /// interface would freeze while it waited.
  bool waitForOtherExport = false;

  bool operator==(const ExportOptions &) const = default;
};

/// The type written when none is chosen.
ExportImageType defaultImageType(ExportLayout layout);
/// The type an export of `options` writes.
ExportImageType effectiveImageType(const ExportOptions &options);
/// Whether the layout writes a folder (Digits, WebKit, GameKit, Theme) rather than one file.
bool writesFolder(ExportLayout layout);
/// The types the layout can be written in: every type for the image layouts; PNG, PNG8, GIF
/// and WebP for the web kit (what browsers and counters show); PNG, PNG8 and WebP for the game
/// kit (what the engines import).
QList<ExportImageType> allowedImageTypes(ExportLayout layout);

/// ".png", ".gif", ".bmp" or ".webp".
QString imageTypeExtension(ExportImageType type);

/// The names used on the command line and in remembered settings: "digits", "strip10",
/// "strip15", "zelko2", "web", "game", "theme"; "png", "png8", "gif", "bmp", "webp".
QString layoutName(ExportLayout layout);
std::optional<ExportLayout> layoutFromName(const QString &name);
QString imageTypeName(ExportImageType type);
std::optional<ExportImageType> imageTypeFromName(const QString &name);

/// Whether the layout can be written as a light and dark pair (web kit, theme).
bool takesDarkPair(ExportLayout layout);

/// Why `options` cannot be exported (a type the layout does not take, a scale, palette size
/// or name pattern out of range), or empty.
QString exportOptionsProblem(const ExportOptions &options);

} // namespace tallymint
