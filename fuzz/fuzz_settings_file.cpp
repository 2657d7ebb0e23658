// Fuzzes the INI reader and the settings loader with arbitrary file contents, and checks
// what must hold for any file: loading never fails, every value of the design comes from the
// file or its defaults (never from the design loaded into), saving the loaded design into the
// same file and loading that again gives the same design, and saving it once more changes no
// byte.

#include "settings/Design.h"
#include "settings/DesignKeys.h"
#include "settings/IniFile.h"
#include "settings/IniValue.h"
#include "settings/SettingsFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallymint;

namespace {

[[noreturn]] void fail(const char *what) {
  std::fprintf(stderr, "fuzz_settings_file: %s\n", what);
  std::abort();
}

/// A design with no value in common with the reset design or the file defaults.
Design otherStart() {
  Design d;
  d.cellWidth = -7;
  d.backgroundFillMode = 9;
  d.font.family = QStringLiteral("Start Face");
  d.font.setSize(3);
  d.font.setStyleBits(15);
  d.outlineThickness = 99;
  for (CharacterSettings &ch : d.characters)
    ch = {-1, -1, true, -1};
  return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The integer grammar on the raw text, then the whole file.
  (void)ParseIniInteger(QString::fromUtf8(bytes));
  TIniFile ini(bytes);
  if (ini.ToBytes() != bytes)
    fail("an unedited file does not give back its bytes");

  Design design = resetDesign(QStringLiteral("Reset Face"));
  LoadDesignFromIni(design, ini, QStringLiteral("Fuzz Face"));
  Design fromElsewhere = otherStart();
  LoadDesignFromIni(fromElsewhere, ini, QStringLiteral("Fuzz Face"));
  if (fromElsewhere != design)
    fail("a value of the design loaded into survived the load");

  WriteDesignToIni(design, ini);
  const QByteArray saved = ini.ToBytes();
  TIniFile reread(saved);
  Design reloaded = otherStart();
  LoadDesignFromIni(reloaded, reread, QStringLiteral("Other Face"));
  if (reloaded != design)
    fail("saving and loading again changed the design");

  WriteDesignToIni(reloaded, reread);
  if (reread.ToBytes() != saved)
    fail("saving the same design again changed the file");
  return 0;
}
