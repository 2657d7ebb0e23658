#include "render/EffectLayers.h"

#include "render/VectorState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tallymint {

namespace {

int held(qint64 value, int low, int high) { return int(std::clamp<qint64>(value, low, high)); }

/// Directions from a pixel to its four neighbours, as bits.
enum Towards { TowardsLeft = 1, TowardsRight = 2, TowardsUp = 4, TowardsDown = 8 };

} // namespace

namespace growing {

/// The disc of one growing distance d, worked out once for as long as d stays the same.
struct Disc {
  int d = -1;
  /// The whole part's row at |dy|: half-width h(|dy|), as an index into the distinct widths
  /// (narrowest first).
  std::vector<int> widths, levelOf;
  /// The rim's points by the directions they lie in from the pixel, and for each set of
  /// directions the groups whose directions all lie in it.
  struct Rim {
    int dx, dy;
    float weight;
  };
  struct RimGroup {
    int towards = 0;
    std::vector<Rim> points;
  };
  std::vector<RimGroup> rimGroups;
  std::vector<int> groupsWithin[16];

  explicit Disc(int distance) : d(distance) {
    std::vector<int> halfWidth(size_t(d + 1));
    for (int dy = 0; dy <= d; ++dy)
      halfWidth[size_t(dy)] = int(std::floor(std::sqrt(double(d) * d - double(dy) * dy) + 1e-9));
    levelOf.resize(size_t(d + 1));
    for (int ady = d; ady >= 0; --ady) {
      if (widths.empty() || widths.back() != halfWidth[size_t(ady)])
        widths.push_back(halfWidth[size_t(ady)]);
      levelOf[size_t(ady)] = int(widths.size()) - 1;
    }
    for (int dy = -d; dy <= d; ++dy)
      for (int dx = -d; dx <= d; ++dx) {
        const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
        if (!(r > d && r < d + 1))
          continue;
        const int towards = (dx < 0 ? TowardsLeft : 0) | (dx > 0 ? TowardsRight : 0) |
                            (dy < 0 ? TowardsUp : 0) | (dy > 0 ? TowardsDown : 0);
        auto group = std::find_if(rimGroups.begin(), rimGroups.end(),
                                  [&](const RimGroup &g) { return g.towards == towards; });
        if (group == rimGroups.end())
          group = rimGroups.insert(rimGroups.end(), RimGroup{towards, {}});
        group->points.push_back({dx, dy, float(d + 1 - r)});
      }
    for (int bits = 0; bits < 16; ++bits)
      for (size_t g = 0; g < rimGroups.size(); ++g)
        if ((bits & rimGroups[g].towards) == rimGroups[g].towards)
          groupsWithin[bits].push_back(int(g));
  }
};

/// A source row of the growing's ring (see PlaneGrower::grow).
struct GrowSource {
  int y = 0;
  bool ink = false;
  int lo = 0, hi = 0; // padded columns where its widened rows may be above 0, within the kept
  // A neighbour row that holds at least as much everywhere reaches every row beyond it at
  // least as far (one row nearer, so with a span at least as wide): this row adds nothing on
  // that side.
  bool outdoneAbove = false, outdoneBelow = false;
};

struct GrowEdge {
  int x;
  float value;
};

/// The growing's working memory, kept from call to call by its PlaneGrower.
struct GrowWork {
  std::vector<GrowSource> sources;
  std::vector<float> ring, zeros, paddedStore;
  std::vector<char> levelReady, done;
  std::vector<int> slotOfRow, openBefore;
  std::vector<uchar> lowerRow;
  std::vector<std::vector<GrowEdge>> edges;
};

} // namespace growing

struct PlaneGrower::State {
  std::optional<growing::Disc> disc;
  growing::GrowWork work;
};

