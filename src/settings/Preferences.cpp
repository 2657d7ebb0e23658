/*
 * Lists every known preference in a table and reads and writes them through an owned QSettings.
 * value() turns the stored text back into the key's type and falls back to the key's default when
 * the key is missing or the text cannot be read as that type. setValue() and remove() pass
 * straight through to QSettings.
 */
#include "settings/Preferences.h"

namespace tallymint {

const std::vector<const Preference *> &preferenceTable() {
  using namespace Pref;
  // Built once on first call; it holds pointers to the inline Pref constants, never copies of
  // them.
  static const std::vector<const Preference *> table{
      &LastFolder,    &DesignFolder,  &ImageFolder,       &FontFileFolder, &KitFolder,
      &RecentDesigns, &Language,      &ExportLayout,      &ExportType,     &ExportColours,
      &ExportMatte,   &ExportScale,   &ExportNamePattern, &ExportAllChars, &ExportFolder,
      &ExportFile,    &ExportTargets, &ExportAnimated,    &ExportMotion,   &ExportFrames,
      &ExportDelay,   &ExportLoop,    &WindowGeometry,    &PageColor};
  return table;
}

// The same organisation and application in the program and in the tests (which name no
// application), so both read one file.
Preferences::Preferences()
    : settings_(std::make_unique<QSettings>(QStringLiteral("tallymint"), QStringLiteral("tallymint"))) {}

Preferences::Preferences(const QString &iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

Preferences::~Preferences() = default;

QVariant Preferences::value(const Preference &preference) const {
  // A missing key gives an invalid QVariant, which becomes the default.
  QVariant stored = settings_->value(preference.key);
  if (!stored.isValid())
    return preference.defaultValue;
  // INI files hold text: "64" reads back as a string, a one-entry list as a plain string.
  if (preference.type == QMetaType::Int) {
    bool ok = false;
    // Surrounding spaces are accepted (" 64 " gives 64), but any other text, such as "abc", gives
    // the default.
    const int number = stored.toString().trimmed().toInt(&ok);
    return ok ? QVariant(number) : preference.defaultValue;
  }
  if (preference.type == QMetaType::Bool) {
    const QString word = stored.toString().trimmed().toLower();
    // Only true/false/1/0 are accepted, in any case; "yes" falls back to the default.
    if (word == QLatin1String("true") || word == QLatin1String("1"))
      return true;
    if (word == QLatin1String("false") || word == QLatin1String("0"))
      return false;
    return preference.defaultValue;
  }
  // toStringList turns a single stored string into a list of one entry.
  if (preference.type == QMetaType::QStringList)
    return stored.toStringList();
  // Any other type, such as the window geometry, uses QVariant's own conversion; a conversion that
  // fails gives the default.
  if (!stored.convert(QMetaType(preference.type)))
    return preference.defaultValue;
  return stored;
}

void Preferences::setValue(const Preference &preference, const QVariant &value) {
  settings_->setValue(preference.key, value);
}

void Preferences::remove(const Preference &preference) { settings_->remove(preference.key); }

QString Preferences::fileName() const { return settings_->fileName(); }

} // namespace tallymint
