// Exports a settings file as the desktop program does, for comparison with tallymint-cli:
//   tallymint-program-export ZelkoN|Zelko2 SETTINGS OUTPUT
// The window's document starts with the reset design, which its renderer draws at start-up;
// loading the file replaces the design as one edit, and the renderer follows the document's
// change by redrawing only what differs. The CLI renders the loaded design once, afresh.

#include "document/DesignDocument.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "settings/DesignKeys.h"
#include "settings/FontFile.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv) {
  using namespace tallymint;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 4)
    return 2;
  const CounterFormat format =
      args[1] == QLatin1String("Zelko2") ? CounterFormat::Zelko2 : CounterFormat::ZelkoN;
  const QString face = defaultInterfaceFace();
  DesignDocument document(resetDesign(face));
  DesignRenderer renderer;
  QObject::connect(&document, &DesignDocument::changed, &renderer,
                   [&] { renderer.render(document.design()); });
  renderer.render(document.design());
  try {
    Design loaded = document.design();
    loadDesignFile(loaded, args[2], face);
    // As the window does: a face from a font file is added before it is drawn.
    if (const std::optional<QString> warning = applyDesignFontFile(loaded))
      std::fputs(qUtf8Printable(*warning + QLatin1Char('\n')), stderr);
    document.replaceDesign(loaded, QStringLiteral("設定の読み込み"));
    std::puts(qUtf8Printable(exportCounterImage(renderer, format, args[3])));
  } catch (const TallymintError &error) {
    std::fputs(qUtf8Printable(error.message() + QLatin1Char('\n')), stderr);
    return 1;
  }
  return 0;
}
