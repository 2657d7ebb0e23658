#pragma once
/// export --animate: the motion options of tallymint-cli, taken out of the command line before
/// the command parser sees it (like --font-file), so that the still export's options stay as
/// they are and --type may name the animated types.
///   --animate [--type gif|webp] [--motion shine|cycle|pulse|lightup] [--frames N]
///   [--delay MS] [--loop N] [--quiet]

#include "export/AnimatedExport.h"
#include "settings/DesignMotion.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

/// What --animate asks for: the animated type and the motion values that override the
/// design's.
struct AnimationRequest {
  tallymint::AnimatedImageType type = tallymint::AnimatedImageType::Gif;
  std::optional<tallymint::MotionKind> kind;
  std::optional<int> frames, delay, loops;
  /// --quiet: no progress line on a terminal.
  bool quiet = false;

  /// `motion` with the values given on the command line in place of its own.
  tallymint::DesignMotion appliedTo(tallymint::DesignMotion motion) const;
};

/// Takes --animate and the options that go with it out of `arguments` into `*request`
/// (left empty without --animate). Empty text, or the usage error.
QString takeAnimationOptions(QStringList &arguments, std::optional<AnimationRequest> *request);

/// Empty when --animate may go with the parsed `layout` (nullptr: export --format or another
/// command), else the usage error.
QString animationUsageProblem(bool exportCommand, const tallymint::ExportLayout *layout);

/// The lines --help gives the animated export.
QString AnimationUsage();

} // namespace cli
