/*
 * Names the motion kinds for the command line and settings file, lists the kinds the window
 * offers, and reports the first value of an animated motion that lies outside DesignMotion's
 * ranges as a translated message. Messages are marked with QT_TRANSLATE_NOOP and looked up at run
 * time under the same "MotionMessages" context.
 */
#include "settings/DesignMotion.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace tallymint {

namespace {

// One table serves both directions; None is in it, so "none" names and parses, though
// motionKinds() leaves it out.
constexpr std::array<std::pair<MotionKind, const char *>, 5> KindNames = {{
    {MotionKind::None, "none"},
    {MotionKind::Shine, "shine"},
    {MotionKind::ColourCycle, "cycle"},
    {MotionKind::Pulse, "pulse"},
    {MotionKind::LightUp, "lightup"},
}};

QString tr(const char *text) { return QCoreApplication::translate("MotionMessages", text); }

// Fills the message's %1, %2 and %3 with min, max and the rejected value, in that order.
QString outOfRange(const char *what, int min, int max, int value) {
  return tr(what).arg(min).arg(max).arg(value);
}

} // namespace

QString motionKindName(MotionKind kind) {
  for (const auto &[entry, name] : KindNames)
    if (entry == kind)
      return QLatin1String(name);
  return {};
}

std::optional<MotionKind> motionKindFromName(const QString &name) {
  // The name is trimmed and compared without case, so " Shine " gives Shine; no match gives
  // nullopt.
  for (const auto &[entry, text] : KindNames)
    if (name.trimmed().compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
      return entry;
  return std::nullopt;
}

QList<MotionKind> motionKinds() {
  return {MotionKind::Shine, MotionKind::ColourCycle, MotionKind::Pulse, MotionKind::LightUp};
}

QString motionProblem(const DesignMotion &m) {
  using M = DesignMotion;
  // A still design passes whatever its other values hold.
  if (!m.isAnimated())
    return {};
  // Checks stop at the first failure, and every value is checked for any animated kind, so a Pulse
  // whose shineWidth is 3 is refused too; frames 61 yields the frame message filled with 2, 60 and
  // 61.
  if (m.frames < M::MinFrames || m.frames > M::MaxFrames)
    return outOfRange(QT_TRANSLATE_NOOP("MotionMessages", "コマ数は %1 から %2 までです: %3"),
                      M::MinFrames, M::MaxFrames, m.frames);
  if (m.delay < M::MinDelay || m.delay > M::MaxDelay)
    return outOfRange(
        QT_TRANSLATE_NOOP("MotionMessages", "コマの表示時間は %1 から %2 ミリ秒までです: %3"),
        M::MinDelay, M::MaxDelay, m.delay);
  // Its own message because the range starts at Forever (0); only MaxLoops and the value fill it.
  if (m.loops < M::Forever || m.loops > M::MaxLoops)
    return tr(QT_TRANSLATE_NOOP("MotionMessages",
                                "繰り返しは 0（ずっと）か 1 から %1 回までです: %2"))
        .arg(M::MaxLoops)
        .arg(m.loops);
  if (m.shineWidth < M::MinShineWidth || m.shineWidth > M::MaxShineWidth)
    return outOfRange(QT_TRANSLATE_NOOP("MotionMessages", "光沢の幅は %1 から %2 % までです: %3"),
                      M::MinShineWidth, M::MaxShineWidth, m.shineWidth);
  if (m.shineAngle < M::MinShineAngle || m.shineAngle > M::MaxShineAngle)
    return outOfRange(QT_TRANSLATE_NOOP("MotionMessages", "光沢の角度は %1 から %2 度までです: %3"),
                      M::MinShineAngle, M::MaxShineAngle, m.shineAngle);
  if (m.pulseMinimum < M::MinPercent || m.pulseMinimum > M::MaxPercent)
    return outOfRange(QT_TRANSLATE_NOOP("MotionMessages", "明滅の最小は %1 から %2 % までです: %3"),
                      M::MinPercent, M::MaxPercent, m.pulseMinimum);
  if (m.lightUpHold < M::MinPercent || m.lightUpHold > M::MaxPercent)
    return outOfRange(QT_TRANSLATE_NOOP("MotionMessages", "点灯の保持は %1 から %2 % までです: %3"),
                      M::MinPercent, M::MaxPercent, m.lightUpHold);
  return {};
}

} // namespace tallymint
