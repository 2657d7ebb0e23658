// Fuzzes the INI reader and the settings loader with arbitrary file contents, and checks
// what must hold for any file: loading never fails, saving the loaded design into the same
// file and loading that again gives the same design, and saving it once more changes no
// byte. Then the same through the files a user has: the input loaded from disk, saved into
// a copy of itself with the program's own save, and the copy loaded again must give the
// same design; a save never leaves a file that does not load.

#include "settings/IniFile.h"
#include "settings/IniValue.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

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

/// A folder for the files of one run; in memory where the system has it, as every input
/// writes two files.
const QTemporaryDir &workFolder() {
  static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                        ? QStringLiteral("/dev/shm/fuzz_settings_file-XXXXXX")
                                        : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
  return folder;
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    fail("cannot write the fuzzer's own file");
}

QByteArray readFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    fail("cannot read the fuzzer's own file");
  return file.readAll();
}

/// Load from disk, save into a copy of the input, load the copy: the save path a user runs.
void checkSaveThroughFiles(const QByteArray &bytes) {
  const QString input = workFolder().filePath(QStringLiteral("input.TLM_Setting"));
  const QString copy = workFolder().filePath(QStringLiteral("copy.TLM_Setting"));
  writeFile(input, bytes);
  writeFile(copy, bytes);
  TDigitDesign design;
  design.CreateBaseFont();
  try {
    if (LoadDesignFile(design, input, QStringLiteral("Fuzz Face")) != TSettingsFileRead::Read)
      fail("a file that was just written does not read");
  } catch (const TTallymintError &) {
    return; // too large to read: nothing to save
  }
  try {
    SaveDesignFile(design, copy);
  } catch (const TTallymintError &) {
    // Refused only when the saved file would be too large to read; the copy stays as it was.
    if (readFile(copy) != bytes)
      fail("a refused save changed the file");
    return;
  }
  TDigitDesign reloaded;
  reloaded.CreateBaseFont();
  try {
    if (LoadDesignFile(reloaded, copy, QStringLiteral("Other Face")) != TSettingsFileRead::Read)
      fail("a saved file does not read");
  } catch (const TTallymintError &) {
    fail("a saved file is refused when loaded");
  }
  if (valuesOf(reloaded) != valuesOf(design))
    fail("saving into a copy and loading it changed the design");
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

  checkSaveThroughFiles(bytes);
  return 0;
}
