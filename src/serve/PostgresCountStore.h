#pragma once
/// Counts in PostgreSQL (libpq), for several `serve` processes on several machines sharing
/// one store. One connection per worker thread; each increment is one autocommitted
/// statement, so it is committed when its result arrives.

#include "serve/ConnectionPool.h"
#include "serve/CountStore.h"

namespace tallymint::serve {

class PostgresCountStore : public CountStore {
public:
  /// Connects to `url` (a postgresql:// URL as libpq takes it) and creates the table when
  /// missing. Throws StoreError.
  PostgresCountStore(const std::string &url, int connections);
  ~PostgresCountStore() override;

  std::int64_t increment(const std::string &name) override;
  std::vector<std::int64_t> incrementAll(const std::vector<std::string> &names) override;
  std::optional<std::int64_t> count(const std::string &name) override;
  std::vector<NamedCount> all() override;
  void raiseTo(const std::vector<NamedCount> &counts) override;
  std::string describe() const override { return description_; }

  struct Connection;

private:
  std::string description_;
  ConnectionPool<Connection> pool_;
};

} // namespace tallymint::serve
