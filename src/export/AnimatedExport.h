#pragma once
/// The animated export: a design's motion (DesignMotion.h) written as animated GIF or WebP in
/// the layouts a counter shows one number with: one file per character (digits), the ten
/// digits or all 15 cells in one image (strip10, strip15). Every file has the same frames and
/// timing, so digits put side by side stay in step; GIF files share one palette across all
/// frames and files. Core only (QtGui).

#include "export/ExportOptions.h"
#include "export/ExportProgress.h"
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

/// What an animated export needs in memory while it is built, in bytes: the frames it works on
/// at once and the still files beside them, at the export's scale, whatever the frame count.
qint64 animatedExportBytes(const Design &design, const ExportOptions &options);

/// Every file of the animated export of `design` (whose motion is the one played), nothing
/// written. ExportFile::image holds the first frame as the file holds it. At a scale above 1
/// the design is drawn that many times larger. Throws TallymintError with
/// animatedExportProblem(), a design that cannot be rendered, memory that animatedExportBytes()
/// says cannot be had (said before any frame is drawn, with the size needed) or an encoder's
/// failure; ExportCancelled when `work`'s flag is set. `work` hears of every frame drawn (a GIF
/// draws each frame twice, see below).
/// The frames are drawn one at a time and dropped once encoded, so memory holds a few frames
/// and the encoded files, never the whole animation. A GIF's one palette comes from a
/// histogram that every frame is counted into (AnimatedPalette.h); then each frame is drawn
/// again and mapped onto it.
/// With `frames`, it is given every frame of each file as the file holds it (in the order of
/// the files; none for a file that does not move, as a theme's preview and README).
QList<ExportFile> buildAnimatedExport(const Design &design, const ExportOptions &options,
                                      AnimatedImageType type,
                                      QList<std::vector<QImage>> *frames = nullptr,
                                      const ExportWork &work = {});

/// Builds and writes it: the folder's files all or nothing, or the one file atomically,
/// named as exportTarget() names a still export but with the animated type's extension.
/// Returns the paths written. Cancelled (ExportCancelled), it writes nothing.
QStringList writeAnimatedExport(const Design &design, const ExportOptions &options,
                                AnimatedImageType type, const QString &chosen,
                                const ExportWork &work = {});

/// What the export dialog plays: the names the export would write, and each frame of its files
/// laid side by side as exportPreview() lays a still export, drawn at `scale` (the export's
/// scale, or less where the frames would take more than the budget), nothing encoded.
struct AnimatedPreview {
  QStringList names;
  std::vector<QImage> frames;
  int scale = 1;
  int delay = 0;
};

/// The preview of the animated export of `design`, its frames taking at most about
/// `budgetBytes`: drawn at a smaller scale than the export's where needed, and where even
/// scale 1 takes more (the largest cells), each frame shown smaller than its pixels. Throws
/// as buildAnimatedExport() does.
AnimatedPreview buildAnimatedPreview(const Design &design, const ExportOptions &options,
                                     AnimatedImageType type, qint64 budgetBytes,
                                     const ExportWork &work = {});

} // namespace tallymint
