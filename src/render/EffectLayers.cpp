#include "render/EffectLayers.h"

#include "render/VectorState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tallymint {

namespace {

int held(qint64 value, int low, int high) { return int(std::clamp<qint64>(value, low, high)); }

} // namespace

namespace growing {

/// The largest b >= 0 with a^2 + b^2 <= limit, or -1 when a^2 alone exceeds it.
int largestWithin(qint64 a, qint64 limit) {
  if (a * a > limit)
    return -1;
  qint64 b = qint64(std::sqrt(double(limit - a * a)));
  while (b * b > limit - a * a)
    --b;
  while ((b + 1) * (b + 1) <= limit - a * a)
    ++b;
  return int(b);
}

/// The disc of one growing distance d, worked out once for as long as d stays the same.
struct Disc {
  int d = -1;
  /// By |offset| a along one axis, how far the whole part (distance <= d) reaches along the
  /// other: 0..d.
  std::vector<int> whole;
  /// As `whole`, for the whole part and the rim together (distance < d + 1): 0..d + 1, -1
  /// where nothing is reached.
  std::vector<int> reached;
  /// The rim's points (d < distance < d + 1), row by row: those of row dy from
  /// rimOfRow[dy + d] on.
  struct Rim {
    int dx, dy;
    float weight;
  };
  std::vector<Rim> rim;
  std::vector<size_t> rimOfRow;
  /// By |dy|, the sparse-table level whose two reads cover the whole part's row.
  std::vector<int> spanLevel;
  int levels = 1;

