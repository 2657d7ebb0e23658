/*
 * Routes each HTTP request by method and path to the index page, a health check, a count record in
 * JSON, or a counter image, and adds the nosniff header to every answer. A counter image comes one
 * of three ways: a num= image from an in-memory cache tagged with an ETag, a HEAD answer that
 * reads the count without changing it, or a PendingCount whose finish callback draws the image
 * once the group commit hands back the incremented value. The catalog and the image cache each sit
 * behind their own mutex, so setDesigns can swap the catalog while worker threads read it.
 */
#include "serve/CounterService.h"

#include "serve/CounterImages.h"
#include "serve/IndexPage.h"
#include "serve/ServeLog.h"
#include "settings/TallymintError.h"

#include <cstdio>
#include <functional>

namespace tallymint::serve {

namespace {

// Sent with every answer that shows a live count, so a stored copy cannot hide the next visit's
// value.
constexpr char CountedCacheControl[] = "max-age=0, no-cache, no-store, must-revalidate";
// A drawn number or the index page never changes for one set of designs: browsers ask again
// each time and get "not modified" while the ETag holds.
constexpr char FixedCacheControl[] = "no-cache";
// What the num= images kept for the next ask may take at most.
constexpr size_t MaxCacheBytes = 8 * 1024 * 1024;
constexpr char NameRule[] = "the name must be 1 to 64 characters of A-Z a-z 0-9 . _ : -";

// The quoted 16 hex digits, e.g. "00000000000000ff" for a hash of 255, are what forRequest
// compares against If-None-Match.
std::string etagOf(const std::string &body) {
  // The standard library's hash reads eight bytes a step: a byte-wise hash of a 6 KB SVG
  // showed in the profile of num= requests.
  const std::uint64_t hash = std::hash<std::string>()(body);
  char text[24];
  std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
  return text;
}

/// `response` with its ETag.
HttpResponse tagged(HttpResponse response) {
  response.headers.emplace_back("Cache-Control", FixedCacheControl);
  response.headers.emplace_back("ETag", etagOf(response.body));
  return response;
}

/// A tagged `response`, or "304 Not Modified" when the client has it already.
HttpResponse forRequest(HttpResponse response, const HttpRequest &request) {
  // The header value is compared whole with the ETag, so the client must send back exactly the tag
  // it was given. The headers, ETag included, stay on the 304.
  const auto known = request.header("If-None-Match");
  if (!known)
    return response;
  for (const auto &[name, value] : response.headers)
    if (name == "ETag" && value == *known) {
      response.status = 304;
      response.body.clear();
    }
  return response;
}

std::string jsonString(const std::string &text) {
  // Names are checked to [A-Za-z0-9._:-] before they get here; escape all the same.
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\' || c < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

} // namespace

HttpResponse textResponse(int status, const std::string &line) {
  HttpResponse response;
  response.status = status;
  response.body = line + "\n";
  return response;
}

// Members initialize in declaration order, so store_ already holds the store when commits_ takes a
// reference to it.
CounterService::CounterService(std::unique_ptr<CountStore> store,
                               std::shared_ptr<const DesignCatalog> designs,
                               int maxNewNamesPerMinute)
    : store_(std::move(store)), designs_(std::move(designs)), newNames_(maxNewNamesPerMinute),
      commits_(*store_) {}

CounterService::~CounterService() = default;

void CounterService::count(std::string name, GroupCommit::Done done) {
  commits_.submit(std::move(name), std::move(done));
}

// The two locks are taken one after the other, never nested. Clearing the cache drops the cached
// images' hold on the old catalog's designs, whose addresses no new key would match anyway.
void CounterService::setDesigns(std::shared_ptr<const DesignCatalog> designs) {
  {
    std::lock_guard lock(designsMutex_);
    designs_ = std::move(designs);
  }
  std::lock_guard lock(cacheMutex_);
  cache_.clear();
  cacheBytes_ = 0;
}

std::shared_ptr<const CounterService::CachedImage>
CounterService::cachedImage(const std::string &key) {
  std::lock_guard lock(cacheMutex_);
  const auto found = cache_.find(key);
  return found == cache_.end() ? nullptr : found->second;
}

void CounterService::keepImage(const std::string &key, std::shared_ptr<const CachedImage> image) {
  std::lock_guard lock(cacheMutex_);
  // When the new image would push the total past 8 MB, the whole cache is dropped instead of
  // single entries, and the image then goes into the empty cache.
  if (cacheBytes_ + image->response.body.size() > MaxCacheBytes) { // full: start again
    cache_.clear();
    cacheBytes_ = 0;
  }
  // If another thread stored the same key first, emplace keeps that entry and the byte count stays
  // as it is.
  if (cache_.emplace(key, image).second)
    cacheBytes_ += image->response.body.size();
}

std::shared_ptr<const DesignCatalog> CounterService::designs() const {
  std::lock_guard lock(designsMutex_);
  return designs_;
}

std::variant<HttpResponse, PendingCount> CounterService::handle(const HttpRequest &request) {
  const bool get = request.method == "GET" || request.method == "HEAD";
  const std::string &path = request.path;
  HttpResponse response;
  if (!get) {
    response = textResponse(405, "only GET and HEAD are answered");
    response.headers.emplace_back("Allow", "GET, HEAD");
  } else if (path == "/") {
    response = index(request);
  } else if (path == "/healthz") {
    response = textResponse(200, "ok");
    response.headers.emplace_back("Cache-Control", CountedCacheControl);
  } else if (path.starts_with("/record/@")) {
    // "/record/@" is nine characters and "/@" two, so each substr leaves just the name.
    response = record(path.substr(9));
  } else if (path.starts_with("/@")) {
    auto outcome = counter(request, path.substr(2));
    // This early return skips the header added at the end of handle, so the finish callback is
    // wrapped to add nosniff itself.
    if (PendingCount *pending = std::get_if<PendingCount>(&outcome)) {
      pending->finish = [finish = std::move(pending->finish)](std::optional<std::int64_t> value) {
        HttpResponse answer = finish(value);
        answer.headers.emplace_back("X-Content-Type-Options", "nosniff");
        return answer;
      };
      return outcome;
    }
    response = std::move(std::get<HttpResponse>(outcome));
  } else {
    response = textResponse(404, "not found: counters are at /@NAME, the designs at /");
  }
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  return response;
}

HttpResponse CounterService::record(const std::string &name) {
  if (!isValidCountName(name))
    return textResponse(400, NameRule);
  const std::optional<std::int64_t> count = store_->count(name);
  HttpResponse response;
  response.contentType = "application/json";
  response.body =
      "{\"name\":" + jsonString(name) + ",\"count\":" + std::to_string(count.value_or(0)) + "}\n";
  response.headers.emplace_back("Cache-Control", CountedCacheControl);
  return response;
}

std::variant<HttpResponse, PendingCount> CounterService::counter(const HttpRequest &request,
                                                                 const std::string &name) {
  if (!isValidCountName(name))
    return textResponse(400, NameRule);
  const auto parsed = parseCounterQuery(request.parameter);
  if (const std::string *problem = std::get_if<std::string>(&parsed))
    return textResponse(400, *problem);
  const CounterQuery &query = std::get<CounterQuery>(parsed);

  const std::shared_ptr<const DesignCatalog> catalog = designs();
  const QString themeName =
      query.theme ? QString::fromStdString(*query.theme) : catalog->defaultName();
  std::shared_ptr<const ServedDesign> design = catalog->find(themeName);
  if (!design)
    return textResponse(404, "unknown design: GET / lists the designs served here");
  // Without darkmode, an SVG gets Auto, which embeds both halves when a pair exists, and a raster
  // gets Light, because the parser refuses auto for raster.
  std::shared_ptr<const ServedDesign> dark = catalog->darkPair(themeName);
  const DarkMode mode = query.darkMode.value_or(
      query.format == ResponseFormat::Svg ? DarkMode::Auto : DarkMode::Light);
  if (mode == DarkMode::Dark) {
    if (!dark)
      return textResponse(404, "this design has no dark pair (a design named NAME-dark)");
    design = dark;
  }
  // Light and Dark draw one design only, so counterSvg gets null for the pair.
  if (mode != DarkMode::Auto)
    dark = nullptr;
  std::shared_ptr<const RasterCells> cells;
  if (query.format != ResponseFormat::Svg)
    cells = design->rasterCells(query.format, int(query.scale));

  // What the answer is made of, kept alive until the count is committed.
  const auto answer = [design, dark, cells, query](std::int64_t number) {
    const std::string digits = paddedNumber(number, query.padding);
    HttpResponse response;
    response.contentType = contentType(query.format);
    if (query.format == ResponseFormat::Svg) {
      response.body = counterSvg(digits, *design, dark.get(), query);
    } else {
      const QByteArray bytes = counterRaster(digits, *cells, query.format);
      response.body.assign(bytes.constData(), size_t(bytes.size()));
    }
    return response;
  };
  if (query.number) {
    char key[192];
    // The key holds design addresses rather than names, and CachedImage keeps those designs alive,
    // so no other design can take an address while its entry exists. Example: the same theme as
    // png, scale 2, padding 7 and num=42, asked twice, gets its second answer from the cache. Two
    // threads that miss at once each draw the image.
    std::snprintf(key, sizeof key, "%p %p %d %.6g %d %d %d %lld",
                  static_cast<const void *>(design.get()), static_cast<const void *>(dark.get()),
                  int(query.format), query.scale, query.padding, int(query.pixelated),
                  int(query.align), static_cast<long long>(*query.number));
    std::shared_ptr<const CachedImage> image = cachedImage(key);
    if (!image) {
      auto made = std::make_shared<CachedImage>();
      made->design = design;
      made->dark = dark;
      made->response = tagged(answer(*query.number));
      keepImage(key, made);
      image = std::move(made);
    }
    return forRequest(image->response, request);
  }
  // HEAD comes before the limiter and is neither counted, cached nor tagged. A name never counted
  // is drawn as 0.
  if (request.method == "HEAD") {
    // A link checker asking whether the image is there is no visit.
    HttpResponse response = answer(store_->count(name).value_or(0));
    response.headers.emplace_back("Cache-Control", CountedCacheControl);
    return response;
  }
  const NewNameLimiter::Answer allowance = newNames_.reserve(request.clientAddress, name);
  // A refusal only matters for a name the store has never counted: an existing name is counted
  // even when the address is over its limit.
  if (allowance == NewNameLimiter::Answer::Refused && !store_->count(name))
    return textResponse(429, "too many new names from this address: try again in a minute");
  const bool reserved = allowance == NewNameLimiter::Answer::Reserved;
  PendingCount pending;
  pending.name = name;
  pending.finish = [this, answer, reserved, name,
                    address = request.clientAddress](std::optional<std::int64_t> value) {
    // A failed commit counted nothing, so a reservation made for the new name is handed back and
    // the client is told to retry in five seconds.
    if (!value) {
      if (reserved)
        newNames_.release(address, name);
      HttpResponse failed =
          textResponse(503, "the count store cannot be reached; nothing was counted");
      failed.headers.emplace_back("Retry-After", "5");
      return failed;
    }
    // Only a committed value of 1 shows that this visit created the name. Example: two first
    // visits of one new name commit 1 and 2, and the visit that got 2 releases its reservation.
    if (reserved && *value != 1)
      newNames_.release(address, name);
    HttpResponse response = answer(*value);
    response.headers.emplace_back("Cache-Control", CountedCacheControl);
    return response;
  };
  return pending;
}

HttpResponse CounterService::index(const HttpRequest &request) {
  HttpResponse response;
  response.contentType = "text/html; charset=utf-8";
  // Built from the current catalog and the request's headers, then tagged and possibly answered
  // 304, as a num= image is.
  response.body = indexPage(*designs(), request.header);
  return forRequest(tagged(std::move(response)), request);
}

} // namespace tallymint::serve
