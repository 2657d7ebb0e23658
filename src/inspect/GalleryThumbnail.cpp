#include "inspect/GalleryThumbnail.h"

#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "render/ScaledDesign.h"
#include "render/StripGeometry.h"
#include "settings/FontFile.h"
#include "settings/TallymintError.h"

#include <algorithm>
#include <cmath>

namespace tallymint {

namespace {

/// The sample of `design` on `page`; with a valid `fillLimit`, image fills are decoded to about
/// that size. Null when it cannot be drawn.
QImage drawSample(const Design &design, ArgbColor page, QSize fillLimit) {
  DesignRenderer renderer;
  if (fillLimit.isValid())
    renderer.setFillImageSizeLimit(fillLimit);
  renderer.render(design);
  if (!renderer.problem().isEmpty())
    return {};
  SampleOptions options;
  options.page = page;
  try {
    return composeSample(renderer, options);
  } catch (const TallymintError &) {
    return {}; // a sample wider than the render limits has no thumbnail
  }
}

/// Image fills decoded to about a cell: a thumbnail never needs more.
QImage drawSmallSample(const Design &design, ArgbColor page) {
  return drawSample(design, page, QSize(design.cellWidth, design.cellHeight));
}

} // namespace

QImage galleryThumbnail(const Design &design, ArgbColor page) {
  return drawSample(design, page, QSize());
}

QImage galleryEntryThumbnail(const GalleryEntry &entry, const QString &defaultFace,
                             const QSize &box, qreal devicePixelRatio) {
  Design design;
  try {
    design = loadGalleryDesign(entry, defaultFace);
    applyDesignFontFile(design);
  } catch (const TallymintError &) {
    return {};
  }
  const qreal ratio = std::clamp(devicePixelRatio, 1.0, 4.0);
  int scale = std::clamp(int(std::ceil(ratio - 0.001)), 1, 4);
  QImage sample;
  if (scale > 1) {
    const Design scaled = scaledDesign(design, scale);
    if (designRenderProblem(scaled).isEmpty())
      sample = drawSmallSample(scaled, entry.page);
  }
  if (sample.isNull()) {
    scale = 1;
    sample = drawSmallSample(design, entry.page);
  }
  if (sample.isNull())
    return {};
  // Its size at 1x, shown at the screen's ratio, no larger than the box.
  const QSize logical(sample.width() / scale, sample.height() / scale);
  QSize device(int(std::lround(logical.width() * ratio)),
               int(std::lround(logical.height() * ratio)));
  const QSize room(int(box.width() * ratio), int(box.height() * ratio));
  if (device.width() > room.width() || device.height() > room.height())
    device = device.scaled(room, Qt::KeepAspectRatio);
  if (device != sample.size() && !device.isEmpty())
    sample = sample.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  sample.setDevicePixelRatio(ratio);
  return sample;
}

QList<QImage> builtInThumbnails(const QString &defaultFace) {
  QList<QImage> thumbnails;
  for (const GalleryEntry &entry : builtInDesigns()) {
    Design design = loadGalleryDesign(entry, defaultFace);
    applyDesignFontFile(design);
    thumbnails.append(galleryThumbnail(design, entry.page));
  }
  return thumbnails;
}

} // namespace tallymint