  explicit Disc(int distance) : d(distance) {
    const qint64 inner = qint64(d) * d, outer = qint64(d + 1) * (d + 1) - 1;
    for (int a = 0; a <= d; ++a)
      whole.push_back(largestWithin(a, inner));
    for (int a = 0; a <= d + 1; ++a)
      reached.push_back(largestWithin(a, outer));
    for (int dy = -d; dy <= d; ++dy) {
      rimOfRow.push_back(rim.size());
      for (int dx = -d; dx <= d; ++dx) {
        const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
        if (r > d && r < d + 1)
          rim.push_back({dx, dy, float(d + 1 - r)});
      }
    }
    rimOfRow.push_back(rim.size());
    for (int a = 0; a <= d; ++a) {
      int j = 0;
      while ((2 << j) <= 2 * whole[size_t(a)] + 1)
        ++j;
      spanLevel.push_back(j);
      levels = std::max(levels, j + 1);
    }
  }
};

/// Vertical distances to the nearest pixel of a kind (see growAround), in a type wide enough
/// for d + 1 and a larger "far".
template <typename Distance> struct DistanceRows {
  std::vector<Distance> nearest, ink, below, padded, heights;
};

/// The growing's working memory, kept from call to call by its PlaneGrower.
struct GrowWork {
  /// For the band: a table of zeros for rows without ink, the rim's weights, and what one
  /// output row reads (by row of the disc, by whole-part span, by rim point).
  std::vector<float> zeros, rimWeights;
  std::vector<const float *> readRows, wholeAt, rimAt;
  DistanceRows<uchar> small;
  DistanceRows<quint32> large;
  std::vector<uchar> nearRow, reachRow;
  std::vector<int> inkFirst, inkLast;
  /// Each input row's sparse table of maxima over 1, 2, 4 ... columns, built when the band
  /// first reads the row.
  std::vector<float> tables;
  std::vector<char> tableReady;
};

/// Thirty-two bytes side by side; the default build works them as two halves.
typedef uchar Bytes32 __attribute__((vector_size(32)));

/// marks[x] = whether distances[x + dx] <= heights[dx + d] for some dx in -d..d, for x in
/// 0..count rounded up to 32 (both arrays reach that far, `distances` d beyond either end).
template <typename Distance>
[[gnu::always_inline]] inline void markWithin(uchar *marks, const Distance *distances,
                                              const Distance *heights, int d, int count) {
  if constexpr (sizeof(Distance) == 1) {
    // Two blocks at a time, sharing each height.
    int x = 0;
    for (; x + 64 <= count; x += 64) {
      Bytes32 left = {}, right = {};
      for (int dx = -d; dx <= d; ++dx) {
        Bytes32 v, w;
        std::memcpy(&v, distances + x + dx, sizeof v);
        std::memcpy(&w, distances + x + 32 + dx, sizeof w);
        const uchar height = heights[dx + d];
        left |= Bytes32(v <= height);
        right |= Bytes32(w <= height);
      }
      std::memcpy(marks + x, &left, sizeof left);
      std::memcpy(marks + x + 32, &right, sizeof right);
    }
    for (; x < count; x += 32) {
      Bytes32 any = {};
      for (int dx = -d; dx <= d; ++dx) {
        Bytes32 v;
        std::memcpy(&v, distances + x + dx, sizeof v);
        any |= Bytes32(v <= heights[dx + d]);
      }
      std::memcpy(marks + x, &any, sizeof any);
    }
  } else {
    std::fill_n(marks, count, uchar(0));
    for (int dx = -d; dx <= d; ++dx)
      for (int x = 0; x < count; ++x)
        marks[x] |= uchar(distances[x + dx] <= heights[dx + d]);
  }
}

/// One row's step of the vertical distances: 0 on a pixel of the kind, one more than the
/// neighbour's elsewhere (staying `far` once there).
template <typename Distance>
[[gnu::always_inline]] inline void
stepDistances(const float *__restrict source, float most, const Distance *__restrict fromNearest,
              const Distance *__restrict fromInk, Distance *__restrict toNearest,
              Distance *__restrict toInk, size_t count, Distance far) {
  if (source) {
    for (size_t x = 0; x < count; ++x) {
      const Distance n = fromNearest[x], i = fromInk[x];
      toNearest[x] = source[x] >= most ? Distance(0) : Distance(n + Distance(n != far));
      toInk[x] = source[x] > 0.0f ? Distance(0) : Distance(i + Distance(i != far));
    }
  } else {
    for (size_t x = 0; x < count; ++x) {
      const Distance n = fromNearest[x], i = fromInk[x];
      toNearest[x] = Distance(n + Distance(n != far));
      toInk[x] = Distance(i + Distance(i != far));
    }
  }
}

/// As stepDistances, in place.
template <typename Distance>
[[gnu::always_inline]] inline void
stepDistancesInPlace(const float *__restrict source, float most, Distance *__restrict nearest,
                     Distance *__restrict ink, size_t count, Distance far) {
  if (source) {
    for (size_t x = 0; x < count; ++x) {
      const Distance n = nearest[x], i = ink[x];
      nearest[x] = source[x] >= most ? Distance(0) : Distance(n + Distance(n != far));
      ink[x] = source[x] > 0.0f ? Distance(0) : Distance(i + Distance(i != far));
    }
  } else {
    for (size_t x = 0; x < count; ++x) {
      const Distance n = nearest[x], i = ink[x];
      nearest[x] = Distance(n + Distance(n != far));
      ink[x] = Distance(i + Distance(i != far));
    }
  }
}

template <typename Distance>
[[gnu::always_inline]] inline void keepNearer(Distance *__restrict at,
                                              const Distance *__restrict other, size_t count) {
  for (size_t x = 0; x < count; ++x)
    at[x] = std::min(at[x], other[x]);
}

/// The growing of `in`, whose largest value is `most` (> 0), by disc.d into `out` (its rect
/// set, its values to be written), with distances in `Distance` up to `far`.
///
/// Each pixel is one of three kinds. Within d of a pixel that holds the largest value, it
/// holds that value. Not within d + 1 of any covered pixel, it is 0. The rest, a thin band
/// along the grown shape's edge, is worked out from its disc as the definition reads. The
/// first two are told apart by the distance from each pixel to the nearest pixel of the kind
/// in every column (found down and then up the columns): a column reaches a pixel when that
/// distance is at most the disc's height there, a comparison of small integers per pixel and
/// column offset, in whole lanes.
template <typename Distance>
TALLYMINT_WIDE_LANES void growAround(const FloatPlane &in, float most, const Disc &disc,
                                     Distance far, DistanceRows<Distance> &distances,
                                     GrowWork &work, FloatPlane &out) {
  clearUpperVectorState();
  const int d = disc.d;
  const int inWidth = in.rect.width(), inHeight = in.rect.height();
  const int outWidth = out.rect.width();
  // Each input row's covered columns, padded (see below); none: an empty span.
  const int margin = 2 * d + 1;
  std::vector<int> &inkFirst = work.inkFirst, &inkLast = work.inkLast;
  inkFirst.resize(size_t(inHeight));
  inkLast.resize(size_t(inHeight));
  for (int y = 0; y < inHeight; ++y) {
    const float *row = in.row(in.rect.top() + y);
    int first = 0, last = inWidth - 1;
    while (first <= last && !(row[first] > 0.0f))
      ++first;
    while (last >= first && !(row[last] > 0.0f))
      --last;
    inkFirst[size_t(y)] = first <= last ? first + margin : std::numeric_limits<int>::max() / 2;
    inkLast[size_t(y)] = first <= last ? last + margin : std::numeric_limits<int>::min() / 2;
  }

  // The band reads input rows padded with 2d + 1 columns of 0 on either side (all that a
  // disc around a kept pixel reaches), each with its maxima over 2, 4, 8 ... columns.
  const size_t paddedWidth = size_t(inWidth) + 2 * size_t(margin);
  const size_t perRow = size_t(disc.levels) * paddedWidth;
  if (work.tables.size() < size_t(inHeight) * perRow)
    work.tables.resize(size_t(inHeight) * perRow);
  work.tableReady.assign(size_t(inHeight), 0);
  const auto prepareTable = [&](int y) {
    if (work.tableReady[size_t(y)])
      return;
    work.tableReady[size_t(y)] = 1;
    float *rowTables = work.tables.data() + size_t(y) * perRow;
    std::fill_n(rowTables, margin, 0.0f);
    std::copy_n(in.row(in.rect.top() + y), inWidth, rowTables + margin);
    std::fill_n(rowTables + margin + inWidth, margin, 0.0f);
    for (int j = 1; j < disc.levels; ++j) {
      const float *__restrict narrower = rowTables + size_t(j - 1) * paddedWidth;
      float *__restrict wider = rowTables + size_t(j) * paddedWidth;
      const size_t half = size_t(1) << (j - 1), count = paddedWidth - (size_t(1) << j) + 1;
      for (size_t x = 0; x < count; ++x)
        wider[x] = std::max(narrower[x], narrower[x + half]);
    }
  };
  const auto table = [&](int y, int level) {
    return work.tables.data() + size_t(y) * perRow + size_t(level) * paddedWidth;
  };
  const int paddedOfOut = out.rect.left() - in.rect.left() + margin;
  // Row y's band pixels (band[x] set, from `from` to `to`): the largest of the disc's whole
  // part and of its rim's points, each weighted by how far it lies within d + 1. Each pixel
  // reads every row of its disc (a row without ink there reads a table of zeros), at
  // addresses worked out once for the row, so that a read is a load and a largest of two.
  work.zeros.assign(perRow, 0.0f);
  work.readRows.resize(size_t(2 * d + 1));
  work.wholeAt.resize(2 * size_t(2 * d + 1));
  work.rimAt.resize(disc.rim.size());
  work.rimWeights.resize(disc.rim.size());
  for (size_t i = 0; i < disc.rim.size(); ++i)
    work.rimWeights[i] = disc.rim[i].weight;
  const float **const readRows = work.readRows.data();
  const float **const wholeAt = work.wholeAt.data();
  const float **const rimAt = work.rimAt.data();
  const float *const rimWeights = work.rimWeights.data();
  const auto growBand = [&](int y, int from, int to, const uchar *band) {
    const int lo = from + paddedOfOut, hi = to + paddedOfOut;
    const int dyLo = std::max(-d, in.rect.top() - y), dyHi = std::min(d, in.rect.bottom() - y);
    int wholeCount = 0;
    for (int dy = dyLo; dy <= dyHi; ++dy) {
      const int sourceY = y + dy - in.rect.top(), a = std::abs(dy);
      const int reached = disc.reached[size_t(a)];
      const float *source = work.zeros.data();
      if (hi + reached >= inkFirst[size_t(sourceY)] && lo - reached <= inkLast[size_t(sourceY)]) {
        prepareTable(sourceY);
        source = table(sourceY, 0);
      }
      readRows[dy + d] = source;
      // Output column x reads padded columns x + paddedOfOut - h .. + h: the two spans of 2^j
      // from either end.
      const int h = disc.whole[size_t(a)], level = disc.spanLevel[size_t(a)];
      const float *spans = source + size_t(level) * paddedWidth + (paddedOfOut - h);
      wholeAt[wholeCount++] = spans;
      wholeAt[wholeCount++] = spans + (2 * h + 1 - (1 << level));
    }
    const size_t rimFrom = disc.rimOfRow[size_t(dyLo + d)];
    const size_t rimTo = disc.rimOfRow[size_t(dyHi + d + 1)];
    for (size_t i = rimFrom; i < rimTo; ++i)
      rimAt[i] = readRows[disc.rim[i].dy + d] + (paddedOfOut + disc.rim[i].dx);
    float *row = out.row(y);
    for (int x = from; x <= to; ++x) {
      if (!band[x])
        continue;
      float best = row[x];
      for (int i = 0; i < wholeCount; i += 2)
        best = std::max(best, std::max(wholeAt[i][x], wholeAt[i + 1][x]));
      for (size_t i = rimFrom; i < rimTo; ++i)
        best = std::max(best, rimAt[i][x] * rimWeights[i]);
      row[x] = best;
    }
  };

  // The vertical distances run over the input's rows and the output's. Their rows are read
  // padded with 2d + 2 columns of `far` on either side, the widest reach of an output pixel,
  // and 32 more at the end for the last lanes.
  const int top = std::min(in.rect.top(), out.rect.top());
  const int bottom = std::max(in.rect.bottom(), out.rect.bottom());
  const size_t rows = size_t(bottom - top + 1), columns = size_t(inWidth);
  const int gap = 2 * d + 2;
  const size_t gapped = columns + 2 * size_t(gap) + 32;
  distances.nearest.resize(rows * columns);
  distances.ink.resize(rows * columns);
  distances.below.assign(2 * columns, far);
  distances.padded.assign(2 * gapped, far);
  distances.heights.resize(2 * size_t(2 * d + 1));
  Distance *wholeHeights = distances.heights.data(), *reachHeights = wholeHeights + 2 * d + 1;
  for (int dx = -d; dx <= d; ++dx) {
    wholeHeights[dx + d] = Distance(disc.whole[size_t(std::abs(dx))]);
    // No further: reached[d + 1] is -1, as nothing d + 1 columns away lies nearer than d + 1.
    reachHeights[dx + d] = Distance(disc.reached[size_t(std::abs(dx))]);
  }
  const auto sourceRow = [&](int y) {
    return y >= in.rect.top() && y <= in.rect.bottom() ? in.row(y) : nullptr;
  };
  // Down the columns: the distance to the nearest pixel of the kind at or above.
  for (size_t r = 0; r < rows; ++r) {
    const Distance *fromNearest =
        r ? distances.nearest.data() + (r - 1) * columns : distances.below.data();
    const Distance *fromInk = r ? distances.ink.data() + (r - 1) * columns : distances.below.data();
    stepDistances(sourceRow(top + int(r)), most, fromNearest, fromInk,
                  distances.nearest.data() + r * columns, distances.ink.data() + r * columns,
                  columns, far);
  }
  // Up the columns, the nearer of that and the one at or below; then the output row.
  const int lanes = (outWidth + 31) / 32 * 32;
  std::vector<uchar> &nearRow = work.nearRow, &reachRow = work.reachRow;
  nearRow.resize(size_t(lanes));
  reachRow.resize(size_t(lanes));
  Distance *belowNearest = distances.below.data(), *belowInk = belowNearest + columns;
  Distance *paddedNearest = distances.padded.data() + gap, *paddedInk = paddedNearest + gapped;
  const int firstColumn = out.rect.left() - in.rect.left();
  for (int y = bottom; y >= out.rect.top(); --y) {
    stepDistancesInPlace(sourceRow(y), most, belowNearest, belowInk, columns, far);
    if (y > out.rect.bottom())
      continue;
    const size_t r = size_t(y - top);
    Distance *atNearest = distances.nearest.data() + r * columns;
    Distance *atInk = distances.ink.data() + r * columns;
    keepNearer(atNearest, belowNearest, columns);
    keepNearer(atInk, belowInk, columns);
    std::copy_n(atNearest, columns, paddedNearest);
    std::copy_n(atInk, columns, paddedInk);
    const uchar *near = nearRow.data();
    markWithin(nearRow.data(), paddedNearest + firstColumn, wholeHeights, d, lanes);
    float *__restrict row = out.row(y);
    int open = 0;
    for (int x = 0; x < outWidth; ++x) {
      row[x] = near[x] ? most : 0.0f;
      open += !near[x];
    }
    if (open == 0)
      continue;
    markWithin(reachRow.data(), paddedInk + firstColumn, reachHeights, d, lanes);
    // The band's first and last pixel, found eight at a time.
    uchar *__restrict band = reachRow.data();
    for (int x = 0; x < lanes; ++x)
      band[x] = uchar(band[x] & ~near[x]);
    int from = 0, to = outWidth - 1;
    const auto eight = [&](int x) {
      quint64 word;
      std::memcpy(&word, band + x, sizeof word);
      return word;
    };
    while (from + 8 <= outWidth && eight(from) == 0)
      from += 8;
    while (from <= to && !band[from])
      ++from;
    while (to - 7 >= from && eight(to - 7) == 0)
      to -= 8;
    while (to >= from && !band[to])
      --to;
    if (from <= to)
      growBand(y, from, to, band);
  }
}

} // namespace growing

