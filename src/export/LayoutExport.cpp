#include "export/LayoutExport.h"

#include "export/CounterExport.h"
#include "export/ExportFileNames.h"
#include "export/FileSetWriter.h"
#include "export/GameKit.h"
#include "export/ImageTypes.h"
#include "export/WebKit.h"
#include "render/ScaledDesign.h"
#include "render/StripGeometry.h"
#include "settings/AtomicWrite.h"
#include "settings/TallymintError.h"

#include <QPainter>

#include <memory>

namespace tallymint {

namespace {

/// The base name of the strip of a one-file layout or a kit.
const QString StripBaseName = QStringLiteral("counter");

/// How many cells, from the first, the layout's image(s) take.
int cellCount(const ExportOptions &options) {
  switch (options.layout) {
  case ExportLayout::Digits:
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

} // namespace

QList<ExportFile> buildExport(const DesignRenderer &renderer, const ExportOptions &options) {
  if (const QString problem = exportOptionsProblem(options); !problem.isEmpty())
    throw TallymintError(problem);
  const ExportImageType type = effectiveImageType(options);
  const QString extension = imageTypeExtension(type);
  std::unique_ptr<DesignRenderer> scaledRenderer;
  const DesignRenderer &source = rendererAtScale(renderer, options.scale, scaledRenderer);

  const QImage strip = composeStrip(source, type, options.matte);
  const int cellWidth = strip.width() / CharacterCount;
  const int cells = cellCount(options);
  // One preparation for all cells the export shows: the files of a palette type share one
  // palette, and a cell file holds the very pixels of that cell in a strip.
  const QImage prepared =
      prepareImage(strip.copy(0, 0, cells * cellWidth, strip.height()), type, options);
  const QString stripName = withScaleSuffix(StripBaseName + extension, options.scale);

  QList<ExportFile> files;
  switch (options.layout) {
  case ExportLayout::Digits: {
    const QString pattern = options.namePattern.isEmpty()
                                ? QLatin1String(CharacterPlaceholder) + extension
                                : options.namePattern;
    for (int i = 0; i < cells; ++i) {
      const QString name =
          withScaleSuffix(withExtension(expandNamePattern(pattern, i), extension), options.scale);
      files.append(
          imageFile(name, prepared.copy(i * cellWidth, 0, cellWidth, strip.height()), type));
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
    files.append(
        textFile(QLatin1String(CounterPageFile),
                 counterPageHtml(stripName, design.cellWidth, design.cellHeight, options.matte)));
    break;
  }
  case ExportLayout::GameKit: {
    const Design &design = *source.renderedDesign();
    const GameStrip game{stripName, design.font.family, int(design.font.size() + 0.5), cellWidth,
                         strip.height()};
    files.append(imageFile(stripName, prepared, type));
    files.append(textFile(QLatin1String(GameFontFile), bmFontDescriptor(game)));
    files.append(textFile(QLatin1String(GameReadmeFile), gameKitReadme(game)));
    break;
  }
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
                        const QString &chosen) {
  const QList<ExportFile> files = buildExport(renderer, options);
  const QString target = exportTarget(chosen, options);
  if (!writesFolder(options.layout)) {
    writeFileAtomically(target, files.first().bytes);
    return {target};
  }
  QList<NamedFile> named;
  for (const ExportFile &file : files)
    named.append({file.name, file.bytes});
  return writeFileSet(target, named);
}

QImage exportPreview(const QList<ExportFile> &files, ArgbColor matte) {
  int width = 0, height = 0;
  for (const ExportFile &file : files) {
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
    if (file.image.isNull())
      continue;
    painter.drawImage(x, 0, file.image);
    x += file.image.width();
  }
  return preview;
}

} // namespace tallymint
