#pragma once
/// Text encodings of settings files: UTF-8 with or without BOM, UTF-16 with BOM (either
/// byte order) and CP932, the legacy Japanese code page of older files (through glibc's
/// iconv). QtCore only, so it is usable headless.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tallymint {

enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Cp932 };

/// The encoding of `bytes`: a BOM decides first; otherwise valid UTF-8 (plain ASCII
/// included) is UTF-8 and anything else is CP932.
TextEncoding detectTextEncoding(const QByteArray &bytes);

/// Whether every byte is below 0x80 (text that reads the same in UTF-8 and CP932).
bool isPlainAscii(const QByteArray &bytes);

/// The BOM that starts a file in `encoding` (empty for UTF-8 without BOM and CP932).
QByteArray byteOrderMark(TextEncoding encoding);

/// Converts text of one encoding both ways; keeps its iconv descriptors open, so decoding
/// a file line by line costs no more than decoding it at once.
class TextCodec {
public:
  explicit TextCodec(TextEncoding encoding);
  ~TextCodec();
  TextCodec(const TextCodec &) = delete;
  TextCodec &operator=(const TextCodec &) = delete;

  TextEncoding encoding() const { return encoding_; }
  /// Decodes `bytes` (without BOM). Sequences that are invalid in the encoding become
  /// U+FFFD, one for each byte that starts no valid character; never fails.
  QString decode(const QByteArray &bytes);
  /// Encodes `text` (without BOM); nothing when a character has no form in the encoding
  /// (only CP932 can lack characters).
  std::optional<QByteArray> encode(const QString &text);

private:
  TextEncoding encoding_;
  void *toUnicode_ = nullptr;   // iconv_t, CP932 only, opened on first use
  void *fromUnicode_ = nullptr; // iconv_t, CP932 only, opened on first use
};

/// Decodes `bytes` (without BOM). Sequences that are invalid in the encoding become
/// U+FFFD; never fails.
QString decodeText(const QByteArray &bytes, TextEncoding encoding);

/// Encodes `text` (without BOM); empty when a character cannot be represented (only
/// CP932 can lack characters).
std::optional<QByteArray> encodeText(const QString &text, TextEncoding encoding);

/// Whether every character of `text` has a CP932 form.
bool fitsCp932(const QString &text);

/// Bytes per code unit: 2 for UTF-16, else 1. Line breaks are one code unit each.
int codeUnitSize(TextEncoding encoding);

} // namespace tallymint