struct PlaneGrower::State {
  std::optional<growing::Disc> disc;
  growing::GrowWork work;
};

namespace {

/// Plane values 0..1 as 8-bit levels, within `clip`; empty when nothing is covered.
TALLYMINT_WIDE_LANES CoverageImage toCoverage(const FloatPlane &plane, const QRect &clip, int dx,
                                              int dy, bool *outOfMemory) {
  const QRect placed = plane.rect.translated(dx, dy) & clip;
  if (placed.isEmpty())
    return {};
  CoverageImage coverage;
  coverage.alpha = QImage(placed.size(), QImage::Format_Alpha8);
  if (coverage.alpha.isNull()) {
    *outOfMemory = true;
    return {};
  }
  coverage.origin = placed.topLeft();
  uchar any = 0;
  for (int y = placed.top(); y <= placed.bottom(); ++y) {
    const float *__restrict from = plane.row(y - dy) + (placed.left() - dx - plane.rect.left());
    uchar *__restrict to = coverage.alpha.scanLine(y - placed.top());
    // Held to 0..255 as a level rather than 0..1 as a value: the same levels (the planes hold
    // values within a little of 0..1), without a branch, in whole lanes.
    const int width = placed.width();
    for (int x = 0; x < width; ++x) {
      const uchar level = uchar(std::clamp(int(from[x] * 255.0f + 0.5f), 0, 255));
      to[x] = level;
      any |= level;
    }
  }
  return any ? coverage : CoverageImage();
}

/// The plane of an 8-bit coverage lying at `shift`, within `clip`.
void toPlane(const CoverageImage &coverage, const QPoint &shift, const QRect &clip,
             FloatPlane &plane) {
  const QRect rect = coverage.isEmpty() ? QRect() : coverage.rect().translated(shift) & clip;
  plane.resize(rect); // every value is written below
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    const uchar *from = coverage.alpha.constScanLine(y - shift.y() - coverage.origin.y()) +
                        (rect.left() - shift.x() - coverage.origin.x());
    float *to = plane.row(y);
    for (int x = 0; x < rect.width(); ++x)
      to[x] = from[x] * (1.0f / 255.0f);
  }
}

} // namespace

