/*
 * Makes the images a counter response is drawn from, for one design. The constructor renders the
 * design once under the process-wide render lock, throws when the renderer reports a problem, and
 * keeps ten data: URLs that the SVG embeds. rasterCells caches its cells per format and scale in
 * raster_, which rasterMutex_ guards, and builds a missing entry under the render lock. Any number
 * of request threads may share one ServedDesign.
 */
#include "serve/ServedDesign.h"

#include "export/AnimatedExport.h"
#include "export/LayoutExport.h"
#include "render/DesignRenderer.h"
#include "settings/TallymintError.h"

namespace tallymint::serve {

namespace {

// Digits layout at `scale`, so the export yields one file per digit; callers read files 0..9 by
// digit index.
ExportOptions digitOptions(int scale, ExportImageType type) {
  ExportOptions options;
  options.layout = ExportLayout::Digits;
  options.imageType = type;
  options.scale = scale;
  return options;
}

// Any format other than Gif or Webp, Svg included, gives Png.
ExportImageType exportType(ResponseFormat format) {
  switch (format) {
  case ResponseFormat::Gif:
    return ExportImageType::Gif;
  case ResponseFormat::Webp:
    return ExportImageType::Webp;
  default:
    return ExportImageType::Png;
  }
}

// The bytes are base64-encoded, which turns every 3 bytes into 4 characters, behind a
// "data:<mime>;base64," prefix.
std::string dataUrl(const char *mimeType, const QByteArray &bytes) {
  return std::string("data:") + mimeType + ";base64," + bytes.toBase64().toStdString();
}

} // namespace

// A function-local static is created once, on the first call, even when threads race to make that
// call.
std::mutex &renderMutex() {
  static std::mutex mutex;
  return mutex;
}

ServedDesign::ServedDesign(QString name, const Design &design)
    : name_(std::move(name)), design_(design) {
  std::lock_guard lock(renderMutex());
  DesignRenderer renderer;
  renderer.render(design_);
  if (!renderer.problem().isEmpty())
    throw TallymintError(renderer.problem());
  cellWidth_ = design_.cellWidth;
  cellHeight_ = design_.cellHeight;
  if (moves()) {
    // Every cell has the same frames and timing, so the digits of one SVG move in step.
    const QList<ExportFile> files = buildAnimatedExport(
        design_, digitOptions(1, ExportImageType::Webp), AnimatedImageType::WebP);
    for (int digit = 0; digit < 10; ++digit)
      svgCells_[size_t(digit)] = dataUrl("image/webp", files.at(digit).bytes);
  } else {
    const QList<ExportFile> files = buildExport(renderer, digitOptions(1, ExportImageType::Png));
    for (int digit = 0; digit < 10; ++digit)
      svgCells_[size_t(digit)] = dataUrl("image/png", files.at(digit).bytes);
  }
}

std::shared_ptr<const RasterCells> ServedDesign::rasterCells(ResponseFormat format,
                                                             int scale) const {
  // The enum value and the scale form the key; Gif (3) at scale 2 is (3, 2).
  const std::pair key(int(format), scale);
  {
    // Only the lookup holds rasterMutex_, so a cached hit never waits for another format's render.
    std::lock_guard lock(rasterMutex_);
    if (auto found = raster_.find(key); found != raster_.end())
      return found->second;
  }
  auto made = std::make_shared<RasterCells>();
  {
    std::lock_guard lock(renderMutex());
    const ExportOptions options = digitOptions(scale, exportType(format));
    // A moving design asked for as Png takes the still branch below and gives a single frame.
    if (moves() && format != ResponseFormat::Png) {
      QList<std::vector<QImage>> frames;
      const QList<ExportFile> files = buildAnimatedExport(
          design_, options,
          format == ResponseFormat::Gif ? AnimatedImageType::Gif : AnimatedImageType::WebP,
          &frames);
      for (int digit = 0; digit < 10; ++digit) {
        made->cells.push_back(files.at(digit).image);
        made->frames.push_back(frames.at(digit));
      }
      // Delay and loop count come from the design's motion and apply to every cell alike.
      made->delayMs = design_.motion.delay;
      made->loops = design_.motion.loops;
    } else {
      DesignRenderer renderer;
      renderer.render(design_);
      if (!renderer.problem().isEmpty())
        throw TallymintError(renderer.problem());
      const QList<ExportFile> files = buildExport(renderer, options);
      for (int digit = 0; digit < 10; ++digit)
        made->cells.push_back(files.at(digit).image);
    }
  }
  // Two threads may both miss and both build. try_emplace keeps whichever entry came first and
  // drops the later one, so both callers get the same pointer.
  std::lock_guard lock(rasterMutex_);
  return raster_.try_emplace(key, std::move(made)).first->second;
}

} // namespace tallymint::serve
