// Fuzzes the INI reader and the settings loader with arbitrary file contents, and checks
// what must hold for any file: loading never fails, every value of the design comes from the
// file or its defaults (never from the design loaded into), saving the loaded design into the
// same file and loading that again gives the same design, and saving it once more changes no
// byte. Then the same through the files a user has: the input loaded from disk, saved into
// a copy of itself with the program's own save, and the copy loaded again must give the
// same design; a save never leaves a file that does not load. The input's lines are also
// tried as a file name pattern of the digits export and as a font file path
// (DigitBaseFont_File) and as an image fill's path ([Fills] Back_Image, Text_Image, [Card]
// Fill_Image): a pattern is refused or gives only names that stay in their folder and a
// settings file can hold; a font or image path is saved as given (and reads back whole, as
// the same file, however long) or refused with the file left as it was.

#include "export/ExportFileNames.h"
#include "settings/CardSection.h"
#include "settings/Design.h"
#include "settings/DesignKeys.h"
#include "settings/FillsSection.h"
#include "settings/FontFile.h"
#include "settings/IniFile.h"
#include "settings/IniValue.h"
#include "settings/SettingsFile.h"
#include "settings/StorableText.h"
#include "settings/TallymintError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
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

/// A line of the input as a name pattern: refused, or every name it gives is one file name a
/// settings file and a folder can hold.
void checkNamePattern(const QString &pattern) {
  if (!namePatternProblem(pattern).isEmpty())
    return;
  for (int index = 0; index < CharacterCount; ++index) {
    const QString name = expandNamePattern(pattern, index);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(u'/') || name.contains(QChar()) || !isStorableText(name))
      fail("an accepted name pattern gives a name a folder or settings file cannot hold");
  }
}

/// A line of the input as the design's font file: the save keeps it exactly or refuses it.
void checkFontFilePath(const QString &fontFile) {
  if (fontFile.isEmpty())
    return;
  const QString settings = workFolder().filePath(QStringLiteral("font.TLM_Setting"));
  writeFile(settings, QByteArray("[BaseSetting]\r\nDigitWidth=9\r\n"));
  Design design = resetDesign(QStringLiteral("Reset Face"));
  design.font.file = fontFile;
  try {
    saveDesignFile(design, settings);
  } catch (const TallymintError &) {
    if (isStorableValue(storedFontFilePath(fontFile, settings)))
      fail("a font file path a settings file can hold was refused");
    if (readFile(settings) != QByteArray("[BaseSetting]\r\nDigitWidth=9\r\n"))
      fail("a refused font file path changed the settings file");
    return;
  }
  if (!isStorableValue(storedFontFilePath(fontFile, settings)))
    fail("a font file path a settings file cannot give back was saved");
  Design reloaded = otherStart();
  loadDesignFile(reloaded, settings, QStringLiteral("Other Face"));
  // Stored relative to the settings file or absolute; either way the same file comes back.
  if (reloaded.font.file != QDir::cleanPath(QFileInfo(fontFile).absoluteFilePath()))
    fail("a saved font file path reads back as another file");
}

/// A line of the input as an image fill's path, of the background, of the characters and of
/// the card: the save keeps it exactly or refuses it.
void checkImagePath(const QString &image) {
  if (image.isEmpty())
    return;
  const QString settings = workFolder().filePath(QStringLiteral("fills.TLM_Setting"));
  const QByteArray before("[BaseSetting]\r\nDigitWidth=9\r\n");
  enum class Layer { Background, Text, Card };
  const auto fillOf = [](Design &d, Layer layer) -> RichFill & {
    return layer == Layer::Text   ? d.fills.text
           : layer == Layer::Card ? d.card.fill
                                  : d.fills.background;
  };
  for (const Layer which : {Layer::Background, Layer::Text, Layer::Card}) {
    writeFile(settings, before);
    Design design = resetDesign(QStringLiteral("Reset Face"));
    RichFill &layer = fillOf(design, which);
    layer.kind = FillKind::Image;
    layer.image = image;
    const bool storable =
        isStorableText(image) && isStorableValue(storedFontFilePath(image, settings));
    try {
      saveDesignFile(design, settings);
    } catch (const TallymintError &) {
      if (storable)
        fail("an image path a settings file can hold was refused");
      if (readFile(settings) != before)
        fail("a refused image path changed the settings file");
      continue;
    }
    if (!storable)
      fail("an image path a settings file cannot give back was saved");
    Design reloaded = otherStart();
    loadDesignFile(reloaded, settings, QStringLiteral("Other Face"));
    const RichFill &back = fillOf(reloaded, which);
    if (back.kind != FillKind::Image ||
        back.image != QDir::cleanPath(QFileInfo(image).absoluteFilePath()))
      fail("a saved image path reads back as another file");
    const QByteArray saved = readFile(settings);
    saveDesignFile(reloaded, settings);
    if (readFile(settings) != saved)
      fail("saving a loaded image fill again changed the file");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The integer grammar on the raw text, then the whole file.
  (void)parseIniInteger(QString::fromUtf8(bytes));
  IniFile ini(bytes);
  if (ini.toBytes() != bytes)
    fail("an unedited file does not give back its bytes");

  // The [Fills] section goes with the design: its paths read whole and written as held.
  Design design = resetDesign(QStringLiteral("Reset Face"));
  loadDesignFromIni(design, ini, QStringLiteral("Fuzz Face"));
  design.fills = readFillsSection(ini, QString());
  Design fromElsewhere = otherStart();
  loadDesignFromIni(fromElsewhere, ini, QStringLiteral("Fuzz Face"));
  fromElsewhere.fills = readFillsSection(ini, QString());
  if (fromElsewhere != design)
    fail("a value of the design loaded into survived the load");

  writeDesignToIni(design, ini);
  writeFillsSection(design.fills, ini, QString());
  const QByteArray saved = ini.toBytes();
  IniFile reread(saved);
  Design reloaded = otherStart();
  loadDesignFromIni(reloaded, reread, QStringLiteral("Other Face"));
  reloaded.fills = readFillsSection(reread, QString());
  if (reloaded != design)
    fail("saving and loading again changed the design");

  writeDesignToIni(reloaded, reread);
  writeFillsSection(reloaded.fills, reread, QString());
  if (reread.toBytes() != saved)
    fail("saving the same design again changed the file");

  checkSaveThroughFiles(bytes);

  // Each of the first few lines (split on \n only, so \r and other controls stay in).
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 4); ++i) {
    const QString line = QString::fromUtf8(lines[i]);
    checkNamePattern(line);
    checkFontFilePath(line);
    checkImagePath(line);
  }
  // The path of the input's own DigitBaseFont_File key, as the program would save it again.
  checkFontFilePath(
      ini.readPath(QStringLiteral("BaseSetting"), QStringLiteral("DigitBaseFont_File")));
  // And the paths of its own [Fills] and [Card] keys.
  for (const char *key : {"Back_Image", "Text_Image"})
    checkImagePath(ini.readPath(QString::fromLatin1(FillsSection), QString::fromLatin1(key)));
  checkImagePath(ini.readPath(QString::fromLatin1(CardSection), QStringLiteral("Fill_Image")));
  return 0;
}