EffectSizes::EffectSizes(const DesignEffects &e) {
  using namespace EffectRange;
  // The ranges bound what a design may hold; one drawn k times larger draws k times as far.
  const qint64 k = std::max<qint64>(e.rangeScale, 1);
  const auto upTo = [k](qint64 value, qint64 limit) { return held(value, 0, int(limit * k)); };
  const auto within = [k](qint64 value, qint64 limit) {
    return held(value, int(-limit * k), int(limit * k));
  };
  shadowOffsetX = within(e.shadow.offsetX, MaxShadowOffset);
  shadowOffsetY = within(e.shadow.offsetY, MaxShadowOffset);
  shadowBlur = upTo(e.shadow.blur, MaxShadowBlur);
  shadowSpread = upTo(e.shadow.spread, MaxSpread);
  glowRadius = upTo(e.glow.radius, MaxGlowRadius);
  glowSpread = upTo(e.glow.spread, MaxSpread);
  secondOutline = upTo(e.secondOutline.thickness, MaxSecondOutline);
  innerOffsetX = within(e.innerShadow.offsetX, MaxInnerOffset);
  innerOffsetY = within(e.innerShadow.offsetY, MaxInnerOffset);
  innerBlur = upTo(e.innerShadow.blur, MaxInnerBlur);
  shadow = e.shadow.enabled && qAlpha(e.shadow.color) > 0;
  glow = e.glow.enabled && qAlpha(e.glow.color) > 0;
  outline = e.secondOutline.enabled && qAlpha(e.secondOutline.color) > 0 && secondOutline > 0;
  inner = e.innerShadow.enabled && qAlpha(e.innerShadow.color) > 0;
}

QRect EffectAlphas::rect() const {
  return shadow.rect() | glow.rect() | secondOutline.rect() | innerShadow.rect();
}

PlaneGrower::PlaneGrower() : state_(std::make_unique<State>()) {}
PlaneGrower::~PlaneGrower() = default;

