#include "settings/SettingsFile.h"

#include "settings/CardSection.h"
#include "settings/EffectsSection.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/FillsSection.h"
#include "settings/FontFile.h"
#include "settings/MotionSection.h"
#include "settings/StorableText.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QFileInfo>

#include <cerrno>

namespace tallymint {

using Enc = SettingsKeyEncoding;

void writeDesignToIni(const Design &design, IniFile &ini) {
  for (const SettingsKey &key : settingsKeys()) {
    switch (key.encoding) {
    case Enc::FaceName:
      ini.writeString(key.section, key.name, design.font.family);
      break;
    case Enc::Boolean:
      ini.writeBool(key.section, key.name, key.read(design, key.index) != 0);
      break;
    case Enc::Integer:
    case Enc::FontSize:
    case Enc::FontStyle:
      ini.writeInteger(key.section, key.name, key.read(design, key.index));
      break;
    }
  }
  // Not one of the keys every file has: a design with an installed face leaves no trace.
  if (!design.font.file.isEmpty())
    ini.writeString(QString::fromLatin1(BaseSettingSection), QString::fromLatin1(FontFileKey),
                    design.font.file);
  writeEffectsSection(design.effects, ini);
  writeMotionToIni(design.motion, ini);
}

void loadDesignFromIni(Design &design, const IniFile &ini, const QString &defaultFace) {
  for (const SettingsKey &key : settingsKeys()) {
    switch (key.encoding) {
    case Enc::FaceName:
      design.font.family = ini.readString(key.section, key.name, defaultFace);
      break;
    case Enc::Boolean:
      key.store(design, key.index,
                ini.readBool(key.section, key.name, key.defaultWhenMissing != 0));
      break;
    case Enc::Integer:
    case Enc::FontSize:
    case Enc::FontStyle:
      key.store(design, key.index, ini.readInteger(key.section, key.name, key.defaultWhenMissing));
      break;
    }
  }
  design.font.file =
      ini.readPath(QString::fromLatin1(BaseSettingSection), QString::fromLatin1(FontFileKey));
  design.effects = readEffectsSection(ini);
  loadMotionFromIni(design.motion, ini);
}

void saveDesignFile(const Design &design, const QString &path) {
  // Refused, not changed: a path written with its newline as a space would name another file.
  if (!isStorableText(design.font.file))
    throw TallymintError(
        cannotWriteMessage(path, FileMessages::text(FileMessages::Cause::FontPathNotStorable)
                                     .arg(visibleText(design.font.file))));
  refuseUnstorableImagePaths(design.fills, path);
  refuseUnstorableImagePath(design.card.fill, path);
  // The font file relative to the settings file when it sits beside or below it, so that a
  // folder of both moves as one. Stored so, it must come back whole: the reader trims white
  // space at either end.
  const QString storedFontFile = storedFontFilePath(design.font.file, path);
  if (!isStorableValue(storedFontFile))
    throw TallymintError(cannotWriteMessage(
        path, FileMessages::text(FileMessages::Cause::FontPathPadded).arg(design.font.file)));
  // The file read for its other lines is the one the save replaces; a planted link is
  // refused before anything is read through it.
  const QString target = resolveWriteTarget(path);
  bool readable = false;
  IniFile ini = IniFile::open(target, &readable);
  // An existing file that cannot be read cannot keep its other lines: leave it alone.
  if (!readable && QFileInfo::exists(target))
    throw TallymintError(
        cannotWriteMessage(path, errnoCause(QFileInfo(target).isDir() ? EISDIR : EACCES)));
  writeDesignToIni(design, ini);
  // A file that named a font file and is saved with an installed face keeps the key, emptied:
  // the in-place save changes values, never removes lines.
  const QString section = QString::fromLatin1(BaseSettingSection);
  const QString fontKey = QString::fromLatin1(FontFileKey);
  if (!design.font.file.isEmpty() || !ini.readString(section, fontKey, QString()).isEmpty())
    ini.writeString(section, fontKey, storedFontFile);
  writeFillsSection(design.fills, ini, path);
  writeCardSection(design.card, ini, path);
  ini.save(path);
}

SettingsFileRead loadDesignFile(Design &design, const QString &path, const QString &defaultFace) {
  bool readable = false;
  const IniFile ini = IniFile::open(path, &readable);
  loadDesignFromIni(design, ini, defaultFace);
  design.font.file = resolvedFontFilePath(design.font.file, path);
  design.fills = readFillsSection(ini, path);
  design.card = readCardSection(ini, path);
  return readable ? SettingsFileRead::Read : SettingsFileRead::Unreadable;
}

} // namespace tallymint
