#pragma once
/// The preferences of a test: Qt's test mode sends them under ~/.qttest, so a test never
/// reads or changes the user's own tallymint.conf; each test starts from an empty file.

#include "settings/Preferences.h"

#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

/// Turns test mode on and empties the preferences. Aborts when they would be the user's file.
inline void ClearTestPreferences() {
  QStandardPaths::setTestModeEnabled(true);
  const QString file = tallymint::Preferences().fileName();
  if (!file.contains(QLatin1String(".qttest"))) {
    std::fprintf(stderr, "preferences outside the test location: %s\n", qPrintable(file));
    std::abort();
  }
  QSettings(file, QSettings::IniFormat).clear();
}
