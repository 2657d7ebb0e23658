#pragma once
/// Counts in a SQLite file in WAL mode: readers never wait for the writer, and several
/// processes on one machine may share the file. One connection per worker thread.

#include "serve/ConnectionPool.h"
#include "serve/CountStore.h"

#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace tallymint::serve {

class SqliteCountStore : public CountStore {
public:
  /// Opens (or creates) the file at `path`. Throws StoreError.
  SqliteCountStore(const std::string &path, int connections);
  ~SqliteCountStore() override;

  std::int64_t increment(const std::string &name) override;
  std::vector<std::int64_t> incrementAll(const std::vector<std::string> &names) override;
  std::optional<std::int64_t> count(const std::string &name) override;
  std::vector<NamedCount> all() override;
  void raiseTo(const std::vector<NamedCount> &counts) override;
  std::string describe() const override { return "sqlite:" + path_; }

  struct Connection;

private:
  std::string path_;
  // Writers of this process take turns here instead of in SQLite's busy handler, whose
  // sleeps (1 ms and up) would show as latency; other processes still wait in the handler.
  std::mutex writeMutex_;
  ConnectionPool<Connection> pool_;
  // Copies the log back into the file once a second, off the request threads: a checkpoint
  // in a request (SQLite's default, every 1000 pages) syncs the file and shows as latency.
  std::unique_ptr<Connection> checkpointConnection_;
  std::mutex checkpointMutex_;
  std::condition_variable_any checkpointWake_;
  std::jthread checkpointer_;
};

} // namespace tallymint::serve
