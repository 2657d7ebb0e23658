#include "export/CounterExport.h"

#include "render/StripGeometry.h"
#include "settings/AtomicWrite.h"
#include "settings/FileMessages.h"
#include "settings/TallymintError.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace tallymint {

QString BitmapSaveFailedMessage() { return QString::fromUtf8(FileMessages::BitmapSaveFailed); }

QString OutOfMemoryMessage(QSize size) {
  return QString::fromUtf8(FileMessages::OutOfMemory).arg(size.width()).arg(size.height());
}

QString StripsNotRenderedMessage() {
  return QStringLiteral("カウンター画像の元になる画像がまだ描画されていません。");
}

QString CounterFileExtension(TCounterFormat format) {
  return format == TCounterFormat::ZelkoN ? QStringLiteral(".png") : QStringLiteral(".bmp");
}

int CounterCellCount(TCounterFormat format) { return format == TCounterFormat::ZelkoN ? 15 : 12; }

QString ApplyCounterExtension(const QString &fileName, TCounterFormat format) {
  const QString wanted = CounterFileExtension(format);
  const QStringView lastComponent = QStringView(fileName).mid(fileName.lastIndexOf(u'/') + 1);
  const qsizetype dot = lastComponent.lastIndexOf(u'.');
  QString extension = dot < 0 ? QString() : lastComponent.mid(dot).toString();
  // ASCII letters only: the rule must not depend on the user's locale.
  for (QChar &c : extension)
    if (c >= u'A' && c <= u'Z')
      c = QChar(c.unicode() + ('a' - 'A'));
  return extension == wanted ? fileName : fileName + wanted;
}

QString CounterExportProblem(const DesignRenderer &renderer) {
  if (!renderer.renderedDesign())
    return StripsNotRenderedMessage();
  if (!renderer.problem().isEmpty())
    return renderer.problem();
  return {};
}

namespace {

/// `image`, unless its allocation failed: Qt hands back a null image then.
QImage checkedAllocation(QImage image, QSize size) {
  if (image.isNull())
    throw TTallymintError(OutOfMemoryMessage(size));
  return image;
}

} // namespace

QImage ComposeCounterImage(const DesignRenderer &renderer, TCounterFormat format) {
  if (const QString problem = CounterExportProblem(renderer); !problem.isEmpty())
    throw TTallymintError(problem);
  const QImage &base = renderer.backgroundStrip();
  const QImage &text = renderer.textStrip();
  const int cellWidth = base.width() / CharacterCount;
  if (format == TCounterFormat::ZelkoN) {
    QImage composed = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&composed);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.drawImage(0, 0, text);
    }
    // PNG stores straight alpha: un-premultiply once, here.
    return checkedAllocation(composed.convertToFormat(QImage::Format_ARGB32), base.size());
  }
  const QRect cells(0, 0, CounterCellCount(format) * cellWidth, base.height());
  QImage composed(cells.size(), QImage::Format_ARGB32_Premultiplied);
  checkedAllocation(composed, cells.size());
  composed.fill(Qt::white);
  {
    QPainter painter(&composed);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(cells, base, cells);
    painter.drawImage(cells, text, cells);
  }
  // Opaque everywhere; without an alpha channel Qt writes a plain 24-bit bitmap.
  return checkedAllocation(composed.convertToFormat(QImage::Format_RGB888), cells.size());
}

void WriteCounterImage(const QImage &image, const QString &path, TCounterFormat format) {
  // Encoded in memory first: the file is then written by the same code as a settings file
  // (links, atomicity, the system's cause), and the encoder never meets a failing disk, so
  // libpng has nothing to complain about on the user's terminal.
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format == TCounterFormat::ZelkoN ? "png" : "bmp");
  if (!writer.write(image)) {
    // Writing into memory fails on the device only when the buffer cannot grow.
    if (writer.error() == QImageWriter::DeviceError)
      throw TTallymintError(QString::fromUtf8(FileMessages::BitmapSaveFailedBecause)
                                .arg(QString::fromUtf8(FileMessages::Cause::NoMemory)));
    throw TTallymintError(BitmapSaveFailedMessage());
  }
  buffer.close();
  writeFileAtomically(path, encoded);
}

QString ExportCounterImage(const DesignRenderer &renderer, TCounterFormat format,
                           const QString &chosenName) {
  const QImage composed = ComposeCounterImage(renderer, format);
  const QString path = ApplyCounterExtension(chosenName, format);
  WriteCounterImage(composed, path, format);
  return path;
}

} // namespace tallymint
