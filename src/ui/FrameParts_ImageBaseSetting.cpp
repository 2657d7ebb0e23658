#include "FrameParts_ImageBaseSetting.h"

#include "F_Main.h"
#include "settings/DigitReset.h"

TFPImageBaseSetting::TFPImageBaseSetting(QWidget *parent) : QFrame(parent) {}

void TFPImageBaseSetting::BaseInit() {
  NowSettingLoad = true;
  tallymint::ApplyBaseSettingDefaults(*Form_Main);
  NowSettingLoad = false;
}

void TFPImageBaseSetting::SettingLoadFromMain() {
  NowSettingLoad = true;
  NowSettingLoad = false;
}