void PlaneGrower::grow(const FloatPlane &in, int d, FloatPlane &out,
                       const std::optional<QRect> &keep) {
  d = std::max(d, 0);
  const QRect full = in.rect.adjusted(-d, -d, d, d);
  out.resize(keep ? full & *keep : full);
  // Coverages are never below 0, and there the order of the bits is that of the values, so
  // the largest is found in whole lanes. A NaN, never made here, turns the saturation off.
  qint32 largestBits = 0;
  for (const float v : in.values) {
    qint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    largestBits = std::max(largestBits, bits);
  }
  float most;
  std::memcpy(&most, &largestBits, sizeof most);
  if (std::isnan(most))
    most = std::numeric_limits<float>::infinity();
  if (in.rect.isEmpty() || out.rect.isEmpty() || !(most > 0.0f)) {
    std::fill(out.values.begin(), out.values.end(), 0.0f); // nothing covered
    return;
  }
  std::optional<growing::Disc> &disc = state_->disc;
  if (!disc || disc->d != d)
    disc.emplace(d);
  growing::GrowWork &work = state_->work;
  // Distances in bytes where they fit (beyond d + 1 all count as far), for the most lanes.
  if (d + 2 < 255)
    growing::growAround(in, most, *disc, uchar(255), work.small, work, out);
  else
    growing::growAround(in, most, *disc, std::numeric_limits<quint32>::max(), work.large, work,
                        out);
}

CoverageImage EffectBuilder::blurredShape(GaussianBlur &blur, const FloatPlane &source, int spread,
                                          int radius, int dx, int dy, const QRect &clip,
                                          bool *outOfMemory) {
  const FloatPlane *grown = &source;
  if (spread > 0) {
    grower_.grow(source, spread, grown_);
    grown = &grown_;
  }
  blur.setRadius(radius);
  const QRect reach =
      grown->rect.adjusted(-blur.reach(), -blur.reach(), blur.reach(), blur.reach());
  blur.blur(*grown, reach & clip.translated(-dx, -dy), blurred_);
  return toCoverage(blurred_, clip, dx, dy, outOfMemory);
}

bool EffectBuilder::sharedShape(int spread, int radius, int dx, int dy, const QRect &clip) {
  if (silhouette_.rect.isEmpty())
    return false;
  const FloatPlane *grown = &silhouette_;
  const int reach = GaussianBlur::reachOf(radius);
  const QRect around =
      silhouette_.rect.adjusted(-spread - reach, -spread - reach, spread + reach, spread + reach);
  const QRect glowArea = around & clip, shadowArea = around & clip.translated(-dx, -dy);
  const QRect both = glowArea | shadowArea;
  // One blur over both areas costs about its area; two cost the sum of theirs.
  if (qint64(both.width()) * both.height() >= qint64(glowArea.width()) * glowArea.height() +
                                                  qint64(shadowArea.width()) * shadowArea.height())
    return false;
  if (spread > 0) {
    grower_.grow(silhouette_, spread, grown_);
    grown = &grown_;
  }
  shadowBlur_.setRadius(radius);
  shadowBlur_.blur(*grown, both, blurred_);
  return true;
}

EffectAlphas EffectBuilder::make(const CoverageImage &glyph, qint64 offsetX, qint64 offsetY,
                                 const CoverageImage &outline, const EffectSizes &sizes,
                                 const QRect &clip, bool *outOfMemory) {
  bool failed = false;
  EffectAlphas alphas;
  if (!sizes.any())
    return alphas;
  // The glyph as it lies in the clip (clipped to it as the fill is), and the silhouette.
  const QPoint shift(int(std::clamp<qint64>(offsetX, -(1 << 29), 1 << 29)),
                     int(std::clamp<qint64>(offsetY, -(1 << 29), 1 << 29)));
  toPlane(glyph, shift, clip, glyph_);
  const QRect outlineRect = outline.rect() & clip;
  silhouette_.reset(glyph_.rect | outlineRect);
  // g where no outline lies (g + 0 (1 - g) is g exactly), g + o (1 - g) where one does.
  for (int y = glyph_.rect.top(); y <= glyph_.rect.bottom(); ++y)
    std::copy_n(glyph_.row(y), glyph_.rect.width(),
                silhouette_.row(y) + (glyph_.rect.left() - silhouette_.rect.left()));
  for (int y = outlineRect.top(); y <= outlineRect.bottom(); ++y) {
    float *__restrict to = silhouette_.row(y) + (outlineRect.left() - silhouette_.rect.left());
    const uchar *__restrict levels = outline.alpha.constScanLine(y - outline.origin.y()) +
                                     (outlineRect.left() - outline.origin.x());
    for (int x = 0; x < outlineRect.width(); ++x) {
      const float g = to[x], o = levels[x] * (1.0f / 255.0f);
      to[x] = g + o * (1.0f - g);
    }
  }
  if (sizes.shadow && sizes.glow && sizes.shadowSpread == sizes.glowSpread &&
      sizes.shadowBlur == sizes.glowRadius &&
      sharedShape(sizes.shadowSpread, sizes.shadowBlur, sizes.shadowOffsetX, sizes.shadowOffsetY,
                  clip)) {
    // The same shape blurred alike: the shadow is the glow moved by its offset.
    alphas.shadow = toCoverage(blurred_, clip, sizes.shadowOffsetX, sizes.shadowOffsetY, &failed);
    alphas.glow = toCoverage(blurred_, clip, 0, 0, &failed);
  } else {
    if (sizes.shadow)
      alphas.shadow = blurredShape(shadowBlur_, silhouette_, sizes.shadowSpread, sizes.shadowBlur,
                                   sizes.shadowOffsetX, sizes.shadowOffsetY, clip, &failed);
    if (sizes.glow)
      alphas.glow = blurredShape(glowBlur_, silhouette_, sizes.glowSpread, sizes.glowRadius, 0, 0,
                                 clip, &failed);
  }
  if (sizes.outline) {
    grower_.grow(silhouette_, sizes.secondOutline, grown_, clip);
    alphas.secondOutline = toCoverage(grown_, clip, 0, 0, &failed);
  }
  if (sizes.inner && !glyph_.rect.isEmpty()) {
    // g (1 - blurred g moved by the offset), over the glyph.
    const int dx = sizes.innerOffsetX, dy = sizes.innerOffsetY;
    innerBlur_.setRadius(sizes.innerBlur);
    innerBlur_.blur(glyph_, glyph_.rect.translated(-dx, -dy), blurred_);
    FloatPlane &inner = grown_;
    inner.resize(glyph_.rect); // every value is written below
    for (int y = inner.rect.top(); y <= inner.rect.bottom(); ++y) {
      const float *g = glyph_.row(y);
      const float *b = blurred_.row(y - dy);
      float *to = inner.row(y);
      for (int x = 0; x < inner.rect.width(); ++x)
        to[x] = g[x] * (1.0f - std::min(b[x], 1.0f));
    }
    alphas.innerShadow = toCoverage(inner, clip, 0, 0, &failed);
  }
  if (outOfMemory)
    *outOfMemory = failed;
  return failed ? EffectAlphas() : alphas;
}

