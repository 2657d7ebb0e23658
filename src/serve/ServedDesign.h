#pragma once
/// One design as the counter service serves it: its ten digit cells, made once when the
/// design is loaded (the SVG's embedded images) or on first use (the cells of a raster type
/// and scale), then kept. Requests only read what is here; nothing a request names is ever
/// opened as a file. Core only (QtGui).

#include "export/ExportOptions.h"
#include "settings/Design.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tallymint::serve {

/// The image types a counter response can be: the SVG, or a composed raster image.
enum class ResponseFormat { Svg, Png, Webp, Gif };

/// The ten digit cells of one design in one raster type and scale, prepared as the export
/// prepares them (one palette over all cells for GIF), and every frame of each cell when the
/// design moves and the type can move.
struct RasterCells {
  std::vector<QImage> cells;               // "0".."9"
  std::vector<std::vector<QImage>> frames; // per cell; empty for a still image
  int delayMs = 0;
  int loops = 0;
};

class ServedDesign {
public:
  /// Renders `design` and makes its SVG cells. Throws TallymintError when it cannot be drawn.
  ServedDesign(QString name, const Design &design);

  const QString &name() const { return name_; }
  const Design &design() const { return design_; }
  bool moves() const { return design_.motion.isAnimated(); }
  int cellWidth() const { return cellWidth_; }
  int cellHeight() const { return cellHeight_; }
  /// The data: URL of digit `digit`'s image (a PNG, or an animated WebP when the design moves).
  const std::string &svgCell(int digit) const { return svgCells_[size_t(digit)]; }

  /// The cells for a raster response of `format` (not Svg) at `scale` (1..4), made on first
  /// use. Throws TallymintError when they cannot be made.
  std::shared_ptr<const RasterCells> rasterCells(ResponseFormat format, int scale) const;

private:
  QString name_;
  Design design_;
  int cellWidth_ = 0, cellHeight_ = 0;
  std::array<std::string, 10> svgCells_;
  mutable std::mutex rasterMutex_;
  mutable std::map<std::pair<int, int>, std::shared_ptr<const RasterCells>> raster_;
};

/// Every design is drawn under this lock: the font machinery is shared by the whole process,
/// and a reload (main thread) and a first raster request (a worker) may draw at once.
std::mutex &renderMutex();

} // namespace tallymint::serve
