#pragma once
/// The error reporter of the tests: it keeps every message it is handed, in order, so a test
/// says which errors the user would have seen (none, one, which one) without a message box.

#include "ErrorReporter.h"

#include <QStringList>

class RecordingErrorReporter final : public ErrorReporter {
public:
  void reportError(const QString &message) override { messages << message; }

  QStringList messages;
};
