/*
 * Forwards currentIndexChanged as valueChanged; setItemIndex turns out-of-range indexes into -1.
 */
#include "PopupBox.h"

PopupBox::PopupBox(QWidget *parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &PopupBox::valueChanged);
}

void PopupBox::setItemIndex(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}
