#include "export/LayoutExport.h"

#include "export/CounterExport.h"
#include "export/ExportFileNames.h"
#include "export/ExportLock.h"
#include "export/FileSetWriter.h"
#include "export/GameKit.h"
#include "export/ImageTypes.h"
#include "export/ThemeKit.h"
#include "export/WebKit.h"
#include "export/WebKitPair.h"
#include "render/ScaledDesign.h"
#include "render/StripGeometry.h"
#include "settings/AtomicWrite.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"
#include "settings/WriteTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

#include <memory>

namespace tallymint {

namespace {

/// How many cells, from the first, the layout's image(s) take.
int cellCount(const ExportOptions &options) {
  switch (options.layout) {
  case ExportLayout::Digits:
  case ExportLayout::Theme:
    return options.allCharacters ? CharacterCount : 10;
  case ExportLayout::Strip10:
    return 10;
  case ExportLayout::Zelko2:
    return counterCellCount(CounterFormat::Zelko2);
  default:
    return CharacterCount;
  }
}

/// The composed strip of all 15 cells: the text strip over the background strip, with its
/// alpha for the types that keep it, else laid on the matte as Zelko2 lays it on white.
QImage composeStrip(const DesignRenderer &renderer, ExportImageType type, ArgbColor matte) {
  if (type != ExportImageType::Bmp)
    return composeCounterImage(renderer, CounterFormat::ZelkoN);
  QImage composed(renderer.backgroundStrip().size(), QImage::Format_ARGB32_Premultiplied);
  if (composed.isNull())
    throw TallymintError(outOfMemoryMessage(composed.width(), composed.height()));
  composed.fill(QColor::fromRgb(matte | 0xFF000000u));
  {
    QPainter painter(&composed);
    painter.drawImage(0, 0, renderer.backgroundStrip());
    painter.drawImage(0, 0, renderer.textStrip());
  }
  return composed.convertToFormat(QImage::Format_RGB888);
}

/// The renderer whose strips are exported: `renderer` itself at scale 1, else `scaled`
/// brought to the design drawn `scale` times larger.
const DesignRenderer &rendererAtScale(const DesignRenderer &renderer, int scale,
                                      std::unique_ptr<DesignRenderer> &scaled) {
  if (const QString problem = counterExportProblem(renderer); !problem.isEmpty())
    throw TallymintError(problem);
  if (scale == 1)
    return renderer;
  scaled = std::make_unique<DesignRenderer>();
  scaled->render(scaledDesign(*renderer.renderedDesign(), scale));
  if (const QString problem = counterExportProblem(*scaled); !problem.isEmpty())
    throw TallymintError(problem);
  return *scaled;
}

ExportFile imageFile(const QString &name, const QImage &prepared, ExportImageType type) {
  return {name, encodeImage(prepared, type), prepared};
}

ExportFile textFile(const QString &name, const QByteArray &bytes) { return {name, bytes, {}}; }

QString darkSizeMessage() {
  return QCoreApplication::translate("ExportMessages",
                                     "暗い色のデザインは1桁の幅と高さを同じにしてください");
}

} // namespace

namespace {

/// `image` with plain background columns `capWidth` wide before and after it, cut from the
/// first cell of `background` (a fill changes by rows only, so any columns of it will do).
QImage withCaps(const QImage &image, const QImage &background, int capWidth) {
  QImage capped(image.width() + 2 * capWidth, image.height(), QImage::Format_ARGB32);
  if (capped.isNull())
    throw TallymintError(outOfMemoryMessage(capped.width(), capped.height()));
  const QImage cap =
      background.copy(0, 0, capWidth, image.height()).convertToFormat(QImage::Format_ARGB32);
  const QImage middle = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < capped.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(capped.scanLine(y));
    const auto *capRow = reinterpret_cast<const QRgb *>(cap.constScanLine(y));
    std::copy_n(capRow, capWidth, row);
    std::copy_n(reinterpret_cast<const QRgb *>(middle.constScanLine(y)), middle.width(),
                row + capWidth);
    std::copy_n(capRow, capWidth, row + capWidth + middle.width());
  }
  return capped;
}

/// The dark theme's name for a theme of `name`, or a stand-in when the name is not known.
QString darkThemeName(const QString &name) {
  return (name.isEmpty() ? QLatin1String(UnnamedTheme) : name) + QLatin1String(DarkFolderSuffix);
}

/// The files of a theme: one per character, the caps, the preview and the README.
QList<ExportFile> themeFiles(const DesignRenderer &source, const QImage &strip, int cells,
                             ExportImageType type, const ExportOptions &options, bool dark,
                             const QString &darkName) {
  const QString extension = imageTypeExtension(type);
  const int cellWidth = strip.width() / CharacterCount;
  const int height = strip.height();
  const int capWidth = options.caps ? themeCapWidth(cellWidth) : 0;
  QImage input = strip.copy(0, 0, cells * cellWidth, height);
  if (options.caps)
    input = withCaps(input, source.pageBackground(), capWidth);
  // One preparation for characters and caps: a palette type's files share one palette.
  const QImage prepared = prepareImage(input, type, options);

  QList<ExportFile> files;
  if (options.caps)
    files.append(imageFile(QLatin1String(ThemeStartCap) + extension,
                           prepared.copy(0, 0, capWidth, height), type));
  for (int i = 0; i < cells; ++i)
    files.append(imageFile(characterName(i) + extension,
                           prepared.copy(capWidth + i * cellWidth, 0, cellWidth, height), type));
  if (options.caps)
    files.append(imageFile(QLatin1String(ThemeEndCap) + extension,
                           prepared.copy(capWidth + cells * cellWidth, 0, capWidth, height), type));

  // The count as a counter composes it: start cap, the ten digits, end cap, as the files
  // hold them (a GIF's edges on the matte, a palette's colours).
  const QImage all = prepared.convertToFormat(QImage::Format_ARGB32);
  QImage preview(2 * capWidth + 10 * cellWidth, height, QImage::Format_ARGB32);
  if (preview.isNull())
    throw TallymintError(outOfMemoryMessage(preview.width(), preview.height()));
  for (int y = 0; y < height; ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(all.constScanLine(y));
    auto *to = reinterpret_cast<QRgb *>(preview.scanLine(y));
    std::copy_n(from, capWidth + 10 * cellWidth, to);
    std::copy_n(from + capWidth + cells * cellWidth, capWidth, to + capWidth + 10 * cellWidth);
  }
  ThemeFacts facts;
  facts.name = options.kitName.isEmpty() ? QString() : options.kitName;
  if (dark && !facts.name.isEmpty())
    facts.name += QLatin1String(DarkFolderSuffix);
  else if (dark)
    facts.name = darkThemeName(QString());
  ExportFile previewFile =
      imageFile(themePreviewFileName(facts.name), preview, ExportImageType::Png);
  previewFile.overview = true;
  previewFile.besideFolder = true;
  files.append(previewFile);

  facts.extension = extension;
  facts.cellWidth = cellWidth;
  facts.cellHeight = height;
  facts.allCharacters = options.allCharacters;
  facts.caps = options.caps;
  facts.darkName = dark ? QString() : darkName;
  files.append(textFile(QLatin1String(ThemeReadmeFile), themeReadme(facts)));
  for (ExportFile &file : files)
    file.dark = dark;
  return files;
}

} // namespace

