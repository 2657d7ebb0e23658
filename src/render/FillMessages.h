#pragma once
/// Messages about a design's image fills, in the interface's language (the command-line tool
/// keeps the Japanese).

#include <QCoreApplication>
#include <QString>

namespace tallymint::FillMessages {
inline QString text(const char *source) {
  return QCoreApplication::translate("FillMessages", source);
}
/// %1 the image file, %2 why; the layer is painted in its base colour instead.
inline constexpr char ImageUnreadable[] = QT_TRANSLATE_NOOP(
    "FillMessages", "画像ファイル %1 を読み込めません（%2）。代わりに基本色で塗ります。");
inline constexpr char NoSuchFile[] = QT_TRANSLATE_NOOP("FillMessages", "ファイルがありません");
/// A FIFO, a device or a folder where an image file was named.
inline constexpr char NotRegularFile[] =
    QT_TRANSLATE_NOOP("FillMessages", "通常のファイルではありません");
inline constexpr char NoImageChosen[] = QT_TRANSLATE_NOOP("FillMessages", "画像が選ばれていません");
inline constexpr char TooLarge[] =
    QT_TRANSLATE_NOOP("FillMessages", "画像が大きすぎます（%1 × %2 ピクセル）");
} // namespace tallymint::FillMessages
