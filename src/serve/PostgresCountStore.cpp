/*
 * Implements CountStore on PostgreSQL through libpq. A Connection owns one PGconn, turns every
 * failure into a StoreError with a one-line reason, and runs parameterised statements, retrying
 * once after a reset. The constructor connects first, builds a description without credentials,
 * creates the table while holding an advisory lock, and then fills the pool with the remaining
 * connections. Each operation borrows one connection for its whole duration. incrementAll and
 * raiseTo wrap their statements in BEGIN/COMMIT and roll back on a StoreError.
 */
#include "serve/PostgresCountStore.h"

#include <libpq-fe.h>

#include <memory>

namespace tallymint::serve {

namespace {

constexpr char CreateTable[] = "CREATE TABLE IF NOT EXISTS counts("
                               "name TEXT PRIMARY KEY NOT NULL, num BIGINT NOT NULL)";
// First visit inserts 1, later visits add one, and RETURNING hands back the new value from the
// same statement: a name at 41 returns 42.
constexpr char Increment[] = "INSERT INTO counts(name, num) VALUES($1, 1) "
                             "ON CONFLICT(name) DO UPDATE SET num = counts.num + 1 RETURNING num";
constexpr char Select[] = "SELECT num FROM counts WHERE name = $1";
constexpr char SelectAll[] = "SELECT name, num FROM counts ORDER BY name";
// Never lowers a count: a stored 100 stays 100 against an imported 80 and becomes 120 against 120;
// a missing name is inserted with the imported value.
constexpr char Raise[] = "INSERT INTO counts(name, num) VALUES($1, $2) ON CONFLICT(name) "
                         "DO UPDATE SET num = greatest(counts.num, excluded.num)";
// Servers started together would otherwise race to create the table.
constexpr char LockSchema[] = "SELECT pg_advisory_lock(7312025)";
// Advisory locks belong to the session, so the unlock runs on the same connection that took the
// lock.
constexpr char UnlockSchema[] = "SELECT pg_advisory_unlock(7312025)";

// Lets Result free its PGresult with PQclear on every exit, including when fail() throws.
struct ResultDeleter {
  void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

} // namespace

struct PostgresCountStore::Connection {
  PGconn *conn = nullptr;
  std::string description;

  Connection(const std::string &url, const std::string &described) : description(described) {
    conn = PQconnectdb(url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
      // The destructor does not run for a constructor that throws; libpq's failed
      // connection still holds memory until PQfinish.
      try {
        fail("cannot be reached");
      } catch (...) {
        PQfinish(conn);
        conn = nullptr;
        throw;
      }
    }
  }
  ~Connection() { PQfinish(conn); }

  [[noreturn]] void fail(const char *what, const PGresult *result = nullptr) const {
    // A failed statement's own message is preferred; without a result, the connection's message is
    // used.
    std::string reason = result ? PQresultErrorMessage(result) : PQerrorMessage(conn);
    // libpq's message may take several lines; the log and stderr get one.
    for (char &c : reason)
      if (c == '\n' || c == '\t')
        c = ' ';
    // libpq messages end in a newline, which became a space above and is trimmed here.
    while (!reason.empty() && reason.back() == ' ')
      reason.pop_back();
    throw StoreError("the count store " + description + " " + what + ": " + reason);
  }

