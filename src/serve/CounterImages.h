#pragma once
/// A number drawn in a served design: the SVG (each distinct digit's image embedded once
/// and placed with <use>, readable by screen readers) or a raster image composed from the
/// digit cells exactly as the export prepares them. Core only (QtGui).

#include "serve/CounterQuery.h"
#include "serve/ServedDesign.h"

#include <QByteArray>

#include <string>

namespace tallymint::serve {

/// The SVG of `digits` in `light`, and in `dark` too when given (chosen by the reader's
/// colour scheme).
std::string counterSvg(const std::string &digits, const ServedDesign &light,
                       const ServedDesign *dark, const CounterQuery &query);

/// The raster image of `digits` from `cells`, encoded as `format`: a still image, or an
/// animated GIF or WebP when the cells move. Throws TallymintError when encoding fails.
QByteArray counterRaster(const std::string &digits, const RasterCells &cells,
                         ResponseFormat format);

} // namespace tallymint::serve
