#pragma once
/// A count as a visitor's page shows it: the cells of the exported counter image ("ZelkoN",
/// 15 cells, straight alpha) put side by side in the order of a sample text such as "0001234",
/// without gaps, over the page's colour or over nothing. Core only (QtGui).

#include "render/DesignRenderer.h"
#include "settings/Design.h"

#include <QImage>
#include <QString>

#include <optional>

namespace tallymint {

inline constexpr char DefaultSampleText[] = "0001234";
/// The widest zero padding offered.
inline constexpr int MaxSamplePadding = 64;

struct SampleOptions {
  QString text = QString::fromLatin1(DefaultSampleText);
  /// Zeros are put in front until the text is this long; 0 pads nothing.
  int padding = 0;
  /// The page's colour under the cells; none leaves them transparent.
  std::optional<ArgbColor> page = 0xFFFFFFFFu;
  /// 1, or 2 for every pixel as 2 x 2.
  int scale = 1;
};

/// Whether `text` holds only characters of the table (an empty text does).
bool isSampleText(const QString &text);
/// "使える文字は 0123456789- .%/ だけです"
QString invalidSampleTextMessage();

/// `text` with zeros in front up to `padding` characters; a longer text stays as it is.
QString paddedSampleText(const QString &text, int padding);

/// The sample composed from `counterImage`, a ZelkoN composition (composeCounterImage()) of
/// cells `cellWidth` wide: Format_ARGB32 (straight alpha), opaque over a page colour. A null
/// image for an empty text. Throws TallymintError for a text with other characters, and
/// for a sample wider than the render limits.
QImage composeSample(const QImage &counterImage, int cellWidth, const SampleOptions &options);

/// The same from a renderer's strips. Throws as composeCounterImage() does as well.
QImage composeSample(const DesignRenderer &renderer, const SampleOptions &options);

} // namespace tallymint
