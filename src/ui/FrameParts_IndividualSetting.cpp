#include "FrameParts_IndividualSetting.h"

TFPIndividualSetting::TFPIndividualSetting(QWidget *parent) : QFrame(parent) {}

void TFPIndividualSetting::SettingInit(int TargetIndex) {
  NowSettingLoad = true;
  workTargetIndex = TargetIndex;
  NowSettingLoad = false;
}
