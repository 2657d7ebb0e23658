#pragma once
/// A list of named colours, each with a swatch: the colour keywords of CSS Color Module
/// Level 3 (all opaque) and "transparent" (colour 0). valueChanged is raised when the selection
/// changes; color() is the selected entry's colour, or 0 with no entry selected.

#include <QColor>
#include <QListWidget>

class ColorListBox : public QListWidget {
  Q_OBJECT
public:
  explicit ColorListBox(QWidget *parent = nullptr);

  QRgb color() const;
  /// The row of the entry named `name`, or -1.
  int rowOf(const QString &name) const;
  /// Leaves no entry selected without raising valueChanged.
  void clearSelectionQuietly();

signals:
  void valueChanged(QRgb color);
};
