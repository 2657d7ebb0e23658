#include "settings/IniFile.h"

#include "settings/AtomicWrite.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/IniValue.h"
#include "settings/TallymintError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace tallymint {

QString iniTooLargeMessage(const QString &fileName) {
  return QCoreApplication::translate("FileMessages",
                                     "%1 は設定ファイルとしては大きすぎます（%2 MB、%3 行まで）")
      .arg(fileName)
      .arg(MaxIniFileBytes / (1024 * 1024))
      .arg(MaxIniFileLines);
}

namespace {

QString foldName(QStringView name) { return name.trimmed().toString().toCaseFolded(); }

/// Where a line lies in the file's bytes, and how it ends.
struct RawLine {
  qsizetype start;
  qsizetype length;
  IniLineBreak lineBreak;
};

/// Walks `bytes` line by line, breaking at "\r\n", "\n" and "\r" counted in code units of
/// `unitSize` bytes (UTF-16 breaks are two-byte units), and calls `onLine` with each line.
/// A break at the very end opens no further line. Splitting and counting share it, so the
/// line limit counts lines exactly as they are read.
template <typename OnLine>
void forEachLine(const QByteArray &bytes, int unitSize, bool bigEndian, OnLine onLine) {
  const qsizetype size = bytes.size();
  const auto unitAt = [&](qsizetype pos) -> char16_t {
    if (unitSize == 1)
      return static_cast<unsigned char>(bytes[pos]);
    const auto lo = static_cast<unsigned char>(bytes[pos + (bigEndian ? 1 : 0)]);
    const auto hi = static_cast<unsigned char>(bytes[pos + (bigEndian ? 0 : 1)]);
    return char16_t(hi << 8 | lo);
  };
  qsizetype lineStart = 0;
  qsizetype pos = 0;
  while (pos + unitSize <= size) {
    const char16_t unit = unitAt(pos);
    if (unit != u'\n' && unit != u'\r') {
      pos += unitSize;
      continue;
    }
    IniLineBreak lineBreak = unit == u'\n' ? IniLineBreak::LF : IniLineBreak::CR;
    qsizetype breakEnd = pos + unitSize;
    if (unit == u'\r' && breakEnd + unitSize <= size && unitAt(breakEnd) == u'\n') {
      breakEnd += unitSize;
      lineBreak = IniLineBreak::CRLF;
    }
    onLine(RawLine{lineStart, pos - lineStart, lineBreak});
    lineStart = pos = breakEnd;
  }
  if (lineStart < size)
    onLine(RawLine{lineStart, size - lineStart, IniLineBreak::None});
}

QList<RawLine> splitLines(const QByteArray &bytes, int unitSize, bool bigEndian) {
  QList<RawLine> lines;
  forEachLine(bytes, unitSize, bigEndian, [&](const RawLine &line) { lines.append(line); });
  return lines;
}

/// How many lines the reader splits a file's bytes into.
qint64 countLines(const QByteArray &fileBytes) {
  const TextEncoding encoding = detectTextEncoding(fileBytes);
  QByteArray text = fileBytes.mid(byteOrderMark(encoding).size());
  if (codeUnitSize(encoding) == 2 && text.size() % 2 != 0)
    text.chop(1); // half a code unit is kept as a byte, not read as a line
  qint64 lines = 0;
  forEachLine(text, codeUnitSize(encoding), encoding == TextEncoding::Utf16BE,
              [&](const RawLine &) { ++lines; });
  return lines;
}

/// Whether open() reads these bytes as a settings file.
bool withinLimits(const QByteArray &fileBytes) {
  return fileBytes.size() <= MaxIniFileBytes && countLines(fileBytes) <= MaxIniFileLines;
}

/// The bytes of each kind of line break in `encoding`, indexed by IniLineBreak.
std::array<QByteArray, 4> lineBreakBytes(TextEncoding encoding) {
  TextCodec codec(encoding);
  return {QByteArray(), *codec.encode(QStringLiteral("\n")), *codec.encode(QStringLiteral("\r")),
          *codec.encode(QStringLiteral("\r\n"))};
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

/// Text read up to MaxIniTextLength characters, never ending in half a surrogate pair.
QString limitedText(QString text) {
  if (text.size() > MaxIniTextLength) {
    qsizetype length = MaxIniTextLength;
    if (text[length - 1].isHighSurrogate())
      --length;
    text.truncate(length);
  }
  return text;
}

} // namespace

IniFile::IniFile(const QByteArray &bytes) {
  encoding_ = detectTextEncoding(bytes);
  bom_ = byteOrderMark(encoding_);
  source_ = bytes.mid(bom_.size());
  // Half a UTF-16 code unit at the end stays the very last byte, whatever is added.
  if (codeUnitSize(encoding_) == 2 && source_.size() % 2 != 0) {
    oddTail_ = source_.right(1);
    source_.chop(1);
  }
  plainAscii_ = encoding_ == TextEncoding::Utf8 && isPlainAscii(source_);
  TextCodec codec(encoding_);
  bool lineBreakKnown = false;
  for (const RawLine &raw :
       splitLines(source_, codeUnitSize(encoding_), encoding_ == TextEncoding::Utf16BE)) {
    if (!lineBreakKnown && raw.lineBreak != IniLineBreak::None) {
      newLineBreak_ = raw.lineBreak;
      lineBreakKnown = true;
    }
    Line line;
    line.text = codec.decode(QByteArray::fromRawData(source_.constData() + raw.start, raw.length));
    line.rawStart = raw.start;
    line.rawLength = raw.length;
    line.lineBreak = raw.lineBreak;

    const QStringView text = line.text;
    qsizetype first = 0;
    while (first < text.size() && isBlank(text[first]))
      ++first;
    const qsizetype close =
        first < text.size() && text[first] == u'[' ? text.indexOf(u']', first) : -1;
    if (close > first) {
      const QString name = foldName(text.mid(first + 1, close - first - 1));
      sections_.append(Section{});
      if (!sectionIndex_.contains(name))
        sectionIndex_.insert(name, sections_.size() - 1);
    }
    sections_.last().lines.append(std::move(line));
    indexLine(sections_.last(), sections_.last().lines.size() - 1);
  }
}

void IniFile::indexLine(Section &section, qsizetype lineIndex) {
  Line &line = section.lines[lineIndex];
  const QStringView text = line.text;
  qsizetype first = 0;
  while (first < text.size() && isBlank(text[first]))
    ++first;
  if (first == text.size() || text[first] == u';' || text[first] == u'[')
    return;
  const qsizetype equals = text.indexOf(u'=', first);
  if (equals < 0)
    return;
  const QString key = foldName(text.mid(first, equals - first));
  if (key.isEmpty())
    return;
  line.valueStart = equals + 1;
  if (!section.keyLines.contains(key))
    section.keyLines.insert(key, lineIndex);
  section.lastKeyLine = std::max(section.lastKeyLine, lineIndex);
}

const IniFile::Line *IniFile::findKey(const QString &section, const QString &key) const {
  const auto sectionIt = sectionIndex_.constFind(foldName(section));
  if (sectionIt == sectionIndex_.cend())
    return nullptr;
  const Section &found = sections_[*sectionIt];
  const auto keyIt = found.keyLines.constFind(foldName(key));
  return keyIt == found.keyLines.cend() ? nullptr : &found.lines[*keyIt];
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 defaultValue) const {
  const Line *line = findKey(section, key);
  if (!line)
    return defaultValue;
  return parseIniInteger(QStringView(line->text).mid(line->valueStart).trimmed())
      .value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const {
  const Line *line = findKey(section, key);
  if (!line)
    return defaultValue;
  return limitedText(QStringView(line->text).mid(line->valueStart).trimmed().toString());
}

QString IniFile::readPath(const QString &section, const QString &key) const {
  const Line *line = findKey(section, key);
  return line ? QStringView(line->text).mid(line->valueStart).trimmed().toString() : QString();
}

void IniFile::writeInteger(const QString &section, const QString &key, qint32 value) {
  writeValue(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) {
  writeValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
  QString oneLine = value;
  oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
  writeValue(section, key, oneLine);
}

IniFile::Line IniFile::newLine(const QString &text) const {
  Line line;
  line.text = text;
  line.edited = true;
  line.lineBreak = newLineBreak_;
  return line;
}

IniFile::Section &IniFile::sectionForWriting(const QString &section) {
  const QString name = foldName(section);
  if (const auto it = sectionIndex_.constFind(name); it != sectionIndex_.cend())
    return sections_[*it];
  // A new section goes to the end of the file; the line before it must end first.
  for (qsizetype i = sections_.size() - 1; i >= 0; --i) {
    if (!sections_[i].lines.isEmpty()) {
      Line &last = sections_[i].lines.last();
      if (last.lineBreak == IniLineBreak::None)
        last.lineBreak = newLineBreak_;
      break;
    }
  }
  sections_.append(Section{});
  sections_.last().lines.append(newLine(QLatin1Char('[') + section.trimmed() + QLatin1Char(']')));
  sectionIndex_.insert(name, sections_.size() - 1);
  return sections_.last();
}

void IniFile::writeValue(const QString &section, const QString &key, const QString &value) {
  Section &target = sectionForWriting(section);
  if (const auto it = target.keyLines.constFind(foldName(key)); it != target.keyLines.cend()) {
    // In place: the key as it is spelt and any blanks after "=" stay.
    Line &line = target.lines[*it];
    qsizetype valueStart = line.valueStart;
    while (valueStart < line.text.size() && isBlank(line.text[valueStart]))
      ++valueStart;
    line.text = line.text.left(valueStart) + value;
    line.edited = true;
    return;
  }
  // After the section's last key, so blank lines and comments that close the section
  // stay in front of the next one. Later lines hold no keys, so no index moves.
  Line &previous = target.lines[target.lastKeyLine];
  if (previous.lineBreak == IniLineBreak::None)
    previous.lineBreak = newLineBreak_;
  const qsizetype at = target.lastKeyLine + 1;
  target.lines.insert(at, newLine(key.trimmed() + QLatin1Char('=') + value));
  indexLine(target, at);
}

std::optional<QByteArray> IniFile::bytesIn(TextEncoding target) const {
  // Lines keep their original bytes unless edited. Only a CP932 file that must take a
  // character CP932 lacks is written anew (in UTF-8); ASCII reads the same in every
  // encoding a file can change between.
  const bool reencodeAll = encoding_ == TextEncoding::Cp932 && target != TextEncoding::Cp932;
  TextCodec codec(target);
  // Line breaks keep their bytes: the encodings a file can change between share them.
  const std::array<QByteArray, 4> breaks = lineBreakBytes(encoding_);
  QByteArray bytes = target == encoding_ ? bom_ : byteOrderMark(target);
  bytes.reserve(source_.size() + 4096);
  for (const Section &section : sections_) {
    for (const Line &line : section.lines) {
      if (line.edited || reencodeAll) {
        const std::optional<QByteArray> encoded = codec.encode(line.text);
        if (!encoded)
          return std::nullopt;
        bytes += *encoded;
      } else {
        bytes.append(source_.constData() + line.rawStart, line.rawLength);
      }
      bytes += breaks[size_t(line.lineBreak)];
    }
  }
  return bytes + oddTail_;
}

std::pair<TextEncoding, QByteArray> IniFile::encodedFile() const {
  // Plain ASCII could be either UTF-8 or CP932; like a new file, it stays readable by the
  // older tools (CP932) as long as every character fits.
  if (encoding_ != TextEncoding::Cp932 && !(encoding_ == TextEncoding::Utf8 && plainAscii_))
    return {encoding_, *bytesIn(encoding_)};
  // CP932 is told from UTF-8 by not being valid UTF-8; text whose CP932 bytes happen to be
  // valid UTF-8 (some runs of half-width katakana) would read back wrong, so it goes to
  // UTF-8 with BOM as well.
  if (const std::optional<QByteArray> cp932 = bytesIn(TextEncoding::Cp932);
      cp932 && (isPlainAscii(*cp932) || detectTextEncoding(*cp932) == TextEncoding::Cp932))
    return {TextEncoding::Cp932, *cp932};
  return {TextEncoding::Utf8Bom, *bytesIn(TextEncoding::Utf8Bom)};
}

TextEncoding IniFile::encoding() const { return encodedFile().first; }

QByteArray IniFile::toBytes() const { return encodedFile().second; }

IniFile IniFile::open(const QString &path, bool *readable) {
  if (readable)
    *readable = false;
  const QFileInfo info(path);
  if (!info.isFile())
    return IniFile();
  if (info.size() > MaxIniFileBytes)
    throw TallymintError(iniTooLargeMessage(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return IniFile();
  // The size may have changed since it was looked at: never read more than the limit. Ask
  // for what the file holds first, as a read allocates all it asks for.
  QByteArray bytes = file.read(std::min(info.size(), MaxIniFileBytes) + 1);
  if (bytes.size() > info.size()) // it grew meanwhile
    bytes += file.read(MaxIniFileBytes + 1 - bytes.size());
  if (!withinLimits(bytes))
    throw TallymintError(iniTooLargeMessage(path));
  if (file.error() != QFileDevice::NoError)
    return IniFile();
  if (readable)
    *readable = true;
  return IniFile(bytes);
}

void IniFile::save(const QString &path) const {
  const QByteArray bytes = toBytes();
  // What is saved must open again: a save adds up to two sections and their keys, and may
  // re-encode the whole file, so a file near the limits could grow past them.
  if (!withinLimits(bytes))
    throw TallymintError(
        cannotWriteMessage(path, FileMessages::text(FileMessages::Cause::SettingsTooLarge)
                                     .arg(MaxIniFileBytes / (1024 * 1024))
                                     .arg(MaxIniFileLines)));
  writeFileAtomically(path, bytes);
}

} // namespace tallymint
