#include "cli_commands.h"

#include "export/CounterExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <utility>

namespace cli {

namespace {

QString cannotReadMessage(const QString &fileName) {
  return QStringLiteral("%1 を読み込めません").arg(fileName);
}

} // namespace

tallymint::Design LoadCommandDesign(const TCliOptions &options) {
  using namespace tallymint;
  const QString face = defaultInterfaceFace();
  Design design = resetDesign(face);
  // Unlike the program, which loads defaults from a file it cannot read, a batch run must
  // not quietly export the reset design in place of the file it was given.
  if (!options.settingsFile.isEmpty() &&
      LoadDesignFile(design, options.settingsFile, face) != TSettingsFileRead::Read)
    throw TTallymintError(cannotReadMessage(options.settingsFile));
  return design;
}

QString RunCommand(const TCliOptions &options) {
  using namespace tallymint;
  const Design design = LoadCommandDesign(options);

  if (options.command == TCommand::Save) {
    SaveDesignFile(design, options.output);
    return options.output;
  }
  DesignRenderer renderer;
  renderer.render(design);
  if (options.layoutExport) // one line per written file
    return writeExport(renderer, *options.layoutExport, options.output).join(QLatin1Char('\n'));
  // The renderer is needed no more: the counter image is composed in its memory.
  return ExportCounterImage(std::move(renderer), options.format, options.output);
}

} // namespace cli
