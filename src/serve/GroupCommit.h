#pragma once
/// Group commit: the visits that arrive while the store is busy committing are counted
/// together in the next transaction, so a commit (tens of microseconds with SQLite, a round
/// trip with PostgreSQL) is paid once for many visits, not once each. Each visit's new value
/// is handed to its callback only after its transaction has committed.

#include "serve/CountStore.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tallymint::serve {

class GroupCommit {
public:
  /// The new value, or nothing when the store failed (nothing of that visit was counted).
  using Done = std::function<void(std::optional<std::int64_t>)>;

  explicit GroupCommit(CountStore &store);
  /// Counts what was handed in already, then stops.
  ~GroupCommit();

  /// Counts one visit of `name`; `done` is called on the committing thread.
  void submit(std::string name, Done done);

private:
  void run(std::stop_token stop);

  CountStore &store_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<std::pair<std::string, Done>> pending_;
  std::jthread thread_;
};

} // namespace tallymint::serve
