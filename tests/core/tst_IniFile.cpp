// The INI service: value grammar, names, writing in place, encodings, atomic saving.

#include "FileBytes.h"
#include "ThrownMessage.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/IniFile.h"
#include "settings/IniValue.h"
#include "settings/TallymintError.h"
#include "settings/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace tallymint;

namespace {

// Short names for the section and key that most tests read and write.
const QString S = QStringLiteral("Section");
const QString K = QStringLiteral("Key");

QByteArray encoded(const QString &text, TextEncoding encoding) {
  // The BOM for the encoding is followed by the encoded text; value() is taken without a check, so
  // every text passed here must be one the encoding can hold.
  return byteOrderMark(encoding) + encodeText(text, encoding).value();
}

/// Bytes of a literal that may hold NULs.
template <size_t N> QByteArray bytesOf(const char (&literal)[N]) {
  // N counts the literal's closing NUL, so N - 1 keeps every byte, including embedded NULs that
  // the const char * constructor would stop at.
  return QByteArray(literal, N - 1);
}

// An effective user id of 0 means root, and permission bits do not stop root's writes.
bool runningAsRoot() { return geteuid() == 0; }

} // namespace

class TestIniFile : public QObject {
  Q_OBJECT
private slots:
  void integerValues_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint32>("read");
    constexpr qint32 def = 777;
    QTest::newRow("base 10") << QByteArray("16") << 16;
    QTest::newRow("negative") << QByteArray("-5383962") << -5383962;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    // Blanks and leading zeros are allowed around or before a decimal value, but the value itself
    // must fit in a signed 32-bit integer.
    QTest::newRow("leading zeros") << QByteArray("000000000000016") << 16;
    QTest::newRow("blanks around the value") << QByteArray("  12 \t") << 12;
    QTest::newRow("largest int") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("smallest int") << QByteArray("-2147483648") << qint32(-2147483647 - 1);
    // Decimal values outside the signed 32-bit range give the default (777) instead of wrapping.
    QTest::newRow("just above the range gives the default") << QByteArray("2147483648") << def;
    QTest::newRow("white as unsigned is out of range") << QByteArray("4294967295") << def;
    QTest::newRow("huge number gives the default") << QByteArray("99999999999999999999") << def;
    // A hex prefix of 0x, 0X, $, x or X reads up to eight hex digits as a 32-bit pattern:
    // 0xFFADD8E6 - 2^32 = -5383962. A leading '-' negates the result, so "-$1" is -1.
    QTest::newRow("0x pattern") << QByteArray("0xFFADD8E6") << -5383962;
    QTest::newRow("0X pattern") << QByteArray("0XffADd8e6") << -5383962;
    QTest::newRow("$ pattern") << QByteArray("$FFADD8E6") << -5383962;
    QTest::newRow("x pattern") << QByteArray("x1F") << 31;
    QTest::newRow("X pattern") << QByteArray("X1f") << 31;
    QTest::newRow("negated pattern") << QByteArray("-$1") << -1;
    QTest::newRow("eight hex digits of leading zeros") << QByteArray("$00000010") << 16;
    // The limit counts digits, not value: nine digits give the default even when they are leading
    // zeros.
    QTest::newRow("nine hex digits give the default") << QByteArray("$000000010") << def;
    QTest::newRow("prefix without digits") << QByteArray("0x") << def;
    QTest::newRow("dollar alone") << QByteArray("$") << def;
    // Any leftover character, an inner space, a bare sign or prefix, a word, full-width digits, or
    // hex digits without a prefix make the whole value invalid, which gives the default.
    QTest::newRow("trailing characters") << QByteArray("16px") << def;
    QTest::newRow("space inside the number") << QByteArray("1 6") << def;
    QTest::newRow("sign alone") << QByteArray("-") << def;
    QTest::newRow("two signs") << QByteArray("--1") << def;
    QTest::newRow("a word") << QByteArray("true") << def;
    QTest::newRow("empty value gives the default") << QByteArray("") << def;
    QTest::newRow("full-width digits are not digits") << QByteArray("１６") << def;
    QTest::newRow("hex digits without prefix") << QByteArray("FF") << def;
  }
  void integerValues() {
    QFETCH(QByteArray, value);
    QFETCH(qint32, read);
    // Each value is placed in a one-key CRLF file; 777 can only come back when the value is
    // refused, or for a row that expects it.
    const IniFile ini("[Section]\r\nKey=" + value + "\r\n");
    QCOMPARE(ini.readInteger(S, K, 777), read);
  }

  void booleansAreIntegers_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("read");
    QTest::newRow("1 is true") << QByteArray("Key=1") << false << true;
    // Any nonzero integer reads as true and 0 reads as false; a value that is not a number, an
    // empty value or a missing key gives the default.
    QTest::newRow("2 is true") << QByteArray("Key=2") << false << true;
    QTest::newRow("-1 is true") << QByteArray("Key=-1") << false << true;
    QTest::newRow("0 is false") << QByteArray("Key=0") << true << false;
    QTest::newRow("the word true is no number") << QByteArray("Key=true") << false << false;
    QTest::newRow("empty gives the default") << QByteArray("Key=") << true << true;
    QTest::newRow("missing gives the default") << QByteArray("Other=0") << true << true;
  }
  void booleansAreIntegers() {
    QFETCH(QByteArray, line);
    QFETCH(bool, defaultValue);
    QFETCH(bool, read);
    const IniFile ini("[Section]\n" + line + "\n");
    QCOMPARE(ini.readBool(S, K, defaultValue), read);
  }

  void namesMatchWithoutRegardToCase() {
    // A key placed before any section header belongs to no section, so reading Key in Section
    // cannot find it.
    const IniFile ini("Key=0\n" // before any section: belongs to none
                      "[Other]\nKey=1\n"
                      "  [ sEcTiOn ]  \n  kEY  =  2  \nkey=3\n"
                      "[SECTION]\nKey=4\nLater=5\n");
    // The first section of a name and its first key of a name count.
    QCOMPARE(ini.readInteger(S, K, -1), 2);
    // Later lives only in the second [SECTION], which is never read because only the first section
    // of a name counts.
    QCOMPARE(ini.readInteger(S, QStringLiteral("LATER"), -1), -1);
    QCOMPARE(ini.readInteger(QStringLiteral("other"), QStringLiteral("key"), -1), 1);
    QCOMPARE(ini.readInteger(QStringLiteral("Missing"), K, -1), -1);
  }

  void textValues() {
    const QString longValue(3000, QLatin1Char('a'));
    const IniFile ini(("[Section]\nEmpty=\nBlanks=  Segoe UI  \nLong=" + longValue +
                       "\nComment=a;b=c\n;Commented=x\n")
                          .toUtf8());
    const QString def = QStringLiteral("default");
    // An empty value reads as an empty string, not as the default; only a missing key gives the
    // default.
    QCOMPARE(ini.readString(S, QStringLiteral("Empty"), def), QString());
    QCOMPARE(ini.readString(S, QStringLiteral("Missing"), def), def);
    QCOMPARE(ini.readString(S, QStringLiteral("Blanks"), def), QStringLiteral("Segoe UI"));
    // Long values are cut to MaxIniTextLength characters.
    QCOMPARE(ini.readString(S, QStringLiteral("Long"), def), longValue.left(MaxIniTextLength));
    // A ';' or '=' inside a value belongs to the value; only a line that starts with ';' is a
    // comment, so Commented is missing.
    QCOMPARE(ini.readString(S, QStringLiteral("Comment"), def), QStringLiteral("a;b=c"));
    QCOMPARE(ini.readString(S, QStringLiteral("Commented"), def), def);
  }

  void writingKeepsEveryOtherByte_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("value replaced in place, spelling and blanks kept")
        << QByteArray("; c\n[section]\n  KEY =  old value\nNext=1\n")
        << QByteArray("; c\n[section]\n  KEY =  42\nNext=1\n");
    QTest::newRow("new key after the section's last key, before its blank line and comment")
        << QByteArray("[Section]\nA=1\n; trailing comment\n\n[Z]\nB=2\n")
        << QByteArray("[Section]\nA=1\nKey=42\n; trailing comment\n\n[Z]\nB=2\n");
    QTest::newRow("new key in an empty section goes under its header")
        << QByteArray("[Section]\r\n\r\n[Z]\r\n")
        << QByteArray("[Section]\r\nKey=42\r\n\r\n[Z]\r\n");
    QTest::newRow("missing section at the end, in the file's line breaks")
        << QByteArray("[Z]\nB=2\n") << QByteArray("[Z]\nB=2\n[Section]\nKey=42\n");
    QTest::newRow("a last line without break gets one first")
        << QByteArray("[Z]\r\nB=2") << QByteArray("[Z]\r\nB=2\r\n[Section]\r\nKey=42\r\n");
    QTest::newRow("a last key line without break gets one first")
        << QByteArray("[Section]\nA=1") << QByteArray("[Section]\nA=1\nKey=42\n");
    QTest::newRow("old Mac line breaks")
        << QByteArray("[Section]\rA=1\r") << QByteArray("[Section]\rA=1\rKey=42\r");
    QTest::newRow("bytes of junk lines stay exactly")
        << bytesOf("\x81\xff junk \x00\x01\n[Section]\nKey=1\n")
        << bytesOf("\x81\xff junk \x00\x01\n[Section]\nKey=42\n");
    // An empty file gets CRLF line breaks.
    QTest::newRow("new file: CRLF") << QByteArray() << QByteArray("[Section]\r\nKey=42\r\n");
  }
  void writingKeepsEveryOtherByte() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    IniFile ini(before);
    ini.writeInteger(S, K, 42);
    QCOMPARE(ini.toBytes(), after);
    // Reading back checks that the written bytes parse; the second write below must leave the
    // bytes unchanged.
    QCOMPARE(ini.readInteger(S, K, 0), 42);
    // Writing the same again changes nothing further.
    ini.writeInteger(S, K, 42);
    QCOMPARE(ini.toBytes(), after);
  }

  void writtenValuesReadBack() {
    IniFile ini;
    ini.writeString(S, QStringLiteral("Text"), QStringLiteral("two\r\nlines"));
    ini.writeBool(S, QStringLiteral("On"), true);
    ini.writeBool(S, QStringLiteral("Off"), false);
    ini.writeInteger(S, QStringLiteral("Min"), -2147483647 - 1);
    // CR and LF in a string value each become a space, so "two\r\nlines" is stored on one line as
    // "two  lines"; booleans are stored as 1 and 0.
    QCOMPARE(ini.toBytes(), QByteArray("[Section]\r\nText=two  lines\r\nOn=1\r\nOff=0\r\n"
                                       "Min=-2147483648\r\n"));
    const IniFile again(ini.toBytes());
    QCOMPARE(again.readInteger(S, QStringLiteral("Min"), 0), -2147483647 - 1);
    QCOMPARE(again.readString(S, QStringLiteral("Text"), {}), QStringLiteral("two  lines"));
  }

  void fileKeepsItsEncoding_data() {
    QTest::addColumn<int>("encodingIndex");
    // The encoding travels as an int and is cast back to TextEncoding in the test.
    QTest::newRow("UTF-8 without BOM") << int(TextEncoding::Utf8);
    QTest::newRow("UTF-8 with BOM") << int(TextEncoding::Utf8Bom);
    QTest::newRow("UTF-16 LE with BOM") << int(TextEncoding::Utf16LE);
    QTest::newRow("UTF-16 BE with BOM") << int(TextEncoding::Utf16BE);
    QTest::newRow("CP932") << int(TextEncoding::Cp932);
  }
  void fileKeepsItsEncoding() {
    QFETCH(int, encodingIndex);
    const auto encoding = TextEncoding(encodingIndex);
    const QString face = QStringLiteral("ＭＳ Ｐゴシック");
    const QString before =
        QStringLiteral("; 設定\n[Section]\nFace=%1\nKey=1\n[他]\nX=表\n").arg(face);
    const QString after =
        QStringLiteral("; 設定\n[Section]\nFace=%1\nKey=-7\nNew=㈱\n[他]\nX=表\n").arg(face);
    IniFile ini(encoded(before, encoding));
    // The encoding detected from the bytes, BOM included, must be the one that wrote them.
    QCOMPARE(ini.encoding(), encoding);
    QCOMPARE(ini.readString(S, QStringLiteral("Face"), {}), face);
    // A Japanese section name is found, and the key "x" matches the stored "X" without regard to
    // case.
    QCOMPARE(ini.readString(QStringLiteral("他"), QStringLiteral("x"), {}), QStringLiteral("表"));
    ini.writeInteger(S, K, -7);
    ini.writeString(S, QStringLiteral("New"), QStringLiteral("㈱"));
    // After the changes, the whole file must equal the new text in the same encoding, so ㈱ has to
    // be writable in CP932 as well as in the UTF encodings.
    QCOMPARE(ini.toBytes(), encoded(after, encoding));
  }

  void newTextChoosesItsEncoding_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("encodingIndex");
    // A new or all-ASCII file picks CP932 when the new text fits in it, and UTF-8 with BOM when it
    // does not, as with Hangul.
    QTest::newRow("new file, Japanese face fits CP932")
        << QByteArray() << QStringLiteral("ＭＳ ゴシック") << int(TextEncoding::Cp932);
    QTest::newRow("new file, Hangul face needs UTF-8")
        << QByteArray() << QStringLiteral("맑은 고딕") << int(TextEncoding::Utf8Bom);
    QTest::newRow("ASCII file, Japanese face fits CP932")
        << QByteArray("[Z]\r\nA=1\r\n") << QStringLiteral("メイリオ") << int(TextEncoding::Cp932);
    QTest::newRow("ASCII file, Hangul face needs UTF-8")
        << QByteArray("[Z]\r\nA=1\r\n") << QStringLiteral("굴림") << int(TextEncoding::Utf8Bom);
    // A face whose CP932 bytes would also pass as UTF-8 gets UTF-8 with BOM instead.
    QTest::newRow("half-width katakana whose CP932 bytes pass for UTF-8")
        << QByteArray() << QStringLiteral("ﾂｱ") << int(TextEncoding::Utf8Bom);
    // A file that already holds UTF-8 stays UTF-8 without a BOM.
    QTest::newRow("UTF-8 file stays UTF-8 without BOM")
        << QByteArray("[Z]\r\nA=é\r\n") << QStringLiteral("メイリオ") << int(TextEncoding::Utf8);
  }
  void newTextChoosesItsEncoding() {
    QFETCH(QByteArray, before);
    QFETCH(QString, face);
    QFETCH(int, encodingIndex);
    const auto encoding = TextEncoding(encodingIndex);
    IniFile ini(before);
    ini.writeString(S, QStringLiteral("Face"), face);
    QCOMPARE(ini.encoding(), encoding);
    const QByteArray bytes = ini.toBytes();
    // Every before here is ASCII or UTF-8, so decoding it as UTF-8 gives its text; the expected
    // bytes are the old text plus the new section, encoded as a whole.
    const QString beforeText = before.isEmpty() ? QString() : QString::fromUtf8(before);
    QCOMPARE(bytes,
             encoded(beforeText + QStringLiteral("[Section]\r\nFace=%1\r\n").arg(face), encoding));
    // Reading the bytes back without any hint must find the encoding again and return the face
    // exactly.
    QCOMPARE(IniFile(bytes).readString(S, QStringLiteral("Face"), {}), face);
  }

  void cp932FileTakesACharacterItLacks() {
    // The face must come back exactly, so the whole file moves to UTF-8 with BOM.
    const QString before = QStringLiteral("; ゴシック\r\n[Section]\r\nFace=old\r\n");
    IniFile ini(encoded(before, TextEncoding::Cp932));
    // Hangul is not in CP932, so writing this face re-encodes the comment and every other line as
    // well.
    ini.writeString(S, QStringLiteral("Face"), QStringLiteral("나눔고딕"));
    QCOMPARE(ini.toBytes(), encoded(QStringLiteral("; ゴシック\r\n[Section]\r\nFace=나눔고딕\r\n"),
                                    TextEncoding::Utf8Bom));
  }

  void invalidBytesNeverStopReading() {
    // A lead byte without its trail, NULs and bytes no encoding knows, around a real key.
    const QByteArray bytes = bytesOf("\x81\n\0\0\xff\xfe?\n[Section]\nKey=5\n\x82");
    const IniFile ini(bytes);
    // Junk bytes do not stop detection: the file is still taken as CP932, and Key is read from its
    // proper line.
    QCOMPARE(ini.encoding(), TextEncoding::Cp932);
    QCOMPARE(ini.readInteger(S, K, 0), 5);
    // Unwritten bytes come back exactly, including the trailing lead byte with no trail byte after
    // it.
    QCOMPARE(ini.toBytes(), bytes);
    // UTF-16 with an odd byte at the end.
    const QByteArray utf16 = encoded(QStringLiteral("[Section]\nKey=6\n"), TextEncoding::Utf16LE);
    QCOMPARE(IniFile(utf16 + 'x').readInteger(S, K, 0), 6);
    QCOMPARE(IniFile(utf16 + 'x').toBytes(), utf16 + 'x');
    // With an odd trailing byte in UTF-16, a new section is inserted before that byte, and the
    // byte stays last.
    IniFile grown(utf16 + 'x');
    grown.writeInteger(QStringLiteral("Added"), K, 7);
    QCOMPARE(grown.toBytes(),
             encoded(QStringLiteral("[Section]\nKey=6\n[Added]\nKey=7\n"), TextEncoding::Utf16LE) +
                 'x');
  }

  void openMissingAndOversizedFiles() {
    QTemporaryDir dir;
    bool readable = true;
    const IniFile missing = IniFile::open(dir.filePath(QStringLiteral("none.ini")), &readable);
    // A missing file reports readable as false and gives an empty file, so reads return their
    // defaults.
    QVERIFY(!readable);
    QCOMPARE(missing.readInteger(S, K, 3), 3);

    // A folder path also reports readable as false.
    IniFile::open(dir.path(), &readable);
    QVERIFY2(!readable, "a folder is no settings file");

    const QString big = dir.filePath(QStringLiteral("big.ini"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over MaxIniFileBytes is enough to make open throw, with the message from
    // iniTooLargeMessage naming the path.
    QVERIFY(file.resize(MaxIniFileBytes + 1));
    file.close();
    QCOMPARE(thrownMessage([&] { IniFile::open(big); }), iniTooLargeMessage(big));
  }

  void saveFailsWithoutHarm_data() {
    QTest::addColumn<QString>("target"); // relative to a temporary folder
    QTest::addColumn<QString>("cause");
    namespace Cause = FileMessages::Cause;
    QTest::newRow("folder that does not exist")
        << QStringLiteral("missing/design.ini") << QString::fromUtf8(Cause::FolderMissing);
    QTest::newRow("a file stands where the folder should be")
        << QStringLiteral("plain/design.ini") << QString::fromUtf8(Cause::NotAFolder);
    QTest::newRow("the name is a folder")
        << QStringLiteral("folder") << QString::fromUtf8(Cause::IsAFolder);
  }
  void saveFailsWithoutHarm() {
    QFETCH(QString, target);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    // The setup makes a file named plain and a folder named folder, which the second and third
    // rows run into.
    writeAll(dir.filePath(QStringLiteral("plain")), "old");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString path = dir.filePath(target);
    IniFile ini;
    ini.writeInteger(S, K, 1);
    QCOMPARE(thrownMessage([&] { ini.save(path); }), cannotWriteMessage(path, cause));
    // A failed save must leave the folder listing, hidden entries included, and plain's bytes
    // exactly as they were.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("old"));
  }

  void saveLeavesWriteProtectedFilesAlone_data() {
    QTest::addColumn<bool>("protectFolder");
    QTest::newRow("write-protected file in a writable folder") << false;
    QTest::newRow("file in a write-protected folder") << true;
  }
  void saveLeavesWriteProtectedFilesAlone() {
    QFETCH(bool, protectFolder);
    // The test is skipped under root, because root could write despite the permissions.
    if (runningAsRoot())
      QSKIP("permissions do not bind root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.ini"));
    writeAll(path, "[Section]\nKey=1\n");
    const QString protectedPath = protectFolder ? dir.path() : path;
    const QFile::Permissions kept = QFile::permissions(protectedPath);
    // Owner read and execute only: execute keeps a protected folder enterable, so the file can
    // still be opened for reading.
    QVERIFY(QFile::setPermissions(protectedPath, QFile::ReadOwner | QFile::ExeOwner));
    IniFile ini = IniFile::open(path);
    ini.writeInteger(S, K, 2);
    const QString message = thrownMessage([&] { ini.save(path); });
    // Permissions are restored before any check, so a failing QCOMPARE cannot leave a folder that
    // QTemporaryDir is unable to remove.
    QVERIFY(QFile::setPermissions(protectedPath, kept));
    QCOMPARE(message,
             cannotWriteMessage(path, QString::fromUtf8(FileMessages::Cause::AccessDenied)));
    QCOMPARE(readAll(path), QByteArray("[Section]\nKey=1\n"));
    // Only the one original file remains, so no temporary file from the failed save is left beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  void saveReplacesAtomically() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.ini"));
    writeAll(path, "; kept\n[Section]\nKey=1\n");
    IniFile ini = IniFile::open(path);
    ini.writeInteger(S, K, 2);
    ini.save(path);
    // The comment line is kept and only the value changes.
    QCOMPARE(readAll(path), QByteArray("; kept\n[Section]\nKey=2\n"));
    // A single file afterwards means no temporary copy is left beside it after the replacement.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_IniFile.moc"
