/*
 * Builds a strip that shows a sample count. The sample text is checked against the counter's
 * character table and zero-padded. Each character's cell is then copied row by row out of the
 * ZelkoN counter image into a new image, in text order. Next, the strip is optionally painted over
 * the page colour. Finally, each pixel can be doubled. The renderer overload composes the counter
 * image first and takes the cell width as its width divided by CharacterCount.
 */
#include "inspect/CounterSample.h"

#include "export/CounterExport.h"
#include "inspect/InspectTexts.h"
#include "render/StripGeometry.h"
#include "settings/TallymintError.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace tallymint {

namespace {

// This is a linear search of the table; -1 means the character is not in it.
int characterIndex(QChar c) {
  for (int i = 0; i < CharacterCount; ++i)
    if (c == QLatin1Char(CounterCharacters[i]))
      return i;
  return -1;
}

} // namespace

bool isSampleText(const QString &text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return characterIndex(c) >= 0; });
}

QString invalidSampleTextMessage() { return InspectTexts::text(InspectTexts::InvalidSampleText); }

QString paddedSampleText(const QString &text, int padding) {
  // A zero padding or a padding no longer than the text leaves the text unchanged. For example,
  // "12" with padding 5 becomes "00012".
  return text.size() >= padding ? text : QString(padding - text.size(), u'0') + text;
}

QImage composeSample(const QImage &counterImage, int cellWidth, const SampleOptions &options) {
  // The text is checked before padding. An empty text passes this check, but still becomes
  // non-empty if the padding is positive.
  if (!isSampleText(options.text))
    throw TallymintError(invalidSampleTextMessage());
  const QString text = paddedSampleText(options.text, options.padding);
  // Any scale below 2 becomes 1, and anything larger becomes 2; for example, 3 gives 2.
  const int scale = options.scale >= 2 ? 2 : 1;
  if (text.isEmpty() || counterImage.isNull() || cellWidth <= 0)
    return {};
  // The size is computed in 64 bits so the limit check sees the scaled size without overflow. For
  // example, 7 characters × 20 px × 2 gives 280.
  const qint64 width = qint64(text.size()) * cellWidth * scale;
  const qint64 height = qint64(counterImage.height()) * scale;
  if (width > MaxStripSide || height > MaxStripSide || width * height > MaxStripPixels)
    throw TallymintError(QString::fromUtf8(RenderMessages::DesignTooLarge)
                             .arg(width)
                             .arg(height)
                             .arg(MaxStripSide)
                             .arg(MaxStripPixels));

  // The cells one to one, as a counter program cuts them from the image it is given.
  QImage cells(int(text.size()) * cellWidth, counterImage.height(), QImage::Format_ARGB32);
  // A null image here means the pixel buffer could not be allocated.
  if (cells.isNull())
    throw TallymintError(outOfMemoryMessage(width, height));
  // Converting to one QRgb per pixel lets each cell row be copied with a plain memcpy.
  const QImage source = counterImage.convertToFormat(QImage::Format_ARGB32);
  for (int k = 0; k < text.size(); ++k) {
    // This is the cell's first column. For example, character index 4 with cells 20 wide starts at
    // x = 80.
    const int from = characterIndex(text[k]) * cellWidth;
    for (int y = 0; y < cells.height(); ++y)
      std::memcpy(cells.scanLine(y) + size_t(k) * cellWidth * sizeof(QRgb),
                  source.constScanLine(y) + size_t(from) * sizeof(QRgb), cellWidth * sizeof(QRgb));
  }

  // With no page colour, the straight-alpha cells are returned unchanged, transparency included.
  QImage sample = cells;
  if (options.page) {
    // A browser lays the image over the page source-over.
    sample = QImage(cells.size(), QImage::Format_ARGB32_Premultiplied);
    // The image is filled premultiplied and painted on, then converted back to straight alpha for
    // the caller.
    sample.fill(QColor::fromRgba(*options.page));
    QPainter painter(&sample);
    painter.drawImage(0, 0, cells);
    painter.end();
    sample = sample.convertToFormat(QImage::Format_ARGB32);
  }
  // Whole pixels as 2 x 2 blocks, never smoothed, as the preview's 拡大 shows them.
  if (scale == 2)
    sample = sample.scaled(sample.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return sample;
}

QImage composeSample(const DesignRenderer &renderer, const SampleOptions &options) {
  const QImage counterImage = composeCounterImage(renderer, CounterFormat::ZelkoN);
  // The division rounds down, so any leftover columns past 15 whole cells are ignored.
  return composeSample(counterImage, counterImage.width() / CharacterCount, options);
}

} // namespace tallymint
