#include "export/AnimatedExport.h"

#include "export/AnimatedImageWriter.h"
#include "export/ExportFileNames.h"
#include "export/ExportLock.h"
#include "export/FileSetWriter.h"
#include "export/ImageTypes.h"
#include "export/ThemeKit.h"
#include "render/MotionFrames.h"
#include "render/ScaledDesign.h"
#include "render/StripGeometry.h"
#include "settings/AtomicWrite.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tallymint {

namespace {

/// How many cells, from the first, an animated layout's image(s) take.
int animatedCellCount(const ExportOptions &options) {
  switch (options.layout) {
  case ExportLayout::Digits:
  case ExportLayout::Theme:
    return options.allCharacters ? CharacterCount : 10;
  case ExportLayout::Strip10:
    return 10;
  default:
    return CharacterCount;
  }
}

/// Columns `left`.. `width` wide of every frame, cut from the stack.
std::vector<QImage> cutColumns(const QImage &stack, int frameCount, int left, int width) {
  const int height = stack.height() / frameCount;
  std::vector<QImage> frames;
  for (int k = 0; k < frameCount; ++k)
    frames.push_back(stack.copy(left, k * height, width, height));
  return frames;
}

/// Cell `cell` (or the whole width for -1) of every frame, cut from the stack.
std::vector<QImage> cutFrames(const QImage &stack, int frameCount, int cellWidth, int cell) {
  return cell < 0 ? cutColumns(stack, frameCount, 0, stack.width())
                  : cutColumns(stack, frameCount, cell * cellWidth, cellWidth);
}

/// Every frame of `stack` with plain background columns `capWidth` wide before and after it,
/// cut from the first cell of `background` (a fill changes by rows only). The background does
/// not move, so the caps are the same in every frame; they take their frames from one stack
/// with the characters so a GIF's caps share the characters' palette.
QImage stackWithCaps(const QImage &stack, int frameCount, const QImage &background, int capWidth) {
  const int height = stack.height() / frameCount;
  QImage capped(stack.width() + 2 * capWidth, stack.height(), QImage::Format_ARGB32);
  if (capped.isNull())
    throw TallymintError(outOfMemoryMessage(capped.width(), capped.height()));
  const QImage cap = background.copy(0, 0, capWidth, height).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < capped.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(capped.scanLine(y));
    const auto *capRow = reinterpret_cast<const QRgb *>(cap.constScanLine(y % height));
    std::copy_n(capRow, capWidth, row);
    std::copy_n(reinterpret_cast<const QRgb *>(stack.constScanLine(y)), stack.width(),
                row + capWidth);
    std::copy_n(capRow, capWidth, row + capWidth + stack.width());
  }
  return capped;
}

/// The still type whose theme files name the animated type's extension.
ExportImageType stillImageType(AnimatedImageType type) {
  return type == AnimatedImageType::Gif ? ExportImageType::Gif : ExportImageType::Webp;
}

QByteArray encode(const std::vector<QImage> &frames, const DesignMotion &motion,
                  AnimatedImageType type) {
  return type == AnimatedImageType::Gif ? encodeAnimatedGif(frames, motion.delay, motion.loops)
                                        : encodeAnimatedWebP(frames, motion.delay, motion.loops);
}

/// The files of an animated theme: the characters and caps as animations of `stack`'s frames
/// (`drawn` is the design at the export's scale), and the preview and README of the still
/// theme: a preview that shows the design at rest, a README that names the animated files.
QList<ExportFile> animatedThemeFiles(const Design &drawn, const QImage &frameStack,
                                     const ExportOptions &options, AnimatedImageType type,
                                     QList<std::vector<QImage>> *framesOut) {
  const DesignMotion &motion = drawn.motion;
  const int frameCount = motion.frames;
  const int cells = animatedCellCount(options);
  const int cellWidth = drawn.cellWidth;
  DesignRenderer still;
  still.render(drawn);
  ExportOptions stillOptions = options;
  stillOptions.scale = 1; // `drawn` is already at the export's scale
  stillOptions.imageType = stillImageType(type);
  const QList<ExportFile> stillFiles = buildExport(still, stillOptions);

  const int capWidth = options.caps ? themeCapWidth(cellWidth) : 0;
  QImage stack = options.caps
                     ? stackWithCaps(frameStack, frameCount, still.pageBackground(), capWidth)
                     : frameStack;
  // One preparation for characters and caps: a GIF theme's files share one palette.
  if (type == AnimatedImageType::Gif)
    stack = prepareImage(stack, ExportImageType::Gif, options);
  const QString extension = animatedImageTypeExtension(type);
  QList<ExportFile> files;
  const auto append = [&](const QString &name, int left, int width) {
    std::vector<QImage> frames = cutColumns(stack, frameCount, left, width);
    files.append({name, encode(frames, motion, type), frames.front()});
    if (framesOut)
      framesOut->append(std::move(frames));
  };
  if (options.caps)
    append(QLatin1String(ThemeStartCap) + extension, 0, capWidth);
  for (int i = 0; i < cells; ++i)
    append(characterName(i) + extension, capWidth + i * cellWidth, cellWidth);
  if (options.caps)
    append(QLatin1String(ThemeEndCap) + extension, capWidth + cells * cellWidth, capWidth);
  for (const ExportFile &file : stillFiles) {
    if (file.besideFolder)
      files.append(file);
    else if (file.name == QLatin1String(ThemeReadmeFile))
      files.append({file.name, file.bytes + themeMotionNote(motion.frames, motion.delay), {}});
    else
      continue;
    if (framesOut)
      framesOut->append(std::vector<QImage>());
  }
  return files;
}

} // namespace

