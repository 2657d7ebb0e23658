/*
 * Runs the serve command. It blocks the handled signals, opens the count store, loads the designs
 * and starts the HTTP server. The main thread then waits in sigwait: SIGHUP reloads the designs,
 * while SIGTERM or SIGINT stops the server with a grace period. Teardown destroys the server
 * before the service. importCounts copies an SQLite tb_count table into a store through raiseTo,
 * and exportCounts writes a store's counts as CSV, optionally to a file.
 */
#include "serve/ServeRun.h"

#include "serve/CountStore.h"
#include "serve/CounterService.h"
#include "serve/DesignCatalog.h"
#include "serve/HttpServer.h"
#include "serve/ServeLog.h"
#include "settings/AtomicWrite.h"

#include <sqlite3.h>

#include <csignal>
#include <pthread.h>
#include <thread>

namespace tallymint::serve {

namespace {

// Requests in flight at SIGTERM get this long to finish.
constexpr int StopGraceMs = 10000;

void logProblems(const QStringList &problems) {
  for (const QString &problem : problems)
    logLine(LogLevel::Warning, problem.toStdString());
}

} // namespace

int runServe(const ServeOptions &options) {
  // Signals are taken by this thread alone (sigwait below), never by a worker mid-request:
  // the mask is set before any worker thread starts and is inherited by every one.
  sigset_t handledSignals;
  sigemptyset(&handledSignals);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    sigaddset(&handledSignals, signal);
  pthread_sigmask(SIG_BLOCK, &handledSignals, nullptr);
  // With SIGPIPE ignored, writing to a socket the client has closed yields an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  // Zero or negative means one thread per hardware thread; hardware_concurrency may report 0,
  // hence the minimum of 1.
  const int threads = options.threads > 0 ? options.threads
                                          : int(std::max(1u, std::thread::hardware_concurrency()));
  std::unique_ptr<CountStore> store;
  try {
    // The store gets as many connections as there are worker threads.
    store = openCountStore(options.store.toStdString(), threads);
  } catch (const StoreError &error) {
    logLine(LogLevel::Error, error.what());
    return 1;
  }
  const std::string storeName = store->describe();
  QStringList problems;
  auto catalog = DesignCatalog::load(options.designsFolder, nullptr, &problems);
  logProblems(problems);

  auto service =
      std::make_unique<CounterService>(std::move(store), catalog, options.maxNewNamesPerMinute);
  HttpServerOptions http;
  http.host = options.host.toStdString();
  http.port = options.port;
  http.threads = threads;
  http.accessLog = options.accessLog;
  auto server = std::make_unique<HttpServer>(*service, http);
  try {
    server->start();
  } catch (const std::exception &error) {
    logLine(LogLevel::Error, error.what());
    return 1;
  }
  const std::string shownHost =
      http.host.find(':') != std::string::npos && !http.host.starts_with('[')
          ? "[" + http.host + "]"
          : http.host;
  logLine(LogLevel::Info, "listening on http://" + shownHost + ":" +
                              std::to_string(server->port()) + " with " + std::to_string(threads) +
                              " threads, " + std::to_string(catalog->size()) +
                              " designs, counts in " + storeName);
  for (;;) {
    int signal = 0;
    // A failed sigwait just waits again.
    if (sigwait(&handledSignals, &signal) != 0)
      continue;
    if (signal == SIGHUP) {
      QStringList reloadProblems;
      auto reloaded =
          DesignCatalog::load(options.designsFolder, service->designs().get(), &reloadProblems);
      logProblems(reloadProblems);
      // The server keeps running while the catalog is swapped; only the reload's problems are
      // logged.
      service->setDesigns(reloaded);
      logLine(LogLevel::Info,
              "designs loaded again: " + std::to_string(reloaded->size()) + " designs");
      continue;
    }
    logLine(LogLevel::Info,
            std::string("stopping on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT"));
    server->stop(StopGraceMs);
    break;
  }
  // The server goes first, so no request can reach the service after the service is destroyed.
  server.reset();
  service.reset(); // commits what it holds, then closes the store
  logLine(LogLevel::Info, "stopped; the count store is closed");
  return 0;
}

QStringList importCounts(const QString &storeSpec, const QString &file) {
  sqlite3 *source = nullptr;
  const std::string path = file.toStdString();
  // Read only, and never created: a mistyped name must not leave an empty file behind.
  if (sqlite3_open_v2(path.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can hand back a handle even on failure, so it is closed here too.
    sqlite3_close(source);
    throw StoreError(path + " cannot be opened as a SQLite file");
  }
  sqlite3_stmt *rows = nullptr;
  if (sqlite3_prepare_v2(source, "SELECT name, num FROM tb_count", -1, &rows, nullptr) !=
      SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(source);
    sqlite3_close(source);
    throw StoreError(path + " holds no counts table tb_count(name, num): " + reason);
  }
  std::vector<NamedCount> counts;
  QStringList lines;
  int rc;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const unsigned char *name = sqlite3_column_text(rows, 0);
    // A NULL name becomes the empty string, which isValidCountName then judges like any other
    // name.
    const std::string text = name ? reinterpret_cast<const char *>(name) : "";
    const std::int64_t num = sqlite3_column_int64(rows, 1);
    // Unusable rows are skipped with a note rather than ending the import; the name is passed
    // through printable and cut to 80 characters.
    if (!isValidCountName(text) || num < 0) {
      lines << QStringLiteral("skipped a row whose name or count cannot be served: %1")
                   .arg(QString::fromStdString(printable(text, 80)));
      continue;
    }
    counts.emplace_back(text, num);
  }
  sqlite3_finalize(rows);
  sqlite3_close(source);
  // A read error throws before any store is opened, so nothing is imported from a partly read
  // file.
  if (rc != SQLITE_DONE)
    throw StoreError(path + " cannot be read to its end");
  auto store = openCountStore(storeSpec.toStdString(), 1);
  // raiseTo only raises counts, so importing the same file twice neither doubles nor lowers them.
  store->raiseTo(counts);
  lines << QStringLiteral("imported %1 counts into %2")
               .arg(counts.size())
               .arg(QString::fromStdString(store->describe()));
  return lines;
}

QByteArray exportCounts(const QString &storeSpec, const QString &output) {
  auto store = openCountStore(storeSpec.toStdString(), 1);
  QByteArray csv = "name,count\n";
  for (const auto &[name, count] : store->all())
    csv += QByteArray::fromStdString(name) + ',' + QByteArray::number(count) + '\n';
  // With no output path, the CSV is only returned to the caller.
  if (!output.isEmpty())
    writeFileAtomically(output, csv);
  return csv;
}

} // namespace tallymint::serve
