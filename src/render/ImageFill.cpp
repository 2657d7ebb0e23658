#include "render/ImageFill.h"

#include "render/FillMessages.h"

#include "settings/FileErrorCause.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint {

namespace {

QString unreadable(const QString &path, const QString &cause) {
  return FillMessages::text(FillMessages::ImageUnreadable)
      .arg(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName(), cause);
}

/// The bytes Qt's reader may allocate for an image of `size` in `format`, in whole MiB, with
/// two to spare: what the largest accepted fill image needs (8192 x 8192 at 4 bytes a pixel is
/// 256 MiB, twice Qt's process-wide default), asked of this reader only.
int allocationLimitFor(QSize size, QImage::Format format) {
  int bits = QImage::toPixelFormat(format).bitsPerPixel();
  if (bits == 0) // a format the reader does not tell before it reads: the widest, 64 bits
    bits = 64;
  const qint64 bytes = qint64(size.width()) * size.height() * bits / 8;
  return int(bytes / (1024 * 1024)) + 2;
}

/// Opens the file system's file at `path` for reading, without waiting, and checks it on the
/// open file: a FIFO would block the read for good and a device could be read without end.
bool openRegularFile(const QString &path, QFile &file, QString *problem) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *problem = unreadable(path, describeFileError(errno, FileAccess::Read));
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    *problem = unreadable(path, FillMessages::text(FillMessages::NotRegularFile));
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    *problem = unreadable(path, describeFileError(EIO, FileAccess::Read));
    return false;
  }
  return true;
}

/// Decodes the image file at `path`, which exists, scaled down to about `limit` when that is
/// valid (FillImages::setSizeLimit()); a null image and `*problem` set otherwise.
QImage decodeFillImage(const QString &path, QSize limit, QString *problem) {
  QFile file;
  if (path.startsWith(u':')) { // an image built into the program (the gallery's designs)
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
      *problem = unreadable(path, FillMessages::text(FillMessages::NoSuchFile));
      return {};
    }
  } else if (!openRegularFile(path, file, problem)) {
    return {};
  }
  QImageReader reader(&file);
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() > MaxFillImagePixels) {
    *problem = unreadable(
        path, FillMessages::text(FillMessages::TooLarge).arg(size.width()).arg(size.height()));
    return {};
  }
  QSize decoded = size;
  if (limit.isValid() && size.isValid() &&
      (size.width() > limit.width() || size.height() > limit.height())) {
    decoded = size.scaled(limit, Qt::KeepAspectRatioByExpanding).boundedTo(size);
    reader.setScaledSize(decoded);
  }
  if (size.isValid())
    reader.setAllocationLimit(std::max(QImageReader::allocationLimit(),
                                       allocationLimitFor(decoded, reader.imageFormat())));
  QImage read = reader.read();
  if (read.isNull()) {
    *problem = unreadable(path, reader.errorString());
    return {};
  }
  return read.convertToFormat(QImage::Format_ARGB32);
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
  if (!info.exists())
    entry.problem = unreadable(path, FillMessages::text(FillMessages::NoSuchFile));
  else
    entry.image = decodeFillImage(path, limit_, &entry.problem);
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
