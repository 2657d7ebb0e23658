#pragma once
/// The message of the error a core call throws, for tests that compare it.

#include "settings/TallymintError.h"

#include <QString>

/// The message of the TallymintError that `action` throws, or "no error".
template <typename F> QString thrownMessage(F action) {
  try {
    action();
  } catch (const tallymint::TallymintError &error) {
    return error.message();
  }
  return QStringLiteral("no error");
}
