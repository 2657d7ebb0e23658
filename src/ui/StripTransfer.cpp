/*
 * Turns the design into the ZelkoN counter image and sends it out of the window, either to the
 * clipboard or through a drag from the preview. Both paths compose the image with counterImage,
 * encode it once as PNG and put both forms into one QMimeData. A drag also writes the PNG into the
 * temporary folder held in dragFolder_ and adds the file's URL. The event filter set in the
 * constructor watches the preview's mouse, and a far enough left-button move starts the drag under
 * runCommand, which sends failures to the error reporter.
 */
#include "StripTransfer.h"

#include "ErrorReporter.h"
#include "export/CounterExport.h"
#include "render/DesignRenderer.h"
#include "settings/AtomicWrite.h"
#include "settings/FileErrorCause.h"
#include "settings/TallymintError.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

const QString PngType = QStringLiteral("image/png");

// Encodes the image into memory. A failed encode throws, so an empty image/png is never sent out.
QByteArray pngBytes(const QImage &image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    throw tallymint::TallymintError(tallymint::bitmapSaveFailedMessage());
  return bytes;
}

// Offers the image twice, as raw PNG bytes under image/png and as Qt image data, so a target can
// take either form.
std::unique_ptr<QMimeData> imageData(const QImage &image, const QByteArray &png) {
  auto data = std::make_unique<QMimeData>();
  data->setData(PngType, png);
  data->setImageData(image);
  return data;
}

} // namespace

StripTransfer::StripTransfer(const tallymint::DesignRenderer *renderer, QWidget *preview,
                             ErrorReporter &errors, QObject *parent)
    : QObject(parent), renderer_(renderer), preview_(preview), errors_(errors) {
  preview_->installEventFilter(this);
}

StripTransfer::~StripTransfer() = default;

QImage StripTransfer::counterImage() const {
  return tallymint::composeCounterImage(*renderer_, tallymint::CounterFormat::ZelkoN);
}

void StripTransfer::copyToClipboard() const {
  const QImage image = counterImage();
  // The PNG is encoded before the clipboard is touched, so a throw from counterImage or pngBytes
  // leaves the clipboard unchanged. release() hands the data to the clipboard, which takes
  // ownership.
  QApplication::clipboard()->setMimeData(imageData(image, pngBytes(image)).release());
}

std::unique_ptr<QMimeData> StripTransfer::dragData() {
  const QImage image = counterImage();
  const QByteArray png = pngBytes(image);
  // The folder is made again when none was ever made or its creation failed, so a failed drag is
  // retried on the next one.
  if (!dragFolder_ || !dragFolder_->isValid())
    dragFolder_ = std::make_unique<QTemporaryDir>(); // made readable by its owner only
  if (!dragFolder_->isValid())
    throw tallymint::TallymintError(
        tallymint::cannotWriteMessage(dragFolder_->path(), dragFolder_->errorString()));
  const QString path = dragFolder_->filePath(QLatin1String(StripTransferTexts::DragFileName));
  // Every drag writes the same counter.png in this folder, replacing the one before.
  tallymint::writeFileAtomically(path, png);
  std::unique_ptr<QMimeData> data = imageData(image, png);
  data->setUrls({QUrl::fromLocalFile(path)});
  return data;
}

bool StripTransfer::eventFilter(QObject *watched, QEvent *event) {
  if (watched != preview_)
    return false;
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    const auto *press = static_cast<QMouseEvent *>(event);
    // Every press is recorded, but only a left press arms a drag. The point is in the preview's
    // coordinates, like the move positions it is compared with.
    pressed_ = press->button() == Qt::LeftButton;
    pressedAt_ = press->position().toPoint();
    return false;
  }
  case QEvent::MouseButtonRelease:
    pressed_ = false;
    return false;
  case QEvent::MouseMove: {
    const auto *move = static_cast<QMouseEvent *>(event);
    // Nothing starts until the left button, pressed on the preview and still held, has moved at
    // least startDragDistance. For example, with a distance of 10, a move by (6, 5) has a
    // Manhattan length of 11 and starts the drag.
    if (!pressed_ || !(move->buttons() & Qt::LeftButton) ||
        (move->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance())
      return false;
    // Disarms first, so the moves that follow this one start no second drag.
    pressed_ = false;
    runCommand(errors_, [this] {
      auto *drag = new QDrag(preview_);
      std::unique_ptr<QMimeData> data = dragData();
      // The image is read back before release(), because release() hands the data to the drag.
      const QImage image = qvariant_cast<QImage>(data->imageData());
      drag->setMimeData(data.release());
      // A small picture of what is carried follows the pointer.
      drag->setPixmap(QPixmap::fromImage(
          image.scaledToHeight(std::min(image.height(), 48), Qt::SmoothTransformation)));
      drag->exec(Qt::CopyAction);
    });
    // The move that started the drag is consumed so the preview does not also act on it. Every
    // other event passes through.
    return true;
  }
  default:
    return false;
  }
}
