// Exports a settings file as the desktop program does, for comparison with tallymint-cli:
//   tallymint-program-export ZelkoN|Zelko2 SETTINGS OUTPUT
// The window renders the reset design at start-up, then loads the file and renders again.

#include "export/CounterExport.h"
#include "render/DigitRender.h"
#include "settings/DigitReset.h"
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
  const TCounterFormat format =
      args[1] == QLatin1String("Zelko2") ? TCounterFormat::Zelko2 : TCounterFormat::ZelkoN;
  TDigitDesign design;
  design.CreateBaseFont();
  ResetDesignValues(design, DefaultInterfaceFace());
  GenerateDigitImage(design);
  try {
    LoadDesignFile(design, args[2], DefaultInterfaceFace());
    GenerateDigitImage(design);
    std::puts(qUtf8Printable(ExportCounterImage(design, format, args[3])));
  } catch (const TTallymintError &error) {
    std::fputs(qUtf8Printable(error.Message() + QLatin1Char('\n')), stderr);
    return 1;
  }
  return 0;
}
