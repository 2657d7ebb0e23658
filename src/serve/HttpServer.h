#pragma once
/// HTTP/1.1 with keep-alive on libmicrohttpd: a fixed pool of worker threads, each waiting
/// on its own connections with epoll, so a slow or idle client holds a socket, never a
/// thread. Requests whose line and headers pass 8 KB get 431; the answer itself comes from
/// CounterService.

#include "serve/CounterService.h"

#include <atomic>
#include <functional>
#include <string>

struct MHD_Daemon;

namespace tallymint::serve {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080; // 0: any free port (port() tells which)
  int threads = 1;
  bool accessLog = false;
};

class HttpServer {
public:
  HttpServer(CounterService &service, const HttpServerOptions &options);
  ~HttpServer();

  /// Starts listening. Throws std::runtime_error when the address cannot be used.
  void start();
  int port() const { return port_; }
  /// Stops taking connections, lets the requests in flight finish (at most `graceMs`), then
  /// closes every connection.
  void stop(int graceMs);

  // libmicrohttpd's callbacks, public for its C interface only.
  int onRequest(void *connection, const char *url, const char *method, size_t *uploadSize,
                void **state);
  void completed(void **state);
  std::atomic<int> inFlight{0};
  std::atomic<bool> stopping{false};
  std::atomic<int> suspended{0}; // visits waiting for their commit

private:
  struct RequestState;
  /// What `make` answers, or the error it throws as a response (and a log line).
  static HttpResponse guarded(const std::function<HttpResponse()> &make);
  int send(void *connection, const char *url, const char *method, const HttpResponse &response);

  CounterService &service_;
  HttpServerOptions options_;
  MHD_Daemon *daemon_ = nullptr;
  int port_ = 0;
};

/// Largest request line plus headers answered (bytes).
inline constexpr size_t MaxRequestHead = 8192;

} // namespace tallymint::serve