static QList<ExportFile> buildExportFiles(const DesignRenderer &renderer,
                                          const ExportOptions &options, const DesignRenderer *dark,
                                          QSize *stripSize);

QList<ExportFile> buildExport(const DesignRenderer &renderer, const ExportOptions &options,
                              const DesignRenderer *dark) {
  // Qt's containers throw std::bad_alloc where its images come back null: both are told as
  // the memory message, with the size of the design's strip.
  QSize stripSize;
  try {
    return buildExportFiles(renderer, options, dark, &stripSize);
  } catch (const std::bad_alloc &) {
    if (stripSize.isEmpty())
      throw TallymintError(FileMessages::text(FileMessages::BitmapSaveFailedBecause)
                               .arg(FileMessages::text(FileMessages::Cause::NoMemory)));
    throw TallymintError(outOfMemoryMessage(stripSize.width(), stripSize.height()));
  }
}

static QList<ExportFile> buildExportFiles(const DesignRenderer &renderer,
                                          const ExportOptions &options, const DesignRenderer *dark,
                                          QSize *stripSize) {
  if (const QString problem = exportOptionsProblem(options); !problem.isEmpty())
    throw TallymintError(problem);
  if (dark && !takesDarkPair(options.layout))
    throw TallymintError(
        QCoreApplication::translate("ExportMessages", "%1 は明暗の組では書き出せません")
            .arg(layoutName(options.layout)));
  const ExportImageType type = effectiveImageType(options);
  const QString extension = imageTypeExtension(type);
  std::unique_ptr<DesignRenderer> scaledRenderer;
  const DesignRenderer &source = rendererAtScale(renderer, options.scale, scaledRenderer);
  std::unique_ptr<DesignRenderer> scaledDark;
  const DesignRenderer *darkSource =
      dark ? &rendererAtScale(*dark, options.scale, scaledDark) : nullptr;
  ExportOptions darkOptions = options;
  darkOptions.matte = options.darkMatte;

  const QImage strip = composeStrip(source, type, options.matte);
  *stripSize = strip.size();
  const int cellWidth = strip.width() / CharacterCount;
  const int cells = cellCount(options);
  if (options.layout == ExportLayout::Theme) {
    QList<ExportFile> files = themeFiles(source, strip, cells, type, options, false,
                                         dark ? darkThemeName(options.kitName) : QString());
    if (darkSource) {
      const QImage darkStrip = composeStrip(*darkSource, type, options.darkMatte);
      if (darkStrip.size() != strip.size())
        throw TallymintError(darkSizeMessage());
      files += themeFiles(*darkSource, darkStrip, cells, type, darkOptions, true, QString());
    }
    return files;
  }
  // One preparation for all cells the export shows: the files of a palette type share one
  // palette, and a cell file holds the very pixels of that cell in a strip.
  const QImage shown = strip.copy(0, 0, cells * cellWidth, strip.height());
  if (shown.isNull())
    throw TallymintError(outOfMemoryMessage(cells * cellWidth, strip.height()));
  const QImage prepared = prepareImage(shown, type, options);
  const QString stripName = withScaleSuffix(stripBaseName() + extension, options.scale);

  QList<ExportFile> files;
  switch (options.layout) {
  case ExportLayout::Digits: {
    const QString pattern = options.namePattern.isEmpty()
                                ? QLatin1String(CharacterPlaceholder) + extension
                                : options.namePattern;
    for (int i = 0; i < cells; ++i) {
      const QString name =
          withScaleSuffix(withExtension(expandNamePattern(pattern, i), extension), options.scale);
      const QImage cell = prepared.copy(i * cellWidth, 0, cellWidth, strip.height());
      if (cell.isNull())
        throw TallymintError(outOfMemoryMessage(cellWidth, strip.height()));
      files.append(imageFile(name, cell, type));
    }
    break;
  }
  case ExportLayout::Strip10:
  case ExportLayout::Strip15:
  case ExportLayout::Zelko2:
    files.append(imageFile(stripName, prepared, type));
    break;
  case ExportLayout::WebKit: {
    const Design &design = *renderer.renderedDesign();
    files.append(imageFile(stripName, prepared, type));
    if (!darkSource) {
      files.append(
          textFile(QLatin1String(CounterPageFile),
                   counterPageHtml(stripName, design.cellWidth, design.cellHeight, options.matte)));
      break;
    }
    const QImage darkStrip = composeStrip(*darkSource, type, options.darkMatte);
    if (darkStrip.size() != strip.size())
      throw TallymintError(darkSizeMessage());
    const QString darkName = withScaleSuffix(
        stripBaseName() + QLatin1String(DarkStripSuffix) + extension, options.scale);
    ExportFile darkFile = imageFile(
        darkName,
        prepareImage(darkStrip.copy(0, 0, cells * cellWidth, strip.height()), type, darkOptions),
        type);
    darkFile.dark = true;
    files.append(darkFile);
    const PagePair pair{stripName, darkName, options.matte, options.darkMatte};
    files.append(textFile(QLatin1String(CounterPageFile),
                          pairedCounterPageHtml(pair, design.cellWidth, design.cellHeight)));
    files.append(textFile(QLatin1String(WebReadmeFile),
                          pairedWebReadme(pair, design.cellWidth, design.cellHeight)));
    break;
  }
  case ExportLayout::GameKit: {
    const Design &design = *source.renderedDesign();
    const QString face =
        options.faceName.isEmpty()
            ? gameFaceName(design.font.family,
                           options.kitName.isEmpty() ? stripBaseName() : options.kitName)
            : options.faceName;
    const GameStrip game{stripName, face, cellWidth, strip.height()};
    files.append(imageFile(stripName, prepared, type));
    files.append(textFile(QLatin1String(GameFontFile), bmFontDescriptor(game)));
    files.append(textFile(QLatin1String(GameXmlFontFile), bmFontXmlDescriptor(game)));
    files.append(textFile(QLatin1String(GameReadmeFile), gameKitReadme(game)));
    break;
  }
  case ExportLayout::Theme:
    break;
  }
  return files;
}

