#pragma once
/// The tooltips of the controls: what each does and, for numbers, its range. One table per
/// panel or dialog, keyed by the control's objectName, since two panels reuse names (both
/// fill lists are "gradientTypeCombo"); the window applies them once its parts exist.

#include "UiText.h"

#include <vector>

class QWidget;

struct ControlTip {
  const char *objectName;
  UiText tip;
};

namespace ControlTips {
const std::vector<ControlTip> &mainWindow();
const std::vector<ControlTip> &baseSettings();
const std::vector<ControlTip> &fontSettings();
const std::vector<ControlTip> &character();
const std::vector<ControlTip> &counterCheck();
const std::vector<ControlTip> &colorChooser();
const std::vector<ControlTip> &exportDialog();
const std::vector<ControlTip> &effects();
const std::vector<ControlTip> &motion();
} // namespace ControlTips

/// Sets the tip of every descendant of `root` (and `root` itself) named in `tips`.
void applyControlTips(QWidget *root, const std::vector<ControlTip> &tips);
