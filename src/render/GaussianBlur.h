#pragma once
/// A Gaussian blur whose cost per pixel is the same at every radius. The kernel of standard
/// deviation radius / 2, cut at 4 standard deviations (2 x radius pixels each side), is written
/// as a short sum of cosines over that window; the convolution with each cosine is a sliding
/// sum of the pixels times a rotating phase, updated in a few products per pixel however
/// long the window is. Six terms match the sampled Gaussian far below one level in 255 (a box
/// blur of three passes, the usual constant-cost stand-in, misses it by up to four).
/// Separable: columns first, then the rows of the transposed result.

#include <QRect>

#include <algorithm>
#include <vector>

namespace tallymint {

/// A plane of float values (coverage 0..1) over `rect`, row by row; 0 outside the rect.
struct FloatPlane {
  QRect rect;
  std::vector<float> values;

  void reset(const QRect &area) {
    resize(area);
    std::fill_n(values.data(), values.size(), 0.0f); // one memset
  }
  /// As reset, for a caller that writes every value of `area`: what was there stays.
  void resize(const QRect &area) {
    rect = area;
    values.resize(size_t(std::max(0, area.width())) * size_t(std::max(0, area.height())));
  }
  float *row(int y) { return values.data() + size_t(y - rect.top()) * size_t(rect.width()); }
  const float *row(int y) const {
    return values.data() + size_t(y - rect.top()) * size_t(rect.width());
  }
  float at(int x, int y) const { return rect.contains(x, y) ? row(y)[x - rect.left()] : 0.0f; }
};

class GaussianBlur {
public:
  /// Largest radius the effects offer (32) at the largest export scale (4): a design drawn
  /// four times larger blurs four times as far. Larger ones are held to it.
  static constexpr int MaxRadius = 128;

  /// The blur of `radius` pixels (standard deviation radius / 2); 0 or less blurs nothing.
  void setRadius(int radius);
  int radius() const { return radius_; }
  /// How far the blur spreads a pixel: 2 x radius.
  int reach() const { return reach_; }
  /// The reach of a blur of `radius`, before any is set.
  static int reachOf(int radius) { return 2 * std::clamp(radius, 0, MaxRadius); }
  /// The kernel weight at offset m (the sum over -reach..reach is 1).
  double weight(int m) const;

  /// `in` blurred, over `area` (any rectangle; `in` is 0 outside its own).
  void blur(const FloatPlane &in, const QRect &area, FloatPlane &out);

private:
  /// Column pass: out row j (of `outRows`, `width` wide) = sum over m of w(m) in row first+j+m.
  void blurColumns(const float *in, int width, int inRows, int first, int outRows, float *out);

  int radius_ = 0;
  int reach_ = 0;
  int terms_ = 0;
  double coefficients_[8] = {};
  float cosines_[8] = {};
  float sines_[8] = {};
  std::vector<float> columns_, transposed_, rows_;
  /// Each term's phase at -reach..reach, worked out once per radius.
  std::vector<float> phaseCos_, phaseSin_;
};

} // namespace tallymint
