#include "serve/HttpServer.h"

#include "serve/ServeLog.h"
#include "settings/TallymintError.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace tallymint::serve {

namespace {

/// Decodes %XX in place, except %00: a NUL would end the text early ("/@a%00b" read as
/// "/@a"), so it stays as written and the name or value is refused as a whole.
size_t unescape(void *, struct MHD_Connection *, char *text) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  };
  char *out = text;
  for (const char *in = text; *in;) {
    if (in[0] == '%' && in[1] && in[2] && hex(in[1]) >= 0 && hex(in[2]) >= 0 &&
        (hex(in[1]) | hex(in[2])) != 0) {
      *out++ = char(hex(in[1]) * 16 + hex(in[2]));
      in += 3;
    } else {
      *out++ = *in++;
    }
  }
  *out = '\0';
  return size_t(out - text);
}

MHD_Result addSize(void *total, enum MHD_ValueKind, const char *key, const char *value) {
  *static_cast<size_t *>(total) += std::strlen(key) + (value ? std::strlen(value) : 0) + 4;
  return MHD_YES;
}

std::optional<std::string> lookup(MHD_Connection *connection, MHD_ValueKind kind, const char *key) {
  const char *value = MHD_lookup_connection_value(connection, kind, key);
  if (!value)
    return std::nullopt;
  return std::string(value);
}

std::string clientAddress(MHD_Connection *connection) {
  const MHD_ConnectionInfo *info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr)
    return "unknown";
  char text[INET6_ADDRSTRLEN] = {};
  const sockaddr *address = info->client_addr;
  if (address->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(address)->sin_addr, text,
              sizeof text);
  else if (address->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr, text,
              sizeof text);
  return text;
}

MHD_Result answerRequest(void *server, MHD_Connection *connection, const char *url,
                         const char *method, const char *, const char *, size_t *uploadSize,
                         void **state) {
  return MHD_Result(
      static_cast<HttpServer *>(server)->onRequest(connection, url, method, uploadSize, state));
}

void onCompleted(void *server, MHD_Connection *, void **state, MHD_RequestTerminationCode) {
  static_cast<HttpServer *>(server)->completed(state);
}

} // namespace

HttpServer::HttpServer(CounterService &service, const HttpServerOptions &options)
    : service_(service), options_(options) {}

HttpServer::~HttpServer() {
  if (daemon_)
    MHD_stop_daemon(daemon_);
}

void HttpServer::start() {
  addrinfo hints = {};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo *found = nullptr;
  const std::string port = std::to_string(options_.port);
  const std::string host = options_.host.starts_with('[') && options_.host.ends_with(']')
                               ? options_.host.substr(1, options_.host.size() - 2)
                               : options_.host;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error("cannot listen on " + options_.host + ": unknown address");
  sockaddr_storage address = {};
  std::memcpy(&address, found->ai_addr, found->ai_addrlen);
  const bool ipv6 = found->ai_family == AF_INET6;
  freeaddrinfo(found);

  unsigned flags =
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME;
  if (ipv6)
    flags |= MHD_USE_IPv6;
  daemon_ = MHD_start_daemon(
      flags, uint16_t(options_.port), nullptr, nullptr, &answerRequest, this, MHD_OPTION_SOCK_ADDR,
      reinterpret_cast<sockaddr *>(&address), MHD_OPTION_THREAD_POOL_SIZE,
      unsigned(std::max(1, options_.threads)), MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, this,
      MHD_OPTION_UNESCAPE_CALLBACK, &unescape, nullptr,
      // An idle or slow connection is closed after half a minute.
      MHD_OPTION_CONNECTION_TIMEOUT, 30u,
      // The memory a connection may use for its request head and the response's headers:
      // a head over 8 KB gets 431 (from answer()); one over the whole buffer is refused by
      // the library. The buffer is cleared for every request, so it is kept small.
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, size_t(16 * 1024), MHD_OPTION_CONNECTION_LIMIT, 4096u,
      MHD_OPTION_LISTEN_BACKLOG_SIZE, 1024u, MHD_OPTION_END);
  if (!daemon_)
    throw std::runtime_error("cannot listen on " + options_.host + ":" + port + ": " +
                             std::strerror(errno));
  const MHD_DaemonInfo *info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  port_ = info ? info->port : options_.port;
}

