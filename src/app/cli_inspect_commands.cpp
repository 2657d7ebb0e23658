#include "cli_inspect_commands.h"

#include "cli_commands.h"

#include "export/CounterExport.h"
#include "inspect/CellFit.h"
#include "inspect/CounterSample.h"
#include "inspect/FitSearch.h"
#include "render/DesignRenderer.h"
#include "render/StripGeometry.h"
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
  result.clipped = !clipped.isEmpty();
  const std::optional<int> size = largestFittingFontSize(design);
  result.lines << QStringLiteral("largest_fitting_size=%1")
                      .arg(size ? QString::number(*size) : QStringLiteral("none"));
  return result;
}

QString runPreview(const CliOptions &options) {
  using namespace tallymint;
  DesignRenderer renderer;
  renderer.render(loadCommandDesign(options));
  const QImage sample = composeSample(renderer, options.sample);
  const QString path = applyCounterExtension(options.output, CounterFormat::ZelkoN);
  writeCounterImage(sample, path, CounterFormat::ZelkoN);
  return path;
}

} // namespace cli
