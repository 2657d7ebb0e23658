#pragma once
/// How a design moves: one motion (or none) with its frame count, frame delay and loop, and
/// the values of each motion. A plain value held in Design::motion; the settings file keeps it
/// in its own section (MotionSection.h). Nothing here clamps: values outside the ranges below
/// stay in the design as read, the window's boxes clamp what they show and an animated export
/// refuses them with motionProblem().

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tallymint {

enum class MotionKind : int {
  None,        ///< a still design
  Shine,       ///< 光沢: a soft light band sweeps across each character, inside its fill
  ColourCycle, ///< 色の循環: the fill's gradient slides by one period; a solid fill turns its hue
  Pulse,       ///< 明滅: the outline's alpha breathes between a minimum and full
  LightUp,     ///< 点灯: the character fades in from the page colour, holds, fades out
};

struct DesignMotion {
  static constexpr int MinFrames = 2, MaxFrames = 60;
  static constexpr int MinDelay = 20, MaxDelay = 1000; // milliseconds a frame shows
  /// loops: 0 plays forever, N plays the frames N times in all.
  static constexpr int Forever = 0, MaxLoops = 65535;
  static constexpr int MinShineWidth = 5, MaxShineWidth = 100;  // % of the cell width
  static constexpr int MinShineAngle = -60, MaxShineAngle = 60; // degrees from upright
  static constexpr int MinPercent = 0, MaxPercent = 100;

  MotionKind kind = MotionKind::None;
  int frames = 12;
  int delay = 80;
  int loops = Forever;
  /// Shine: the band's colour at its centre, its alpha the band's strength.
  quint32 shineColor = 0xC0FFFFFFu;
  int shineWidth = 35;
  int shineAngle = 20;
  /// Pulse: the outline's (and glow's) alpha at the dimmest frame, in % of its own alpha.
  int pulseMinimum = 20;
  /// Light-up: the part of the loop, in %, the character is fully lit; the rest is split
  /// evenly between fading in and fading out.
  int lightUpHold = 50;

  bool isAnimated() const { return kind != MotionKind::None; }
  bool operator==(const DesignMotion &) const = default;
};

/// The names of the command line and the settings file: "none", "shine", "cycle", "pulse",
/// "lightup".
QString motionKindName(MotionKind kind);
std::optional<MotionKind> motionKindFromName(const QString &name);
/// The four motions, in the order the window lists them.
QList<MotionKind> motionKinds();

/// Why `motion` cannot be played or exported (a frame count, delay, loop or value out of its
/// range), in the interface's language, or empty. A still design has no problem.
QString motionProblem(const DesignMotion &motion);

} // namespace tallymint
