#pragma once
/// `tallymint-cli serve` and `tallymint-cli counts` once their options are understood.

#include <QString>

namespace tallymint::serve {

struct ServeOptions {
  QString host = QStringLiteral("127.0.0.1");
  int port = 8080;
  QString designsFolder;                           // empty: the gallery only
  QString store = QStringLiteral("counts.sqlite"); // a SQLite file or a postgresql:// URL
  int threads = 0;                                 // 0: one per core
  int maxNewNamesPerMinute = 60;
  bool accessLog = false;
};

/// Serves until SIGTERM or SIGINT; SIGHUP loads the designs again. Returns the exit status:
/// 0 after a clean stop, 1 when the store or the address cannot be used.
int runServe(const ServeOptions &options);

/// counts import: raises the store's counts to those of the Moe-Counter SQLite file `file`
/// (table tb_count(name, num)). Returns the lines to print; throws StoreError.
QStringList importCounts(const QString &store, const QString &file);
/// counts export: every count as CSV (name,count), written to `output` atomically, or
/// returned when `output` is empty. Throws StoreError or TallymintError.
QByteArray exportCounts(const QString &store, const QString &output);

} // namespace tallymint::serve
