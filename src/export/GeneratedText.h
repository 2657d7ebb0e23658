#pragma once
/// How a name (a face, a folder, a file) is written into the text files of an export: one
/// rule per format, used by every writer of that format, so a name is always data and never
/// structure (no second line in a .fnt, no element in XML or HTML, no link or raw HTML in a
/// README). Pure string work (QtCore).

#include <QString>

#include <initializer_list>
#include <utility>

namespace tallymint {

/// Empty when `name` can stand in a quoted BMFont text value as given; otherwise why not.
/// BMFont text has no escapes: a quote ends the value, a line break or another control
/// character starts a new line, U+2028/U+2029 are line ends to some engines' parsers, and
/// PixiJS's parser cuts a value at an "=".
QString bmFontNameProblem(const QString &name);

/// `name` with each character that bmFontNameProblem() refuses replaced by "_": the form a
/// name from a design or a folder takes in a .fnt (and, so that they agree, everywhere else
/// the face is named).
QString bmFontSafeName(const QString &name);

/// `text` as XML 1.0 character data or an attribute value: & < > " ' escaped, tab, line feed
/// and carriage return as character references (an attribute keeps them), and characters
/// XML cannot hold (other C0 controls, lone surrogates, U+FFFE, U+FFFF) replaced by U+FFFD.
QString xmlEscaped(const QString &text);

/// `text` as HTML text or a quoted attribute value: & < > " ' escaped.
QString htmlEscaped(const QString &text);

/// `text` as a Markdown code span: fenced by a run of backticks longer than any inside it
/// (padded by a space where it starts or ends with one), so it shows literally, never as a
/// link or raw HTML. A line break could end the paragraph, so control characters and
/// U+2028/U+2029 are shown as escapes ("\n", "\x1b", "\u2028").
QString markdownCode(const QString &text);

/// `text` as one part of a URL (a path segment or a query value): UTF-8, every byte other
/// than ASCII letters, digits and "-._~@" percent-encoded, so it ends no part of the address
/// and names no scheme.
QString urlPart(const QString &text);

/// `address` with `parameter` ("darkmode=0") added to its query: after "?" when the address
/// has no query, after "&" when it has one; before a "#fragment".
QString withQueryParameter(const QString &address, const QString &parameter);

/// `text` as a double-quoted JavaScript string literal, quotes included; also safe inside an
/// HTML <script>: "<" as \u003c (no "</script>" or "<!--"), no line terminator.
QString javaScriptString(const QString &text);

/// `templateText` with each "@KEY@" of `values` replaced by its value, in one pass: a value is
/// never searched again, so a name holding "@W@" or "%1" stays as it is.
QString filledTemplate(const QString &templateText,
                       std::initializer_list<std::pair<const char *, QString>> values);

} // namespace tallymint
