#include "cli_animate_options.h"

#include "cli_values.h"

#include <QMap>

namespace cli {

namespace {

const QString Animate = QStringLiteral("--animate");
const QString TypeFlag = QStringLiteral("--type");
const QString Motion = QStringLiteral("--motion");
const QString Frames = QStringLiteral("--frames");
const QString Delay = QStringLiteral("--delay");
const QString Loop = QStringLiteral("--loop");

} // namespace

tallymint::DesignMotion AnimationRequest::appliedTo(tallymint::DesignMotion motion) const {
  if (kind)
    motion.kind = *kind;
  if (frames)
    motion.frames = *frames;
  if (delay)
    motion.delay = *delay;
  if (loops)
    motion.loops = *loops;
  return motion;
}

QString takeAnimationOptions(QStringList &arguments, std::optional<AnimationRequest> *request) {
  using tallymint::DesignMotion;
  bool animate = false;
  QMap<QString, QString> values; // option -> value, each given once
  const QStringList withValue = {Motion, Frames, Delay, Loop};
  // --type belongs to the still export unless --animate is there: look for it first.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--"))
      break;
    if (arguments[i] == Animate || arguments[i] == Animate.mid(1))
      animate = true;
  }
  const QStringList taken = animate ? withValue + QStringList{TypeFlag} : withValue;
  for (qsizetype i = 1; i < arguments.size();) {
    // The single-dash form too, as the command parser takes every long option.
    QString word = arguments[i];
    if (word == QLatin1String("--"))
      break;
    if (word.startsWith(QLatin1Char('-')) && !word.startsWith(QLatin1String("--")))
      word.prepend(QLatin1Char('-'));
    if (word == Animate) {
      arguments.remove(i);
      continue;
    }
    const QString name = word.section(QLatin1Char('='), 0, 0);
    if (!taken.contains(name)) {
      ++i;
      continue;
    }
    QString value;
    if (word.contains(QLatin1Char('='))) {
      value = word.section(QLatin1Char('='), 1);
      arguments.remove(i);
    } else {
      if (i + 1 >= arguments.size())
        return QStringLiteral("%1 needs a value").arg(name);
      value = arguments[i + 1];
      arguments.remove(i, 2);
    }
    if (values.contains(name))
      return QStringLiteral("%1 given more than once").arg(name);
    values.insert(name, value);
  }
  if (!animate) {
    if (!values.isEmpty())
      return QStringLiteral("%1 needs --animate").arg(values.firstKey());
    request->reset();
    return {};
  }

  AnimationRequest wanted;
  if (values.contains(TypeFlag)) {
    const auto type = tallymint::animatedImageTypeFromName(values[TypeFlag]);
    if (!type)
      return QStringLiteral("--animate writes --type gif or webp, not '%1'").arg(values[TypeFlag]);
    wanted.type = *type;
  }
  if (values.contains(Motion)) {
    const auto kind = tallymint::motionKindFromName(values[Motion]);
    if (!kind || *kind == tallymint::MotionKind::None)
      return QStringLiteral("unknown motion '%1' (shine, cycle, pulse or lightup)")
          .arg(values[Motion]);
    wanted.kind = *kind;
  }
  if (values.contains(Frames)) {
    wanted.frames = wholeNumber(values[Frames], DesignMotion::MinFrames, DesignMotion::MaxFrames);
    if (!wanted.frames)
      return QStringLiteral("--frames needs a number from %1 to %2: '%3'")
          .arg(DesignMotion::MinFrames)
          .arg(DesignMotion::MaxFrames)
          .arg(values[Frames]);
  }
  if (values.contains(Delay)) {
    wanted.delay = wholeNumber(values[Delay], DesignMotion::MinDelay, DesignMotion::MaxDelay);
    if (!wanted.delay)
      return QStringLiteral("--delay needs milliseconds from %1 to %2: '%3'")
          .arg(DesignMotion::MinDelay)
          .arg(DesignMotion::MaxDelay)
          .arg(values[Delay]);
  }
  if (values.contains(Loop)) {
    wanted.loops = values[Loop].compare(QLatin1String("forever"), Qt::CaseInsensitive) == 0
                       ? std::optional<int>(DesignMotion::Forever)
                       : wholeNumber(values[Loop], DesignMotion::Forever, DesignMotion::MaxLoops);
    if (!wanted.loops)
      return QStringLiteral("--loop needs forever (or 0) or a number of plays from 1 to %1: '%2'")
          .arg(DesignMotion::MaxLoops)
          .arg(values[Loop]);
  }
  *request = wanted;
  return {};
}

QString animationUsageProblem(bool exportCommand, const tallymint::ExportLayout *layout) {
  if (!exportCommand || !layout || !tallymint::layoutTakesAnimation(*layout))
    return QStringLiteral("--animate needs export --layout digits, theme, strip10 or strip15");
  return {};
}

QString AnimationUsage() {
  return QStringLiteral(
      "\n"
      "Counters that move:\n"
      "  tallymint-cli export --layout digits|theme|strip10|strip15 --animate [--type gif|webp]\n"
      "        [--motion shine|cycle|pulse|lightup] [--frames N] [--delay MS] [--loop N]\n"
      "        [--settings FILE] --output PATH\n"
      "\n"
      "--animate writes the design's motion as animated GIF (the default) or lossless\n"
      "         animated WebP; every file has the same frames and timing. A GIF's frames\n"
      "         and files share one global palette. A theme's characters and caps move,\n"
      "         its preview beside the folder shows the design at rest.\n"
      "--motion shine (a light band sweeps across each character), cycle (the fill's\n"
      "         gradient slides, a solid fill turns its hue), pulse (the outline breathes),\n"
      "         lightup (the character fades in, holds and fades out); in place of the\n"
      "         design's own motion\n"
      "--frames frames per loop, 2 to 60\n"
      "--delay  milliseconds each frame shows, 20 to 1000 (GIF keeps 10 ms steps)\n"
      "--loop   forever (or 0), or how many times the frames play in all\n");
}

} // namespace cli
