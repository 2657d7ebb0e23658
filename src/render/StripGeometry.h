#pragma once
/// The size of a design's strips, worked out in 64-bit so that any pair of 32-bit cell
/// sizes is judged without overflow before anything is allocated.

#include "settings/Design.h"

#include <QCoreApplication>
#include <QString>

namespace tallymint {

/// Largest strip side and area the renderer allocates.
inline constexpr qint64 MaxStripSide = 16384;
inline constexpr qint64 MaxStripPixels = 64LL * 1024 * 1024;

struct StripGeometry {
  qint64 cellWidth = 0;
  qint64 cellHeight = 0;
  qint64 stripWidth = 0; // 15 cells side by side
  bool empty = false;    // a cell side is 0 or less
  bool tooLarge = false; // a strip side or the strip's area passes the render limits

  bool renderable() const { return !empty && !tooLarge; }
};

StripGeometry stripGeometryOf(const Design &design);

/// Empty when the design's strips can be rendered; otherwise a message for the user
/// (an empty design, or one too large to render). Looks at the cell size only.
QString designRenderProblem(const Design &design);

/// The message for an image that could not be allocated, `width` x `height` pixels.
QString outOfMemoryMessage(qint64 width, qint64 height);

/// The user's messages; %1 and %2 take the sizes.
namespace RenderMessages {
/// Cell width or height 0 or less: %1 width, %2 height of a cell.
inline constexpr char EmptyDesign[] = QT_TRANSLATE_NOOP(
    "RenderMessages", "セルの幅または高さが 0 以下なので画像を作れません（幅 %1、高さ %2）。");
/// Strip too large: %1 width, %2 height of the strip; %3 largest side, %4 largest area.
inline constexpr char DesignTooLarge[] =
    QT_TRANSLATE_NOOP("RenderMessages", "画像が大きすぎます（%1 × %2 ピクセル）。一辺 %3 "
                                        "ピクセル、全体で %4 ピクセルまでにしてください。");
/// A message in the interface's language (see FileMessages::text).
inline QString text(const char *source) {
  return QCoreApplication::translate("RenderMessages", source);
}
} // namespace RenderMessages

} // namespace tallymint
