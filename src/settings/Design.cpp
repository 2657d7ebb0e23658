/*
 * Holds DesignFont's size within bounds and converts its style flags to and from the stored bit
 * sum.
 */
#include "settings/Design.h"

#include <cmath>

namespace tallymint {

void DesignFont::setSize(double size, double largest) {
  // NaN is tested first because comparisons with NaN are false, so it would otherwise pass both
  // bounds.
  if (std::isnan(size) || size < MinSize)
    size_ = MinSize;
  else if (size > largest)
    size_ = largest;
  else
    size_ = size;
}

int DesignFont::styleBits() const {
  return (bold ? StyleBold : 0) | (italic ? StyleItalic : 0) | (underline ? StyleUnderline : 0) |
         (strikeOut ? StyleStrikeOut : 0);
}

// Bits 5 set bold and underline and clear italic and strike-out.
void DesignFont::setStyleBits(int bits) {
  bold = bits & StyleBold;
  italic = bits & StyleItalic;
  underline = bits & StyleUnderline;
  strikeOut = bits & StyleStrikeOut;
}

} // namespace tallymint