// The helpers below pass eight lanes by reference and are inlined into layCellWithEffects; GCC
// still warns of the ABI such lanes would have by value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace composing {

/// Eight pixels side by side; the default build works them as two halves.
typedef float Floats __attribute__((vector_size(32)));
typedef qint32 Ints __attribute__((vector_size(32)));
typedef quint32 Words __attribute__((vector_size(32)));
constexpr int Lanes = 8;

/// The eight levels at `p` as one number: 0 when all are 0, ~0 when all are 255.
[[gnu::always_inline]] inline quint64 blockOf(const uchar *p) {
  quint64 block;
  std::memcpy(&block, p, sizeof block);
  return block;
}

/// The eight levels at `p`, one a lane. Each quarter of the lanes gets all eight bytes and picks
/// its own: a shuffle within 128-bit halves, where a plain conversion goes byte by byte.
[[gnu::always_inline]] inline void loadLevels(const uchar *p, Ints &lanes) {
  typedef qint64 Quads __attribute__((vector_size(32)));
  typedef uchar Bytes __attribute__((vector_size(32)));
  const Quads copies = Quads{} + qint64(blockOf(p));
  const Bytes picked =
      __builtin_shuffle(Bytes(copies), Bytes{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0,
                                             4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0});
  lanes = Ints(picked) & 0xff;
}

/// One channel (at bit `shift`) of eight pixels as floats 0..255.
[[gnu::always_inline]] inline void channelOf(const Words &pixels, int shift, Floats &channel) {
  channel = __builtin_convertvector(Ints((pixels >> shift) & 0xff), Floats);
}

/// v / 255 rounded down for the v of the fill's source-over (an 8-bit product plus 127), in
/// whole lanes, which have no integer division.
template <typename T> constexpr void divideBy255(T &v) { v = (v + 1 + (v >> 8)) >> 8; }
constexpr bool dividesEveryProduct() {
  for (quint32 v = 0; v <= 255 * 255 + 127; ++v) {
    quint32 q = v;
    divideBy255(q);
    if (q != v / 255)
      return false;
  }
  return true;
}
static_assert(dividesEveryProduct());

/// The layers below the fill over eight pixels, premultiplied, 0..1.
struct Below {
  Floats red, green, blue, alpha;
};

/// A layer's colour, straight, 0..1.
struct LayerColour {
  float red, green, blue, alpha;
};

/// Lays the straight colour `c` at the eight levels at `levels` over `below`.
[[gnu::always_inline]] inline void layOver(const LayerColour &c, const uchar *levels,
                                           Below &below) {
  Ints lanes;
  loadLevels(levels, lanes);
  const Floats a = c.alpha * __builtin_convertvector(lanes, Floats) * (1.0f / 255.0f);
  const Floats keep = 1.0f - a;
  below.red = c.red * a + below.red * keep;
  below.green = c.green * a + below.green * keep;
  below.blue = c.blue * a + below.blue * keep;
  below.alpha = a + below.alpha * keep;
}

/// Lays the outline's premultiplied colours at the eight levels at `levels` over `below`.
[[gnu::always_inline]] inline void layOutlineOver(const OutlinePalette &palette,
                                                  const uchar *levels, Below &below) {
  const Words p = {palette[levels[0]], palette[levels[1]], palette[levels[2]], palette[levels[3]],
                   palette[levels[4]], palette[levels[5]], palette[levels[6]], palette[levels[7]]};
  Floats red, green, blue, alpha;
  channelOf(p, 16, red);
  channelOf(p, 8, green);
  channelOf(p, 0, blue);
  channelOf(p, 24, alpha);
  const Floats a = alpha / 255.0f, keep = 1.0f - a;
  below.red = red / 255.0f + below.red * keep;
  below.green = green / 255.0f + below.green * keep;
  below.blue = blue / 255.0f + below.blue * keep;
  below.alpha = a + below.alpha * keep;
}

/// qRgba of each lane's channels.
[[gnu::always_inline]] inline void pack(const Ints &r, const Ints &g, const Ints &b, const Ints &a,
                                        Words &pixels) {
  pixels =
      (Words(a & 0xff) << 24) | (Words(r & 0xff) << 16) | (Words(g & 0xff) << 8) | Words(b & 0xff);
}

