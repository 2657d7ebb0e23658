#pragma once
/// The settings model of one counter-image design: plain data, no widgets.
/// The main window holds exactly one live TDigitDesign; the panels write its fields
/// directly and ask for the matching render themselves. Nothing here clamps or checks
/// values except the font size, which the font object holds to 1..512.

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace tallymint {

/// 32-bit ARGB colour: alpha in the top byte, then red, green, blue.
using TAlphaColor = quint32;

inline constexpr int DigitCharCount = 15;
/// The fixed character table; index i selects cell i, DigitTextSetting[i] and tab i.
inline constexpr char DigitCharacters[DigitCharCount + 1] = "0123456789- .%/";
inline constexpr int DigitSpaceIndex = 11;

/// Style bits as the settings file stores them.
enum TDigitFontStyleBit : int {
  StyleBold = 1,
  StyleItalic = 2,
  StyleUnderline = 4,
  StyleStrikeOut = 8
};

/// The characters' font: face name, em size in pixels (held to 1..512) and four style flags.
class TDigitFont {
public:
  static constexpr double MinSize = 1;
  static constexpr double MaxSize = 512;

  QString Family;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  double Size() const { return size_; }
  /// Sizes outside 1..512 (and NaN) are brought to the nearer bound.
  void SetSize(double size);

  /// Sum of the StyleBold.. bits that are set.
  int StyleBits() const;
  /// Clears the style, then sets each flag whose bit is set; other bits are ignored.
  void SetStyleBits(int bits);
  void ClearStyle() { SetStyleBits(0); }

private:
  double size_ = 12;
};

/// The record of one character.
struct TDigitCharSetting {
  qint32 PosX = 0;
  qint32 PosY = 0;
  bool IndividualFontSizeEnabled = false;
  qint32 IndividualFontSize = 0;
  /// Coverage mask: white glyph on opaque black, DigitWidth x DigitHeight.
  std::unique_ptr<QImage> CharMaskImage;
  /// Outline: outline-coloured glyph copies on transparent, DigitWidth x DigitHeight.
  std::unique_ptr<QImage> CharOuterLineImage;
};

/// One live design: the values of a counter image and the work images rendered from them.
/// The design is live while DigitBaseFont exists; every render does nothing otherwise.
struct TDigitDesign {
  // Work strips, absent until first rendered; both 15*DigitWidth x DigitHeight when
  // renderable, null images when the size is empty or too large (see render/DigitRender.h).
  std::unique_ptr<QImage> workDigitImageBase;
  std::unique_ptr<QImage> workDigitTextImage;

  qint32 DigitBackFillGradientTypeIndex = 0;
  TAlphaColor DigitBackFillBaseColor = 0;
  TAlphaColor DigitBackFillAddedColor = 0;
  qint32 DigitBaseFontGradientTypeIndex = 0;
  std::unique_ptr<TDigitFont> DigitBaseFont;
  TAlphaColor DigitBaseFontColor = 0;
  TAlphaColor DigitBaseFontAddColor = 0;
  TAlphaColor DigitBaseOuterLineColor = 0;
  /// Outline thickness t; the outline reads these 32 bits as signed.
  quint32 DigitBaseOuterLineTickness = 0;
  std::array<TDigitCharSetting, DigitCharCount> DigitTextSetting;
  qint32 DigitWidth = 0;
  qint32 DigitHeight = 0;

  bool IsLive() const { return DigitBaseFont != nullptr; }

  /// Creates DigitBaseFont with default properties: the design becomes live.
  void CreateBaseFont();
  /// Releases the strips, the 30 cell images (mask then outline, index 0..14) and
  /// DigitBaseFont, each reference cleared before its object goes. Renders do nothing after.
  void Release();
};

} // namespace tallymint
