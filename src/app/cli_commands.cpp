#include "cli_commands.h"
#include "cli_texts.h"

#include "export/AnimatedExport.h"
#include "export/CounterExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "render/ImageFill.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FontFile.h"
#include "settings/Gallery.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QFileInfo>
#include <utility>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace cli {

namespace {

/// The progress line of a long export: on standard error when it is a terminal (never into
/// redirected output), one line rewritten in place ("frames 12/60"), ended when the work ends.
class ProgressLine {
public:
  explicit ProgressLine(bool quiet)
      : shown_(!quiet && isatty(fileno(stderr))), format_(cliText(CliTexts::ProgressFrames)) {}
  ~ProgressLine() {
    if (started_ && !ended_) // an error follows on a line of its own
      std::fputc('\n', stderr);
  }
  tallymint::ExportWork work() {
    tallymint::ExportWork work;
    if (shown_)
      work.progress = [this](int done, int total) {
        std::fputs(qUtf8Printable(QLatin1Char('\r') + format_.arg(done).arg(total)), stderr);
        started_ = true;
        if (done == total) {
          std::fputc('\n', stderr);
          ended_ = true;
        }
        std::fflush(stderr);
      };
    return work;
  }

private:
  bool shown_;
  const QString format_; // "frames %1/%2" in the tool's language
  bool started_ = false;
  bool ended_ = false;
};

} // namespace

tallymint::Design loadCommandDesign(const CliOptions &options) {
  using namespace tallymint;
  const QString face = defaultInterfaceFace();
  Design design = resetDesign(face);
  // Unlike the program, which loads defaults from a file it cannot read, a batch run must
  // not quietly export the reset design in place of the file it was given.
  if (!options.settingsFile.isEmpty() &&
      loadDesignFile(design, options.settingsFile, face) != SettingsFileRead::Read)
    throw TallymintError(
        cannotReadMessage(options.settingsFile, readFailureCause(options.settingsFile)));
  if (!options.fontFile.isEmpty()) {
    // Asked for by name: a font file that cannot be used fails the run.
    design.font.family = ensureFontFileLoaded(options.fontFile, options.fontFileNative).first();
    design.font.file = QFileInfo(options.fontFile).absoluteFilePath();
  } else if (const std::optional<QString> warning = applyDesignFontFile(design)) {
    // The program draws such a design with its face name after a message; so does the tool.
    std::fputs(qUtf8Printable(QStringLiteral("tallymint-cli: %1\n").arg(*warning)), stderr);
  }
  // An image fill that cannot be read is painted in its base colour, as the program does.
  for (const QString &problem : fillImageProblems(design))
    std::fputs(qUtf8Printable(QStringLiteral("tallymint-cli: %1\n").arg(problem)), stderr);
  return design;
}

QString runCommand(const CliOptions &options) {
  using namespace tallymint;
  const Design design = loadCommandDesign(options);

  if (options.command == Command::Save) {
    saveDesignFile(design, options.output);
    return options.output;
  }
  if (options.animation) { // export --layout ... --animate: one line per written file
    Design moving = design;
    moving.motion = options.animation->appliedTo(design.motion);
    ProgressLine progress(options.animation->quiet);
    return writeAnimatedExport(moving, *options.layoutExport, options.animation->type,
                               options.output, progress.work())
        .join(QLatin1Char('\n'));
  }
  DesignRenderer renderer;
  renderer.render(design);
  if (options.layoutExport) { // one line per written file
    std::optional<DesignRenderer> dark;
    if (!options.pairDark.isEmpty()) {
      CliOptions darkOptions = options;
      darkOptions.settingsFile = designFileOrGalleryName(options.pairDark);
      dark.emplace();
      dark->render(loadCommandDesign(darkOptions));
    }
    return writeExport(renderer, *options.layoutExport, options.output, dark ? &*dark : nullptr)
        .join(QLatin1Char('\n'));
  }
  // The renderer is needed no more: the counter image is composed in its memory.
  return exportCounterImage(std::move(renderer), options.format, options.output);
}

} // namespace cli
