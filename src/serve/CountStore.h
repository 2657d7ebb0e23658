#pragma once
/// Where the counts live: one number per name, incremented atomically and committed before
/// the caller sees the new value. SQLite (a file, WAL mode) for one machine; PostgreSQL
/// (libpq) when several `serve` processes on several machines share the counts. Every
/// method may be called from several threads at once. Core only (no Qt at all).

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallymint::serve {

/// A store that cannot be opened, read or written; the message names the store and why.
class StoreError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Whether `name` may be counted: 1 to 64 of [A-Za-z0-9._:-], and not "." or "..", which
/// read as parts of a path.
bool isValidCountName(std::string_view name);

using NamedCount = std::pair<std::string, std::int64_t>;

class CountStore {
public:
  virtual ~CountStore() = default;
  /// Adds one to `name` (a new name starts at 1) in one statement and commits it; returns the
  /// new value. Throws StoreError.
  virtual std::int64_t increment(const std::string &name) = 0;
  /// increment() of each name in turn (a name given twice gains two), all in one
  /// transaction: one commit for many visits. The new values, in order. Throws StoreError,
  /// and then none of them is counted.
  virtual std::vector<std::int64_t> incrementAll(const std::vector<std::string> &names) = 0;
  /// The stored count of `name`, or nothing when it was never counted. Throws StoreError.
  virtual std::optional<std::int64_t> count(const std::string &name) = 0;
  /// Every count, by name. Throws StoreError.
  virtual std::vector<NamedCount> all() = 0;
  /// Raises each name's count to the given one where it is lower (a new name takes it), in
  /// one transaction: importing the same counts twice changes nothing. Throws StoreError.
  virtual void raiseTo(const std::vector<NamedCount> &counts) = 0;
  /// "sqlite:PATH" or "postgresql://host/db" without a password, for log lines.
  virtual std::string describe() const = 0;
};

/// Opens the store `spec` names: a "postgresql://" or "postgres://" URL, else the path of a
/// SQLite file (created when missing). `connections` is how many threads use it at once.
/// Throws StoreError.
std::unique_ptr<CountStore> openCountStore(const std::string &spec, int connections);

} // namespace tallymint::serve
