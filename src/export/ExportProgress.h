#pragma once
/// How long work reports where it is and learns that it should stop: the window's progress
/// dialog and the CLI's progress line hand one of these to an export. Everything it holds is
/// optional. Core only.

#include <atomic>
#include <exception>
#include <functional>

namespace tallymint {

/// Thrown by work that found its cancel flag set. Nothing has been written then.
class ExportCancelled : public std::exception {
public:
  const char *what() const noexcept override { return "export cancelled"; }
};

struct ExportWork {
  /// Called on the working thread after each step: `done` of `total` (frames for an animation).
  std::function<void(int done, int total)> progress;
  /// Set from any thread to stop the work at its next step.
  const std::atomic_bool *cancel = nullptr;

  void report(int done, int total) const {
    if (progress)
      progress(done, total);
  }
  /// Throws ExportCancelled when the flag is set.
  void stopIfCancelled() const {
    if (cancel && cancel->load(std::memory_order_relaxed))
      throw ExportCancelled();
  }
};

} // namespace tallymint
