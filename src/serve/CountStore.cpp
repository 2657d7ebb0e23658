/*
 * Checks count names and opens the count store a spec names, choosing PostgreSQL by URL prefix and
 * SQLite for anything else.
 */
#include "serve/CountStore.h"

#include "serve/PostgresCountStore.h"
#include "serve/SqliteCountStore.h"

namespace tallymint::serve {

bool isValidCountName(std::string_view name) {
  // Empty names, names over 64 bytes and the two path names are rejected before each character is
  // looked at.
  if (name.empty() || name.size() > 64 || name == "." || name == "..")
    return false;
  for (const char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == ':' || c == '-';
    if (!allowed)
      return false;
  }
  return true;
}

std::unique_ptr<CountStore> openCountStore(const std::string &spec, int connections) {
  if (spec.starts_with("postgresql://") || spec.starts_with("postgres://"))
    return std::make_unique<PostgresCountStore>(spec, connections);
  return std::make_unique<SqliteCountStore>(spec, connections);
}

} // namespace tallymint::serve
