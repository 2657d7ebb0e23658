#include "inspect/GalleryThumbnail.h"

#include "inspect/CounterSample.h"
#include "render/DesignRenderer.h"
#include "settings/FontFile.h"
#include "settings/TallymintError.h"

namespace tallymint {

QImage galleryThumbnail(const Design &design, ArgbColor page) {
  DesignRenderer renderer;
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
