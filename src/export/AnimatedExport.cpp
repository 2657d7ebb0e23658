#include "export/AnimatedExport.h"

#include "export/AnimatedImageWriter.h"
#include "export/ExportFileNames.h"
#include "export/FileSetWriter.h"
#include "export/ImageTypes.h"
#include "render/MotionFrames.h"
#include "render/ScaledDesign.h"
#include "render/StripGeometry.h"
#include "settings/AtomicWrite.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>

namespace tallymint {

namespace {

const QString StripBaseName = QStringLiteral("counter");

int cellCount(const ExportOptions &options) {
  switch (options.layout) {
  case ExportLayout::Digits:
    return options.allCharacters ? CharacterCount : 10;
  case ExportLayout::Strip10:
    return 10;
  default:
    return CharacterCount;
  }
}

/// Cell `cell` (or the whole width for -1) of every frame, cut from the stack.
std::vector<QImage> cutFrames(const QImage &stack, int frameCount, int cellWidth, int cell) {
  const int height = stack.height() / frameCount;
  std::vector<QImage> frames;
  for (int k = 0; k < frameCount; ++k)
    frames.push_back(cell < 0 ? stack.copy(0, k * height, stack.width(), height)
                              : stack.copy(cell * cellWidth, k * height, cellWidth, height));
  return frames;
}

QByteArray encode(const std::vector<QImage> &frames, const DesignMotion &motion,
                  AnimatedImageType type) {
  return type == AnimatedImageType::Gif ? encodeAnimatedGif(frames, motion.delay, motion.loops)
                                        : encodeAnimatedWebP(frames, motion.delay, motion.loops);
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
  return layout == ExportLayout::Digits || layout == ExportLayout::Strip10 ||
         layout == ExportLayout::Strip15;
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
                                      AnimatedImageType type) {
  if (const QString problem = animatedExportProblem(design, options); !problem.isEmpty())
    throw TallymintError(problem);
  const Design drawn = options.scale == 1 ? design : scaledDesign(design, options.scale);
  const int cells = cellCount(options);
  const DesignMotion &motion = drawn.motion;
  const int frameCount = motion.frames;
  // One image of every frame: one quantisation gives all frames and files one palette.
  QImage stack = motionFrameStack(drawn, cells);
  if (type == AnimatedImageType::Gif)
    stack = prepareImage(stack, ExportImageType::Gif, options);
  const QString extension = animatedImageTypeExtension(type);

  QList<ExportFile> files;
  if (options.layout == ExportLayout::Digits) {
    const QString pattern = options.namePattern.isEmpty()
                                ? QLatin1String(CharacterPlaceholder) + extension
                                : options.namePattern;
    for (int i = 0; i < cells; ++i) {
      const std::vector<QImage> cellFrames = cutFrames(stack, frameCount, drawn.cellWidth, i);
      files.append(
          {withScaleSuffix(withExtension(expandNamePattern(pattern, i), extension), options.scale),
           encode(cellFrames, motion, type), cellFrames.front()});
    }
  } else {
    const std::vector<QImage> stripFrames = cutFrames(stack, frameCount, drawn.cellWidth, -1);
    files.append({withScaleSuffix(StripBaseName + extension, options.scale),
                  encode(stripFrames, motion, type), stripFrames.front()});
  }
  return files;
}

QStringList writeAnimatedExport(const Design &design, const ExportOptions &options,
                                AnimatedImageType type, const QString &chosen) {
  const QList<ExportFile> files = buildAnimatedExport(design, options, type);
  if (!writesFolder(options.layout)) {
    const QString target =
        withScaleSuffix(withExtension(chosen, animatedImageTypeExtension(type)), options.scale);
    writeFileAtomically(target, files.first().bytes);
    return {target};
  }
  QList<NamedFile> named;
  for (const ExportFile &file : files)
    named.append({file.name, file.bytes});
  return writeFileSet(chosen, named);
}

} // namespace tallymint