[[gnu::always_inline]] inline void toBytes(const Below &below, Words &pixels) {
  pack(__builtin_convertvector(below.red * 255.0f + 0.5f, Ints),
       __builtin_convertvector(below.green * 255.0f + 0.5f, Ints),
       __builtin_convertvector(below.blue * 255.0f + 0.5f, Ints),
       __builtin_convertvector(below.alpha * 255.0f + 0.5f, Ints), pixels);
}

/// The fill of a row: its straight colour, and opaque where the glyph covers a pixel wholly.
struct FillColour {
  quint32 red, green, blue;
  QRgb inside;
};

/// One channel of the fill source-over a channel of the pixels below, as layMaskedFill() works
/// it out: `colour` at `coverage`, premultiplied (qPremultiply()), over what `keep` leaves.
[[gnu::always_inline]] inline void fillChannel(const Words &colour, const Words &coverage,
                                               const Words &keep, Words &channel) {
  Words glyph = colour * coverage;
  glyph = ((glyph + ((glyph >> 8) & 0xff) + 0x80) >> 8) & 0xff;
  Words rest = channel * keep + 127;
  divideBy255(rest);
  channel = glyph + rest;
}

/// The fill over `pixels` at `levels`, its colour's channels given for each lane.
[[gnu::always_inline]] inline void layFillChannels(const Words &fillRed, const Words &fillGreen,
                                                   const Words &fillBlue, const uchar *levels,
                                                   Words &pixels) {
  Ints lanes;
  loadLevels(levels, lanes);
  const Words coverage = Words(lanes), keep = 255 - coverage;
  Words red = (pixels >> 16) & 0xff, green = (pixels >> 8) & 0xff, blue = pixels & 0xff,
        alpha = pixels >> 24;
  fillChannel(fillRed, coverage, keep, red);
  fillChannel(fillGreen, coverage, keep, green);
  fillChannel(fillBlue, coverage, keep, blue);
  Words rest = alpha * keep + 127;
  divideBy255(rest);
  alpha = coverage + rest;
  pack(Ints(red), Ints(green), Ints(blue), Ints(alpha), pixels);
}

[[gnu::always_inline]] inline void layFill(const FillColour &fill, const uchar *levels,
                                           Words &pixels) {
  layFillChannels(Words{} + fill.red, Words{} + fill.green, Words{} + fill.blue, levels, pixels);
}

/// As layFill(), the colour of each lane from `colours` (straight; their alpha plays no part).
[[gnu::always_inline]] inline void layPixelFill(const Words &colours, const uchar *levels,
                                                Words &pixels) {
  layFillChannels((colours >> 16) & 0xff, (colours >> 8) & 0xff, colours & 0xff, levels, pixels);
}

/// The inner shadow's colour: channels 0..255, opacity 0..1.
struct InnerColour {
  float red, green, blue, opacity;
};

/// One channel of the inner shadow painted onto the fill: the fill's share of the pixel,
/// `fill` (straight, 0..255) at the shadow's alpha `a` (which holds the glyph's coverage),
/// turns to `colour`; what lies below the fill and the pixel's alpha stay as they are.
[[gnu::always_inline]] inline void shadeChannel(float colour, const Floats &a, const Words &fill,
                                                const Floats &alpha, const Words &pixels, int shift,
                                                Ints &channel) {
  Floats below, fillChannel;
  channelOf(pixels, shift, below);
  channelOf(fill, shift, fillChannel);
  Floats shaded = below + a * (colour - fillChannel) + 0.5f;
  const Floats zero = {};
  shaded = shaded < zero ? zero : shaded;
  shaded = shaded < alpha ? shaded : alpha;
  channel = __builtin_convertvector(shaded, Ints);
}

/// The inner shadow at `levels` onto the fill of colours `fill` (qRgb, straight) in `pixels`,
/// source-atop: it never adds coverage, so anti-aliased edges keep their alpha.
[[gnu::always_inline]] inline void layInner(const InnerColour &c, const uchar *levels,
                                            const Words &fill, Words &pixels) {
  Ints lanes;
  loadLevels(levels, lanes);
  const Floats a = c.opacity * __builtin_convertvector(lanes, Floats) * (1.0f / 255.0f);
  Floats alpha;
  channelOf(pixels, 24, alpha);
  alpha += 0.5f; // the rounded channel stays within the alpha
  Ints red, green, blue;
  shadeChannel(c.red, a, fill, alpha, pixels, 16, red);
  shadeChannel(c.green, a, fill, alpha, pixels, 8, green);
  shadeChannel(c.blue, a, fill, alpha, pixels, 0, blue);
  pack(red, green, blue, Ints(pixels >> 24), pixels);
}

/// A layer's levels row by row over the area: straight from its image where it spans the area
/// in whole blocks, else copied into a row of 0 beyond its part (0 leaves the pixels below as
/// they are).
class LevelRows {
public:
  LevelRows() = default;
  LevelRows(const CoverageImage &image, const QRect &rect, const QRect &area, uchar *padded)
      : rect_(image.isEmpty() ? QRect() : rect & area) {
    if (rect_.isEmpty())
      return;
    bytesPerLine_ = image.alpha.bytesPerLine();
    first_ = image.alpha.constBits() + (rect_.left() - image.origin.x()) -
             image.origin.y() * bytesPerLine_;
    if (rect_.left() != area.left() || rect_.right() != area.right() || area.width() % Lanes) {
      padded_ = padded;
      span_ = padded + (rect_.left() - area.left());
    } else {
      first_ -= rect_.left() - area.left();
    }
  }

