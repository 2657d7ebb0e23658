#include "export/ExportOptionsStore.h"

#include <optional>

namespace tallymint {

namespace {

const QString Group = QStringLiteral("ExportInOtherForm");
const QString LayoutKey = QStringLiteral("layout");
const QString TypeKey = QStringLiteral("type");
const QString ColoursKey = QStringLiteral("colours");
const QString MatteKey = QStringLiteral("matte");
const QString ScaleKey = QStringLiteral("scale");
const QString NamePatternKey = QStringLiteral("namePattern");
const QString AllCharactersKey = QStringLiteral("allCharacters");

/// Sets `field` of `options` to `value` unless that makes the options unexportable.
template <typename T>
void takeIfValid(ExportOptions &options, T ExportOptions::*field, const T &value) {
  ExportOptions candidate = options;
  candidate.*field = value;
  if (exportOptionsProblem(candidate).isEmpty())
    options = candidate;
}

} // namespace

void storeExportOptions(QSettings &settings, const ExportOptions &options) {
  settings.beginGroup(Group);
  settings.setValue(LayoutKey, layoutName(options.layout));
  settings.setValue(TypeKey, options.imageType ? imageTypeName(*options.imageType) : QString());
  if (options.colours)
    settings.setValue(ColoursKey, *options.colours);
  else
    settings.remove(ColoursKey);
  settings.setValue(MatteKey,
                    QStringLiteral("#%1").arg(options.matte & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
  settings.setValue(ScaleKey, options.scale);
  settings.setValue(NamePatternKey, options.namePattern);
  settings.setValue(AllCharactersKey, options.allCharacters);
  settings.endGroup();
}

ExportOptions loadExportOptions(QSettings &settings) {
  ExportOptions options;
  settings.beginGroup(Group);
  if (const auto layout = layoutFromName(settings.value(LayoutKey).toString()))
    options.layout = *layout;
  if (const auto type = imageTypeFromName(settings.value(TypeKey).toString()))
    takeIfValid(options, &ExportOptions::imageType, std::optional<ExportImageType>(type));
  bool ok = false;
  if (const int colours = settings.value(ColoursKey).toInt(&ok); ok)
    takeIfValid(options, &ExportOptions::colours, std::optional<int>(colours));
  const QString matte = settings.value(MatteKey).toString();
  if (const uint rgb = matte.mid(1).toUInt(&ok, 16); ok && matte.size() == 7 && matte[0] == u'#')
    options.matte = 0xFF000000u | rgb;
  if (const int scale = settings.value(ScaleKey).toInt(&ok); ok)
    takeIfValid(options, &ExportOptions::scale, scale);
  takeIfValid(options, &ExportOptions::namePattern, settings.value(NamePatternKey).toString());
  options.allCharacters = settings.value(AllCharactersKey).toBool();
  settings.endGroup();
  return options;
}

} // namespace tallymint
