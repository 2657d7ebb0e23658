#pragma once
/// ファイル → ギャラリーから選ぶ…: the built-in designs and the user's own (自分のデザイン),
/// each as a thumbnail drawn by the renderer ("0001234" on its page colour) with its name.
/// Choosing one (選ぶ, or a double click) replaces the design as one undo step;
/// 現在のデザインをギャラリーに保存 adds the current design to the user's own.
///
/// The window shows at once, every design with a blank placeholder: the thumbnails are drawn
/// off the interface thread, at most two at a time (each in bounded memory: image fills are
/// decoded no larger than a cell needs), the ones in view first, at the screen's device pixel
/// ratio. A design still not drawn after two seconds shows 読み込み中; none of this keeps the
/// user from choosing another.

#include "settings/Gallery.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QList>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QThreadPool;
class ErrorReporter;
namespace tallymint {
class DesignDocument;
}

class GalleryDialog : public QDialog {
  Q_OBJECT
public:
  /// `userFolder` holds the user's own designs (tests give a temporary one); a design that
  /// cannot be read or saved goes to `errors`.
  GalleryDialog(tallymint::DesignDocument *document, const QString &userFolder,
                ErrorReporter &errors, QWidget *parent = nullptr);
  ~GalleryDialog() override;

  QListWidget *builtInList() const { return builtIn_; }
  QListWidget *userList() const { return user_; }
  QPushButton *chooseButton() const { return choose_; }
  QPushButton *saveButton() const { return save_; }

  /// Replaces the document's design by `entry`'s, as one step; false (and a report) when it
  /// cannot be read.
  bool choose(const tallymint::GalleryEntry &entry);
  /// Saves the current design as `title` among the user's own and lists it.
  void saveCurrent(const QString &title);

  /// How many thumbnails are still to be drawn or being drawn.
  int pendingThumbnails() const { return int(waiting_.size() + running_.size()); }
  /// Whether `item` still shows a placeholder (blank, or 読み込み中 after two seconds).
  bool showsPlaceholder(const QListWidgetItem *item) const;
  /// Whether `item` shows the 読み込み中 placeholder.
  bool showsLoading(const QListWidgetItem *item) const;
  /// The placeholder a design still being drawn after two seconds shows.
  static QString loadingText();
  /// The threads thumbnails are drawn on: a pool of the gallery's own, so that its work never
  /// holds up the threads Qt's own painting borrows from the global pool.
  static QThreadPool *thumbnailPool();

signals:
  /// A thumbnail was drawn and shown (for tests and the benchmark).
  void thumbnailShown(QListWidgetItem *item);

private:
  void fill(QListWidget *list, const QList<tallymint::GalleryEntry> &entries);
  void chooseSelected();
  /// Starts drawing thumbnails up to the limit, those in view first.
  void startThumbnails();
  /// The next item to draw: the first waiting one in view, else the first waiting one.
  quint64 nextThumbnail() const;
  void showThumbnail(quint64 id, const QImage &thumbnail);
  /// Shows 読み込み中 on every item of `ids` still not drawn.
  void showLoading(const QList<quint64> &ids);
  QIcon placeholderIcon(bool loading) const;

  tallymint::DesignDocument *document_;
  QString userFolder_;
  ErrorReporter &errors_;
  QListWidget *builtIn_;
  QListWidget *user_;
  QPushButton *choose_;
  QPushButton *save_;

  /// Every listed item by a number of its own: a result for an item listed no more (the
  /// user's list filled again) finds nothing here and is dropped.
  QHash<quint64, QListWidgetItem *> items_;
  QList<quint64> waiting_;
  QList<quint64> running_;
  quint64 nextId_ = 1;
  QString face_;
  QIcon blankIcon_;
  QIcon loadingIcon_;
};
