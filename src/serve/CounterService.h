#pragma once
/// The counter service's answers, apart from HTTP plumbing: which path gets what, bad input
/// refused with a one-line reason before anything changes, counts incremented in the store
/// before the image showing them is made. Thread-safe: worker threads call handle() at
/// once. Core only (QtGui).

#include "serve/CountStore.h"
#include "serve/CounterQuery.h"
#include "serve/DesignCatalog.h"
#include "serve/NewNameLimiter.h"

#include <memory>
#include <mutex>
#include <string>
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

class CounterService {
public:
  CounterService(std::unique_ptr<CountStore> store, std::shared_ptr<const DesignCatalog> designs,
                 int maxNewNamesPerMinute);

  HttpResponse handle(const HttpRequest &request);

  /// Puts a newly loaded catalog in place; requests in flight finish with the one they had.
  void setDesigns(std::shared_ptr<const DesignCatalog> designs);
  std::shared_ptr<const DesignCatalog> designs() const;
  CountStore &store() { return *store_; }

private:
  HttpResponse counter(const HttpRequest &request, const std::string &name);
  HttpResponse record(const std::string &name);
  HttpResponse index(const HttpRequest &request);

  std::unique_ptr<CountStore> store_;
  mutable std::mutex designsMutex_;
  std::shared_ptr<const DesignCatalog> designs_;
  NewNameLimiter newNames_;
};

/// A plain-text answer of one line.
HttpResponse textResponse(int status, const std::string &line);

} // namespace tallymint::serve
