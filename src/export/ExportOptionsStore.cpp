/*
 * Keeps the export dialog's options and animation choice in Preferences and reads them back one
 * field at a time. Loading starts from default-constructed values and overwrites a field only when
 * its stored value parses and lies in range. Each export option is taken through takeIfValid, so
 * it must also leave the whole set passing exportOptionsProblem. The layout is read first, so
 * every later field is checked against the stored layout. The kit name, face name, dark matte,
 * caps and wait flag are not stored.
 */
#include "export/ExportOptionsStore.h"

#include "settings/Preferences.h"

#include <optional>

namespace tallymint {

namespace {

/// Sets `field` of `options` to `value` unless that makes the options unexportable.
template <typename T>
void takeIfValid(ExportOptions &options, T ExportOptions::*field, const T &value) {
  // Works on a copy, so a rejected value leaves `options` as it was; each check sees the fields
  // taken before it.
  ExportOptions candidate = options;
  candidate.*field = value;
  if (exportOptionsProblem(candidate).isEmpty())
    options = candidate;
}

} // namespace

void storeExportOptions(Preferences &preferences, const ExportOptions &options) {
  preferences.setValue(Pref::ExportLayout, layoutName(options.layout));
  // No chosen type is stored as an empty string, which no type name matches on load, so the
  // layout's default comes back.
  preferences.setValue(Pref::ExportType,
                       options.imageType ? imageTypeName(*options.imageType) : QString());
  if (options.colours)
    preferences.setValue(Pref::ExportColours, *options.colours);
  else
    preferences.remove(Pref::ExportColours);
  // Only red, green and blue are kept: 0xFF336699 is stored as "#336699".
  preferences.setValue(Pref::ExportMatte, QStringLiteral("#%1").arg(options.matte & 0xFFFFFFu, 6,
                                                                    16, QLatin1Char('0')));
  preferences.setValue(Pref::ExportScale, options.scale);
  preferences.setValue(Pref::ExportNamePattern, options.namePattern);
  preferences.setValue(Pref::ExportAllChars, options.allCharacters);
}

ExportOptions loadExportOptions(const Preferences &preferences) {
  ExportOptions options;
  // An unknown or missing name keeps the default Strip15.
  if (const auto layout = layoutFromName(preferences.text(Pref::ExportLayout)))
    options.layout = *layout;
  if (const auto type = imageTypeFromName(preferences.text(Pref::ExportType)))
    takeIfValid(options, &ExportOptions::imageType, std::optional<ExportImageType>(type));
  if (const QVariant colours = preferences.value(Pref::ExportColours); colours.isValid())
    takeIfValid(options, &ExportOptions::colours, std::optional<int>(colours.toInt()));
  const QString matte = preferences.text(Pref::ExportMatte);
  bool ok = false;
  // Accepts exactly "#" and six hex digits: "#336699" gives 0xFF336699, while "336699" or "#fff"
  // keeps white; the alpha is always set opaque.
  if (const uint rgb = matte.mid(1).toUInt(&ok, 16); ok && matte.size() == 7 && matte[0] == u'#')
    options.matte = 0xFF000000u | rgb;
  if (const QVariant scale = preferences.value(Pref::ExportScale); scale.isValid())
    takeIfValid(options, &ExportOptions::scale, scale.toInt());
  // Any pattern is kept for a layout other than Digits, since only Digits patterns are checked.
  takeIfValid(options, &ExportOptions::namePattern, preferences.text(Pref::ExportNamePattern));
  options.allCharacters = preferences.value(Pref::ExportAllChars).toBool();
  return options;
}

// The motion's other values come through from `motion` unchanged.
DesignMotion ExportAnimationChoice::appliedTo(DesignMotion motion) const {
  motion.kind = kind;
  motion.frames = frames;
  motion.delay = delay;
  motion.loops = loops;
  return motion;
}

void storeExportAnimation(Preferences &preferences, const ExportAnimationChoice &choice) {
  preferences.setValue(Pref::ExportAnimated, choice.animated);
  preferences.setValue(Pref::ExportMotion, motionKindName(choice.kind));
  preferences.setValue(Pref::ExportFrames, choice.frames);
  preferences.setValue(Pref::ExportDelay, choice.delay);
  preferences.setValue(Pref::ExportLoop, choice.loops);
}

ExportAnimationChoice loadExportAnimation(const Preferences &preferences) {
  ExportAnimationChoice choice;
  choice.animated = preferences.value(Pref::ExportAnimated).toBool();
  // A stored "none" or unknown kind keeps Shine, so a loaded choice never has the kind None.
  if (const auto kind = motionKindFromName(preferences.text(Pref::ExportMotion));
      kind && *kind != MotionKind::None)
    choice.kind = *kind;
  // Takes the stored number only when it lies within min..max inclusive; a missing or out-of-range
  // value keeps the field's default.
  const auto take = [&preferences](const Preference &preference, int min, int max, int &field) {
    if (const QVariant value = preferences.value(preference); value.isValid()) {
      if (const int number = value.toInt(); number >= min && number <= max)
        field = number;
    }
  };
  take(Pref::ExportFrames, DesignMotion::MinFrames, DesignMotion::MaxFrames, choice.frames);
  take(Pref::ExportDelay, DesignMotion::MinDelay, DesignMotion::MaxDelay, choice.delay);
  take(Pref::ExportLoop, DesignMotion::Forever, DesignMotion::MaxLoops, choice.loops);
  return choice;
}

} // namespace tallymint
