#pragma once
/// A list of font face names, each item shown in its own face. faceClicked is raised on every
/// click inside the list, also where no item lies; a click on an item selects it first,
/// a click elsewhere keeps the selection as it is. Space or Enter raises faceClicked as well, so
/// the list can be used from the keyboard. Clearing the list leaves no item selected.
/// A list filled before it was first painted (while the window is being built) shows its
/// names in its own font for that first paint and in their faces right after it: loading the
/// listed faces is the largest part of drawing the window, which then appears sooner.

#include <QListWidget>

class FontListBox : public QListWidget {
  Q_OBJECT
public:
  /// Every item's height and the pixel size of the face it is shown in.
  static constexpr int ItemHeight = 22;
  static constexpr int ItemFontPixelSize = 18;

  explicit FontListBox(QWidget *parent = nullptr);

  /// Replaces the items by one per name, with the list's updates suspended so that the
  /// whole rebuild costs one layout pass. No item is selected afterwards.
  void setFaceNames(const QStringList &names);

  /// The face of the selected item, or an empty string while none is selected.
  QString selectedFaceName() const;

  /// Selects `face`'s item and scrolls to it. A face the list does not hold gets an item of
  /// its own, first, captioned `missingCaption` with %1 the face, in grey; it goes again when
  /// another face is shown. An empty face selects nothing.
  void showCurrentFace(const QString &face, const QString &missingCaption);
  /// The face an item stands for: its text, or the face of the item showCurrentFace() added.
  static QString faceOf(const QListWidgetItem *item);
  /// Whether `item` is the one showCurrentFace() added for a face the list does not hold.
  static bool isAddedFace(const QListWidgetItem *item);

signals:
  void faceClicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  void showOwnFaces();

  bool pressedInside = false;
  bool painted_ = false;
  bool facesPending_ = false;
};
