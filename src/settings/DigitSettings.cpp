/*
 * Implements the font size clamp, the conversion between four style flags and their stored bit
 * mask, and the creation and ordered release of a design's font and images.
 */
#include "settings/DigitSettings.h"

#include <cmath>

namespace tallymint {

void TDigitFont::SetSize(double size) {
  // NaN is tested first because every comparison with NaN is false, so it would otherwise reach
  // the last branch and be stored.
  if (std::isnan(size) || size < MinSize)
    size_ = MinSize;
  else if (size > MaxSize)
    size_ = MaxSize;
  else
    size_ = size;
}

// Bold and Underline give 1 | 4 = 5, and SetStyleBits(5) sets exactly those two and clears the
// others.
int TDigitFont::StyleBits() const {
  return (Bold ? StyleBold : 0) | (Italic ? StyleItalic : 0) | (Underline ? StyleUnderline : 0) |
         (StrikeOut ? StyleStrikeOut : 0);
}

void TDigitFont::SetStyleBits(int bits) {
  Bold = bits & StyleBold;
  Italic = bits & StyleItalic;
  Underline = bits & StyleUnderline;
  StrikeOut = bits & StyleStrikeOut;
}

void TDigitDesign::CreateBaseFont() {
  // An existing font is kept, so a second call leaves its properties as they are.
  if (!DigitBaseFont)
    DigitBaseFont = std::make_unique<TDigitFont>();
}

namespace {
// Clears the reference before the object goes, so nothing can reach a half-released object.
template <typename T> void releaseOwned(std::unique_ptr<T> &owned) {
  std::unique_ptr<T> doomed = std::move(owned);
  doomed.reset();
}
} // namespace

void TDigitDesign::Release() {
  releaseOwned(workDigitImageBase);
  releaseOwned(workDigitTextImage);
  for (TDigitCharSetting &ch : DigitTextSetting) {
    releaseOwned(ch.CharMaskImage);
    releaseOwned(ch.CharOuterLineImage);
  }
  releaseOwned(DigitBaseFont);
}

} // namespace tallymint
