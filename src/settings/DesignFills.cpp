/*
 * Keeps gradient stop lists in the form RichFill expects, turns them to and from the
 * "position:colour;..." text of a settings file, normalises linear angles and supplies the
 * editor's named gradients. parseStops hands its result through repairedStops, so what it returns
 * is already repaired.
 */
#include "settings/DesignFills.h"

#include <QStringList>

#include <algorithm>

namespace tallymint {

QList<GradientStop> repairedStops(QList<GradientStop> stops) {
  // Truncation comes before sorting, so the first MaxStops stops in input order survive, not the
  // lowest positions.
  if (stops.size() > RichFill::MaxStops)
    stops.resize(RichFill::MaxStops);
  for (GradientStop &stop : stops)
    stop.position = std::clamp(stop.position, 0, 100);
  std::stable_sort(stops.begin(), stops.end(), [](const GradientStop &a, const GradientStop &b) {
    return a.position < b.position;
  });
  // Drops a stop only when it equals the one just before it in both position and colour, so stops
  // at one position with different colours stay and make a hard edge.
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  if (stops.size() == 1)
    stops = {{0, stops.front().color}, {100, stops.front().color}};
  return stops;
}

QString formatStops(const QList<GradientStop> &stops) {
  QStringList parts;
  for (const GradientStop &stop : stops)
    parts.append(QStringLiteral("%1:%2")
                     .arg(stop.position)
                     .arg(stop.color, 8, 16, QLatin1Char('0'))
                     .toUpper());
  return parts.join(QLatin1Char(';'));
}

QList<GradientStop> parseStops(const QString &text) {
  QList<GradientStop> stops;
  for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2)
      continue;
    bool positionRead = false, colorRead = false;
    const qint64 position = parts[0].trimmed().toLongLong(&positionRead);
    const QString hex = parts[1].trimmed();
    ArgbColor color = hex.toUInt(&colorRead, 16);
    if (!positionRead || !colorRead || (hex.size() != 8 && hex.size() != 6))
      continue;
    if (hex.size() == 6)
      color |= 0xFF000000u;
    // Clamping to -1..101 before the int cast keeps a huge position from overflowing;
    // repairedStops then holds it to 0..100.
    stops.append({int(std::clamp<qint64>(position, -1, 101)), color});
  }
  return repairedStops(stops);
}

// Adding 360 after % lifts C++'s negative remainder: -30 gives -30, then 330; 720 gives 0.
int normalisedAngle(qint64 angle) { return int(((angle % 360) + 360) % 360); }

const QList<NamedGradient> &namedGradients() {
  static const QList<NamedGradient> gradients{
      {"gold", {{0, 0xFFFFF3B0}, {45, 0xFFFFD700}, {55, 0xFFB8860B}, {100, 0xFFFFE680}}},
      {"silver", {{0, 0xFFFFFFFF}, {45, 0xFFC0C0C8}, {55, 0xFF808088}, {100, 0xFFE8E8F0}}},
      {"sunset", {{0, 0xFF2B1055}, {40, 0xFFD53369}, {75, 0xFFFF8C42}, {100, 0xFFFFD166}}},
      {"neon", {{0, 0xFF00FFF0}, {50, 0xFFFF00E6}, {100, 0xFF7A00FF}}},
      {"sky", {{0, 0xFF1E5AA8}, {60, 0xFF6FB1E8}, {100, 0xFFDFF1FF}}},
      {"fire", {{0, 0xFFFFF200}, {50, 0xFFFF7A00}, {100, 0xFFB00000}}},
      {"chrome", {{0, 0xFFF4F4F4}, {48, 0xFF9A9A9A}, {50, 0xFF3C3C3C}, {100, 0xFFDADADA}}},
  };
  return gradients;
}

} // namespace tallymint
