#pragma once
/// The design the program starts with and 設定の初期化 brings back, on the interface's face.

#include "settings/DesignKeys.h"

inline tallymint::Design resetDesign() {
  return tallymint::resetDesign(tallymint::defaultInterfaceFace());
}
