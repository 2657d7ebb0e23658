#pragma once
/// The animated export: a design's motion (DesignMotion.h) written as animated GIF or WebP in
/// the layouts a counter shows one number with: one file per character (digits), the ten
/// digits or all 15 cells in one image (strip10, strip15). Every file has the same frames and
/// timing, so digits put side by side stay in step; GIF files share one palette across all
/// frames and files. Core only (QtGui).

#include "export/ExportOptions.h"
#include "export/LayoutExport.h"
#include "settings/Design.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallymint {

enum class AnimatedImageType { Gif, WebP };

/// "gif", "webp"; ".gif", ".webp".
QString animatedImageTypeName(AnimatedImageType type);
std::optional<AnimatedImageType> animatedImageTypeFromName(const QString &name);
QString animatedImageTypeExtension(AnimatedImageType type);

/// The layouts an animation can be written in.
bool layoutTakesAnimation(ExportLayout layout);

/// Why `design` cannot be exported animated with `options` (a layout that takes no
/// animation, a still design, a motion out of range, or what exportOptionsProblem() says),
/// or empty. Only the layout, scale, palette size, matte and name pattern of `options` count:
/// the image type is `type`.
QString animatedExportProblem(const Design &design, const ExportOptions &options);

/// Every file of the animated export of `design` (whose motion is the one played), nothing
/// written. ExportFile::image holds the first frame as the file holds it. At a scale above 1
/// the design is drawn that many times larger. Throws TallymintError with
/// animatedExportProblem(), a design that cannot be rendered or an encoder's failure.
/// With `frames`, it is given every frame of each file as the file holds it (in the order of
/// the files; none for a file that does not move, as a theme's preview and README): what a
/// preview plays.
QList<ExportFile> buildAnimatedExport(const Design &design, const ExportOptions &options,
                                      AnimatedImageType type,
                                      QList<std::vector<QImage>> *frames = nullptr);

/// Builds and writes it: the folder's files all or nothing, or the one file atomically,
/// named as exportTarget() names a still export but with the animated type's extension.
/// Returns the paths written.
QStringList writeAnimatedExport(const Design &design, const ExportOptions &options,
                                AnimatedImageType type, const QString &chosen);

} // namespace tallymint
