#include "FrameParts_ImageFontSetting.h"

#include "F_Main.h"
#include "settings/DigitReset.h"

TFPImageFontSetting::TFPImageFontSetting(QWidget *parent) : QFrame(parent) {}

void TFPImageFontSetting::BaseInit() {
  NowSettingLoad = true;
  tallymint::ApplyFontSettingDefaults(*Form_Main);
  NowSettingLoad = false;
}

void TFPImageFontSetting::SettingLoadFromMain() {
  NowSettingLoad = true;
  NowSettingLoad = false;
}
