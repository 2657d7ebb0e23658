#include "export/AnimatedExport.h"

#include "export/AnimatedImageWriter.h"
#include "export/AnimatedPalette.h"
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
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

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

/// The still type whose theme files name the animated type's extension.
ExportImageType stillImageType(AnimatedImageType type) {
  return type == AnimatedImageType::Gif ? ExportImageType::Gif : ExportImageType::Webp;
}

/// A file that moves: its name and the columns of the whole frame it shows.
struct MovingFile {
  QString name;
  int left = 0;
  int width = 0;
};

/// What an animated export draws and writes, before any frame is drawn. A frame is the first
/// `cells` cells composed, with a theme's caps before and after them; each moving file shows
/// its columns of it.
struct AnimatedPlan {
  Design drawn; // the design at the scale it is drawn
  int frames = 1;
  int cells = CharacterCount;
  int capWidth = 0;
  QImage cap; // a cap's columns, the same in every frame (Format_ARGB32)
  QSize frameSize;
  QList<MovingFile> moving;
  QList<ExportFile> fixed; // a theme's preview and README, after the moving files
};

/// The frame size of `design` drawn at `scale` for `options`, without drawing anything.
QSize plannedFrameSize(const Design &design, const ExportOptions &options, int scale) {
  const qint64 cellWidth = qint64(design.cellWidth) * scale;
  const qint64 capWidth =
      options.layout == ExportLayout::Theme && options.caps ? themeCapWidth(int(cellWidth)) : 0;
  const qint64 width = animatedCellCount(options) * cellWidth + 2 * capWidth;
  const qint64 height = qint64(design.cellHeight) * scale;
  return QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)));
}

/// The plan of the export named by `options` (names at its scale), drawn at `drawScale`.
AnimatedPlan planAnimated(const Design &design, const ExportOptions &options,
                          AnimatedImageType type, int drawScale) {
  AnimatedPlan plan;
  plan.drawn = drawScale == 1 ? design : scaledDesign(design, drawScale);
  plan.frames = plan.drawn.motion.frames;
  plan.cells = animatedCellCount(options);
  const int cellWidth = plan.drawn.cellWidth;
  const QString extension = animatedImageTypeExtension(type);
  switch (options.layout) {
  case ExportLayout::Theme: {
    DesignRenderer still;
    still.render(plan.drawn);
    ExportOptions stillOptions = options;
    stillOptions.scale = 1; // `drawn` is already at the scale it is drawn
    stillOptions.imageType = stillImageType(type);
    const QList<ExportFile> stillFiles = buildExport(still, stillOptions);
    if (options.caps) {
      plan.capWidth = themeCapWidth(cellWidth);
      // The page does not move, so the caps are its first columns in every frame (a fill
      // changes by rows only); cut from the plain page, not from a card or an unlit 8.
      plan.cap = still.pageBackground()
                     .copy(0, 0, plan.capWidth, plan.drawn.cellHeight)
                     .convertToFormat(QImage::Format_ARGB32);
      if (plan.cap.isNull())
        throw TallymintError(outOfMemoryMessage(plan.capWidth, plan.drawn.cellHeight));
      plan.moving.append({QLatin1String(ThemeStartCap) + extension, 0, plan.capWidth});
    }
    for (int i = 0; i < plan.cells; ++i)
      plan.moving.append({characterName(i) + extension, plan.capWidth + i * cellWidth, cellWidth});
    if (options.caps)
      plan.moving.append({QLatin1String(ThemeEndCap) + extension,
                          plan.capWidth + plan.cells * cellWidth, plan.capWidth});
    for (const ExportFile &file : stillFiles) {
      if (file.besideFolder)
        plan.fixed.append(file);
      else if (file.name == QLatin1String(ThemeReadmeFile))
        plan.fixed.append(
            {file.name, file.bytes + themeMotionNote(plan.frames, plan.drawn.motion.delay), {}});
    }
    break;
  }
  case ExportLayout::Digits: {
    const QString pattern = options.namePattern.isEmpty()
                                ? QLatin1String(CharacterPlaceholder) + extension
                                : options.namePattern;
    for (int i = 0; i < plan.cells; ++i)
      plan.moving.append(
          {withScaleSuffix(withExtension(expandNamePattern(pattern, i), extension), options.scale),
           i * cellWidth, cellWidth});
    break;
  }
  default:
    plan.moving.append(
        {withScaleSuffix(stripBaseName() + extension, options.scale), 0, plan.cells * cellWidth});
    break;
  }
  plan.frameSize = QSize(plan.cells * cellWidth + 2 * plan.capWidth, plan.drawn.cellHeight);
  return plan;
}

/// Draws the frames of a plan one after another, each composed as a still export composes
/// its counter, with the caps' columns on both sides.
class FrameDrawer {
public:
  explicit FrameDrawer(const AnimatedPlan &plan) : plan_(plan) {}

