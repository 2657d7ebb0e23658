#include "cli_commands.h"

#include "export/CounterExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/FontFile.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QFileInfo>
#include <utility>

#include <cstdio>

namespace cli {

namespace {

QString cannotReadMessage(const QString &fileName) {
  return QStringLiteral("%1 を読み込めません").arg(fileName);
}

} // namespace

tallymint::Design loadCommandDesign(const CliOptions &options) {
  using namespace tallymint;
  const QString face = defaultInterfaceFace();
  Design design = resetDesign(face);
  // Unlike the program, which loads defaults from a file it cannot read, a batch run must
  // not quietly export the reset design in place of the file it was given.
  if (!options.settingsFile.isEmpty() &&
      loadDesignFile(design, options.settingsFile, face) != SettingsFileRead::Read)
    throw TallymintError(cannotReadMessage(options.settingsFile));
  if (!options.fontFile.isEmpty()) {
    // Asked for by name: a font file that cannot be used fails the run.
    design.font.family = ensureFontFileLoaded(options.fontFile).first();
    design.font.file = QFileInfo(options.fontFile).absoluteFilePath();
  } else if (const std::optional<QString> warning = applyDesignFontFile(design)) {
    // The program draws such a design with its face name after a message; so does the tool.
    std::fputs(qUtf8Printable(QStringLiteral("tallymint-cli: %1\n").arg(*warning)), stderr);
  }
  return design;
}

QString runCommand(const CliOptions &options) {
  using namespace tallymint;
  const Design design = loadCommandDesign(options);

  if (options.command == Command::Save) {
    saveDesignFile(design, options.output);
    return options.output;
  }
  DesignRenderer renderer;
  renderer.render(design);
  if (options.layoutExport) // one line per written file
    return writeExport(renderer, *options.layoutExport, options.output).join(QLatin1Char('\n'));
  // The renderer is needed no more: the counter image is composed in its memory.
  return exportCounterImage(std::move(renderer), options.format, options.output);
}

} // namespace cli
