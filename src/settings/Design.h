#pragma once
/// A counter-image design as a plain value: what a settings file holds and nothing else (no
/// images, no caches). Copyable and comparable, so an undo step is two designs and a test can
/// say "equals the design before". Nothing here clamps or checks values except the font size,
/// which is held to 1..512 as the renderer's fonts are.

#include "settings/DesignCard.h"
#include "settings/DesignEffects.h"
#include "settings/DesignFills.h"
#include "settings/DesignMotion.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tallymint {

/// 32-bit ARGB colour: alpha in the top byte, then red, green, blue.
using ArgbColor = quint32;

inline constexpr int CharacterCount = 15;
/// The fixed character table; index i selects cell i of a strip and Design::characters[i].
inline constexpr char CounterCharacters[CharacterCount + 1] = "0123456789- .%/";
inline constexpr int SpaceIndex = 11;

/// Style bits as the settings file stores them.
enum FontStyleBit : int { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };

/// The characters' font: face name, em size in pixels (held to 1..512) and four style flags.
class DesignFont {
public:
  static constexpr double MinSize = 1;
  static constexpr double MaxSize = 512;

  QString family;
  /// The outline font file the face was added from, as an absolute path; empty for an
  /// installed face. Part of the design so that undo and comparisons cover it.
  QString file;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  double size() const { return size_; }
  /// Sizes outside 1..512 (and NaN) are brought to the nearer bound; a design drawn k times
  /// larger (scaledDesign()) gives 512 k as `largest`.
  void setSize(double size, double largest = MaxSize);

  /// Sum of the StyleBold.. bits that are set.
  int styleBits() const;
  /// Sets each flag whose bit is set and clears the others; unknown bits are ignored.
  void setStyleBits(int bits);

  bool operator==(const DesignFont &) const = default;

private:
  double size_ = 12;
};

/// The settings of one character of the table.
struct CharacterSettings {
  qint32 offsetX = 0;
  qint32 offsetY = 0;
  bool ownSizeEnabled = false;
  qint32 ownSize = 0;

  bool operator==(const CharacterSettings &) const = default;
};

/// Every value of a design. A default-constructed Design is all zeros; the reset design (the
/// one a new window starts with) is resetDesign() of DesignKeys.h, read from the key table.
struct Design {
  qint32 cellWidth = 0;
  qint32 cellHeight = 0;

  qint32 backgroundFillMode = 0; // 0 solid, 1..4 gradients, see GradientFill.h
  ArgbColor backgroundBaseColor = 0;
  ArgbColor backgroundAddedColor = 0;

  DesignFont font;
  qint32 textFillMode = 0;
  ArgbColor textBaseColor = 0;
  ArgbColor textAddedColor = 0;
  ArgbColor outlineColor = 0;
  /// Outline thickness t; the renderer reads these 32 bits as signed (a set top bit: none).
  quint32 outlineThickness = 0;

  std::array<CharacterSettings, CharacterCount> characters{};

  /// Shadow, glow, second outline and inner shadow; all off in a design that never set them.
  DesignEffects effects;
  /// Gradient and image fills; a Classic layer uses the fill mode and colours above.
  DesignFills fills;
  /// How the design moves in an animated export; none by default (DesignMotion.h).
  DesignMotion motion;
  /// The card behind each character; none by default (DesignCard.h).
  DesignCard card;

  bool operator==(const Design &) const = default;
};

} // namespace tallymint
