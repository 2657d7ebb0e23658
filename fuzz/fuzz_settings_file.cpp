// Fuzzes the INI reader and the settings loader with arbitrary file contents, and checks
// what must hold for any file: loading never fails, every value of the design comes from the
// file or its defaults (never from the design loaded into), saving the loaded design into the
// same file and loading that again gives the same design, and saving it once more changes no
// byte. Then the same through the files a user has: the input loaded from disk, saved into
// a copy of itself with the program's own save, and the copy loaded again must give the
// same design; a save never leaves a file that does not load.

#include "settings/Design.h"
#include "settings/DesignKeys.h"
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
  Design design = resetDesign(QStringLiteral("Reset Face"));
  try {
    if (loadDesignFile(design, input, QStringLiteral("Fuzz Face")) != SettingsFileRead::Read)
      fail("a file that was just written does not read");
  } catch (const TallymintError &) {
    return; // too large to read: nothing to save
  }
  try {
    saveDesignFile(design, copy);
  } catch (const TallymintError &) {
    // Refused only when the saved file would be too large to read; the copy stays as it was.
    if (readFile(copy) != bytes)
      fail("a refused save changed the file");
    return;
  }
  Design reloaded = otherStart();
  try {
    if (loadDesignFile(reloaded, copy, QStringLiteral("Other Face")) != SettingsFileRead::Read)
      fail("a saved file does not read");
  } catch (const TallymintError &) {
    fail("a saved file is refused when loaded");
  }
  if (reloaded != design)
    fail("saving into a copy and loading it changed the design");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The integer grammar on the raw text, then the whole file.
  (void)parseIniInteger(QString::fromUtf8(bytes));
  IniFile ini(bytes);
  if (ini.toBytes() != bytes)
    fail("an unedited file does not give back its bytes");

  Design design = resetDesign(QStringLiteral("Reset Face"));
  loadDesignFromIni(design, ini, QStringLiteral("Fuzz Face"));
  Design fromElsewhere = otherStart();
  loadDesignFromIni(fromElsewhere, ini, QStringLiteral("Fuzz Face"));
  if (fromElsewhere != design)
    fail("a value of the design loaded into survived the load");

  writeDesignToIni(design, ini);
  const QByteArray saved = ini.toBytes();
  IniFile reread(saved);
  Design reloaded = otherStart();
  loadDesignFromIni(reloaded, reread, QStringLiteral("Other Face"));
  if (reloaded != design)
    fail("saving and loading again changed the design");

  writeDesignToIni(reloaded, reread);
  if (reread.toBytes() != saved)
    fail("saving the same design again changed the file");

  checkSaveThroughFiles(bytes);
  return 0;
}
