#pragma once
/// The counter image leaving the window: 編集 → 画像をコピー puts it on the clipboard, and a
/// drag that starts on the preview drops it elsewhere. Both carry the image exactly as
/// 画像書き出し → ZelkoN writes it (15 cells, transparent where the design is) as image/png;
/// a drag also offers it as a PNG file in a private temporary folder (its URL), since browsers,
/// file managers and image editors take files more readily than image data. The folder lives
/// as long as this object and goes with it.

#include "UiText.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTemporaryDir>

#include <memory>

class ErrorReporter;
class QMimeData;
class QWidget;
namespace tallymint {
class DesignRenderer;
}

namespace StripTransferTexts {
inline const UiText CopyImage{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "画像をコピー")};
/// The name of the file a drag offers.
inline constexpr char DragFileName[] = "counter.png";
} // namespace StripTransferTexts

class StripTransfer : public QObject {
  Q_OBJECT
public:
  /// Takes the image from `renderer`; a drag starts on `preview` (its mouse events are
  /// watched); a design that cannot be exported is reported to `errors`. All three outlive
  /// this object.
  StripTransfer(const tallymint::DesignRenderer *renderer, QWidget *preview, ErrorReporter &errors,
                QObject *parent = nullptr);
  ~StripTransfer() override;

  /// The counter image as the ZelkoN export composes it. Throws tallymint::TallymintError when
  /// the design cannot be exported.
  QImage counterImage() const;
  /// Puts the image on the clipboard as image/png (and as Qt's image data). Throws as
  /// counterImage() does, leaving the clipboard as it was.
  void copyToClipboard() const;
  /// What a drag carries: the image as image/png and image data, and the URL of the PNG file
  /// written into the private folder. Throws as counterImage() does, and when the file cannot
  /// be written.
  std::unique_ptr<QMimeData> dragData();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  const tallymint::DesignRenderer *renderer_;
  QWidget *preview_;
  ErrorReporter &errors_;
  /// Made on the first drag.
  std::unique_ptr<QTemporaryDir> dragFolder_;
  /// Where the left button went down on the preview; null when it is not down.
  QPoint pressedAt_;
  bool pressed_ = false;
};
