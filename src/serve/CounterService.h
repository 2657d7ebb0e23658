#pragma once
/// The counter service's answers, apart from HTTP plumbing: which path gets what, bad input
/// refused with a one-line reason before anything changes, counts incremented in the store
/// before the image showing them is made. Thread-safe: worker threads call handle() at
/// once. Core only (QtGui).

#include "serve/CountStore.h"
#include "serve/CounterQuery.h"
#include "serve/DesignCatalog.h"
#include "serve/GroupCommit.h"
#include "serve/NewNameLimiter.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tallymint::serve {

struct HttpRequest {
  std::string method;
  std::string path; // decoded, without the query
  QueryLookup parameter;
  QueryLookup header;
  std::string clientAddress;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

/// A visit to count before the answer can be made: the name, and what makes the answer from
/// the committed new value (nothing: the store failed).
struct PendingCount {
  std::string name;
  std::function<HttpResponse(std::optional<std::int64_t>)> finish;
};

class CounterService {
public:
  CounterService(std::unique_ptr<CountStore> store, std::shared_ptr<const DesignCatalog> designs,
                 int maxNewNamesPerMinute);
  ~CounterService();

  /// The answer, or the visit to count first (hand it to count()). Throws StoreError and
  /// TallymintError.
  std::variant<HttpResponse, PendingCount> handle(const HttpRequest &request);
  /// Counts a visit of `name` with others arriving at the same time (GroupCommit.h); `done`
  /// gets the committed value, on the committing thread: it should only hand it over to the
  /// thread that makes the answer with PendingCount::finish.
  void count(std::string name, GroupCommit::Done done);

  /// Puts a newly loaded catalog in place; requests in flight finish with the one they had.
  void setDesigns(std::shared_ptr<const DesignCatalog> designs);
  std::shared_ptr<const DesignCatalog> designs() const;
  CountStore &store() { return *store_; }

private:
  std::variant<HttpResponse, PendingCount> counter(const HttpRequest &request,
                                                   const std::string &name);
  HttpResponse record(const std::string &name);
  HttpResponse index(const HttpRequest &request);

  /// The drawn num= images, by design and parameters: the same number in the same design is
  /// asked for again and again (a page's counter shown with a fixed value, previews of /).
  struct CachedImage {
    std::shared_ptr<const ServedDesign> design, dark; // kept alive: their addresses are the key
    HttpResponse response;
  };
  std::shared_ptr<const CachedImage> cachedImage(const std::string &key);
  void keepImage(const std::string &key, std::shared_ptr<const CachedImage> image);

  std::unique_ptr<CountStore> store_;
  std::mutex cacheMutex_;
  std::unordered_map<std::string, std::shared_ptr<const CachedImage>> cache_;
  size_t cacheBytes_ = 0;
  mutable std::mutex designsMutex_;
  std::shared_ptr<const DesignCatalog> designs_;
  NewNameLimiter newNames_;
  GroupCommit commits_; // after the store: stops (counting what it holds) before it closes
};

/// A plain-text answer of one line.
HttpResponse textResponse(int status, const std::string &line);

} // namespace tallymint::serve
