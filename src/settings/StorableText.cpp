/*
 * Checks whether text can be written to a settings value or used as a file name, and escapes it
 * for messages.
 */
#include "settings/StorableText.h"

namespace tallymint {

namespace {
// Covers C0 (below 0x20), DEL (0x7F) and C1 (0x80 to 0x9F).
bool isControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }
} // namespace

bool isStorableText(const QString &text) {
  for (const QChar c : text)
    if (isControl(c.unicode()) || c == QChar::ReplacementCharacter)
      return false;
  return true;
}

bool isStorableValue(const QString &text) {
  // Trimming shortens the text whenever there is white space at either end.
  return isStorableText(text) && text.trimmed().size() == text.size();
}

QString visibleText(const QString &text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
    case u'\n':
      shown += QLatin1String("\\n");
      break;
    case u'\r':
      shown += QLatin1String("\\r");
      break;
    case u'\t':
      shown += QLatin1String("\\t");
      break;
    default:
      if (isControl(c.unicode()))
        shown += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
      else
        shown += c;
    }
  }
  return shown;
}

} // namespace tallymint
