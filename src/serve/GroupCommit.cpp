/*
 * One background thread takes the queued (name, callback) pairs in batches of at most 512,
 * increments each batch with one store call, and calls every callback outside the lock with its
 * new value or nothing. submit only appends under the mutex and wakes that thread.
 */
#include "serve/GroupCommit.h"

#include "serve/ServeLog.h"

namespace tallymint::serve {

namespace {
// A bound on one transaction, so that a burst is answered in several steps, not one long one.
constexpr size_t MaxBatch = 512;
} // namespace

// thread_ is declared last, so the mutex, condition variable and queue exist before the thread
// starts.
GroupCommit::GroupCommit(CountStore &store)
    : store_(store), thread_([this](std::stop_token stop) { run(stop); }) {}

GroupCommit::~GroupCommit() {
  thread_.request_stop();
  thread_.join();
}

void GroupCommit::submit(std::string name, Done done) {
  {
    std::lock_guard lock(mutex_);
    pending_.emplace_back(std::move(name), std::move(done));
  }
  wake_.notify_one();
}

void GroupCommit::run(std::stop_token stop) {
  for (;;) {
    std::vector<std::pair<std::string, Done>> batch;
    {
      std::unique_lock lock(mutex_);
      // The wait returns when the queue is non-empty or a stop is requested. After a stop, the
      // loop keeps taking batches and returns only once the queue is empty.
      wake_.wait(lock, stop, [&] { return !pending_.empty(); });
      if (pending_.empty()) // stopped, and everything handed in is counted
        return;
      const size_t taken = std::min(pending_.size(), MaxBatch);
      batch.assign(std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.begin() + std::ptrdiff_t(taken)));
      pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(taken));
    }
    std::vector<std::string> names;
    names.reserve(batch.size());
    for (const auto &entry : batch)
      names.push_back(entry.first);
    std::vector<std::int64_t> values;
    try {
      values = store_.incrementAll(names);
    } catch (const StoreError &error) {
      logLine(LogLevel::Error, error.what());
    }
    for (size_t i = 0; i < batch.size(); ++i)
      batch[i].second(values.size() == batch.size() ? std::optional(values[i]) : std::nullopt);
  }
}

} // namespace tallymint::serve