  /// The levels of row y from the area's left edge, or null where the layer has none.
  const uchar *at(int y) const {
    if (rect_.isEmpty() || y < rect_.top() || y > rect_.bottom())
      return nullptr;
    const uchar *levels = first_ + y * bytesPerLine_;
    if (!padded_)
      return levels;
    std::memcpy(span_, levels, size_t(rect_.width()));
    return padded_;
  }

private:
  QRect rect_;
  const uchar *first_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  uchar *padded_ = nullptr, *span_ = nullptr;
};

} // namespace composing

// Each block of eight pixels goes through every layer in registers, with the operations (and
// their order) of the layers laid one after another in rows, so the bytes stay the same. A
// block of levels 0 leaves the pixels as they are (a = 0, keep = 1 give them back exactly) and
// is skipped, as are the layers below a block the fill covers wholly: it hides them.
TALLYMINT_WIDE_LANES void layCellWithEffects(QImage &strip, int cellLeft, const QRect &area,
                                             const EffectAlphas &alphas,
                                             const DesignEffects &effects,
                                             const CoverageImage &outline,
                                             const OutlinePalette &palette, const CellFill &fill) {
  using namespace composing;
  if (area.isEmpty())
    return;
  clearUpperVectorState();
  const int width = area.width();
  const size_t stride = size_t(width + Lanes - 1) / Lanes * Lanes;
  // Below the fill: shadow, glow, second outline, outline; then the fill, the inner shadow.
  enum { Shadow, Glow, SecondOutline, Outline, Fill, Inner, RowCount };
  std::vector<uchar> padded(stride * RowCount, 0);
  const auto rowsOf = [&](int which, const CoverageImage &image, const QRect &rect) {
    return LevelRows(image, rect, area, padded.data() + stride * size_t(which));
  };
  const ArgbColor innerColour = effects.innerShadow.color;
  Q_ASSERT(area.contains(fill.placed) || fill.placed.isEmpty());
  Q_ASSERT(alphas.innerShadow.isEmpty() || area.contains(alphas.innerShadow.rect()));
  const LevelRows rows[RowCount] = {
      rowsOf(Shadow, alphas.shadow, alphas.shadow.rect()),
      rowsOf(Glow, alphas.glow, alphas.glow.rect()),
      rowsOf(SecondOutline, alphas.secondOutline, alphas.secondOutline.rect()),
      rowsOf(Outline, outline, outline.rect()),
      rowsOf(Fill, fill.coverage, fill.placed),
      qAlpha(innerColour) > 0 ? rowsOf(Inner, alphas.innerShadow, alphas.innerShadow.rect())
                              : LevelRows()};
  const auto colourOf = [](ArgbColor c) {
    return LayerColour{qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f, qAlpha(c) / 255.0f};
  };
  const LayerColour shadowColour = colourOf(effects.shadow.color),
                    glowColour = colourOf(effects.glow.color),
                    secondColour = colourOf(effects.secondOutline.color);
  const InnerColour inner = {float(qRed(innerColour)), float(qGreen(innerColour)),
                             float(qBlue(innerColour)), qAlpha(innerColour) / 255.0f};
  // A gradient or image fill's row, copied to whole lanes.
  const bool perPixelFill = !fill.cellFill.isNull();
  std::vector<QRgb> fillRow(perPixelFill ? stride : 0);
  // Taken once: scanLine() would check for a detach on every row.
  uchar *const bits = strip.bits();
  const qsizetype bytesPerLine = strip.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const uchar *shadow = rows[Shadow].at(y), *glow = rows[Glow].at(y),
                *second = rows[SecondOutline].at(y), *outlined = rows[Outline].at(y),
                *filled = rows[Fill].at(y), *shaded = rows[Inner].at(y);
    const QRgb fillStraight =
        filled && !perPixelFill ? qUnpremultiply(fill.rowColours[size_t(y)]) : 0;
    const FillColour fillColour = {quint32(qRed(fillStraight)), quint32(qGreen(fillStraight)),
                                   quint32(qBlue(fillStraight)), fillStraight | 0xFF000000u};
    if (filled && perPixelFill)
      std::memcpy(fillRow.data(),
                  reinterpret_cast<const QRgb *>(fill.cellFill.constScanLine(y)) + area.left(),
                  sizeof(QRgb) * size_t(width));
    auto *to = reinterpret_cast<QRgb *>(bits + y * bytesPerLine) + cellLeft + area.left();
    for (int x = 0; x < width; x += Lanes) {
      const quint64 fillBlock = filled ? blockOf(filled + x) : 0;
      Words fillColours = {};
      if (fillBlock && perPixelFill)
        std::memcpy(&fillColours, fillRow.data() + x, sizeof(fillColours));
      Words pixels;
      if (fillBlock == ~quint64(0)) {
        pixels = perPixelFill ? fillColours | 0xFF000000u : Words{} + fillColour.inside;
      } else {
        Below below = {};
        if (shadow && blockOf(shadow + x))
          layOver(shadowColour, shadow + x, below);
        if (glow && blockOf(glow + x))
          layOver(glowColour, glow + x, below);
        if (second && blockOf(second + x))
          layOver(secondColour, second + x, below);
        if (outlined && blockOf(outlined + x))
          layOutlineOver(palette, outlined + x, below);
        toBytes(below, pixels);
        if (fillBlock && perPixelFill)
          layPixelFill(fillColours, filled + x, pixels);
        else if (fillBlock)
          layFill(fillColour, filled + x, pixels);
      }
      if (shaded && fillBlock && blockOf(shaded + x))
        layInner(inner, shaded + x, perPixelFill ? fillColours : Words{} + fillColour.inside,
                 pixels);
      std::memcpy(to + x, &pixels, sizeof(QRgb) * size_t(std::min(Lanes, width - x)));
    }
  }
}

#pragma GCC diagnostic pop

} // namespace tallymint
