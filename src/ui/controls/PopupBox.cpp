#include "PopupBox.h"

TPopupBox::TPopupBox(QWidget *parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &TPopupBox::Change);
}

void TPopupBox::SetItemIndex(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}
