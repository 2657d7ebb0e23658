#pragma once
/// Rendering a design into its two work strips. Every entry point does nothing while the
/// design is not live (no DigitBaseFont) and then creates no work image. Images are
/// QImage::Format_ARGB32_Premultiplied. A design whose strip would be empty (width or
/// height <= 0) or too large to render leaves both strips and the 30 cell images as null
/// images, allocating nothing; DesignRenderProblem() says why.

#include "settings/DigitSettings.h"

namespace tallymint {

/// Largest strip side and area the renderer allocates.
inline constexpr qint64 MaxStripSide = 16384;
inline constexpr qint64 MaxStripPixels = 64LL * 1024 * 1024;

/// Colours every pixel of `image` by fill mode `mode` (0 solid, 1..4 gradients,
/// below 0 as 0, 5 and above transparent) from the base and added colours.
/// One colour per row, each row sampled at its centre; gradients interpolate premultiplied
/// colours, so a translucent stop fades without darkening. A null image stays null; an image
/// of another format is replaced by an ARGB32 premultiplied one of the same size.
void MakeGradientFill(QImage &image, qint32 mode, TAlphaColor baseColor, TAlphaColor addedColor);
/// Renders the background strip into workDigitImageBase (created on first need).
void MakeDigitImageBase(TDigitDesign &design);
/// Redraws all 30 cell images (mask and outline of every character), creating missing ones.
void MakeDigitCharImages(TDigitDesign &design);
/// Composes the text strip into `target` (outline layer, then the masked fill over it).
/// The glyphs take the fill's colour unpremultiplied, with the mask's grey as alpha.
void ComposeDigitTextImage(TDigitDesign &design, QImage &target);
/// Renders the text strip into workDigitTextImage (created on first need).
void MakeDigitTextImage(TDigitDesign &design);
/// Renders both strips.
void GenerateDigitImage(TDigitDesign &design);

/// Empty when the design's strips can be rendered; otherwise a message for the user
/// (an empty design, or one too large to render). Looks at the cell size only.
QString DesignRenderProblem(const TDigitDesign &design);

/// The user's messages of DesignRenderProblem; %1 and %2 take the sizes.
namespace RenderMessages {
/// Cell width or height 0 or less: %1 width, %2 height of a cell.
inline constexpr char EmptyDesign[] =
    "セルの幅または高さが 0 以下なので画像を作れません（幅 %1、高さ %2）。";
/// Strip too large: %1 width, %2 height of the strip; %3 largest side, %4 largest area.
inline constexpr char DesignTooLarge[] = "画像が大きすぎます（%1 × %2 ピクセル）。一辺 %3 "
                                         "ピクセル、全体で %4 ピクセルまでにしてください。";
} // namespace RenderMessages

} // namespace tallymint
