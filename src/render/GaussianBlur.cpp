#include "render/GaussianBlur.h"

#include "render/VectorState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace tallymint {

namespace {

/// Cosine terms beyond the constant one. Their weights fall as exp(-(k pi / 4)^2 / 2) for a
/// window of 4 standard deviations: the seventh would weigh 3e-7 of the first.
constexpr int MaxTerms = 5;

TALLYMINT_WIDE_LANES void transposeOneByOne(const float *in, int rows, int columns, float *out) {
  constexpr int Block = 32; // rows strided across stay cached
  for (int block = 0; block < columns; block += Block) {
    const int end = std::min(columns, block + Block);
    for (int y = 0; y < rows; ++y) {
      const float *from = in + size_t(y) * columns;
      for (int x = block; x < end; ++x)
        out[size_t(x) * rows + y] = from[x];
    }
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
/// One 8 x 8 block, in eight registers: eight loads, twenty-four shuffles and eight stores
/// where one by one it is sixty-four strided moves. The last blocks of a side that is not a
/// multiple of 8 end at its end, moving some values a second time to the same place.
__attribute__((target("avx"))) void transposeBlocks(const float *in, int rows, int columns,
                                                    float *out) {
  const size_t inStride = size_t(columns), outStride = size_t(rows);
  const auto next = [](int at, int size) {
    return at + 8 < size && at + 16 > size ? size - 8 : at + 8;
  };
  for (int y = 0; y + 8 <= rows; y = next(y, rows))
    for (int x = 0; x + 8 <= columns; x = next(x, columns)) {
      const float *from = in + size_t(y) * inStride + size_t(x);
      __m256 r[8];
      for (int i = 0; i < 8; ++i)
        r[i] = _mm256_loadu_ps(from + size_t(i) * inStride);
      __m256 t[8], u[8];
      for (int i = 0; i < 4; ++i) {
        t[2 * i] = _mm256_unpacklo_ps(r[2 * i], r[2 * i + 1]);
        t[2 * i + 1] = _mm256_unpackhi_ps(r[2 * i], r[2 * i + 1]);
      }
      for (int i = 0; i < 2; ++i) {
        u[4 * i] = _mm256_shuffle_ps(t[4 * i], t[4 * i + 2], _MM_SHUFFLE(1, 0, 1, 0));
        u[4 * i + 1] = _mm256_shuffle_ps(t[4 * i], t[4 * i + 2], _MM_SHUFFLE(3, 2, 3, 2));
        u[4 * i + 2] = _mm256_shuffle_ps(t[4 * i + 1], t[4 * i + 3], _MM_SHUFFLE(1, 0, 1, 0));
        u[4 * i + 3] = _mm256_shuffle_ps(t[4 * i + 1], t[4 * i + 3], _MM_SHUFFLE(3, 2, 3, 2));
      }
      float *to = out + size_t(x) * outStride + size_t(y);
      for (int i = 0; i < 4; ++i) {
        _mm256_storeu_ps(to + size_t(i) * outStride, _mm256_permute2f128_ps(u[i], u[i + 4], 0x20));
        _mm256_storeu_ps(to + size_t(i + 4) * outStride,
                         _mm256_permute2f128_ps(u[i], u[i + 4], 0x31));
      }
    }
  _mm256_zeroupper();
}
#endif

/// `in` (rows x columns) as columns x rows.
void transpose(const float *in, int rows, int columns, float *out) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool blocks = __builtin_cpu_supports("avx");
  if (blocks && rows >= 8 && columns >= 8) {
    transposeBlocks(in, rows, columns, out);
    return;
  }
#endif
  transposeOneByOne(in, rows, columns, out);
}

/// Eight (four) columns side by side; the arithmetic on each is that of a single float.
typedef float Lanes8 __attribute__((vector_size(32)));
typedef float Lanes4 __attribute__((vector_size(16)));

/// What the column pass needs of the kernel.
struct SlidingTerms {
  int reach, count;
  const double *coefficients;
  const float *cosines, *sines;
  const float *phaseCos, *phaseSin;
};

/// The column pass over columns x.. (as many as a Lane holds): out row j = sum over m of w(m)
/// times in row first + j + m, as the sum of the kernel's cosine terms, each a sum over the
/// window turned by one phase step from row to row. All terms are carried together in
/// registers down the columns.
template <typename Lane, int Terms>
[[gnu::always_inline]] inline void slideColumns(const SlidingTerms &t, const float *in, int width,
                                                int inRows, int first, int outRows, float *out,
                                                int x) {
  const int L = t.reach;
  float a[Terms], c[Terms], s[Terms], sign[Terms];
  for (int k = 0; k < Terms; ++k) {
    a[k] = float(t.coefficients[k]);
    c[k] = t.cosines[k];
    s[k] = t.sines[k];
    sign[k] = k % 2 ? -1.0f : 1.0f;
  }
  Lane re[Terms], im[Terms];
  for (int k = 0; k < Terms; ++k)
    re[k] = im[k] = Lane{};
  // The sliding sums at the first output row, added up once.
  // Only the rows of the window that lie in the input add anything.
  const int mLo = int(std::clamp<qint64>(-qint64(first), -L, L + 1));
  const int mHi = int(std::clamp<qint64>(qint64(inRows) - 1 - first, -L - 1, L));
  for (int m = mLo; m <= mHi; ++m) {
    const qint64 y = qint64(first) + m;
    Lane row;
    std::memcpy(&row, in + size_t(y) * size_t(width) + size_t(x), sizeof(Lane));
    re[0] += row; // times cos 0 = 1, exactly; the constant term's imaginary part stays 0
#pragma GCC unroll 8
    for (int k = 1; k < Terms; ++k) {
      const size_t phase = size_t(k) * size_t(2 * L + 1) + size_t(m + L);
      re[k] += row * t.phaseCos[phase];
      im[k] += row * t.phaseSin[phase];
    }
  }
  for (int j = 0; j < outRows; ++j) {
    Lane sum = Lane{};
#pragma GCC unroll 8
    for (int k = 0; k < Terms; ++k)
      sum += a[k] * re[k];
    std::memcpy(out + size_t(j) * size_t(width) + size_t(x), &sum, sizeof(Lane));
    if (j + 1 == outRows)
      break;
    // From centre c to c + 1: the row c - L leaves (at phase (-1)^k), the sum turns by one
    // step of the phase, the row c + L + 1 enters (at phase (-1)^k).
    const qint64 centre = qint64(first) + j;
    const bool leaves = centre - L >= 0 && centre - L < inRows;
    const bool enters = centre + L + 1 >= 0 && centre + L + 1 < inRows;
    Lane leaving = Lane{}, entering = Lane{};
    if (leaves)
      std::memcpy(&leaving, in + size_t(centre - L) * size_t(width) + size_t(x), sizeof(Lane));
    if (enters)
      std::memcpy(&entering, in + size_t(centre + L + 1) * size_t(width) + size_t(x), sizeof(Lane));
    // The constant term turns by cos 0 = 1 and sin 0 = 0 and its imaginary part stays 0, so
    // it is a plain running sum (r * 1 + 0 * 0 is r, but for the sign of a zero, which no
    // later sum keeps).
    if (leaves)
      re[0] -= leaving;
    if (enters)
      re[0] += entering;
#pragma GCC unroll 8
    for (int k = 1; k < Terms; ++k) {
      Lane r = re[k];
      if (leaves)
        r -= sign[k] * leaving;
      const Lane i = im[k];
      re[k] = r * c[k] + i * s[k];
      im[k] = i * c[k] - r * s[k];
      if (enters)
        re[k] += sign[k] * entering;
    }
  }
}

/// The column pass over every column: eight at a time, the last ones by the eight that end
/// at the last column (those before it are worked out again, to the same values: every lane
/// does the same operations as a single float would), or, in a plane narrower than eight,
/// four and then one by one.
template <int Terms>
[[gnu::always_inline]] inline void slideAllColumns(const SlidingTerms &t, const float *in,
                                                   int width, int inRows, int first, int outRows,
                                                   float *out) {
  int x = 0;
  for (; x + 8 <= width; x += 8)
    slideColumns<Lanes8, Terms>(t, in, width, inRows, first, outRows, out, x);
  if (x == width)
    return;
  if (width >= 8) {
    slideColumns<Lanes8, Terms>(t, in, width, inRows, first, outRows, out, width - 8);
    return;
  }
  if (x + 4 <= width) {
    slideColumns<Lanes4, Terms>(t, in, width, inRows, first, outRows, out, x);
    x += 4;
  }
  for (; x < width; ++x)
    slideColumns<float, Terms>(t, in, width, inRows, first, outRows, out, x);
}

} // namespace

void GaussianBlur::setRadius(int radius) {
  radius = std::clamp(radius, 0, MaxRadius);
  if (radius == radius_ && (radius == 0 || terms_ > 0))
    return;
  radius_ = radius;
  reach_ = 2 * radius;
  terms_ = 0;
  if (radius == 0)
    return;
  // The sampled Gaussian over -L..L, normalised, as a0 + sum ak cos(k pi m / L): the cosines
  // are orthogonal over -L..L-1, so each ak is a plain projection.
  const int L = reach_;
  const double sigma = radius / 2.0;
  std::vector<double> g(size_t(2 * L + 1));
  double total = 0;
  for (int m = -L; m <= L; ++m)
    total += g[size_t(m + L)] = std::exp(-double(m) * m / (2 * sigma * sigma));
  for (double &v : g)
    v /= total;
  terms_ = std::min(L, MaxTerms) + 1;
  for (int k = 0; k < terms_; ++k) {
    double sum = 0;
    for (int m = -L; m < L; ++m)
      sum += g[size_t(m + L)] * std::cos(k * std::numbers::pi * m / L);
    // Norms over -L..L-1: 2L for the constant and for cos(pi m), L for the others.
    coefficients_[k] = k == 0 || k == L ? sum / (2 * L) : sum / L;
    cosines_[k] = float(std::cos(k * std::numbers::pi / L));
    sines_[k] = float(std::sin(k * std::numbers::pi / L));
  }
  phaseCos_.resize(size_t(terms_) * size_t(2 * L + 1));
  phaseSin_.resize(phaseCos_.size());
  for (int k = 0; k < terms_; ++k)
    for (int m = -L; m <= L; ++m) {
      const size_t i = size_t(k) * size_t(2 * L + 1) + size_t(m + L);
      phaseCos_[i] = float(std::cos(k * std::numbers::pi * m / L));
      phaseSin_[i] = float(std::sin(k * std::numbers::pi * m / L));
    }
  // The weights must add up to 1 exactly, so that a flat area stays as it is: the cosines add
  // up to (-1)^k over -L..L.
  double weights = (2 * L + 1) * coefficients_[0];
  for (int k = 1; k < terms_; ++k)
    weights += coefficients_[k] * (k % 2 ? -1 : 1);
  coefficients_[0] += (1 - weights) / (2 * L + 1);
}

double GaussianBlur::weight(int m) const {
  if (radius_ == 0)
    return m == 0 ? 1 : 0;
  if (m < -reach_ || m > reach_)
    return 0;
  double w = 0;
  for (int k = 0; k < terms_; ++k)
    w += coefficients_[k] * std::cos(k * std::numbers::pi * m / reach_);
  return w;
}

TALLYMINT_WIDE_LANES void GaussianBlur::blurColumns(const float *in, int width, int inRows,
                                                    int first, int outRows, float *out) {
  const SlidingTerms terms{reach_, terms_,           coefficients_,   cosines_,
                           sines_, phaseCos_.data(), phaseSin_.data()};
  switch (terms_) {
  case 1:
    slideAllColumns<1>(terms, in, width, inRows, first, outRows, out);
    break;
  case 2:
    slideAllColumns<2>(terms, in, width, inRows, first, outRows, out);
    break;
  case 3:
    slideAllColumns<3>(terms, in, width, inRows, first, outRows, out);
    break;
  case 4:
    slideAllColumns<4>(terms, in, width, inRows, first, outRows, out);
    break;
  case 5:
    slideAllColumns<5>(terms, in, width, inRows, first, outRows, out);
    break;
  default:
    slideAllColumns<MaxTerms + 1>(terms, in, width, inRows, first, outRows, out);
    break;
  }
}

void GaussianBlur::blur(const FloatPlane &in, const QRect &area, FloatPlane &out) {
  if (area.isEmpty() || in.rect.isEmpty() || radius_ == 0)
    out.reset(area);
  else
    out.resize(area); // every value is written below
  if (area.isEmpty() || in.rect.isEmpty())
    return;
  if (radius_ == 0) {
    const QRect common = area & in.rect;
    for (int y = common.top(); y <= common.bottom(); ++y)
      std::copy_n(in.row(y) + (common.left() - in.rect.left()), common.width(),
                  out.row(y) + (common.left() - area.left()));
    return;
  }
  const int inWidth = in.rect.width(), inHeight = in.rect.height();
  const int outWidth = area.width(), outHeight = area.height();
  // Columns: the area's rows, every column of the input.
  columns_.resize(size_t(outHeight) * inWidth);
  blurColumns(in.values.data(), inWidth, inHeight, area.top() - in.rect.top(), outHeight,
              columns_.data());
  // Rows, as the columns of the transposed result: the area's columns.
  transposed_.resize(columns_.size());
  transpose(columns_.data(), outHeight, inWidth, transposed_.data());
  rows_.resize(size_t(outWidth) * outHeight);
  blurColumns(transposed_.data(), outHeight, inWidth, area.left() - in.rect.left(), outWidth,
              rows_.data());
  transpose(rows_.data(), outWidth, outHeight, out.values.data());
}

} // namespace tallymint
