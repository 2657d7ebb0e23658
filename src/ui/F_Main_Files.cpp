#include "F_Main.h"

#include "settings/TallymintError.h"

// The settings-file and export commands. Until they are built, each one tells the user so
// through the error report.

namespace {
[[noreturn]] void notAvailableYet() {
  throw tallymint::TTallymintError(QStringLiteral("このコマンドはまだ使えません。"));
}
} // namespace

void TForm_Main::SettingLoad() { notAvailableYet(); }

void TForm_Main::SettingSave() { notAvailableYet(); }

void TForm_Main::ExportCounterImageZelkoN() { notAvailableYet(); }

void TForm_Main::ExportCounterImageZelko2() { notAvailableYet(); }
