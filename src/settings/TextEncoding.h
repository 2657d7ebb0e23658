#pragma once
/// Text encodings of settings files: UTF-8 with or without BOM, UTF-16 with BOM (either
/// byte order) and CP932, the legacy Japanese code page of older files (through glibc's
/// iconv). QtCore only, so it is usable headless.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tallymint {

enum class TTextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Cp932 };

/// The encoding of `bytes`: a BOM decides first; otherwise valid UTF-8 (plain ASCII
/// included) is UTF-8 and anything else is CP932.
TTextEncoding DetectTextEncoding(const QByteArray &bytes);

/// Whether every byte is below 0x80 (text that reads the same in UTF-8 and CP932).
bool IsPlainAscii(const QByteArray &bytes);

/// The BOM that starts a file in `encoding` (empty for UTF-8 without BOM and CP932).
QByteArray ByteOrderMark(TTextEncoding encoding);

/// Converts text of one encoding both ways; keeps its iconv descriptors open, so decoding
/// a file line by line costs no more than decoding it at once.
class TTextCodec {
public:
  explicit TTextCodec(TTextEncoding encoding);
  ~TTextCodec();
  TTextCodec(const TTextCodec &) = delete;
  TTextCodec &operator=(const TTextCodec &) = delete;

  TTextEncoding Encoding() const { return encoding_; }
  /// Decodes `bytes` (without BOM). Sequences that are invalid in the encoding become
  /// U+FFFD, one for each byte that starts no valid character; never fails.
  QString Decode(const QByteArray &bytes);
  /// Encodes `text` (without BOM); nothing when a character has no form in the encoding
  /// (only CP932 can lack characters).
  std::optional<QByteArray> Encode(const QString &text);

private:
  TTextEncoding encoding_;
  void *toUnicode_ = nullptr;   // iconv_t, CP932 only, opened on first use
  void *fromUnicode_ = nullptr; // iconv_t, CP932 only, opened on first use
};

/// Decodes `bytes` (without BOM). Sequences that are invalid in the encoding become
/// U+FFFD; never fails.
QString DecodeText(const QByteArray &bytes, TTextEncoding encoding);

/// Encodes `text` (without BOM); empty when a character cannot be represented (only
/// CP932 can lack characters).
std::optional<QByteArray> EncodeText(const QString &text, TTextEncoding encoding);

/// Whether every character of `text` has a CP932 form.
bool FitsCp932(const QString &text);

/// Bytes per code unit: 2 for UTF-16, else 1. Line breaks are one code unit each.
int CodeUnitSize(TTextEncoding encoding);

} // namespace tallymint
