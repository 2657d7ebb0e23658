#include "serve/SqliteCountStore.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace tallymint::serve {

namespace {

constexpr char CreateTable[] = "CREATE TABLE IF NOT EXISTS counts("
                               "name TEXT PRIMARY KEY NOT NULL, num INTEGER NOT NULL"
                               ") WITHOUT ROWID";
// One statement that inserts or adds one and gives the new value back: two servers on one
// file can never both read 5 and both write 6.
constexpr char Increment[] = "INSERT INTO counts(name, num) VALUES(?1, 1) "
                             "ON CONFLICT(name) DO UPDATE SET num = num + 1 RETURNING num";
constexpr char Select[] = "SELECT num FROM counts WHERE name = ?1";
constexpr char SelectAll[] = "SELECT name, num FROM counts ORDER BY name";
constexpr char Raise[] = "INSERT INTO counts(name, num) VALUES(?1, ?2) "
                         "ON CONFLICT(name) DO UPDATE SET num = max(num, excluded.num)";

// A writer of another process holds the file for a moment; WAL commits take microseconds, so
// a few seconds of waiting means something is wrong with the file, not that it is busy.
constexpr int BusyTimeoutMs = 10000;

} // namespace

struct SqliteCountStore::Connection {
  sqlite3 *db = nullptr;
  sqlite3_stmt *increment = nullptr, *select = nullptr;
  std::string path;

  explicit Connection(const std::string &file) : path(file) {
    // A constructor that throws runs no destructor, and sqlite3_open_v2 hands out a handle
    // even when it fails: release what was opened before the error leaves.
    try {
      const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
      if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
        fail("cannot be opened");
      sqlite3_busy_timeout(db, BusyTimeoutMs);
      // WAL: a commit is one append to the log, readers are never blocked. NORMAL syncs at
      // checkpoints: a committed count survives the process being killed at any moment.
      exec("PRAGMA journal_mode=WAL");
      exec("PRAGMA synchronous=NORMAL");
      exec("PRAGMA wal_autocheckpoint=0"); // the store's own thread checkpoints
      exec(CreateTable);
      increment = prepare(Increment);
      select = prepare(Select);
    } catch (...) {
      release();
      throw;
    }
  }
  ~Connection() { release(); }

  void release() {
    sqlite3_finalize(increment);
    sqlite3_finalize(select);
    sqlite3_close_v2(db);
    increment = select = nullptr;
    db = nullptr;
  }

  [[noreturn]] void fail(const char *what) const {
    throw StoreError("the count store sqlite:" + path + " " + what + ": " +
                     (db ? sqlite3_errmsg(db) : "out of memory"));
  }
  void exec(const char *sql) {
    // A second process may be switching the file to WAL at the same moment.
    for (int attempt = 0;; ++attempt) {
      const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK)
        return;
      if ((rc & 0xff) != SQLITE_BUSY || attempt > 50)
        fail("cannot be used");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  sqlite3_stmt *prepare(const char *sql) {
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
      fail("cannot be used");
    return statement;
  }
};

/// Resets a statement however the caller leaves: an autocommit statement commits only once
/// it is reset or has run to its end.
class StatementRun {
public:
  explicit StatementRun(sqlite3_stmt *statement) : statement_(statement) {}
  ~StatementRun() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

private:
  sqlite3_stmt *statement_;
};

SqliteCountStore::SqliteCountStore(const std::string &path, int connections) : path_(path) {
  for (int i = 0; i < std::max(1, connections); ++i)
    pool_.add(std::make_unique<Connection>(path));
  checkpointConnection_ = std::make_unique<Connection>(path);
  checkpointer_ = std::jthread([this](std::stop_token stop) {
    std::unique_lock lock(checkpointMutex_);
    while (!checkpointWake_.wait_for(lock, stop, std::chrono::seconds(1),
                                     [&] { return stop.stop_requested(); }))
      sqlite3_wal_checkpoint_v2(checkpointConnection_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                nullptr, nullptr);
  });
}

SqliteCountStore::~SqliteCountStore() {
  checkpointer_.request_stop();
  checkpointer_.join();
  // What the log holds goes into the file before the store closes.
  sqlite3_wal_checkpoint_v2(checkpointConnection_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                            nullptr);
}

std::int64_t SqliteCountStore::increment(const std::string &name) {
  auto connection = pool_.borrow();
  std::lock_guard writing(writeMutex_);
  sqlite3_stmt *statement = connection->increment;
  for (int attempt = 0;; ++attempt) {
    StatementRun run(statement);
    sqlite3_bind_text(statement, 1, name.data(), int(name.size()), SQLITE_STATIC);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const std::int64_t value = sqlite3_column_int64(statement, 0);
      // The value is committed when the statement has run to its end.
      rc = sqlite3_step(statement);
      if (rc == SQLITE_DONE)
        return value;
    }
    if ((rc & 0xff) != SQLITE_BUSY || attempt >= 3)
      connection->fail("cannot be written");
  }
}

std::vector<std::int64_t> SqliteCountStore::incrementAll(const std::vector<std::string> &names) {
  auto connection = pool_.borrow();
  std::lock_guard writing(writeMutex_);
  connection->exec("BEGIN IMMEDIATE");
  std::vector<std::int64_t> values;
  values.reserve(names.size());
  sqlite3_stmt *statement = connection->increment;
  for (const std::string &name : names) {
    StatementRun run(statement);
    sqlite3_bind_text(statement, 1, name.data(), int(name.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_ROW) {
      sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
      connection->fail("cannot be written");
    }
    values.push_back(sqlite3_column_int64(statement, 0));
  }
  if (sqlite3_exec(connection->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
    connection->fail("cannot be written");
  }
  return values;
}

std::optional<std::int64_t> SqliteCountStore::count(const std::string &name) {
  auto connection = pool_.borrow();
  sqlite3_stmt *statement = connection->select;
  StatementRun run(statement);
  sqlite3_bind_text(statement, 1, name.data(), int(name.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW)
    return sqlite3_column_int64(statement, 0);
  if (rc != SQLITE_DONE)
    connection->fail("cannot be read");
  return std::nullopt;
}

std::vector<NamedCount> SqliteCountStore::all() {
  auto connection = pool_.borrow();
  sqlite3_stmt *statement = connection->prepare(SelectAll);
  std::vector<NamedCount> counts;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
    counts.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)),
                        sqlite3_column_int64(statement, 1));
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE)
    connection->fail("cannot be read");
  return counts;
}

void SqliteCountStore::raiseTo(const std::vector<NamedCount> &counts) {
  auto connection = pool_.borrow();
  std::lock_guard writing(writeMutex_);
  connection->exec("BEGIN IMMEDIATE");
  sqlite3_stmt *statement = connection->prepare(Raise);
  for (const NamedCount &entry : counts) {
    sqlite3_bind_text(statement, 1, entry.first.data(), int(entry.first.size()), SQLITE_STATIC);
    sqlite3_bind_int64(statement, 2, entry.second);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
      sqlite3_finalize(statement);
      sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
      connection->fail("cannot be written");
    }
  }
  sqlite3_finalize(statement);
  connection->exec("COMMIT");
}

} // namespace tallymint::serve
