#pragma once
/// Counter images: the strips of a rendered design composed into the file a counter program
/// cuts up. "ZelkoN": PNG, 15 cells, the text strip over the background strip, 8-bit RGBA
/// with straight alpha. "Zelko2": BMP, the first 12 cells over opaque white, uncompressed,
/// no alpha. The export renders nothing: it takes the renderer's strips as the preview shows them.
/// Core only (QtGui), so the desktop program and tallymint-cli write identical bytes.

#include "render/DesignRenderer.h"

#include <QImage>
#include <QString>

namespace tallymint {

enum class CounterFormat { ZelkoN, Zelko2 };

/// ".png" for ZelkoN, ".bmp" for Zelko2.
QString counterFileExtension(CounterFormat format);
/// 15 for ZelkoN, 12 for Zelko2.
int counterCellCount(CounterFormat format);

/// The name the image is written to: `fileName` as it is when the extension of its last
/// path component (from its last ".", compared in ASCII lower case) is the format's;
/// otherwise `fileName` with the extension appended ("counter.txt" -> "counter.txt.png",
/// "counter." -> "counter..png").
QString applyCounterExtension(const QString &fileName, CounterFormat format);

/// Why the renderer's strips cannot be exported, or empty: nothing rendered yet, or a design
/// that could not be rendered (nothing to draw, too large, or out of memory).
QString counterExportProblem(const DesignRenderer &renderer);

/// The composed image in the pixel format it is written in, composed row by row from the
/// strips: Format_ARGB32 (straight alpha) for ZelkoN, Format_RGB32 (opaque) for Zelko2.
/// Throws TallymintError with counterExportProblem(), or outOfMemoryMessage() when the image
/// cannot be allocated.
QImage composeCounterImage(const DesignRenderer &renderer, CounterFormat format);

/// As above, for an export that needs the renderer no more (the command-line tool): the image
/// is composed into the background strip's own memory, which it takes over, so it costs no
/// memory of its own; the renderer is cleared.
QImage composeCounterImage(DesignRenderer &&renderer, CounterFormat format);

/// Encodes `image` with the format's encoder and writes it through writeFileAtomically()
/// (the old file stays as it was on failure; links as for every file Tallymint writes).
/// Throws TallymintError: "<path> に書き込めません（<cause>）" when the file cannot be created
/// or replaced, bitmapSaveFailedMessage() when the encoder fails.
void writeCounterImage(const QImage &image, const QString &path, CounterFormat format);

/// Composes and writes the rendered design to `chosenName` with the extension rule applied; returns
/// the name written. Throws as composeCounterImage and writeCounterImage do; nothing is written for
/// a design that cannot be exported.
QString exportCounterImage(const DesignRenderer &renderer, CounterFormat format,
                           const QString &chosenName);
/// As above, composing with the renderer's own memory and clearing it (see composeCounterImage).
QString exportCounterImage(DesignRenderer &&renderer, CounterFormat format,
                           const QString &chosenName);

/// "ビットマップの保存に失敗しました。"
QString bitmapSaveFailedMessage();
/// The strips are missing or do not match the design: nothing rendered yet.
QString stripsNotRenderedMessage();

} // namespace tallymint
