#pragma once
/// The design document and the main window showing it, as the program makes them, with a
/// recorder in place of the error box. The document is made first and goes last, since the
/// window is handed it; a Program can be moved (a function may return one). Used like a
/// pointer to the window.

#include "MainWindow.h"
#include "RecordingErrorReporter.h"
#include "document/DesignDocument.h"
#include "settings/DesignKeys.h"

#include <memory>

struct Program {
  std::unique_ptr<RecordingErrorReporter> errors = std::make_unique<RecordingErrorReporter>();
  std::unique_ptr<tallymint::DesignDocument> document = std::make_unique<tallymint::DesignDocument>(
      tallymint::resetDesign(tallymint::defaultInterfaceFace()));
  std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(document.get(), *errors);

  MainWindow *operator->() const { return window.get(); }
  MainWindow &operator*() const { return *window; }
  MainWindow *get() const { return window.get(); }
};