QString exportTarget(const QString &chosen, const ExportOptions &options) {
  if (writesFolder(options.layout))
    return chosen;
  return withScaleSuffix(withExtension(chosen, imageTypeExtension(effectiveImageType(options))),
                         options.scale);
}

QStringList writeExport(const DesignRenderer &renderer, const ExportOptions &options,
                        const QString &chosen, const DesignRenderer *dark) {
  const QString target = exportTarget(chosen, options);
  ExportOptions named = options;
  if (named.kitName.isEmpty())
    named.kitName = exportFolderName(target);
  const QList<ExportFile> files = buildExport(renderer, named, dark);
  const ExportLock lock(target, options.waitForOtherExport);
  if (!writesFolder(options.layout)) {
    writeFileAtomically(target, files.first().bytes);
    return {target};
  }
  QList<NamedFile> light, darkFolder;
  for (const ExportFile &file : files)
    if (!file.besideFolder)
      (file.dark && options.layout == ExportLayout::Theme ? darkFolder : light)
          .append({file.name, file.bytes});
  // The previews beside the folders are named after them: they are written after the folders,
  // still under their locks, so another export into the same folders cannot interleave them.
  // What would refuse them is asked first, so that a refusal leaves the folders as they were.
  // Each folder before its preview: statements, not one sum, whose operands may go in either
  // order.
  refuseBesideFolder(target, files);
  if (darkFolder.isEmpty()) {
    const QStringList written = writeFileSet(target, light);
    return written + writeBesideFolder(target, files);
  }
  // A pair is one export: its two folders are locked, light first, and written as one.
  const QString darkTarget = QDir::cleanPath(target) + QLatin1String(DarkFolderSuffix);
  const ExportLock darkLock(darkTarget, options.waitForOtherExport);
  const QStringList written = writeFileSets({{target, light}, {darkTarget, darkFolder}});
  return written + writeBesideFolder(target, files);
}

