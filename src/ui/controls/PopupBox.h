#pragma once
/// A pop-up list of fixed entries whose index is the value. Set to an index outside its
/// entries it shows no selection and reports -1. Change is raised only when the index
/// really changes, by the user or by the program.

#include <QComboBox>

class TPopupBox : public QComboBox {
  Q_OBJECT
public:
  explicit TPopupBox(QWidget *parent = nullptr);

  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index);

signals:
  void Change();
};