  /// Runs `sql`; a connection that was lost (a restarted server) is made again once.
  Result run(const char *sql, const std::vector<std::string> &values, ExecStatusType wanted,
             const char *what) {
    std::vector<const char *> params;
    for (const std::string &value : values)
      params.push_back(value.c_str());
    // At most two attempts: the second runs only when the first failed, the connection is
    // CONNECTION_BAD, and PQreset brought it back.
    for (int attempt = 0;; ++attempt) {
      Result result(
          PQexecParams(conn, sql, int(params.size()), nullptr, params.data(), nullptr, nullptr, 0));
      // A null result is treated like a wrong status.
      if (result && PQresultStatus(result.get()) == wanted)
        return result;
      if (attempt == 0 && PQstatus(conn) == CONNECTION_BAD) {
        PQreset(conn);
        if (PQstatus(conn) == CONNECTION_OK)
          continue;
      }
      // fail() always throws, so the loop ends after the second attempt at the latest.
      fail(what, result.get());
    }
  }
};

PostgresCountStore::PostgresCountStore(const std::string &url, int connections) {
  // Described without user or password: the log names the server and database only.
  auto first = std::make_unique<Connection>(url, "postgresql");
  const char *host = PQhost(first->conn);
  const std::string hostText = host ? host : "";
  description_ = "postgresql://" + (hostText.starts_with('/') ? "[" + hostText + "]" : hostText) +
                 "/" + PQdb(first->conn);
  // The first connection was built with a provisional description because the host is known only
  // after connecting.
  first->description = description_;
  first->run(LockSchema, {}, PGRES_TUPLES_OK, "cannot be used");
  first->run(CreateTable, {}, PGRES_COMMAND_OK, "cannot be used");
  first->run(UnlockSchema, {}, PGRES_TUPLES_OK, "cannot be used");
  pool_.add(std::move(first));
  // Counting starts at 1 because the first connection is already in the pool; a value of 0 or 1
  // leaves one connection.
  for (int i = 1; i < connections; ++i)
    pool_.add(std::make_unique<Connection>(url, description_));
}

PostgresCountStore::~PostgresCountStore() = default;

std::int64_t PostgresCountStore::increment(const std::string &name) {
  auto connection = pool_.borrow();
  const Result result = connection->run(Increment, {name}, PGRES_TUPLES_OK, "cannot be written");
  // The upsert always returns exactly one row, read as text and converted with stoll.
  return std::stoll(PQgetvalue(result.get(), 0, 0));
}

std::vector<std::int64_t> PostgresCountStore::incrementAll(const std::vector<std::string> &names) {
  auto connection = pool_.borrow();
  // All names are counted in one transaction: either every increment commits or none does, and
  // values follow the order of names.
  connection->run("BEGIN", {}, PGRES_COMMAND_OK, "cannot be written");
  std::vector<std::int64_t> values;
  try {
    for (const std::string &name : names) {
      const Result result =
          connection->run(Increment, {name}, PGRES_TUPLES_OK, "cannot be written");
      values.push_back(std::stoll(PQgetvalue(result.get(), 0, 0)));
    }
    connection->run("COMMIT", {}, PGRES_COMMAND_OK, "cannot be written");
  } catch (const StoreError &) {
    // The ROLLBACK result is freed at once and its status ignored, so the original StoreError is
    // what propagates.
    Result(PQexec(connection->conn, "ROLLBACK"));
    throw;
  }
  return values;
}

std::optional<std::int64_t> PostgresCountStore::count(const std::string &name) {
  auto connection = pool_.borrow();
  const Result result = connection->run(Select, {name}, PGRES_TUPLES_OK, "cannot be read");
  // No row means the name was never counted, which differs from a count of zero.
  if (PQntuples(result.get()) == 0)
    return std::nullopt;
  return std::stoll(PQgetvalue(result.get(), 0, 0));
}

std::vector<NamedCount> PostgresCountStore::all() {
  auto connection = pool_.borrow();
  const Result result = connection->run(SelectAll, {}, PGRES_TUPLES_OK, "cannot be read");
  std::vector<NamedCount> counts;
  for (int row = 0; row < PQntuples(result.get()); ++row)
    counts.emplace_back(PQgetvalue(result.get(), row, 0),
                        std::stoll(PQgetvalue(result.get(), row, 1)));
  return counts;
}

void PostgresCountStore::raiseTo(const std::vector<NamedCount> &counts) {
  auto connection = pool_.borrow();
  connection->run("BEGIN", {}, PGRES_COMMAND_OK, "cannot be written");
  try {
    for (const NamedCount &entry : counts)
      connection->run(Raise, {entry.first, std::to_string(entry.second)}, PGRES_COMMAND_OK,
                      "cannot be written");
  } catch (const StoreError &) {
    Result(PQexec(connection->conn, "ROLLBACK"));
    throw;
  }
  // COMMIT runs after the try, so a failed COMMIT throws without an explicit ROLLBACK.
  connection->run("COMMIT", {}, PGRES_COMMAND_OK, "cannot be written");
}

} // namespace tallymint::serve