void HttpServer::stop(int graceMs) {
  if (!daemon_)
    return;
  stopping = true;
  const MHD_socket listening = MHD_quiesce_daemon(daemon_);
  if (listening != MHD_INVALID_SOCKET)
    close(listening);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
  while (inFlight.load() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // A visit waiting for its commit holds a suspended connection, which the library must not
  // be stopped with (and which the commit resumes): those are waited for, however long the
  // store takes; systemd's stop timeout bounds it.
  if (suspended.load() > 0)
    logLine(LogLevel::Warning, "waiting for the count store to commit " +
                                   std::to_string(suspended.load()) + " visits");
  while (suspended.load() > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

/// What one request carries between libmicrohttpd's calls.
struct HttpServer::RequestState {
  /// It arrived once the stop had begun: it is refused, so that nothing is counted that the
  /// stop could leave unanswered.
  bool late = false;
  /// Makes the answer once the visit is committed; set while the count is pending.
  std::function<HttpResponse(std::optional<std::int64_t>)> finish;
  std::optional<std::int64_t> counted;
};

int HttpServer::onRequest(void *connectionPointer, const char *url, const char *method,
                          size_t *uploadSize, void **statePointer) {
  auto *connection = static_cast<MHD_Connection *>(connectionPointer);
  auto *state = static_cast<RequestState *>(*statePointer);
  // The first call only announces the request: a response queued then makes libmicrohttpd
  // close the connection instead of keeping it alive.
  if (!state) {
    state = new RequestState;
    *statePointer = state;
    // In flight first, then the look at the stop: stop() sets its flag first, then waits
    // for what is in flight, so a request is either waited for or refused.
    ++inFlight;
    state->late = stopping;
    return MHD_YES;
  }
  if (*uploadSize != 0) { // a body, which no request here needs, is read and dropped
    *uploadSize = 0;
    return MHD_YES;
  }
  if (state->finish) { // resumed: the visit is committed (or the store failed)
    const auto finish = std::move(state->finish);
    state->finish = nullptr;
    return send(connection, url, method, guarded([&] { return finish(state->counted); }));
  }
  if (state->late) {
    HttpResponse refused = textResponse(503, "the counter is stopping; nothing was counted");
    refused.headers.emplace_back("Retry-After", "1");
    return send(connection, url, method, std::move(refused));
  }
  size_t head = std::strlen(method) + std::strlen(url) + 16;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, &addSize, &head);
  MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &addSize, &head);
  if (head > MaxRequestHead)
    return send(connection, url, method,
                textResponse(431, "the request line and headers may take 8 KB at most"));

  HttpRequest request;
  request.method = method;
  request.path = url;
  request.clientAddress = clientAddress(connection);
  request.parameter = [connection](const char *key) {
    return lookup(connection, MHD_GET_ARGUMENT_KIND, key);
  };
  request.header = [connection](const char *key) {
    return lookup(connection, MHD_HEADER_KIND, key);
  };
  std::optional<PendingCount> pending;
  HttpResponse response = guarded([&] {
    auto outcome = service_.handle(request);
    if (PendingCount *count = std::get_if<PendingCount>(&outcome)) {
      pending = std::move(*count);
      return HttpResponse();
    }
    return std::move(std::get<HttpResponse>(outcome));
  });
  if (!pending)
    return send(connection, url, method, std::move(response));
  // The worker serves other connections while the visit waits for its commit.
  state->finish = std::move(pending->finish);
  ++suspended;
  MHD_suspend_connection(connection);
  service_.count(std::move(pending->name),
                 [this, state, connection](std::optional<std::int64_t> value) {
                   state->counted = value;
                   MHD_resume_connection(connection);
                   --suspended;
                 });
  return MHD_YES;
}

HttpResponse HttpServer::guarded(const std::function<HttpResponse()> &make) {
  try {
    return make();
  } catch (const StoreError &error) {
    logLine(LogLevel::Error, error.what());
    HttpResponse response =
        textResponse(503, "the count store cannot be reached; nothing was counted");
    response.headers.emplace_back("Retry-After", "5");
    return response;
  } catch (const TallymintError &error) {
    logLine(LogLevel::Error, "a design cannot be drawn: " + error.message().toStdString());
    return textResponse(500, "the design cannot be drawn");
  } catch (const std::exception &error) {
    logLine(LogLevel::Error, std::string("request failed: ") + error.what());
    return textResponse(500, "internal error");
  }
}

int HttpServer::send(void *connectionPointer, const char *url, const char *method,
                     const HttpResponse &response) {
  auto *connection = static_cast<MHD_Connection *>(connectionPointer);
  if (options_.accessLog)
    logLine(LogLevel::Info, clientAddress(connection) + " \"" + printable(method, 16) + " " +
                                printable(url) + "\" " + std::to_string(response.status) + " " +
                                std::to_string(response.body.size()));
  MHD_Response *reply = MHD_create_response_from_buffer(
      response.body.size(), const_cast<char *>(response.body.data()), MHD_RESPMEM_MUST_COPY);
  MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
  for (const auto &[name, value] : response.headers)
    MHD_add_response_header(reply, name.c_str(), value.c_str());
  if (stopping || response.status == 431)
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued = MHD_queue_response(connection, unsigned(response.status), reply);
  MHD_destroy_response(reply);
  return queued;
}

void HttpServer::completed(void **statePointer) {
  if (auto *state = static_cast<RequestState *>(*statePointer)) {
    delete state;
    --inFlight;
  }
  *statePointer = nullptr;
}

} // namespace tallymint::serve
