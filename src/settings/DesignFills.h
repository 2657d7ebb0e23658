#pragma once
/// The richer fills a design may use beside the five two-colour fills: a gradient of 2..8
/// stops (linear at an angle, or radial) and an image (stretched or tiled). One RichFill for
/// the background and one for the characters; a layer whose kind is Classic uses the design's
/// fill mode and two colours exactly as before, and its other values are not saved.

#include <QList>
#include <QString>

#include <cstdint>

namespace tallymint {

using ArgbColor = quint32;

/// One colour stop: a position in whole per cent (0..100) along the gradient and a colour.
struct GradientStop {
  int position = 0;
  ArgbColor color = 0;
  bool operator==(const GradientStop &) const = default;
};

enum class FillKind { Classic, Gradient, Image };
enum class GradientShape { Linear, Radial };
enum class ImagePlacement { Stretch, Tile };

struct RichFill {
  static constexpr int MinStops = 2;
  static constexpr int MaxStops = 8;

  FillKind kind = FillKind::Classic;
  /// Sorted by position, MinStops..MaxStops of them (repairedStops() makes them so).
  QList<GradientStop> stops{{0, 0xFFFFFFFFu}, {100, 0xFF000000u}};
  GradientShape shape = GradientShape::Linear;
  /// Linear: 0 runs left to right, 90 top to bottom (clockwise on screen); 0..359.
  int angle = 90;
  /// Radial: the centre in per cent of the cell's width and height (0..100), the radius in
  /// per cent of the cell's diagonal (1..100).
  int centerX = 50;
  int centerY = 50;
  int radius = 50;
  /// The image file, as an absolute path (a settings file may store it relative to itself).
  QString image;
  ImagePlacement placement = ImagePlacement::Stretch;

  bool operator==(const RichFill &) const = default;
};

struct DesignFills {
  RichFill background;
  RichFill text;
  bool operator==(const DesignFills &) const = default;
};

/// Brings any list of stops to the form a gradient uses: positions held to 0..100; the first
/// MaxStops stops kept, the rest dropped; sorted by position (stops at one position keep their
/// order, which gives a hard edge there); a stop that repeats the one before it in position
/// and colour dropped; a single stop doubled to 0 % and 100 % of its colour. An empty list
/// stays empty (no gradient can be made of it).
QList<GradientStop> repairedStops(QList<GradientStop> stops);

/// "0:FFFFD700;50:FFFFFFFF;100:FFB8860B": position, colon, 8 (or 6, opaque) hex digits.
QString formatStops(const QList<GradientStop> &stops);
/// The stops of such a text, repaired (repairedStops()); entries that cannot be read are
/// skipped.
QList<GradientStop> parseStops(const QString &text);

/// Angle brought to 0..359 (negative angles count back from 360).
int normalisedAngle(qint64 angle);

/// Named gradients the editor offers ("gold", "silver", ...), each a stop list.
struct NamedGradient {
  const char *name;
  QList<GradientStop> stops;
};
const QList<NamedGradient> &namedGradients();

} // namespace tallymint
