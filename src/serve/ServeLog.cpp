#include "serve/ServeLog.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tallymint::serve {

namespace {

/// Whether standard error is the journal's stream: JOURNAL_STREAM names its device and inode
/// (and is inherited by children whose stderr may go elsewhere).
bool stderrIsJournal() {
  const char *stream = std::getenv("JOURNAL_STREAM");
  unsigned long long device = 0, inode = 0;
  struct stat status {};
  return stream && std::sscanf(stream, "%llu:%llu", &device, &inode) == 2 &&
         fstat(STDERR_FILENO, &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

} // namespace

void logLine(LogLevel level, const std::string &text) {
  // journald reads "<N>" at the start of a line as its priority; a terminal shows plain text.
  static const bool journal = stderrIsJournal();
  static std::mutex mutex;
  std::string line = journal ? "<" + std::to_string(int(level)) + ">" : std::string();
  // One event, one line: a library's message over several lines is joined.
  std::string oneLine;
  for (const char c : text)
    if (c == '\n' || c == '\r' || c == '\t') {
      if (!oneLine.empty() && oneLine.back() != ' ')
        oneLine += ' ';
    } else {
      oneLine += c;
    }
  line += "tallymint-cli serve: " + oneLine + "\n";
  std::lock_guard lock(mutex);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

std::string printable(const std::string &text, size_t limit) {
  std::string out;
  for (const unsigned char c : text) {
    if (out.size() >= limit) {
      out += "...";
      break;
    }
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
      out += char(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out;
}

} // namespace tallymint::serve
