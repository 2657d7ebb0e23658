#include "render/ImageFill.h"

#include "render/FillMessages.h"

#include <QFileInfo>
#include <QImageReader>

namespace tallymint {

namespace {

QString unreadable(const QString &path, const QString &cause) {
  return FillMessages::text(FillMessages::ImageUnreadable)
      .arg(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName(), cause);
}

} // namespace

QImage FillImages::image(const QString &path, QString *problem) {
  if (path.isEmpty()) {
    *problem = unreadable(path, FillMessages::text(FillMessages::NoImageChosen));
    return {};
  }
  const QFileInfo info(path);
  Entry &entry = entries_[path];
  if (entry.size == info.size() && entry.modified == info.lastModified() && info.exists()) {
    *problem = entry.problem;
    return entry.image;
  }
  entry = Entry{info.lastModified(), info.size(), {}, {}};
  if (!info.exists() || !info.isFile()) {
    entry.problem = unreadable(path, FillMessages::text(FillMessages::NoSuchFile));
  } else {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxFillImagePixels) {
      entry.problem = unreadable(
          path, FillMessages::text(FillMessages::TooLarge).arg(size.width()).arg(size.height()));
    } else {
      if (limit_.isValid() && size.isValid() &&
          (size.width() > limit_.width() || size.height() > limit_.height()))
        reader.setScaledSize(size.scaled(limit_, Qt::KeepAspectRatioByExpanding).boundedTo(size));
      QImage read = reader.read();
      if (read.isNull())
        entry.problem = unreadable(path, reader.errorString());
      else
        entry.image = read.convertToFormat(QImage::Format_ARGB32);
    }
  }
  *problem = entry.problem;
  return entry.image;
}

void FillImages::setSizeLimit(const QSize &limit) {
  limit_ = limit;
  entries_.clear();
}

QStringList fillImageProblems(const Design &design) {
  QStringList problems;
  FillImages images;
  for (const RichFill *fill : {&design.fills.background, &design.fills.text, &design.card.fill}) {
    if (fill->kind != FillKind::Image)
      continue;
    QString problem;
    images.image(fill->image, &problem);
    if (!problem.isEmpty() && !problems.contains(problem))
      problems.append(problem);
  }
  return problems;
}

QImage imageFillCell(const QImage &image, ImagePlacement placement, const QSize &cellSize) {
  if (image.isNull() || cellSize.isEmpty())
    return {};
  if (placement == ImagePlacement::Stretch)
    return image.scaled(cellSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
  QImage cell(cellSize, QImage::Format_ARGB32);
  if (cell.isNull())
    return cell;
  for (int y = 0; y < cell.height(); ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y % image.height()));
    auto *to = reinterpret_cast<QRgb *>(cell.scanLine(y));
    for (int x = 0; x < cell.width(); ++x)
      to[x] = from[x % image.width()];
  }
  return cell;
}

} // namespace tallymint
