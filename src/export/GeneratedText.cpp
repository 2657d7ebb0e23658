/*
 * Escapes and quotes text for the formats the exports write: quoted BMFont values, XML and HTML
 * text, Markdown inline code, URL parts and query strings, and JavaScript string literals. It also
 * fills @KEY@ templates. Each function walks the input one UTF-16 code unit at a time and builds a
 * new string, holding no state between calls. Control characters and U+2028/U+2029 are handled in
 * every format that could break on them.
 */
#include "export/GeneratedText.h"

#include "settings/StorableText.h"

#include <QByteArray>

#include <algorithm>

namespace tallymint {

namespace {

// C0 controls (tab, LF and CR included), DEL 0x7F and the C1 range 0x80 to 0x9F.
bool isControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }
// U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR.
bool isLineSeparator(char16_t unit) { return unit == 0x2028 || unit == 0x2029; }

/// A character that a quoted BMFont value cannot hold. "=" too: PixiJS's reader cuts a value
/// at its first "=" (face="a=b" reads as "a"), and the font would no longer be found by name.
bool breaksBmFontValue(char16_t unit) {
  return unit == u'"' || unit == u'=' || isControl(unit) || isLineSeparator(unit);
}

QString hexEscape(const char *prefix, char16_t unit, int width) {
  return QLatin1String(prefix) + QStringLiteral("%1").arg(int(unit), width, 16, QLatin1Char('0'));
}

} // namespace

QString bmFontNameProblem(const QString &name) {
  for (const QChar c : name)
    if (breaksBmFontValue(c.unicode()))
      return QStringLiteral("a font name cannot hold a quote, \"=\", a line break, a control "
                            "character, U+2028 or U+2029: '%1'")
          .arg(visibleText(name)
                   .replace(QChar(0x2028), QLatin1String("\\u2028"))
                   .replace(QChar(0x2029), QLatin1String("\\u2029")));
  return {};
}

// Replaces each bad unit one for one, so the length is kept: a="b" becomes a__b_.
QString bmFontSafeName(const QString &name) {
  QString safe = name;
  for (QChar &c : safe)
    if (breaksBmFontValue(c.unicode()))
      c = u'_';
  return safe;
}

// A well-formed surrogate pair is copied whole. A lone surrogate, another C0 control, U+FFFE or
// U+FFFF cannot appear in XML 1.0, so each becomes U+FFFD. Tab, LF and CR become character
// references so an attribute value keeps them, where attribute normalization would turn them into
// spaces.
QString xmlEscaped(const QString &text) {
  QString escaped;
  escaped.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      escaped += text.at(i);
      escaped += text.at(++i);
      continue;
    }
    switch (unit) {
    case u'&':
      escaped += QLatin1String("&amp;");
      break;
    case u'<':
      escaped += QLatin1String("&lt;");
      break;
    case u'>':
      escaped += QLatin1String("&gt;");
      break;
    case u'"':
      escaped += QLatin1String("&quot;");
      break;
    case u'\'':
      escaped += QLatin1String("&apos;");
      break;
    case u'\t':
      escaped += QLatin1String("&#9;");
      break;
    case u'\n':
      escaped += QLatin1String("&#10;");
      break;
    case u'\r':
      escaped += QLatin1String("&#13;");
      break;
    default:
      if (unit < 0x20 || QChar::isSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF)
        escaped += QChar(QChar::ReplacementCharacter);
      else
        escaped += QChar(unit);
    }
  }
  return escaped;
}

// Only the five markup characters are replaced. The apostrophe uses the numeric &#39;, and every
// other unit, control characters included, is copied unchanged.
QString htmlEscaped(const QString &text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
    case u'&':
      escaped += QLatin1String("&amp;");
      break;
    case u'<':
      escaped += QLatin1String("&lt;");
      break;
    case u'>':
      escaped += QLatin1String("&gt;");
      break;
    case u'"':
      escaped += QLatin1String("&quot;");
      break;
    case u'\'':
      escaped += QLatin1String("&#39;");
      break;
    default:
      escaped += c;
    }
  }
  return escaped;
}

