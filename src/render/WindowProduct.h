#pragma once
/// Products over a window that slides forward along an array, the building block of the
/// outline: the chance that none of the shifted glyph copies covers a pixel is a product
/// over a square window, and a square's product is a column window's product of row
/// window products.

#include <QtGlobal>

#include <vector>

namespace tallymint {

/// Rows handed to SlidingWindowProduct hold a multiple of this many lanes, so that the
/// lane loops run in whole blocks the compiler turns into vector instructions.
inline constexpr int WindowLaneBlock = 8;

/// `lanes` rounded up to whole blocks.
inline int paddedLaneCount(int lanes) {
  return (lanes + WindowLaneBlock - 1) / WindowLaneBlock * WindowLaneBlock;
}

/// Products of rows over windows that slide forward; keeps its working memory between runs.
class SlidingWindowProduct {
public:
  /// `rows` holds `count` rows of `lanes` factors each (`lanes` a multiple of
  /// WindowLaneBlock). For k = 0..outCount-1 writes to out[k * lanes + lane] the product of
  /// rows firstCentre + k - radius .. firstCentre + k + radius, lane by lane; rows outside
  /// 0..count-1 count as 1. Costs O((count + outCount) * lanes) whatever the radius; centre
  /// and radius are 64-bit so no window bound overflows.
  void run(const float *rows, int count, int lanes, qint64 firstCentre, int outCount, qint64 radius,
           float *out);

private:
  std::vector<float> suffix_;
  std::vector<float> back_;
};

} // namespace tallymint
