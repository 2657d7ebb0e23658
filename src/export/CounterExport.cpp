#include "export/CounterExport.h"

#include "export/CounterComposition.h"
#include "render/ImageMemory.h"
#include "render/StripGeometry.h"
#include "settings/AtomicWrite.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <algorithm>

namespace tallymint {

QString bitmapSaveFailedMessage() { return FileMessages::text(FileMessages::BitmapSaveFailed); }

QString stripsNotRenderedMessage() {
  return QCoreApplication::translate("ExportMessages",
                                     "カウンター画像の元になる画像がまだ描画されていません。");
}

QString counterFileExtension(CounterFormat format) {
  return format == CounterFormat::ZelkoN ? QStringLiteral(".png") : QStringLiteral(".bmp");
}

int counterCellCount(CounterFormat format) { return format == CounterFormat::ZelkoN ? 15 : 12; }

QString applyCounterExtension(const QString &fileName, CounterFormat format) {
  const QString wanted = counterFileExtension(format);
  const QStringView lastComponent = QStringView(fileName).mid(fileName.lastIndexOf(u'/') + 1);
  const qsizetype dot = lastComponent.lastIndexOf(u'.');
  QString extension = dot < 0 ? QString() : lastComponent.mid(dot).toString();
  // ASCII letters only: the rule must not depend on the user's locale.
  for (QChar &c : extension)
    if (c >= u'A' && c <= u'Z')
      c = QChar(c.unicode() + ('a' - 'A'));
  return extension == wanted ? fileName : fileName + wanted;
}

QString counterExportProblem(const DesignRenderer &renderer) {
  if (!renderer.renderedDesign())
    return stripsNotRenderedMessage();
  if (!renderer.problem().isEmpty())
    return renderer.problem();
  return {};
}

namespace {

/// Composes the first cells of `base` and `text` (strips of 15 cells) into `composed`, whose
/// size says how many, row by row in its format: Format_ARGB32 (ZelkoN) or Format_RGB32
/// (Zelko2). `composed` may share `base`'s memory: each pixel is read before it is written.
/// `text` is read only inside `ink`; elsewhere it is transparent.
void composeRows(const QImage &base, const QImage &text, QList<QRect> ink, CounterFormat format,
                 QImage &composed) {
  const int width = composed.width();
  // Built once: building it costs more than composing a counter of the largest cells, and a
  // sample redraws on every edit while the カウンタ確認 tab shows.
  static const UnpremultiplyTable unpremultiply;
  std::sort(ink.begin(), ink.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
  const auto composeSpan = [&](QRgb *out, int y, int from, int to, bool withText) {
    if (from >= to)
      return;
    const uchar *baseRow = base.constScanLine(y) + size_t(from) * sizeof(QRgb);
    const uchar *textRow = withText ? text.constScanLine(y) + size_t(from) * sizeof(QRgb) : nullptr;
    if (format == CounterFormat::ZelkoN)
      composeStraightRow(out + from, baseRow, textRow, to - from, unpremultiply);
    else
      composeOnWhiteRow(out + from, baseRow, textRow, to - from);
  };
  uchar *const bits = composed.bits();
  for (int y = 0; y < composed.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(bits + y * composed.bytesPerLine());
    int x = 0;
    for (const QRect &rect : ink) {
      if (y < rect.top() || y > rect.bottom())
        continue;
      const int left = std::clamp(rect.left(), x, width);
      const int right = std::clamp(rect.right() + 1, left, width);
      composeSpan(row, y, x, left, false);
      composeSpan(row, y, left, right, true);
      x = right;
    }
    composeSpan(row, y, x, width, false);
  }
}

QImage::Format counterPixelFormat(CounterFormat format) {
  // Straight alpha for PNG; opaque RGB32 for BMP, which Qt's BMP writer takes as it is (it
  // would convert any other format into a copy first).
  return format == CounterFormat::ZelkoN ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

QSize counterSize(const QImage &strip, CounterFormat format) {
  return QSize(counterCellCount(format) * (strip.width() / CharacterCount), strip.height());
}

} // namespace

QImage composeCounterImage(const DesignRenderer &renderer, CounterFormat format) {
  if (const QString problem = counterExportProblem(renderer); !problem.isEmpty())
    throw TallymintError(problem);
  const QSize size = counterSize(renderer.backgroundStrip(), format);
  // Composed straight into the pixel format the encoder writes: no other copy is made.
  QImage composed = zeroedImage(size, counterPixelFormat(format));
  if (composed.isNull())
    throw TallymintError(outOfMemoryMessage(size.width(), size.height()));
  composeRows(renderer.backgroundStrip(), renderer.textStrip(), renderer.textStripInk(), format,
              composed);
  return composed;
}

QImage composeCounterImage(DesignRenderer &&renderer, CounterFormat format) {
  if (const QString problem = counterExportProblem(renderer); !problem.isEmpty())
    throw TallymintError(problem);
  const QList<QRect> ink = renderer.textStripInk();
  auto *strip = new QImage(renderer.takeBackgroundStrip());
  const QSize size = counterSize(*strip, format);
  // A view of the strip's memory in the file's format, as wide as the counter image; it owns
  // the strip, so nothing is copied, and releases it with itself.
  QImage composed(
      strip->bits(), size.width(), size.height(), strip->bytesPerLine(), counterPixelFormat(format),
      [](void *s) { delete static_cast<QImage *>(s); }, strip);
  composeRows(*strip, renderer.textStrip(), ink, format, composed);
  renderer.clear();
  return composed;
}

void writeCounterImage(const QImage &image, const QString &path, CounterFormat format) {
  // Encoded in memory first: the file is then written by the same code as a settings file
  // (links, atomicity, the system's cause), and the encoder never meets a failing disk, so
  // libpng has nothing to complain about on the user's terminal.
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format == CounterFormat::ZelkoN ? "png" : "bmp");
  if (!writer.write(image)) {
    // Writing into memory fails on the device only when the buffer cannot grow.
    if (writer.error() == QImageWriter::DeviceError)
      throw TallymintError(FileMessages::text(FileMessages::BitmapSaveFailedBecause)
                               .arg(FileMessages::text(FileMessages::Cause::NoMemory)));
    throw TallymintError(bitmapSaveFailedMessage());
  }
  buffer.close();
  writeFileAtomically(path, encoded);
}

QString exportCounterImage(DesignRenderer &&renderer, CounterFormat format,
                           const QString &chosenName) {
  const QImage composed = composeCounterImage(std::move(renderer), format);
  const QString path = applyCounterExtension(chosenName, format);
  writeCounterImage(composed, path, format);
  return path;
}

QString exportCounterImage(const DesignRenderer &renderer, CounterFormat format,
                           const QString &chosenName) {
  const QImage composed = composeCounterImage(renderer, format);
  const QString path = applyCounterExtension(chosenName, format);
  writeCounterImage(composed, path, format);
  return path;
}

} // namespace tallymint
