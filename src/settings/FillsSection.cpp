/*
 * Writes and reads one fill layer's keys, prefixed by the layer name, for gradient and image
 * fills, and applies this to the background and text layers of the fills section. Writing throws
 * nothing; image paths are checked separately by the refusal functions, which throw TallymintError
 * with a cannot-write message. Reading repairs every value instead of failing. Image paths pass
 * through the font-file path helpers, so they are stored relative to the settings file and
 * resolved against it.
 */
#include "settings/FillsSection.h"

#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/FontFile.h"
#include "settings/StorableText.h"
#include "settings/TallymintError.h"

#include <algorithm>

namespace tallymint {

namespace {

// key("Back", "Kind") gives "Back_Kind".
QString key(const char *layer, const char *name) {
  return QString::fromLatin1(layer) + QLatin1Char('_') + QString::fromLatin1(name);
}

// Classic, and any value outside the three named cases, maps to "plain".
QString kindName(FillKind kind) {
  switch (kind) {
  case FillKind::Gradient:
    return QStringLiteral("gradient");
  case FillKind::Image:
    return QStringLiteral("image");
  case FillKind::Classic:
    break;
  }
  return QStringLiteral("plain");
}

} // namespace

void writeRichFillKeys(const RichFill &fill, const QString &fillsSection, const char *layer,
                       IniFile &ini, const QString &settingsPath) {
  // A plain layer writes nothing to a file without a Kind for it, leaving that file unchanged.
  // Over an existing Kind it writes "plain", so a reader no longer sees the old gradient or image.
  // The old kind's other keys stay in the file.
  if (fill.kind == FillKind::Classic) {
    if (!ini.readString(fillsSection, key(layer, "Kind"), QString()).isEmpty())
      ini.writeString(fillsSection, key(layer, "Kind"), kindName(fill.kind));
    return;
  }
  ini.writeString(fillsSection, key(layer, "Kind"), kindName(fill.kind));
  if (fill.kind == FillKind::Gradient) {
    ini.writeString(fillsSection, key(layer, "Stops"), formatStops(fill.stops));
    ini.writeString(fillsSection, key(layer, "Shape"),
                    fill.shape == GradientShape::Radial ? QStringLiteral("radial")
                                                        : QStringLiteral("linear"));
    ini.writeInteger(fillsSection, key(layer, "Angle"), fill.angle);
    ini.writeInteger(fillsSection, key(layer, "CenterX"), fill.centerX);
    ini.writeInteger(fillsSection, key(layer, "CenterY"), fill.centerY);
    ini.writeInteger(fillsSection, key(layer, "Radius"), fill.radius);
  } else {
    // With an empty settingsPath there is no folder to be relative to, so the path is stored as
    // held.
    ini.writeString(fillsSection, key(layer, "Image"),
                    settingsPath.isEmpty() ? fill.image
                                           : storedFontFilePath(fill.image, settingsPath));
    ini.writeString(fillsSection, key(layer, "ImageMode"),
                    fill.placement == ImagePlacement::Tile ? QStringLiteral("tile")
                                                           : QStringLiteral("stretch"));
  }
}

RichFill readRichFillKeys(const QString &fillsSection, const char *layer, const IniFile &ini,
                          const QString &settingsPath) {
  RichFill fill;
  const QString kind =
      ini.readString(fillsSection, key(layer, "Kind"), QString()).trimmed().toLower();
  // Kind is compared after trimming and lowering, so " Gradient" reads as a gradient; any other
  // text, "plain" included, returns the default-constructed fill.
  if (kind == QLatin1String("gradient")) {
    const QList<GradientStop> stops =
        parseStops(ini.readString(fillsSection, key(layer, "Stops"), QString()));
    if (stops.isEmpty())
      return fill; // nothing to draw a gradient from: the two-colour fill stays
    fill.kind = FillKind::Gradient;
    fill.stops = stops;
    fill.shape = ini.readString(fillsSection, key(layer, "Shape"), QString()).trimmed().toLower() ==
                         QLatin1String("radial")
                     ? GradientShape::Radial
                     : GradientShape::Linear;
    fill.angle = normalisedAngle(ini.readInteger(fillsSection, key(layer, "Angle"), fill.angle));
    // Missing values default to 50, and out-of-range ones are clamped: CenterX=150 reads as 100
    // and Radius=0 as 1.
    fill.centerX = std::clamp(ini.readInteger(fillsSection, key(layer, "CenterX"), 50), 0, 100);
    fill.centerY = std::clamp(ini.readInteger(fillsSection, key(layer, "CenterY"), 50), 0, 100);
    fill.radius = std::clamp(ini.readInteger(fillsSection, key(layer, "Radius"), 50), 1, 100);
  } else if (kind == QLatin1String("image")) {
    fill.kind = FillKind::Image;
    const QString stored = ini.readPath(fillsSection, key(layer, "Image"));
    fill.image = settingsPath.isEmpty() ? stored : resolvedFontFilePath(stored, settingsPath);
    fill.placement =
        ini.readString(fillsSection, key(layer, "ImageMode"), QString()).trimmed().toLower() ==
                QLatin1String("tile")
            ? ImagePlacement::Tile
            : ImagePlacement::Stretch;
  }
  return fill;
}

void refuseUnstorableImagePath(const RichFill &fill, const QString &settingsPath) {
  if (fill.kind != FillKind::Image)
    return;
  // Refused, not changed, as a font file's path is: written with its newline as a space, or
  // trimmed by the reader, it would name another file.
  if (!isStorableText(fill.image))
    throw TallymintError(cannotWriteMessage(
        settingsPath, FileMessages::text(FileMessages::Cause::ImagePathNotStorable)
                          .arg(visibleText(fill.image))));
  // The reader trims the stored form, which is relative when the image sits beside or below the
  // settings file, so padding is judged on that form rather than on the path as held.
  if (!isStorableValue(storedFontFilePath(fill.image, settingsPath)))
    throw TallymintError(cannotWriteMessage(
        settingsPath, FileMessages::text(FileMessages::Cause::ImagePathPadded).arg(fill.image)));
}

void refuseUnstorableImagePaths(const DesignFills &fills, const QString &settingsPath) {
  refuseUnstorableImagePath(fills.background, settingsPath);
  refuseUnstorableImagePath(fills.text, settingsPath);
}

void writeFillsSection(const DesignFills &fills, IniFile &ini, const QString &settingsPath) {
  const QString section = QString::fromLatin1(FillsSection);
  // The background layer's keys are written before the text layer's, both into the same section.
  writeRichFillKeys(fills.background, section, "Back", ini, settingsPath);
  writeRichFillKeys(fills.text, section, "Text", ini, settingsPath);
}

DesignFills readFillsSection(const IniFile &ini, const QString &settingsPath) {
  const QString section = QString::fromLatin1(FillsSection);
  return {readRichFillKeys(section, "Back", ini, settingsPath),
          readRichFillKeys(section, "Text", ini, settingsPath)};
}

} // namespace tallymint