namespace {

using growing::Disc;
using growing::GrowEdge;
using growing::GrowSource;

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
  shadowOffsetX = held(e.shadow.offsetX, -MaxShadowOffset, MaxShadowOffset);
  shadowOffsetY = held(e.shadow.offsetY, -MaxShadowOffset, MaxShadowOffset);
  shadowBlur = held(e.shadow.blur, 0, MaxShadowBlur);
  shadowSpread = held(e.shadow.spread, 0, MaxSpread);
  glowRadius = held(e.glow.radius, 0, MaxGlowRadius);
  glowSpread = held(e.glow.spread, 0, MaxSpread);
  secondOutline = held(e.secondOutline.thickness, 0, MaxSecondOutline);
  innerOffsetX = held(e.innerShadow.offsetX, -MaxInnerOffset, MaxInnerOffset);
  innerOffsetY = held(e.innerShadow.offsetY, -MaxInnerOffset, MaxInnerOffset);
  innerBlur = held(e.innerShadow.blur, 0, MaxInnerBlur);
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

TALLYMINT_WIDE_LANES void PlaneGrower::grow(const FloatPlane &in, int d, FloatPlane &out,
                                            const std::optional<QRect> &keep) {
  d = std::max(d, 0);
  const QRect full = in.rect.adjusted(-d, -d, d, d);
  out.reset(keep ? full & *keep : full);
  if (in.rect.isEmpty() || out.rect.isEmpty())
    return;
  clearUpperVectorState();
  // Columns are counted from full's left edge ("padded" columns); those kept are keepLo..keepHi.
  const int inWidth = in.rect.width(), width = full.width();
  const int keepLo = out.rect.left() - full.left(), keepHi = out.rect.right() - full.left();
  // No pixel grows past the largest value: a kept pixel that holds it is done, and so is a
  // kept row that holds it everywhere.
  // Coverages are never below 0, and there the order of the bits is that of the values, so
  // the largest is found in whole lanes. A NaN, never made here, turns this off.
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
  else if (!(most > 0.0f))
    return; // nothing covered
  // Whole weight within d, a fading rim out to d + 1. The whole part of each row of the disc
  // is a span of half-width h(dy): a sliding maximum over the source row, widened step by step
  // as |dy| falls from d to 0. The rim's few pixels are weighted one by one.
  std::optional<Disc> &disc = state_->disc;
  if (!disc || disc->d != d)
    disc.emplace(d);
  growing::GrowWork &work = state_->work;
  const std::vector<int> &widths = disc->widths, &levelOf = disc->levelOf;
  const int levels = int(widths.size());

  // The whole part, output row by output row: each takes the widened source rows within d
  // above and below it, nearest first, and stops once it holds the largest value everywhere.
  // The 2d + 1 source rows an output row reads are kept in a ring, each with its maxima over
  // 2, 4, 8 ... columns (a sparse table): a widened row is the larger of two of them, worked
  // out when an output row first asks for it.
  const int ringSize = 2 * d + 1;
  std::vector<GrowSource> &sources = work.sources;
  sources.assign(size_t(ringSize), GrowSource());
  // Table 0 of each slot is the padded source row, with d columns of 0 more on either side, so
  // that the tables read past the row's ends without a test; table j holds the maxima over 2^j
  // columns from each. The ring's memory is kept from call to call, as nothing outside what a
  // row writes is read.
  int tables = 1;
  while ((1 << tables) <= 2 * d + 1)
    ++tables;
  const size_t stride = size_t(width) + 2 * size_t(d);
  const size_t perSlot = size_t(tables + levels) * stride;
  std::vector<float> &ring = work.ring;
  if (ring.size() < size_t(ringSize) * perSlot)
    ring.resize(size_t(ringSize) * perSlot);
  const auto table = [&](int slot, int j) {
    return ring.data() + size_t(slot) * perSlot + size_t(j) * stride + size_t(d);
  };
  const auto level = [&](int slot, int k) {
    return ring.data() + size_t(slot) * perSlot + size_t(tables + k) * stride + size_t(d);
  };
  std::vector<char> &levelReady = work.levelReady;
  levelReady.assign(size_t(ringSize) * size_t(levels), 0);
  // The slot of each source row an output row reads, looked up rather than divided for.
  const int firstSource = out.rect.top() - d;
  std::vector<int> &slotOfRow = work.slotOfRow;
  slotOfRow.resize(size_t(out.rect.height()) + 2 * size_t(d));
  for (size_t i = 0; i < slotOfRow.size(); ++i)
    slotOfRow[i] = int(i % size_t(ringSize));
  const auto slotOf = [&](int y) { return slotOfRow[size_t(y - firstSource)]; };
  const auto inkedSpan = [&](const float *source, int &first, int &last) {
    first = 0;
    last = inWidth - 1;
    while (first <= last && !(source[first] > 0.0f))
      ++first;
    while (last >= first && !(source[last] > 0.0f))
      --last;
  };
  const auto atLeast = [&](int other, const float *__restrict own) {
    if (other < in.rect.top() || other > in.rect.bottom())
      return false;
    const float *__restrict row = in.row(other);
    int less = 0; // counted, so that the test runs in whole lanes
    for (int x = 0; x < inWidth; ++x)
      less += row[x] < own[x];
    return less == 0;
  };
  // Output rows that hold the largest value everywhere, for the rim below.
  std::vector<char> &done = work.done;
  done.assign(size_t(out.rect.height()), 0);
  int nextSource = firstSource;
  for (int y = out.rect.top(); y <= out.rect.bottom(); ++y) {
    // The source rows that reach this row and were not yet widened.
    for (; nextSource <= y + d; ++nextSource) {
      const int sourceY = nextSource;
      const int slot = slotOf(sourceY);
      GrowSource &s = sources[size_t(slot)];
      s.y = sourceY;
      s.ink = false;
      if (sourceY < in.rect.top() || sourceY > in.rect.bottom())
        continue;
      const float *source = in.row(sourceY);
      int first, last;
      inkedSpan(source, first, last);
      if (first > last)
        continue;
      s.lo = std::max(first, keepLo);
      s.hi = std::min(last + 2 * d, keepHi);
      if (s.lo > s.hi)
        continue;
      s.ink = true;
      s.outdoneAbove = atLeast(sourceY - 1, source);
      s.outdoneBelow = atLeast(sourceY + 1, source);
      float *__restrict pad = table(slot, 0);
      std::fill(pad - d, pad + d, 0.0f);
      std::copy_n(source, inWidth, pad + d);
      std::fill(pad + d + inWidth, pad + width + d, 0.0f);
      // Table j over the columns a widened row of [lo, hi] reads: lo - d .. hi + d - 2^j + 1.
      for (int j = 1; j < tables; ++j) {
        const float *__restrict narrower = table(slot, j - 1);
        float *__restrict wider = table(slot, j);
        const int half = 1 << (j - 1), to = s.hi + d - (1 << j) + 1;
        for (int x = s.lo - d; x <= to; ++x)
          wider[x] = std::max(narrower[x], narrower[x + half]);
      }
      std::fill_n(levelReady.begin() + std::ptrdiff_t(slot) * levels, levels, char(0));
    }
    float *__restrict row = out.row(y) - keepLo; // by padded column
    int openLo = keepLo, openHi = keepHi;        // where the row may still grow
    for (int ady = 0; ady <= d; ++ady) {
      for (const int sign : {-1, 1}) {
        const int from = y + sign * ady;
        const int slot = slotOf(from);
        const GrowSource &s = sources[size_t(slot)];
        if (s.ink && !(ady > 0 && (sign < 0 ? s.outdoneBelow : s.outdoneAbove))) {
          const int k = levelOf[size_t(ady)], h = widths[size_t(k)];
          const float *__restrict wide = table(slot, 0);
          if (h > 0) {
            float *__restrict widened = level(slot, k);
            if (!levelReady[size_t(slot) * size_t(levels) + size_t(k)]) {
              // The maximum over x - h .. x + h, as that of two spans of 2^j columns that
              // together cover it.
              int j = 0;
              while ((2 << j) <= 2 * h + 1)
                ++j;
              const float *__restrict spans = table(slot, j);
              const int far = h - (1 << j) + 1;
              for (int x = s.lo; x <= s.hi; ++x)
                widened[x] = std::max(spans[x - h], spans[x + far]);
              levelReady[size_t(slot) * size_t(levels) + size_t(k)] = 1;
            }
            wide = widened;
          }
          const int lo = std::max(openLo, s.lo), hi = std::min(openHi, s.hi);
          for (int x = lo; x <= hi; ++x)
            row[x] = std::max(row[x], wide[x]);
        }
        if (ady == 0)
          break;
      }
      while (openLo <= openHi && row[openLo] >= most)
        ++openLo;
      while (openHi >= openLo && row[openHi] >= most)
        --openHi;
      if (openLo > openHi)
        break;
    }
    done[size_t(y - out.rect.top())] = openLo > openHi;
  }
  // How many rows up to each are not done, so that a source row whose whole reach is done
  // skips its rim.
  std::vector<int> &openBefore = work.openBefore;
  openBefore.assign(size_t(out.rect.height()) + 1, 0);
  for (size_t i = 0; i < done.size(); ++i)
    openBefore[i + 1] = openBefore[i] + (done[i] ? 0 : 1);
  if (openBefore.back() == 0)
    return;

  // The rim, from edge pixels only. A rim point p of pixel q is reached more strongly from
  // q's neighbour one step towards p (along x or along y, wherever p lies off q's row or
  // column): it is nearer, so weighs at least as much, and it holds as much unless it holds
  // less. So q counts for p only where its neighbours towards p hold less than q.
  const auto &rimGroups = disc->rimGroups;
  const auto &groupsWithin = disc->groupsWithin;
  if (rimGroups.empty())
    return;
  std::vector<std::vector<GrowEdge>> &edges = work.edges;
  edges.resize(rimGroups.size());
  std::vector<float> &zeros = work.zeros;
  zeros.assign(size_t(inWidth), 0.0f);
  std::vector<uchar> &lowerRow = work.lowerRow;
  lowerRow.resize(size_t(inWidth));
  // The source row with a 0 beyond each end, for the neighbours of its end pixels.
  std::vector<float> &paddedStore = work.paddedStore;
  paddedStore.assign(size_t(inWidth) + 2, 0.0f);
  float *const padded = paddedStore.data() + 1;
  for (int y = in.rect.top(); y <= in.rect.bottom(); ++y) {
    const int reachTop = std::max(y - d, out.rect.top()) - out.rect.top();
    const int reachBottom = std::min(y + d, out.rect.bottom()) - out.rect.top();
    if (reachTop > reachBottom ||
        openBefore[size_t(reachBottom + 1)] == openBefore[size_t(reachTop)])
      continue; // reaches no kept row that can still grow
    const float *source = in.row(y);
    int first, last;
    inkedSpan(source, first, last);
    if (first > last)
      continue;
    std::copy_n(source, inWidth, padded);
    // The directions in which each pixel's neighbours hold less, worked out in whole lanes.
    const float *__restrict pad = padded;
    const float *__restrict above = y > in.rect.top() ? in.row(y - 1) : zeros.data();
    const float *__restrict below = y < in.rect.bottom() ? in.row(y + 1) : zeros.data();
    uchar *__restrict lower = lowerRow.data();
    for (int x = first; x <= last; ++x) {
      const float v = pad[x];
      lower[x] = uchar(
          v > 0.0f ? (pad[x - 1] < v ? TowardsLeft : 0) | (pad[x + 1] < v ? TowardsRight : 0) |
                         (above[x] < v ? TowardsUp : 0) | (below[x] < v ? TowardsDown : 0)
                   : 0);
    }
    for (std::vector<GrowEdge> &list : edges)
      list.clear();
    // Inside the ink every neighbour holds as much: only the few edge pixels go on.
    for (int x = first; x <= last; ++x)
      if (lower[x])
        for (const int g : groupsWithin[lower[x]])
          edges[size_t(g)].push_back({x, source[x]});
    for (size_t g = 0; g < rimGroups.size(); ++g) {
      if (edges[g].empty())
        continue;
      for (const Disc::Rim &r : rimGroups[g].points) {
        const int to = y + r.dy;
        if (to < out.rect.top() || to > out.rect.bottom() || done[size_t(to - out.rect.top())])
          continue;
        float *row = out.row(to);
        const float weight = r.weight;
        for (const GrowEdge &e : edges[g]) {
          const int column = e.x + d + r.dx;
          if (column >= keepLo && column <= keepHi)
            row[column - keepLo] = std::max(row[column - keepLo], e.value * weight);
        }
      }
    }
  }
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

TALLYMINT_WIDE_LANES void layEffectsBelowFill(QImage &strip, int cellLeft, const QRect &area,
                                              const EffectAlphas &alphas,
                                              const DesignEffects &effects,
                                              const CoverageImage &outline,
                                              const OutlinePalette &palette) {
  if (area.isEmpty())
    return;
  clearUpperVectorState();
  struct Layer {
    const CoverageImage *image;
    QRect rect;                    // the part of the area it covers
    float red, green, blue, alpha; // straight colour, 0..1
  };
  const auto layer = [&](const CoverageImage &alpha, ArgbColor colour) {
    return Layer{&alpha,
                 alpha.isEmpty() ? QRect() : alpha.rect() & area,
                 qRed(colour) / 255.0f,
                 qGreen(colour) / 255.0f,
                 qBlue(colour) / 255.0f,
                 qAlpha(colour) / 255.0f};
  };
  const Layer layers[] = {layer(alphas.shadow, effects.shadow.color),
                          layer(alphas.glow, effects.glow.color),
                          layer(alphas.secondOutline, effects.secondOutline.color)};
  const QRect outlineRect = outline.isEmpty() ? QRect() : outline.rect() & area;
  const int width = area.width();
  const size_t lanes = size_t(width);
  // One row of each, allocated once per cell.
  std::vector<float> red, green, blue, alpha;
  std::vector<QRgb> outlineColours;
  red.resize(lanes);
  green.resize(lanes);
  blue.resize(lanes);
  alpha.resize(lanes);
  outlineColours.resize(lanes);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::fill(red.begin(), red.end(), 0.0f);
    std::fill(green.begin(), green.end(), 0.0f);
    std::fill(blue.begin(), blue.end(), 0.0f);
    std::fill(alpha.begin(), alpha.end(), 0.0f);
    for (const Layer &l : layers) {
      // The part of the row the layer covers.
      if (l.rect.isEmpty() || y < l.rect.top() || y > l.rect.bottom())
        continue;
      const uchar *__restrict levels = l.image->alpha.constScanLine(y - l.image->origin.y()) +
                                       (l.rect.left() - l.image->origin.x());
      const int from = l.rect.left() - area.left(), span = l.rect.width();
      // Unaliased, so that the loop runs in whole lanes.
      float *__restrict layerRed = red.data() + from;
      float *__restrict layerGreen = green.data() + from;
      float *__restrict layerBlue = blue.data() + from;
      float *__restrict layerAlpha = alpha.data() + from;
      const float lr = l.red, lg = l.green, lb = l.blue, la = l.alpha;
      for (int x = 0; x < span; ++x) {
        const float a = la * levels[x] * (1.0f / 255.0f);
        const float keep = 1.0f - a;
        layerRed[x] = lr * a + layerRed[x] * keep;
        layerGreen[x] = lg * a + layerGreen[x] * keep;
        layerBlue[x] = lb * a + layerBlue[x] * keep;
        layerAlpha[x] = a + layerAlpha[x] * keep;
      }
    }
    // The outline over the layers, where it lies in this row: its premultiplied colours looked
    // up one by one, then laid in whole lanes.
    if (!outlineRect.isEmpty() && y >= outlineRect.top() && y <= outlineRect.bottom()) {
      const uchar *outlineLevels = outline.alpha.constScanLine(y - outline.origin.y()) +
                                   (outlineRect.left() - outline.origin.x());
      const int from = outlineRect.left() - area.left(), span = outlineRect.width();
      QRgb *__restrict colours = outlineColours.data();
      for (int x = 0; x < span; ++x)
        colours[x] = palette[outlineLevels[x]];
      float *__restrict outRed = red.data() + from;
      float *__restrict outGreen = green.data() + from;
      float *__restrict outBlue = blue.data() + from;
      float *__restrict outAlpha = alpha.data() + from;
      for (int x = 0; x < span; ++x) {
        const QRgb p = colours[x];
        const float a = qAlpha(p) / 255.0f, keep = 1.0f - a;
        outRed[x] = qRed(p) / 255.0f + outRed[x] * keep;
        outGreen[x] = qGreen(p) / 255.0f + outGreen[x] * keep;
        outBlue[x] = qBlue(p) / 255.0f + outBlue[x] * keep;
        outAlpha[x] = a + outAlpha[x] * keep;
      }
    }
    // To bytes, in whole lanes.
    auto *to = reinterpret_cast<QRgb *>(strip.scanLine(y)) + cellLeft + area.left();
    const float *r = red.data(), *g = green.data(), *b = blue.data(), *a = alpha.data();
    for (int x = 0; x < width; ++x)
      to[x] = qRgba(int(r[x] * 255.0f + 0.5f), int(g[x] * 255.0f + 0.5f), int(b[x] * 255.0f + 0.5f),
                    int(a[x] * 255.0f + 0.5f));
  }
}

TALLYMINT_WIDE_LANES void layInnerShadow(QImage &strip, int cellLeft, const CoverageImage &inner,
                                         ArgbColor colour) {
  if (inner.isEmpty() || qAlpha(colour) == 0)
    return;
  const float red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
  const float opacity = qAlpha(colour) / 255.0f;
  const int width = inner.alpha.width();
  for (int y = 0; y < inner.alpha.height(); ++y) {
    const uchar *__restrict levels = inner.alpha.constScanLine(y);
    QRgb *__restrict to = reinterpret_cast<QRgb *>(strip.scanLine(inner.origin.y() + y)) +
                          cellLeft + inner.origin.x();
    // No branch on level 0, so that the loop runs in whole lanes: there a = 0 and keep = 1
    // give back the pixel below exactly.
    for (int x = 0; x < width; ++x) {
      const float a = opacity * levels[x] * (1.0f / 255.0f), keep = 1.0f - a;
      const QRgb below = to[x];
      to[x] = qRgba(int(red * a + qRed(below) * keep + 0.5f),
                    int(green * a + qGreen(below) * keep + 0.5f),
                    int(blue * a + qBlue(below) * keep + 0.5f),
                    int(255.0f * a + qAlpha(below) * keep + 0.5f));
    }
  }
}

} // namespace tallymint
