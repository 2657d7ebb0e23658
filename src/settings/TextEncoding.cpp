/*
 * Converts between bytes and QString for each TextEncoding. UTF-8 and UTF-16 go through Qt's
 * codecs, and CP932 goes through iconv. A TextCodec opens each iconv descriptor on first use,
 * keeps it for later calls and closes it when destroyed. detectTextEncoding() picks an encoding
 * from a leading byte-order mark, then from whether the bytes are valid UTF-8. decodeText() and
 * encodeText() build a new codec for each call.
 */
#include "settings/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace tallymint {

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
constexpr char Utf16LEBom[] = "\xFF\xFE";
constexpr char Utf16BEBom[] = "\xFE\xFF";
constexpr char16_t ReplacementCharacter = 0xFFFD;
// The value iconv_open returns on failure.
const iconv_t NoIconv = reinterpret_cast<iconv_t>(-1);

bool isValidUtf8(const QByteArray &bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  (void)QString(decoder.decode(bytes));
  return !decoder.hasError();
}

/// Opens a descriptor on first use; nullptr when glibc lacks the conversion.
iconv_t openIconv(void *&slot, const char *to, const char *from) {
  if (!slot) {
    const iconv_t cd = iconv_open(to, from);
    // A failed open leaves the slot null, so a later call tries again.
    if (cd == NoIconv)
      return NoIconv;
    slot = cd;
  }
  // Resets the shift state, so a reused descriptor starts clean for each conversion.
  iconv(static_cast<iconv_t>(slot), nullptr, nullptr, nullptr, nullptr); // initial state
  return static_cast<iconv_t>(slot);
}

QString decodeCp932(iconv_t cd, const QByteArray &bytes) {
  // Every CP932 byte or byte pair gives at most one UTF-16 code unit.
  QByteArray out(bytes.size() * 2 + 2, Qt::Uninitialized);
  char *in = const_cast<char *>(bytes.constData());
  size_t inLeft = size_t(bytes.size());
  char *outPtr = out.data();
  size_t outLeft = size_t(out.size());
  while (inLeft > 0) {
    // Success means every byte has been converted. A cut-off sequence at the end, such as a lone
    // lead byte, fails here and is replaced below. For "ab" followed by a lone lead byte, the
    // result is "ab" plus U+FFFD.
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1) || errno == E2BIG || outLeft < 2)
      break; // done; E2BIG cannot happen with the size above, so stop rather than loop
    // An invalid or cut-off sequence: one replacement character, then go on after its
    // first byte, so one bad byte never hides the text that follows it.
    const char16_t replacement = ReplacementCharacter;
    std::memcpy(outPtr, &replacement, 2);
    outPtr += 2;
    outLeft -= 2;
    ++in;
    --inLeft;
    // Clears any partial state left by the failed sequence before the next try.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // The number of UTF-16 units is the number of bytes written, halved.
  return QString(reinterpret_cast<const QChar *>(out.constData()), (outPtr - out.constData()) / 2);
}

std::optional<QByteArray> encodeCp932(iconv_t cd, const QString &text) {
  QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
  // Each UTF-16 unit gets two bytes of room, plus some spare. Output that does not fit makes iconv
  // fail, and the result is then empty.
  QByteArray out(text.size() * 2 + 16, Qt::Uninitialized);
  char *in = utf16.data();
  size_t inLeft = size_t(utf16.size());
  char *outPtr = out.data();
  size_t outLeft = size_t(out.size());
  // The second call flushes any output still pending; a character CP932 cannot hold fails the
  // first call.
  if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == size_t(-1) ||
      iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == size_t(-1))
    return std::nullopt;
  out.truncate(outPtr - out.constData());
  return out;
}

} // namespace

TextCodec::TextCodec(TextEncoding encoding) : encoding_(encoding) {}

TextCodec::~TextCodec() {
  if (toUnicode_)
    iconv_close(static_cast<iconv_t>(toUnicode_));
  if (fromUnicode_)
    iconv_close(static_cast<iconv_t>(fromUnicode_));
}

QString TextCodec::decode(const QByteArray &bytes) {
  switch (encoding_) {
  case TextEncoding::Utf8:
  case TextEncoding::Utf8Bom:
    return QString::fromUtf8(bytes);
  case TextEncoding::Utf16LE:
    return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
  case TextEncoding::Utf16BE:
    return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
  case TextEncoding::Cp932: {
    // ASCII is the same in CP932, so iconv is skipped.
    if (isPlainAscii(bytes))
      return QString::fromLatin1(bytes);
    const iconv_t cd = openIconv(toUnicode_, "UTF-16LE", "CP932");
    // Without the conversion, each byte becomes one Latin-1 character rather than being lost.
    return cd == NoIconv ? QString::fromLatin1(bytes) : decodeCp932(cd, bytes);
  }
  }
  return {};
}

std::optional<QByteArray> TextCodec::encode(const QString &text) {
  switch (encoding_) {
  case TextEncoding::Utf8:
  case TextEncoding::Utf8Bom:
    return text.toUtf8();
  case TextEncoding::Utf16LE:
    return QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
  case TextEncoding::Utf16BE:
    return QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
  case TextEncoding::Cp932: {
    const iconv_t cd = openIconv(fromUnicode_, "CP932", "UTF-16LE");
    // No descriptor means no CP932 bytes, so the encoding reports that nothing can be encoded.
    if (cd == NoIconv)
      return std::nullopt;
    return encodeCp932(cd, text);
  }
  }
  return std::nullopt;
}

TextEncoding detectTextEncoding(const QByteArray &bytes) {
  if (bytes.startsWith(Utf8Bom))
    return TextEncoding::Utf8Bom;
  if (bytes.startsWith(Utf16LEBom))
    return TextEncoding::Utf16LE;
  if (bytes.startsWith(Utf16BEBom))
    return TextEncoding::Utf16BE;
  // Text that has no mark and is valid UTF-8, including plain ASCII and empty input, is treated as
  // UTF-8; anything else is taken as CP932.
  return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

bool isPlainAscii(const QByteArray &bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

QByteArray byteOrderMark(TextEncoding encoding) {
  switch (encoding) {
  case TextEncoding::Utf8Bom:
    return QByteArray(Utf8Bom);
  case TextEncoding::Utf16LE:
    return QByteArray(Utf16LEBom);
  case TextEncoding::Utf16BE:
    return QByteArray(Utf16BEBom);
  case TextEncoding::Utf8:
  case TextEncoding::Cp932:
    break;
  }
  // Plain UTF-8 and CP932 carry no mark.
  return {};
}

int codeUnitSize(TextEncoding encoding) {
  // Two bytes per unit for either UTF-16 order, one byte otherwise.
  return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1;
}

QString decodeText(const QByteArray &bytes, TextEncoding encoding) {
  return TextCodec(encoding).decode(bytes);
}

std::optional<QByteArray> encodeText(const QString &text, TextEncoding encoding) {
  return TextCodec(encoding).encode(text);
}

// True only when a CP932 conversion exists and every character of `text` converts.
bool fitsCp932(const QString &text) { return encodeText(text, TextEncoding::Cp932).has_value(); }

} // namespace tallymint
