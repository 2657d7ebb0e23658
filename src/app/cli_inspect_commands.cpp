/*
 * Runs check, fit and preview on the design that loadCommandDesign builds. check and fit first
 * refuse a design that designRenderProblem reports. check then lists each clipped character and
 * the largest fitting size, fit adjusts a DesignDocument and saves it, and preview renders the
 * design and writes a composed sample image.
 */
#include "cli_inspect_commands.h"

#include "cli_commands.h"

#include "cli_texts.h"
#include "export/CounterExport.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "inspect/FitCommands.h"
#include "inspect/FitSearch.h"
#include "render/DesignRenderer.h"
#include "render/StripGeometry.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

namespace cli {

CheckResult runCheck(const CliOptions &options) {
  using namespace tallymint;
  const Design design = loadCommandDesign(options);
  // A design that cannot be drawn has no ink to judge; saying "nothing cut off" would lie.
  if (const QString problem = designRenderProblem(design); !problem.isEmpty())
    throw TallymintError(problem);
  CheckResult result;
  const QList<CharacterFit> clipped = clippedCharacters(design);
  for (const CharacterFit &fit : clipped)
    result.lines << fitMachineLine(fit);
  // The flag, kept apart from the lines, decides check's exit status.
  result.clipped = !clipped.isEmpty();
  const std::optional<int> size = largestFittingFontSize(design);
  result.lines << QStringLiteral("largest_fitting_size=%1")
                      .arg(size ? QString::number(*size) : QStringLiteral("none"));
  return result;
}

QString runFit(const CliOptions &options) {
  using namespace tallymint;
  const Design design = loadCommandDesign(options);
  if (const QString problem = designRenderProblem(design); !problem.isEmpty())
    throw TallymintError(problem);
  DesignDocument document(design);
  if (options.fitEachCharacter) {
    QString unfitted;
    // Every character with no fitting size is collected, so one error names all of them at once.
    for (const CharacterSizeFit &fit : fitEachCharacterToCell(document))
      if (!fit.size)
        unfitted += QLatin1Char(CounterCharacters[fit.index]);
    if (!unfitted.isEmpty())
      throw TallymintError(cliText(CliTexts::NoFittingCharacterSize).arg(unfitted));
  } else if (!fitFontSizeToCells(document)) {
    throw TallymintError(cliText(CliTexts::NoFittingSize));
  }
  saveDesignFile(document.design(), options.output);
  return options.output;
}

QString runPreview(const CliOptions &options) {
  using namespace tallymint;
  DesignRenderer renderer;
  renderer.render(loadCommandDesign(options));
  const QImage sample = composeSample(renderer, options.sample);
  // The ZelkoN extension is applied to the output name, and that final path is both written and
  // returned.
  const QString path = applyCounterExtension(options.output, CounterFormat::ZelkoN);
  writeCounterImage(sample, path, CounterFormat::ZelkoN);
  return path;
}

} // namespace cli
