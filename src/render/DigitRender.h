#pragma once
/// Rendering a design into its two work strips. Every entry point does nothing while the
/// design is not live (no DigitBaseFont). Images are QImage::Format_ARGB32_Premultiplied.
/// A design whose strip would be empty (width or height <= 0) or too large to render
/// leaves both strips as null images; DesignRenderProblem() says why.

#include "settings/DigitSettings.h"

namespace tallymint {

/// Largest strip side and area the renderer allocates.
inline constexpr qint64 MaxStripSide = 16384;
inline constexpr qint64 MaxStripPixels = 64LL * 1024 * 1024;

/// Colours every pixel of `image` by fill mode `mode` (0 solid, 1..4 gradients,
/// below 0 as 0, 5 and above transparent) from the base and added colours.
void MakeGradientFill(QImage &image, qint32 mode, TAlphaColor baseColor, TAlphaColor addedColor);
/// Renders the background strip into workDigitImageBase.
void MakeDigitImageBase(TDigitDesign &design);
/// Redraws all 30 cell images (mask and outline of every character).
void MakeDigitCharImages(TDigitDesign &design);
/// Composes the text strip into `target` (outline layer, then the masked fill over it).
void ComposeDigitTextImage(TDigitDesign &design, QImage &target);
/// Renders the text strip into workDigitTextImage.
void MakeDigitTextImage(TDigitDesign &design);
/// Renders both strips.
void GenerateDigitImage(TDigitDesign &design);

/// Empty when the design's strips can be rendered; otherwise a message for the user
/// (an empty design, or one too large to render).
QString DesignRenderProblem(const TDigitDesign &design);

}  // namespace tallymint
