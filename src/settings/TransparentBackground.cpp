#include "settings/TransparentBackground.h"

#include <algorithm>

namespace tallymint {

namespace {
constexpr ArgbColor ColorMask = 0x00FFFFFFu;

ArgbColor withAlpha(ArgbColor color, bool transparent) {
  return (color & ColorMask) | (transparent ? 0u : 0xFF000000u);
}
} // namespace

bool hasTransparentBackground(const Design &design) {
  const RichFill &fill = design.fills.background;
  if (fill.kind == FillKind::Image)
    return false;
  const auto clear = [](ArgbColor color) { return (color & ~ColorMask) == 0; };
  if (fill.kind == FillKind::Gradient)
    return std::all_of(fill.stops.begin(), fill.stops.end(),
                       [&](const GradientStop &stop) { return clear(stop.color); });
  return clear(design.backgroundBaseColor) && clear(design.backgroundAddedColor);
}

void setTransparentBackground(Design &design, bool transparent) {
  RichFill &fill = design.fills.background;
  if (fill.kind == FillKind::Image)
    return;
  // Both fill colours follow, also under a gradient fill: switching back to a two-colour
  // fill keeps the page as it was chosen.
  design.backgroundBaseColor = withAlpha(design.backgroundBaseColor, transparent);
  design.backgroundAddedColor = withAlpha(design.backgroundAddedColor, transparent);
  if (fill.kind == FillKind::Gradient)
    for (GradientStop &stop : fill.stops)
      stop.color = withAlpha(stop.color, transparent);
}

} // namespace tallymint