  QImage frame(int k) {
    const QImage composed =
        renderer_.composedFrame(plan_.drawn, motionPhase(k, plan_.frames), plan_.cells);
    if (plan_.capWidth == 0)
      return composed;
    QImage capped(plan_.frameSize, QImage::Format_ARGB32);
    if (capped.isNull())
      throw TallymintError(outOfMemoryMessage(plan_.frameSize.width(), plan_.frameSize.height()));
    const int capWidth = plan_.capWidth;
    for (int y = 0; y < capped.height(); ++y) {
      auto *row = reinterpret_cast<QRgb *>(capped.scanLine(y));
      const auto *capRow = reinterpret_cast<const QRgb *>(plan_.cap.constScanLine(y));
      std::copy_n(capRow, capWidth, row);
      std::copy_n(reinterpret_cast<const QRgb *>(composed.constScanLine(y)), composed.width(),
                  row + capWidth);
      std::copy_n(capRow, capWidth, row + capWidth + composed.width());
    }
    return capped;
  }

private:
  const AnimatedPlan &plan_;
  MotionFrameRenderer renderer_;
};

/// Every frame of `plan`, prepared as its files hold it (Format_Indexed8 on one palette for
/// GIF, straight ARGB for WebP), handed to `take` in order and dropped.
void forEachPreparedFrame(const AnimatedPlan &plan, const ExportOptions &options,
                          AnimatedImageType type, const ExportWork &work,
                          const std::function<void(int, const QImage &)> &take) {
  const int count = plan.frames;
  if (type == AnimatedImageType::WebP) {
    FrameDrawer drawer(plan);
    for (int k = 0; k < count; ++k) {
      work.stopIfCancelled();
      take(k, drawer.frame(k));
      work.report(k + 1, count);
    }
    return;
  }
  // GIF: every frame counted into the palette and dropped; then drawn again and mapped onto it.
  AnimatedPalette palette(options.colours.value_or(MaxPaletteColours), plan.frameSize);
  {
    FrameDrawer drawer(plan);
    for (int k = 0; k < count; ++k) {
      work.stopIfCancelled();
      palette.addFrame(blendEdgesOnMatte(drawer.frame(k), options.matte));
      work.report(k + 1, 2 * count);
    }
  }
  work.stopIfCancelled();
  palette.finish();
  FrameDrawer drawer(plan);
  for (int k = 0; k < count; ++k) {
    work.stopIfCancelled();
    take(k, palette.remap(blendEdgesOnMatte(drawer.frame(k), options.matte)));
    work.report(count + k + 1, 2 * count);
  }
}

/// Refuses up front, with the size it needs, an export whose working memory cannot be had:
/// more than the machine has, or more than the process may take (a memory limit).
void checkAnimatedMemory(const Design &design, const ExportOptions &options) {
  const qint64 needed = animatedExportBytes(design, options);
  bool fits = true;
#ifdef _SC_PHYS_PAGES
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0 && needed > qint64(pages) * pageSize)
    fits = false;
#endif
  if (fits && needed > 0) {
    // Asked of the allocator and given back untouched: a limit on the process says no here,
    // before any frame is drawn.
    void *probe = std::malloc(size_t(needed));
    fits = probe != nullptr;
    std::free(probe);
  }
  if (fits)
    return;
  const QSize frame = plannedFrameSize(design, options, options.scale);
  throw TallymintError(
      QCoreApplication::translate("ExportMessages",
                                  "メモリが足りないため書き出せません（約 %1 MB 必要、1 コマ %2 × "
                                  "%3 ピクセル）")
          .arg((needed + (1 << 20) - 1) >> 20)
          .arg(frame.width())
          .arg(frame.height()));
}

} // namespace

