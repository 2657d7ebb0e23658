#pragma once
/// Tallymint's INI service. Qt's QSettings rewrites a whole file and drops comments, order
/// and foreign lines; settings files are shared with older tools and edited by hand, so this
/// one changes nothing but the values it writes.
///
/// Reading: section and key names match without regard to case; the first section of a
/// name and the first key of a name in it count; a missing key or section gives the
/// default; values are trimmed; an empty number gives the default; text is read up to
/// 2047 characters, paths whole. Writing: an existing key gets its value in place, a new key goes
/// after the last key of its section, a missing section goes to the end of the file; every other
/// byte stays. A file keeps its encoding and line breaks (see TextEncoding.h); a new file,
/// or one of plain ASCII, is written in CP932 when every character fits, else in UTF-8 with
/// BOM, and a new file breaks lines with CRLF. QtCore only, so it is usable headless.

#include "settings/TextEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tallymint {

/// Files above this size are refused: no settings file comes near it, and reading one
/// would only stall the program.
inline constexpr qint64 MaxIniFileBytes = 16 * 1024 * 1024;
/// Files of more lines are refused as well: a settings file has 75, and every line costs
/// memory and time to index, so millions of empty lines would stall the program. Lines are
/// counted as they are read: CRLF, LF and a lone CR each end one.
inline constexpr qint64 MaxIniFileLines = 100000;

/// A settings file refused for its size.
QString iniTooLargeMessage(const QString &fileName);

/// How a line ends; the bytes follow from the file's encoding.
enum class IniLineBreak : quint8 { None, LF, CR, CRLF };

class IniFile {
public:
  /// An empty new file.
  IniFile() = default;
  /// The document of a file's bytes, whatever they are; never fails.
  explicit IniFile(const QByteArray &bytes);

  /// Reads the file at `path`. A missing or unreadable file (or one that is not a regular
  /// file) gives an empty document and `*readable` false. Throws TallymintError for a file
  /// larger than MaxIniFileBytes.
  static IniFile open(const QString &path, bool *readable = nullptr);
  /// Writes the document to `path` through writeFileAtomically() (links, atomicity, causes):
  /// on failure the old file stays exactly as it was, and TallymintError
  /// "<path> に書き込めません（<cause>）" is thrown. A document that open() would refuse as too
  /// large is not written: every saved file opens again.
  void save(const QString &path) const;

  /// The file's bytes, with the edits.
  QByteArray toBytes() const;
  /// The encoding toBytes() uses.
  TextEncoding encoding() const;

  qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;
  /// An integer, true when it is not 0.
  bool readBool(const QString &section, const QString &key, bool defaultValue) const;
  /// A present key with an empty value gives empty text, not the default.
  QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
  /// As readString(), but whole, however long: for paths, which the text limit above would
  /// cut into the name of another file.
  QString readPath(const QString &section, const QString &key) const;

  void writeInteger(const QString &section, const QString &key, qint32 value);
  /// "1" or "0".
  void writeBool(const QString &section, const QString &key, bool value);
  /// Line breaks in `value` become spaces: a value is one line.
  void writeString(const QString &section, const QString &key, const QString &value);

private:
  struct Line {
    QString text;            // decoded, without its line break
    qsizetype rawStart = 0;  // the original bytes of `text` in source_; once edited, `text`
    qsizetype rawLength = 0; // is encoded instead
    IniLineBreak lineBreak = IniLineBreak::None; // None only on a last line
    bool edited = false;
    qsizetype valueStart = -1; // key lines: where the value starts in `text`
  };
  struct Section {
    QList<Line> lines; // the header line first; none for the lines before any header
    QHash<QString, qsizetype> keyLines; // case-folded key name -> its first line
    qsizetype lastKeyLine = 0;          // a new key goes after this line
  };

  const Line *findKey(const QString &section, const QString &key) const;
  void writeValue(const QString &section, const QString &key, const QString &value);
  Section &sectionForWriting(const QString &section);
  Line newLine(const QString &text) const;
  void indexLine(Section &section, qsizetype lineIndex);
  /// The file in `target`; nothing when an edited line does not fit it.
  std::optional<QByteArray> bytesIn(TextEncoding target) const;
  std::pair<TextEncoding, QByteArray> encodedFile() const;

  TextEncoding encoding_ = TextEncoding::Utf8;
  bool plainAscii_ = true; // the original bytes were ASCII only (or there were none)
  QByteArray bom_;
  QByteArray oddTail_; // a last byte that is half a UTF-16 code unit
  QByteArray source_;  // the original bytes after the BOM, which unedited lines come from
  IniLineBreak newLineBreak_ = IniLineBreak::CRLF;
  QList<Section> sections_{Section{}};     // the first holds the lines before any header
  QHash<QString, qsizetype> sectionIndex_; // case-folded name -> its first section
};

} // namespace tallymint