QString animatedImageTypeName(AnimatedImageType type) {
  return type == AnimatedImageType::Gif ? QStringLiteral("gif") : QStringLiteral("webp");
}

std::optional<AnimatedImageType> animatedImageTypeFromName(const QString &name) {
  for (AnimatedImageType type : {AnimatedImageType::Gif, AnimatedImageType::WebP})
    if (name.compare(animatedImageTypeName(type), Qt::CaseInsensitive) == 0)
      return type;
  return std::nullopt;
}

QString animatedImageTypeExtension(AnimatedImageType type) {
  return QLatin1Char('.') + animatedImageTypeName(type);
}

bool layoutTakesAnimation(ExportLayout layout) {
  return layout == ExportLayout::Digits || layout == ExportLayout::Theme ||
         layout == ExportLayout::Strip10 || layout == ExportLayout::Strip15;
}

QString animatedExportProblem(const Design &design, const ExportOptions &options) {
  if (!layoutTakesAnimation(options.layout))
    return QCoreApplication::translate("MotionMessages", "%1 はアニメーションで書き出せません")
        .arg(layoutName(options.layout));
  if (!design.motion.isAnimated())
    return QCoreApplication::translate("MotionMessages",
                                       "デザインに動きがありません（動きを選んでください）");
  if (const QString problem = motionProblem(design.motion); !problem.isEmpty())
    return problem;
  ExportOptions still = options;
  still.imageType.reset(); // the animated type stands in for it
  return exportOptionsProblem(still);
}

QList<ExportFile> buildAnimatedExport(const Design &design, const ExportOptions &options,
                                      AnimatedImageType type, QList<std::vector<QImage>> *frames) {
  if (frames)
    frames->clear();
  if (const QString problem = animatedExportProblem(design, options); !problem.isEmpty())
    throw TallymintError(problem);
  const Design drawn = options.scale == 1 ? design : scaledDesign(design, options.scale);
  const int cells = animatedCellCount(options);
  const DesignMotion &motion = drawn.motion;
  const int frameCount = motion.frames;
  // One image of every frame: one quantisation gives all frames and files one palette.
  QImage stack = motionFrameStack(drawn, cells);
  if (options.layout == ExportLayout::Theme)
    return animatedThemeFiles(drawn, stack, options, type, frames);
  if (type == AnimatedImageType::Gif)
    stack = prepareImage(stack, ExportImageType::Gif, options);
  const QString extension = animatedImageTypeExtension(type);

  QList<ExportFile> files;
  if (options.layout == ExportLayout::Digits) {
    const QString pattern = options.namePattern.isEmpty()
                                ? QLatin1String(CharacterPlaceholder) + extension
                                : options.namePattern;
    for (int i = 0; i < cells; ++i) {
      std::vector<QImage> cellFrames = cutFrames(stack, frameCount, drawn.cellWidth, i);
      files.append(
          {withScaleSuffix(withExtension(expandNamePattern(pattern, i), extension), options.scale),
           encode(cellFrames, motion, type), cellFrames.front()});
      if (frames)
        frames->append(std::move(cellFrames));
    }
  } else {
    std::vector<QImage> stripFrames = cutFrames(stack, frameCount, drawn.cellWidth, -1);
    files.append({withScaleSuffix(stripBaseName() + extension, options.scale),
                  encode(stripFrames, motion, type), stripFrames.front()});
    if (frames)
      frames->append(std::move(stripFrames));
  }
  return files;
}

QStringList writeAnimatedExport(const Design &design, const ExportOptions &options,
                                AnimatedImageType type, const QString &chosen) {
  ExportOptions withName = options;
  if (withName.layout == ExportLayout::Theme && withName.kitName.isEmpty())
    withName.kitName = exportFolderName(chosen);
  const QList<ExportFile> files = buildAnimatedExport(design, withName, type);
  if (!writesFolder(options.layout)) {
    const QString target =
        withScaleSuffix(withExtension(chosen, animatedImageTypeExtension(type)), options.scale);
    const ExportLock lock(target, options.waitForOtherExport);
    writeFileAtomically(target, files.first().bytes);
    return {target};
  }
  QList<NamedFile> named;
  for (const ExportFile &file : files)
    if (!file.besideFolder)
      named.append({file.name, file.bytes});
  // The preview beside the folder is written under the folder's lock too: its name is the
  // folder's, so another export into the folder would write it as well.
  const ExportLock lock(chosen, options.waitForOtherExport);
  refuseBesideFolder(chosen, files);
  // The folder first, then the preview: not one sum, whose operands may go in either order.
  const QStringList written = writeFileSet(chosen, named);
  return written + writeBesideFolder(chosen, files);
}

} // namespace tallymint