qint64 animatedExportBytes(const Design &design, const ExportOptions &options) {
  const QSize frame = plannedFrameSize(design, options, options.scale);
  const qint64 frameBytes = qint64(frame.width()) * frame.height() * 4;
  // The renderer's strips and the frame it composes, the capped, blended, RGBA and indexed
  // copies of one frame, its cuts, and a theme's still files (its preview and the strip they
  // come from). The encoded files come on top; they are a small part of the frames' pixels.
  return 8 * frameBytes;
}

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
                                      AnimatedImageType type, QList<std::vector<QImage>> *frames,
                                      const ExportWork &work) {
  if (frames)
    frames->clear();
  if (const QString problem = animatedExportProblem(design, options); !problem.isEmpty())
    throw TallymintError(problem);
  if (const QString problem = designRenderProblem(design); !problem.isEmpty())
    throw TallymintError(problem);
  checkAnimatedMemory(design, options);
  const AnimatedPlan plan = planAnimated(design, options, type, options.scale);
  if (const QString problem = designRenderProblem(plan.drawn); !problem.isEmpty())
    throw TallymintError(problem);
  const DesignMotion &motion = plan.drawn.motion;
  const int height = plan.frameSize.height();

  std::vector<std::unique_ptr<AnimatedGifEncoder>> gifs(size_t(plan.moving.size()));
  std::vector<std::unique_ptr<AnimatedWebPEncoder>> webps(size_t(plan.moving.size()));
  QList<ExportFile> files;
  for (const MovingFile &file : plan.moving)
    files.append({file.name, {}, {}});
  if (frames)
    frames->resize(plan.moving.size());
  forEachPreparedFrame(plan, options, type, work, [&](int k, const QImage &frame) {
    for (qsizetype i = 0; i < plan.moving.size(); ++i) {
      const MovingFile &moving = plan.moving[i];
      const QImage cut = frame.copy(moving.left, 0, moving.width, height);
      if (cut.isNull())
        throw TallymintError(outOfMemoryMessage(moving.width, height));
      const QSize size(moving.width, height);
      if (type == AnimatedImageType::Gif) {
        if (k == 0)
          gifs[size_t(i)] = std::make_unique<AnimatedGifEncoder>(size, cut.colorTable(),
                                                                 motion.delay, motion.loops);
        gifs[size_t(i)]->addFrame(cut);
      } else {
        if (k == 0)
          webps[size_t(i)] =
              std::make_unique<AnimatedWebPEncoder>(size, motion.delay, motion.loops);
        webps[size_t(i)]->addFrame(cut);
      }
      if (k == 0)
        files[i].image = cut;
      if (frames)
        (*frames)[i].push_back(cut);
    }
  });
  for (qsizetype i = 0; i < files.size(); ++i)
    files[i].bytes =
        type == AnimatedImageType::Gif ? gifs[size_t(i)]->finish() : webps[size_t(i)]->finish();
  for (const ExportFile &file : plan.fixed) {
    files.append(file);
    if (frames)
      frames->append(std::vector<QImage>());
  }
  return files;
}

QStringList writeAnimatedExport(const Design &design, const ExportOptions &options,
                                AnimatedImageType type, const QString &chosen,
                                const ExportWork &work) {
  ExportOptions withName = options;
  if (withName.layout == ExportLayout::Theme && withName.kitName.isEmpty())
    withName.kitName = exportFolderName(chosen);
  const QList<ExportFile> files = buildAnimatedExport(design, withName, type, nullptr, work);
  work.stopIfCancelled(); // the last chance: from here the files are written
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

AnimatedPreview buildAnimatedPreview(const Design &design, const ExportOptions &options,
                                     AnimatedImageType type, qint64 budgetBytes,
                                     const ExportWork &work) {
  if (const QString problem = animatedExportProblem(design, options); !problem.isEmpty())
    throw TallymintError(problem);
  if (const QString problem = designRenderProblem(design); !problem.isEmpty())
    throw TallymintError(problem);
  AnimatedPreview preview;
  preview.delay = design.motion.delay;
  const qint64 frames = std::max(design.motion.frames, 1);
  // The largest scale up to the export's whose frames fit the budget.
  preview.scale = std::max(options.scale, 1);
  while (preview.scale > 1) {
    const QSize size = plannedFrameSize(design, options, preview.scale);
    if (qint64(size.width()) * size.height() * 4 * frames <= budgetBytes)
      break;
    --preview.scale;
  }
  const AnimatedPlan plan = planAnimated(design, options, type, preview.scale);
  if (const QString problem = designRenderProblem(plan.drawn); !problem.isEmpty())
    throw TallymintError(problem);
  QList<ExportFile> files;
  for (const MovingFile &file : plan.moving) {
    preview.names << file.name;
    files.append({file.name, {}, {}});
  }
  for (const ExportFile &file : plan.fixed) {
    preview.names << file.name;
    files.append(file);
  }
  const int height = plan.frameSize.height();
  forEachPreparedFrame(plan, options, type, work, [&](int, const QImage &frame) {
    for (qsizetype i = 0; i < plan.moving.size(); ++i)
      files[i].image = frame.copy(plan.moving[i].left, 0, plan.moving[i].width, height);
    QImage joined = exportPreview(files, options.matte);
    // Even at scale 1 more than the budget (the largest cells): each frame is shown smaller.
    const qint64 bytes = qint64(joined.sizeInBytes()) * frames;
    if (bytes > budgetBytes && budgetBytes > 0) {
      const double shrink = std::sqrt(double(budgetBytes) / double(bytes));
      joined = joined.scaled(std::max(1, int(joined.width() * shrink)),
                             std::max(1, int(joined.height() * shrink)), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    preview.frames.push_back(std::move(joined));
  });
  return preview;
}

} // namespace tallymint
