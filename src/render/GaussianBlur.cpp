#include "render/GaussianBlur.h"

#include "render/VectorState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallymint {

namespace {

/// Cosine terms beyond the constant one. Their weights fall as exp(-(k pi / 4)^2 / 2) for a
/// window of 4 standard deviations: the seventh would weigh 3e-7 of the first.
constexpr int MaxTerms = 5;

TALLYMINT_WIDE_LANES void transpose(const float *in, int rows, int columns, float *out) {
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
  std::fill_n(out, size_t(outRows) * width, 0.0f);
  re_.resize(size_t(width));
  im_.resize(size_t(width));
  const int L = reach_;
  const auto inRow = [&](qint64 y) -> const float * {
    return y >= 0 && y < inRows ? in + size_t(y) * width : nullptr;
  };
  for (int k = 0; k < terms_; ++k) {
    const float a = float(coefficients_[k]);
    const float c = cosines_[k], s = sines_[k];
    const float sign = k % 2 ? -1.0f : 1.0f;
    float *__restrict re = re_.data();
    float *__restrict im = im_.data();
    // The sliding sum at the first output row, added up once.
    std::fill_n(re, width, 0.0f);
    std::fill_n(im, width, 0.0f);
    for (int m = -L; m <= L; ++m) {
      const float *row = inRow(qint64(first) + m);
      if (!row)
        continue;
      const size_t phase = size_t(k) * size_t(2 * L + 1) + size_t(m + L);
      const float pc = phaseCos_[phase], ps = phaseSin_[phase];
      for (int x = 0; x < width; ++x) {
        re[x] += row[x] * pc;
        im[x] += row[x] * ps;
      }
    }
    for (int j = 0; j < outRows; ++j) {
      float *__restrict to = out + size_t(j) * width;
      for (int x = 0; x < width; ++x)
        to[x] += a * re[x];
      if (j + 1 == outRows)
        break;
      // From centre c to c + 1: the row c - L leaves (at phase (-1)^k), the sum turns by one
      // step of the phase, the row c + L + 1 enters (at phase (-1)^k).
      const qint64 centre = qint64(first) + j;
      if (const float *leaving = inRow(centre - L))
        for (int x = 0; x < width; ++x)
          re[x] -= sign * leaving[x];
      for (int x = 0; x < width; ++x) {
        const float r = re[x], i = im[x];
        re[x] = r * c + i * s;
        im[x] = i * c - r * s;
      }
      if (const float *entering = inRow(centre + L + 1))
        for (int x = 0; x < width; ++x)
          re[x] += sign * entering[x];
    }
  }
}

void GaussianBlur::blur(const FloatPlane &in, const QRect &area, FloatPlane &out) {
  out.reset(area);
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