QString exportFolderName(const QString &folder) {
  // Absolute first: "." and "my-theme/.." name the folders they stand for.
  return QFileInfo(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())).fileName();
}

namespace {

/// Where the files marked besideFolder go: the folder that holds `folder`.
QString besideFolderPath(const QString &folder, const ExportFile &file) {
  const QString parent = QFileInfo(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())).path();
  return QDir(parent).filePath(file.name);
}

} // namespace

QStringList writeBesideFolder(const QString &folder, const QList<ExportFile> &files) {
  QStringList written;
  for (const ExportFile &file : files) {
    if (!file.besideFolder)
      continue;
    const QString path = besideFolderPath(folder, file);
    writeFileAtomically(path, file.bytes);
    written.append(path);
  }
  return written;
}

void refuseBesideFolder(const QString &folder, const QList<ExportFile> &files) {
  for (const ExportFile &file : files) {
    if (!file.besideFolder)
      continue;
    const QString path = besideFolderPath(folder, file);
    if (const QString refusal = replaceRefusal(resolveWriteTarget(path), nullptr);
        !refusal.isEmpty())
      throw TallymintError(cannotWriteMessage(path, refusal));
  }
}

QImage exportPreview(const QList<ExportFile> &files, ArgbColor matte, bool dark) {
  int width = 0, height = 0;
  for (const ExportFile &file : files) {
    if (file.overview || file.dark != dark)
      continue;
    width += file.image.width();
    height = std::max(height, file.image.height());
  }
  if (width == 0 || height == 0)
    return {};
  QImage preview(width, height, QImage::Format_RGB32);
  preview.fill(QColor::fromRgb(matte | 0xFF000000u));
  QPainter painter(&preview);
  int x = 0;
  for (const ExportFile &file : files) {
    if (file.image.isNull() || file.overview || file.dark != dark)
      continue;
    painter.drawImage(x, 0, file.image);
    x += file.image.width();
  }
  return preview;
}

} // namespace tallymint
