#pragma once
/// Image fills: a PNG or JPEG stretched to the cell or tiled from its top-left corner at
/// 100 %. Images are read once and kept by FillImages until their path, size or time of
/// change differs; one that cannot be read leaves its layer in the base colour and a message.

#include "settings/Design.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QString>

namespace tallymint {

/// Images larger than this many pixels are refused before they are decoded.
inline constexpr qint64 MaxFillImagePixels = 8192LL * 8192LL;

/// The decoded images of image fills, by path.
class FillImages {
public:
  /// The image at `path` as Format_ARGB32 (straight), or a null image and `*problem` set to
  /// the user's message (FillMessages::ImageUnreadable).
  QImage image(const QString &path, QString *problem);

  /// Images larger than `limit` in either direction are decoded scaled down, aspect kept, to
  /// just cover it (QImageReader::setScaledSize: the full image is never held). For pictures
  /// that need no more, such as a gallery thumbnail. An invalid size (the default) decodes
  /// every image whole. Forgets the images read so far.
  void setSizeLimit(const QSize &limit);

private:
  struct Entry {
    QDateTime modified;
    qint64 size = -1;
    QImage image;
    QString problem;
  };
  QMap<QString, Entry> entries_;
  QSize limit_;
};

/// The messages of the image fills of `design` whose file cannot be read (each layer is then
/// painted in its base colour); empty when there are none.
QStringList fillImageProblems(const Design &design);

/// The cell-sized fill (Format_ARGB32, straight) of `image` placed as `placement` says.
QImage imageFillCell(const QImage &image, ImagePlacement placement, const QSize &cellSize);

} // namespace tallymint
