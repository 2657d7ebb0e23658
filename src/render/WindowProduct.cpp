#include "render/WindowProduct.h"

#include <algorithm>
#include <vector>

namespace tallymint {

namespace {

// Products this small no longer change an 8-bit result; flushing them to 0 keeps long
// windows out of the slow denormal range.
constexpr float NegligibleProduct = 1e-15f;

inline float flushed(float p) { return p < NegligibleProduct ? 0.0f : p; }

/// out = a * b lane by lane, three distinct arrays; `lanes` is a multiple of WindowLaneBlock.
inline void multiplyLanes(float *__restrict out, const float *__restrict a,
                          const float *__restrict b, int lanes) {
  for (int block = 0; block < lanes; block += WindowLaneBlock)
    for (int j = 0; j < WindowLaneBlock; ++j)
      out[block + j] = flushed(a[block + j] * b[block + j]);
}

/// into *= by lane by lane.
inline void multiplyInto(float *__restrict into, const float *__restrict by, int lanes) {
  for (int block = 0; block < lanes; block += WindowLaneBlock)
    for (int j = 0; j < WindowLaneBlock; ++j)
      into[block + j] = flushed(into[block + j] * by[block + j]);
}

} // namespace

// A queue made of two stacks: rows enter at the back, where only their running product is
// kept; when the window's front passes into the back part, that part is turned into suffix
// products. Every row enters once and is turned at most once, so no division is needed
// (factors may be 0) and the cost does not depend on the window's length.
void SlidingWindowProduct::run(const float *rows, int count, int lanes, qint64 firstCentre,
                               int outCount, qint64 radius, float *out) {
  Q_ASSERT(lanes % WindowLaneBlock == 0);
  if (suffix_.size() < size_t(count) * lanes) // grown only, as refilling it would cost a pass
    suffix_.resize(size_t(count) * lanes);
  back_.assign(lanes, 1.0f);
  std::vector<float> &suffix = suffix_;
  std::vector<float> &back = back_;
  qint64 frontBegin = 0; // front part: rows frontBegin..backBegin-1, as suffix products
  qint64 backBegin = 0;  // back part: rows backBegin..end-1, as one running product
  qint64 end = 0;
  const auto row = [&](qint64 i) { return rows + size_t(i) * lanes; };

  for (int k = 0; k < outCount; ++k) {
    float *result = out + size_t(k) * lanes;
    const qint64 centre = firstCentre + k;
    const qint64 first = std::max<qint64>(centre - radius, 0);
    const qint64 last = std::min<qint64>(centre + radius, count - 1);
    if (first > last) {
      std::fill(result, result + lanes, 1.0f);
      continue;
    }
    if (end < first) { // the window jumped past everything held: start afresh
      frontBegin = backBegin = end = first;
      std::fill(back.begin(), back.end(), 1.0f);
    }
    for (; end <= last; ++end)
      multiplyInto(back.data(), row(end), lanes);
    frontBegin = first;
    if (frontBegin >= backBegin) {
      // Turn rows first..end-1 into suffix products; the back part becomes empty.
      float *next = suffix.data() + size_t(end - 1) * lanes;
      std::copy(row(end - 1), row(end - 1) + lanes, next);
      for (qint64 i = end - 2; i >= first; --i) {
        float *s = suffix.data() + size_t(i) * lanes;
        multiplyLanes(s, row(i), next, lanes);
        next = s;
      }
      backBegin = end;
      std::fill(back.begin(), back.end(), 1.0f);
    }
    multiplyLanes(result, suffix.data() + size_t(frontBegin) * lanes, back.data(), lanes);
  }
}

} // namespace tallymint
