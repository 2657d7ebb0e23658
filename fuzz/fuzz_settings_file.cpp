// Fuzzes the INI reader and the settings loader with arbitrary file contents, and checks
// what must hold for any file: loading never fails, saving the loaded design into the same
// file and loading that again gives the same design, and saving it once more changes no
// byte.

#include "settings/IniFile.h"
#include "settings/IniValue.h"
#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tallymint;

namespace {

QStringList valuesOf(const TDigitDesign &d) {
  QStringList values{d.DigitBaseFont->Family, QString::number(d.DigitBaseFont->Size()),
                     QString::number(d.DigitBaseFont->StyleBits())};
  for (const TSettingsKey &key : SettingsKeys())
    if (key.read && key.encoding != TSettingsKeyEncoding::FaceName)
      values << QString::number(key.read(d, key.index));
  return values;
}

[[noreturn]] void fail(const char *what) {
  std::fprintf(stderr, "fuzz_settings_file: %s\n", what);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The integer grammar on the raw text, then the whole file.
  (void)ParseIniInteger(QString::fromUtf8(bytes));
  TIniFile ini(bytes);
  if (ini.ToBytes() != bytes)
    fail("an unedited file does not give back its bytes");

  TDigitDesign design;
  design.CreateBaseFont();
  LoadDesignFromIni(design, ini, QStringLiteral("Fuzz Face"));

  WriteDesignToIni(design, ini);
  const QByteArray saved = ini.ToBytes();
  TIniFile reread(saved);
  TDigitDesign reloaded;
  reloaded.CreateBaseFont();
  LoadDesignFromIni(reloaded, reread, QStringLiteral("Other Face"));
  if (valuesOf(reloaded) != valuesOf(design))
    fail("saving and loading again changed the design");

  WriteDesignToIni(reloaded, reread);
  if (reread.ToBytes() != saved)
    fail("saving the same design again changed the file");
  return 0;
}