// Line separators and controls are first made visible, so the code span stays on one line.
QString markdownCode(const QString &text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    if (isLineSeparator(c.unicode()))
      shown += hexEscape("\\u", c.unicode(), 4);
    else if (isControl(c.unicode()))
      shown += visibleText(QString(c));
    else
      shown += c;
  }
  // The fence: one backtick more than the longest run inside.
  qsizetype longest = 0, run = 0;
  // run counts consecutive backticks and resets on any other unit. For "a``b", longest is 2 and
  // the fence is three backticks.
  for (const QChar c : shown) {
    run = c == u'`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  const QString fence(longest + 1, u'`');
  // A space goes inside each fence when the text starts or ends with a backtick, so that backtick
  // is not read as part of the fence. Empty text also gets them, which gives a backtick, two
  // spaces and a backtick.
  const bool pad = shown.startsWith(u'`') || shown.endsWith(u'`') || shown.isEmpty();
  const QString space = pad ? QStringLiteral(" ") : QString();
  return fence + space + shown + space + fence;
}

// Percent-encodes the UTF-8 bytes of the text, leaving unreserved characters and "@" as they are.
// For example, "a b/c" becomes "a%20b%2Fc".
QString urlPart(const QString &text) {
  return QString::fromLatin1(text.toUtf8().toPercentEncoding("@"));
}

// The fragment is split off and added back at the end. "p.html?a=1#top" with "b=2" gives
// "p.html?a=1&b=2#top". An address that ends in "?" or "&" gets no extra separator.
QString withQueryParameter(const QString &address, const QString &parameter) {
  const qsizetype hash = address.indexOf(u'#');
  const QString base = hash < 0 ? address : address.left(hash);
  const QString fragment = hash < 0 ? QString() : address.mid(hash);
  const qsizetype question = base.indexOf(u'?');
  QString joined = base;
  if (question < 0)
    joined += u'?';
  else if (question + 1 < base.size() && !base.endsWith(u'&'))
    joined += u'&';
  return joined + parameter + fragment;
}

QString javaScriptString(const QString &text) {
  QString literal = QStringLiteral("\"");
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    switch (unit) {
    case u'"':
      literal += QLatin1String("\\\"");
      break;
    case u'\\':
      literal += QLatin1String("\\\\");
      break;
    case u'\n':
      literal += QLatin1String("\\n");
      break;
    case u'\r':
      literal += QLatin1String("\\r");
      break;
    case u'\t':
      literal += QLatin1String("\\t");
      break;
    default:
      if (unit < 0x20 || unit == u'<' || (unit >= 0x7F && unit <= 0x9F) || isLineSeparator(unit))
        literal += hexEscape("\\u", unit, 4);
      else
        literal += c;
    }
  }
  return literal + u'"';
}

// Text between two "@" is a key. A known key is replaced and scanning goes on after its closing
// "@". Otherwise one "@" is kept and scanning goes on right after it. "mail@host @W@" with W=20
// gives "mail@host 20". Inserted values are never rescanned, and "@@" never matches.
QString filledTemplate(const QString &templateText,
                       std::initializer_list<std::pair<const char *, QString>> values) {
  QString filled;
  filled.reserve(templateText.size());
  qsizetype at = 0;
  while (at < templateText.size()) {
    const qsizetype start = templateText.indexOf(u'@', at);
    if (start < 0)
      break;
    filled += QStringView(templateText).mid(at, start - at);
    const qsizetype end = templateText.indexOf(u'@', start + 1);
    const QStringView key =
        end < 0 ? QStringView() : QStringView(templateText).mid(start + 1, end - start - 1);
    const auto value = std::find_if(values.begin(), values.end(), [&](const auto &entry) {
      return !key.isEmpty() && key == QLatin1String(entry.first);
    });
    if (value == values.end()) {
      filled += u'@';
      at = start + 1;
    } else {
      filled += value->second;
      at = end + 1;
    }
  }
  // Copies the rest after the last marker, including a lone trailing "@".
  filled += QStringView(templateText).mid(at);
  return filled;
}

} // namespace tallymint
