/*
 * Pulls the animated-export options out of the raw argument list before the command parser runs,
 * and checks their values. takeAnimationOptions first scans for --animate, because only then is
 * --type claimed here. It then removes each recognised option and its value from `arguments`, so
 * the parser never sees them, and validates the values into an AnimationRequest. appliedTo later
 * lays that request over a design's motion, and animationUsageProblem decides after parsing
 * whether the chosen layout accepts animation.
 */
#include "cli_animate_options.h"

#include "cli_texts.h"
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
const QString Quiet = QStringLiteral("--quiet");

} // namespace

// Each field left empty keeps the design's own value; given only --frames 30, frames becomes 30
// while kind, delay and loops stay as they were.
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
  bool animate = false, quiet = false;
  QMap<QString, QString> values; // option -> value, each given once
  const QStringList withValue = {Motion, Frames, Delay, Loop};
  // --type belongs to the still export unless --animate is there: look for it first.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    // Words after "--" are positional, so both passes stop there.
    if (arguments[i] == QLatin1String("--"))
      break;
    // Animate.mid(1) is "-animate", the single-dash spelling.
    if (arguments[i] == Animate || arguments[i] == Animate.mid(1))
      animate = true;
  }
  // Without --animate, --type stays in the arguments for the still export to read.
  const QStringList taken = animate ? withValue + QStringList{TypeFlag} : withValue;
  for (qsizetype i = 1; i < arguments.size();) {
    // The single-dash form too, as the command parser takes every long option.
    QString word = arguments[i];
    if (word == QLatin1String("--"))
      break;
    // A single-dash word such as "-frames" is compared as "--frames"; the word removed from
    // `arguments` is the original one.
    if (word.startsWith(QLatin1Char('-')) && !word.startsWith(QLatin1String("--")))
      word.prepend(QLatin1Char('-'));
    if (word == Animate) {
      arguments.remove(i);
      continue;
    }
    if (word == Quiet) {
      quiet = true;
      arguments.remove(i);
      continue;
    }
    // The name is the text before any '='. "--frames=30" gives "--frames" with value "30", while
    // "--frames 30" takes the next argument as the value, whatever it is.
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
      // A value-taking option at the very end of the line has nothing to take.
      if (i + 1 >= arguments.size())
        return cliText(CliTexts::NeedsAValue).arg(name);
      value = arguments[i + 1];
      arguments.remove(i, 2);
    }
    // A repeated option is refused even when both values agree.
    if (values.contains(name))
      return cliText(CliTexts::GivenTwice).arg(name);
    values.insert(name, value);
  }
  if (!animate) {
    // values.firstKey() is the alphabetically first option given, as QMap keeps its keys sorted.
    if (!values.isEmpty())
      return cliText(CliTexts::NeedsAnimate).arg(values.firstKey());
    if (quiet)
      return cliText(CliTexts::NeedsAnimate).arg(Quiet);
    request->reset();
    return {};
  }

  AnimationRequest wanted;
  wanted.quiet = quiet;
  if (values.contains(TypeFlag)) {
    const auto type = tallymint::animatedImageTypeFromName(values[TypeFlag]);
    if (!type)
      return cliText(CliTexts::AnimateType).arg(values[TypeFlag]);
    wanted.type = *type;
  }
  if (values.contains(Motion)) {
    const auto kind = tallymint::motionKindFromName(values[Motion]);
    // A name that maps to MotionKind::None is refused like an unknown one.
    if (!kind || *kind == tallymint::MotionKind::None)
      return cliText(CliTexts::UnknownMotion).arg(values[Motion]);
    wanted.kind = *kind;
  }
  if (values.contains(Frames)) {
    // An empty result from wholeNumber is the out-of-range or non-numeric case.
    wanted.frames = wholeNumber(values[Frames], DesignMotion::MinFrames, DesignMotion::MaxFrames);
    if (!wanted.frames)
      return cliText(CliTexts::NumberRange)
          .arg(QStringLiteral("--frames"))
          .arg(DesignMotion::MinFrames)
          .arg(DesignMotion::MaxFrames)
          .arg(values[Frames]);
  }
  if (values.contains(Delay)) {
    wanted.delay = wholeNumber(values[Delay], DesignMotion::MinDelay, DesignMotion::MaxDelay);
    if (!wanted.delay)
      return cliText(CliTexts::DelayRange)
          .arg(DesignMotion::MinDelay)
          .arg(DesignMotion::MaxDelay)
          .arg(values[Delay]);
  }
  if (values.contains(Loop)) {
    // "forever" is matched in any letter case and maps to DesignMotion::Forever; a number is
    // accepted from Forever up to MaxLoops.
    wanted.loops = values[Loop].compare(QLatin1String("forever"), Qt::CaseInsensitive) == 0
                       ? std::optional<int>(DesignMotion::Forever)
                       : wholeNumber(values[Loop], DesignMotion::Forever, DesignMotion::MaxLoops);
    if (!wanted.loops)
      return cliText(CliTexts::LoopRange).arg(DesignMotion::MaxLoops).arg(values[Loop]);
  }
  *request = wanted;
  return {};
}

QString animationUsageProblem(bool exportCommand, const tallymint::ExportLayout *layout) {
  // Refused for other commands, for export --format (null layout) and for any layout
  // layoutTakesAnimation rejects.
  if (!exportCommand || !layout || !tallymint::layoutTakesAnimation(*layout))
    return cliText(CliTexts::AnimateLayouts);
  return {};
}

QString AnimationUsage() {
  return cliText(CliTexts::AnimationTitle) +
         QStringLiteral(
             "  tallymint-cli export --layout digits|theme|strip10|strip15 --animate [--type "
             "gif|webp]\n"
             "        [--motion shine|cycle|pulse|lightup] [--frames N] [--delay MS] [--loop N]\n"
             "        [--quiet] [--settings FILE] --output PATH\n") +
         cliText(CliTexts::AnimationHelp);
}

} // namespace cli
