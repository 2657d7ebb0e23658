#include "settings/SettingsFile.h"

#include "settings/FileErrorCause.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QFileInfo>

#include <cerrno>

namespace tallymint {

using Enc = SettingsKeyEncoding;

void WriteDesignToIni(const Design &design, TIniFile &ini) {
  for (const SettingsKey &key : settingsKeys()) {
    switch (key.encoding) {
    case Enc::FaceName:
      ini.WriteString(key.section, key.name, design.font.family);
      break;
    case Enc::Boolean:
      ini.WriteBool(key.section, key.name, key.read(design, key.index) != 0);
      break;
    case Enc::Integer:
    case Enc::FontSize:
    case Enc::FontStyle:
      ini.WriteInteger(key.section, key.name, key.read(design, key.index));
      break;
    }
  }
}

void LoadDesignFromIni(Design &design, const TIniFile &ini, const QString &defaultFace) {
  for (const SettingsKey &key : settingsKeys()) {
    switch (key.encoding) {
    case Enc::FaceName:
      design.font.family = ini.ReadString(key.section, key.name, defaultFace);
      break;
    case Enc::Boolean:
      key.store(design, key.index,
                ini.ReadBool(key.section, key.name, key.defaultWhenMissing != 0));
      break;
    case Enc::Integer:
    case Enc::FontSize:
    case Enc::FontStyle:
      key.store(design, key.index, ini.ReadInteger(key.section, key.name, key.defaultWhenMissing));
      break;
    }
  }
}

void SaveDesignFile(const Design &design, const QString &path) {
  // The file read for its other lines is the one the save replaces; a planted link is
  // refused before anything is read through it.
  const QString target = resolveWriteTarget(path);
  bool readable = false;
  TIniFile ini = TIniFile::Open(target, &readable);
  // An existing file that cannot be read cannot keep its other lines: leave it alone.
  if (!readable && QFileInfo::exists(target))
    throw TTallymintError(
        cannotWriteMessage(path, errnoCause(QFileInfo(target).isDir() ? EISDIR : EACCES)));
  WriteDesignToIni(design, ini);
  ini.Save(path);
}

TSettingsFileRead LoadDesignFile(Design &design, const QString &path, const QString &defaultFace) {
  bool readable = false;
  const TIniFile ini = TIniFile::Open(path, &readable);
  LoadDesignFromIni(design, ini, defaultFace);
  return readable ? TSettingsFileRead::Read : TSettingsFileRead::Unreadable;
}

} // namespace tallymint
