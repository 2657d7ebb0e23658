#include "render/DigitRender.h"

// Placeholder until the renderer lands: keeps the library linkable.
namespace tallymint {
void MakeGradientFill(QImage &, qint32, TAlphaColor, TAlphaColor) {}
void MakeDigitImageBase(TDigitDesign &) {}
void MakeDigitCharImages(TDigitDesign &) {}
void ComposeDigitTextImage(TDigitDesign &, QImage &) {}
void MakeDigitTextImage(TDigitDesign &) {}
void GenerateDigitImage(TDigitDesign &) {}
QString DesignRenderProblem(const TDigitDesign &) { return {}; }
}  // namespace tallymint
