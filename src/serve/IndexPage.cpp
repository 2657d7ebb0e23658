/*
 * Builds the HTML page served at "/" from the design catalog and the request's headers. The origin
 * shown in the snippets comes from the Host header, but only when isPlainHost accepts it;
 * otherwise "your-host" stands in. For each listed design, the page gets a preview image plus the
 * markup to copy. That markup is HTML-escaped as a whole so the page shows it as text. Design
 * names are escaped twice: percent-encoded inside URLs and HTML-escaped where shown.
 */
#include "serve/IndexPage.h"

#include "export/GeneratedText.h"

#include <cstdio>

namespace tallymint::serve {

namespace {

// Accepts only letters, digits, '.', '-', ':' and brackets, so "example.org:8080" and "[::1]:8080"
// pass, while a Host holding a quote, space or '<' is refused.
bool isPlainHost(const std::string &host) {
  if (host.empty() || host.size() > 255)
    return false;
  for (const char c : host)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '-' || c == ':' || c == '[' || c == ']'))
      return false;
  return true;
}

std::string urlEncoded(const std::string &text) {
  std::string out;
  // Works byte by byte, so each byte of a multi-byte UTF-8 character is escaped on its own; for
  // example, "dark mode" becomes "dark%20mode".
  for (const unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
        c == '_' || c == '-') {
      out += char(c);
    } else {
      // Four bytes hold '%', two hex digits and the terminating NUL; because c is unsigned, the
      // value is at most FF.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

/// The kits' HTML escaping, for the page's UTF-8 text.
std::string htmlEscaped(const std::string &text) {
  return tallymint::htmlEscaped(QString::fromStdString(text)).toStdString();
}

} // namespace

std::string indexPage(const DesignCatalog &designs, const QueryLookup &header) {
  const std::optional<std::string> host = header("Host");
  const std::optional<std::string> proto = header("X-Forwarded-Proto");
  const std::string origin = (proto && *proto == "https" ? "https://" : "http://") +
                             (host && isPlainHost(*host) ? *host : std::string("your-host"));
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<title>Tallymint counters</title><style>body{font-family:sans-serif;margin:2em}"
      "section{margin-bottom:2em}pre{background:#f4f4f4;padding:.5em;overflow-x:auto}"
      "</style></head><body><h1>Counters served here</h1>"
      "<p>Put one of these lines in a page; replace <code>your-name</code> by a name of "
      "your own (1 to 64 of A-Z a-z 0-9 . _ : -). Each view adds one.</p>\n";
  for (const QString &name : designs.listed()) {
    const std::string theme = urlEncoded(name.toStdString());
    const std::string shown = htmlEscaped(name.toStdString());
    const std::string counter = origin + "/@your-name?theme=" + theme;
    // "&amp;" is needed because the query sits inside an HTML attribute.
    page += "<section><h2>" + shown + "</h2><img src=\"/@preview?theme=" + theme +
            "&amp;num=1234567\" alt=\"1234567 in " + shown + "\"><pre>";
    if (designs.darkPair(name)) {
      // Designs with a dark pair also get a picture snippet that picks darkmode=1 or darkmode=0
      // from the reader's colour scheme.
      page += htmlEscaped("<picture>\n  <source media=\"(prefers-color-scheme: dark)\" srcset=\"" +
                          counter + "&darkmode=1\">\n  <img src=\"" + counter +
                          "&darkmode=0\" alt=\"visits\">\n</picture>");
      page += "\n";
    }
    page += htmlEscaped("<img src=\"" + counter + "\" alt=\"visits\">") + "</pre></section>\n";
  }
  page += "</body></html>\n";
  return page;
}

} // namespace tallymint::serve
