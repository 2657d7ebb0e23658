#pragma once
/// A pop-up list of fixed entries whose index is the value. Set to an index outside its
/// entries it shows no selection and reports -1. valueChanged is raised only when the index
/// really changes, by the user or by the program.

#include <QComboBox>

class PopupBox : public QComboBox {
  Q_OBJECT
public:
  explicit PopupBox(QWidget *parent = nullptr);

  int itemIndex() const { return currentIndex(); }
  void setItemIndex(int index);

signals:
  void valueChanged(int index);
};
