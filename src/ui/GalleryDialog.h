#pragma once
/// ファイル → ギャラリーから選ぶ…: the built-in designs and the user's own (自分のデザイン),
/// each as a thumbnail drawn by the renderer ("0001234" on its page colour) with its name.
/// Choosing one (選ぶ, or a double click) replaces the design as one undo step;
/// 現在のデザインをギャラリーに保存 adds the current design to the user's own.

#include "settings/Gallery.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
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

  QListWidget *builtInList() const { return builtIn_; }
  QListWidget *userList() const { return user_; }
  QPushButton *chooseButton() const { return choose_; }
  QPushButton *saveButton() const { return save_; }

  /// Replaces the document's design by `entry`'s, as one step; false (and a report) when it
  /// cannot be read.
  bool choose(const tallymint::GalleryEntry &entry);
  /// Saves the current design as `title` among the user's own and lists it.
  void saveCurrent(const QString &title);

private:
  void fill(QListWidget *list, const QList<tallymint::GalleryEntry> &entries);
  void chooseSelected();

  tallymint::DesignDocument *document_;
  QString userFolder_;
  ErrorReporter &errors_;
  QListWidget *builtIn_;
  QListWidget *user_;
  QPushButton *choose_;
  QPushButton *save_;
};
