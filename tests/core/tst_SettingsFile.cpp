// Designs on disk: the 73 keys, loading values as read, saving in place and atomically,
// hostile files, and where the file dialogs open.

#include "DesignText.h"
#include "FileBytes.h"
#include "ThrownMessage.h"
#include "settings/DesignKeys.h"
#include "settings/FileErrorCause.h"
#include "settings/FileMessages.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace tallymint;

namespace {

// Fixture files are found by appending "/name" to this build-time folder path.
const QString Fixtures = QStringLiteral(TALLYMINT_FIXTURES);
const QString TestFace = QStringLiteral("DejaVu Sans");
// A face name outside ASCII. The fixture holds it in CP932, so saving and loading must convert it
// both ways.
const QString JapaneseFace = QStringLiteral("ＭＳ Ｐゴシック");

/// A design whose every field differs from the reset design and from the file defaults.
Design unusualDesign() {
  // Starts from the reset design, so the font family is JapaneseFace. Fields such as a negative
  // height and a thickness of 0xFFFFFFFF lie outside what the loader clamps or expects, yet must
  // survive a save and load unchanged.
  Design d = resetDesign(JapaneseFace);
  d.cellWidth = 200;
  d.cellHeight = -3;
  d.backgroundFillMode = 7;
  d.backgroundBaseColor = 0x80123456;
  d.backgroundAddedColor = 0x00000000;
  d.font.setSize(33);
  d.font.setStyleBits(StyleItalic | StyleStrikeOut);
  d.textFillMode = 3;
  d.textBaseColor = 0x7FFFFFFF;
  d.textAddedColor = 0xFF00FF00;
  d.outlineColor = 0x01020304;
  d.outlineThickness = 0xFFFFFFFF;
  // Each character gets values tied to its index. For example, i = 3 gives offsetX -17, offsetY
  // 300, ownSizeEnabled true and ownSize 11, so a value that lands on the wrong character shows up
  // as a difference.
  for (int i = 0; i < CharacterCount; ++i) {
    CharacterSettings &ch = d.characters[size_t(i)];
    ch.offsetX = i - 20;
    ch.offsetY = 100 * i;
    ch.ownSizeEnabled = i % 2;
    ch.ownSize = 8 + i;
  }
  return d;
}

/// The lines of `bytes` that are no key line of the settings file.
QList<QByteArray> foreignLines(const QByteArray &bytes) {
  // Key names are case-folded, so a line such as "digitwidth=5" counts as a key line just as
  // "DigitWidth=5" does.
  QStringList keyNames;
  for (const SettingsKey &key : settingsKeys())
    keyNames << key.name.toCaseFolded();
  QList<QByteArray> kept;
  // Splitting on LF leaves any CR at the end of each kept line, so CRLF lines compare byte for
  // byte. Any line whose text before '=' trims to a settings key name is dropped, whatever section
  // it sits in. Headers, comments and lines without '=' are kept.
  for (const QByteArray &line : bytes.split('\n')) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 ||
        !keyNames.contains(QString::fromUtf8(line.left(equals).trimmed()).toCaseFolded()))
      kept << line;
  }
  return kept;
}

} // namespace

class TestSettingsFile : public QObject {
  Q_OBJECT
private slots:
  // The table lists BaseSetting's 13 keys at indices 0 to 12, then DetailSetting's 60 keys. Those
  // 60 are Detail0 to Detail14, four keys each, giving 13 + 60 = 73. Saving writes the keys in
  // this order.
  void tableHoldsTheKeysInWritingOrder() {
    const std::vector<SettingsKey> &keys = settingsKeys();
    QCOMPARE(keys.size(), size_t(73));
    QCOMPARE(keys[0].name, QStringLiteral("DigitWidth"));
    QCOMPARE(keys[12].name, QStringLiteral("DigitOuterLineTickness"));
    QCOMPARE(keys[12].section, QStringLiteral("BaseSetting"));
    QCOMPARE(keys[13].name, QStringLiteral("Detail0_PosX"));
    QCOMPARE(keys[13].section, QStringLiteral("DetailSetting"));
    QCOMPARE(keys[72].name, QStringLiteral("Detail14_IndividualFontSize"));
  }

  // The new file is compared byte for byte with the fixture, so key order, line breaks and the
  // CP932 bytes of the face name must all match.
  void newFileHoldsTheResetDesignInCp932() {
    // The fixture was written by hand: 13 keys, then 60, CRLF, the face in CP932.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.TLM_Setting"));
    saveDesignFile(resetDesign(JapaneseFace), path);
    QCOMPARE(readAll(path), readAll(Fixtures + QStringLiteral("/reset_design_cp932.TLM_Setting")));
  }

  // Loading starts from the unusual design. Every field must still end up equal to the reset
  // design, so the file has to set every field. The face passed as the third argument is not used
  // because the file names its own face.
  void cp932FileLoadsTheJapaneseFace() {
    Design loaded = unusualDesign();
    QCOMPARE(loadDesignFile(loaded, Fixtures + QStringLiteral("/reset_design_cp932.TLM_Setting"),
                            TestFace),
             SettingsFileRead::Read);
    QCOMPARE(loaded.font.family, JapaneseFace);
    QCOMPARE(loaded, resetDesign(JapaneseFace));
  }

  void saveAndLoadGiveTheSameDesign_data() {
    QTest::addColumn<bool>("unusual");
    QTest::newRow("the reset design") << false;
    QTest::newRow("every value away from its defaults, out of range ones included") << true;
  }
  // Each direction loads over the opposite design, and "Other Face" matches neither family. A
  // field the loader skipped, or a family taken from the argument, would make the comparison fail.
  void saveAndLoadGiveTheSameDesign() {
    QFETCH(bool, unusual);
    const Design saved = unusual ? unusualDesign() : resetDesign(TestFace);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.TLM_Setting"));
    saveDesignFile(saved, path);
    Design loaded = unusual ? resetDesign(TestFace) : unusualDesign();
    QCOMPARE(loadDesignFile(loaded, path, QStringLiteral("Other Face")), SettingsFileRead::Read);
    QCOMPARE(loaded, saved);
  }

  void fileWithoutKeysGivesTheFileDefaults_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("a file with none of the keys") << QStringLiteral("/no_keys.TLM_Setting");
    QTest::newRow("a file that does not exist") << QStringLiteral("/does_not_exist.TLM_Setting");
  }
  // A missing file neither throws nor differs from a file without keys. Both give the reset design
  // with white added colours and per-character size 16. The family comes from the face argument
  // because the file names none.
  void fileWithoutKeysGivesTheFileDefaults() {
    QFETCH(QString, file);
    // The file defaults are the reset design but for three values.
    Design expected = resetDesign(TestFace);
    expected.backgroundAddedColor = 0xFFFFFFFF;
    expected.textAddedColor = 0xFFFFFFFF;
    for (CharacterSettings &ch : expected.characters)
      ch.ownSize = 16;
    Design loaded = unusualDesign();
    loadDesignFile(loaded, Fixtures + file, TestFace);
    QCOMPARE(loaded, expected);
  }

  // -5383962 is 0xFFADD8E6 read as a signed 32-bit number: 4289583334 - 4294967296. 4294967295
  // does not fit in that range, so the outline keeps its default. Style keeps only the low four
  // bits, so 16 gives 0 and -1 gives 15. Size is clamped to 1..512 but width is not clamped.
  // Thickness -2 is stored as 2^32 - 2.
  void valuesAreStoredAsRead_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("colour as 0x pattern")
        << QByteArray("DigitBackFill_BaseColor=0xFFADD8E6") << "background"
        << "ffadd8e6";
    QTest::newRow("colour as $ pattern")
        << QByteArray("DigitBackFill_BaseColor=$FFADD8E6") << "background"
        << "ffadd8e6";
    QTest::newRow("colour as signed decimal")
        << QByteArray("DigitBackFill_BaseColor=-5383962") << "background"
        << "ffadd8e6";
    QTest::newRow("colour out of the signed range gives black, the outline's default")
        << QByteArray("DigitOuterLineColor=4294967295") << "outline"
        << "ff000000";
    QTest::newRow("style 5 is bold and underline") << QByteArray("DigitBaseFont_Style=5") << "style"
                                                   << "5";
    QTest::newRow("style 16 sets no flag") << QByteArray("DigitBaseFont_Style=16") << "style"
                                           << "0";
    QTest::newRow("style -1 sets all four") << QByteArray("DigitBaseFont_Style=-1") << "style"
                                            << "15";
    QTest::newRow("size 0 becomes 1") << QByteArray("DigitBaseFont_Size=0") << "size"
                                      << "1";
    QTest::newRow("size 9999 becomes 512") << QByteArray("DigitBaseFont_Size=9999") << "size"
                                           << "512";
    QTest::newRow("width 250 is kept") << QByteArray("DigitWidth=250") << "width"
                                       << "250";
    QTest::newRow("negative thickness keeps its bits")
        << QByteArray("DigitOuterLineTickness=-2") << "thickness"
        << "4294967294";
    // An empty name stays empty rather than falling back to the face argument, unlike a missing
    // key.
    QTest::newRow("empty face name is empty text") << QByteArray("DigitBaseFont_Name=") << "face"
                                                   << "";
    QTest::newRow("face name not installed is kept")
        << QByteArray("DigitBaseFont_Name=No Such Face 123") << "face"
        << "No Such Face 123";
  }
  // Rows are checked through text, so one column type covers every field. Colours are lower-case
  // hex without a prefix, and the thickness is an unsigned decimal.
  void valuesAreStoredAsRead() {
    QFETCH(QByteArray, line);
    QFETCH(QString, field);
    QFETCH(QString, value);
    // Loaded over a design whose values all differ, so a value left from before shows.
    Design design = unusualDesign();
    // The row's line goes under a BaseSetting header with CRLF breaks. It is loaded from an
    // in-memory IniFile, so no file is touched.
    loadDesignFromIni(design, IniFile("[BaseSetting]\r\n" + line + "\r\n"), TestFace);
    const DesignFont &font = design.font;
    const QHash<QString, QString> fields{
        {"background", QString::number(design.backgroundBaseColor, 16)},
        {"outline", QString::number(design.outlineColor, 16)},
        {"style", QString::number(font.styleBits())},
        {"size", QString::number(font.size())},
        {"width", QString::number(design.cellWidth)},
        {"thickness", QString::number(design.outlineThickness)},
        {"face", font.family}};
    QCOMPARE(fields.value(field), value);
  }

  void perCharacterKeysReachTheirCharacter() {
    Design design = resetDesign(TestFace);
    // The file uses LF breaks only. Each key must reach the character whose number it carries, and
    // keys left out fall back to the file defaults.
    loadDesignFromIni(
        design,
        IniFile("[DetailSetting]\nDetail13_PosX=-4\nDetail13_PosY=9\n"
                "Detail13_IndividualFontSizeEnabled=true\n"
                "Detail14_IndividualFontSizeEnabled=2\nDetail0_IndividualFontSize=40\n"),
        TestFace);
    const auto &chars = design.characters;
    QCOMPARE(chars[13].offsetX, -4);
    QCOMPARE(chars[13].offsetY, 9);
    QCOMPARE(chars[13].ownSizeEnabled, false); // "true" is no number
    // Any nonzero number enables a character's own size; here 2 counts as true.
    QCOMPARE(chars[14].ownSizeEnabled, true);
    QCOMPARE(chars[0].ownSize, 40);
    // These characters had no key, so they hold the file defaults: size 16 and offset 0.
    QCOMPARE(chars[1].ownSize, 16);
    QCOMPARE(chars[12].offsetX, 0);
  }

  void savingIntoAHandEditedFileKeepsItsOtherLines() {
    // The expected file was written by hand: values replaced in place, new keys after the
    // section's last key, the missing section at the end, LF kept.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hand.TLM_Setting"));
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("/hand_edited.TLM_Setting"), path));
    saveDesignFile(resetDesign(TestFace), path);
    QCOMPARE(readAll(path), readAll(Fixtures + QStringLiteral("/hand_edited_saved.TLM_Setting")));
  }

  // Every key already exists in the file, so saving only rewrites values. The line count must stay
  // the same, and every comment, header and foreign line must come back byte for byte.
  void savingIntoASettingsFileReplacesOnlyValues() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.TLM_Setting"));
    // Adds a comment in front and a foreign section after the keys. The foreign DigitWidth line
    // must not be taken for the BaseSetting key.
    const QByteArray before =
        "; my counter\r\n" + readAll(Fixtures + QStringLiteral("/reset_design_cp932.TLM_Setting")) +
        "[Foreign]\r\nDigitWidth=1\r\n";
    writeAll(path, before);
    const Design design = unusualDesign();
    saveDesignFile(design, path);
    const QByteArray after = readAll(path);
    QCOMPARE(after.count('\n'), before.count('\n'));
    QCOMPARE(foreignLines(after), foreignLines(before));
    Design loaded = resetDesign(TestFace);
    loadDesignFile(loaded, path, TestFace);
    // Loading back shows that the in-place values hold the unusual design, not the reset design
    // the file held before.
    QCOMPARE(loaded, design);
  }

  // The file has none of the keys, so both sections go after the old bytes. The appended text must
  // equal exactly what a new file holds.
  void savingIntoAnUnrelatedIniAddsBothSectionsAtTheEnd() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.ini"));
    const QByteArray before = readAll(Fixtures + QStringLiteral("/no_keys.TLM_Setting"));
    writeAll(path, before);
    saveDesignFile(resetDesign(JapaneseFace), path);
    QCOMPARE(readAll(path),
             before + readAll(Fixtures + QStringLiteral("/reset_design_cp932.TLM_Setting")));
  }

  void hostileFilesLoadWithoutHarm_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint32>("width"); // the cell width afterwards
    // Fills 64 KiB from each byte's index, so every run sees the same junk.
    QByteArray junk(64 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < junk.size(); ++i)
      junk[i] = char((i * 2654435761u) >> 13);
    QTest::newRow("binary junk") << junk << 16;
    // A key surrounded by junk is still found, giving width 31. Rows with no readable key keep the
    // default width of 16.
    QTest::newRow("junk around a readable key")
        << junk + "\n[BaseSetting]\nDigitWidth=31\n" + junk << 31;
    QTest::newRow("NUL bytes") << QByteArray(4096, '\0') + "\n[BaseSetting]\nDigitWidth=\0\n" << 16;
    // The undecodable line is skipped and the key after it still loads.
    QTest::newRow("invalid UTF-8 after a BOM")
        << QByteArray("\xEF\xBB\xBF[BaseSetting]\n\xC0\xAF\xFF\nDigitWidth=32\n") << 32;
    QTest::newRow("a single line of 8 MB") << QByteArray(8 * 1024 * 1024, '[') << 16;
    // An 8 MB face name must not stop the key after it from loading. The test also checks that the
    // stored family stays within 2047 characters.
    QTest::newRow("8 MB value") << "[BaseSetting]\nDigitBaseFont_Name=" +
                                       QByteArray(8 * 1024 * 1024, 'a') + "\nDigitWidth=33\n"
                                << 33;
    // The section and key are written in lower case and still match, and the line count stays 100
    // below the limit.
    QTest::newRow("as many short lines as are read")
        << QByteArray(MaxIniFileLines - 100, '\n') + "[basesetting]\ndigitwidth=34" << 34;
  }
  // Every row must load without throwing, then save into the same file and load back to an equal
  // design.
  void hostileFilesLoadWithoutHarm() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint32, width);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.TLM_Setting"));
    writeAll(path, bytes);
    QElapsedTimer timer;
    timer.start();
    Design design = resetDesign(TestFace);
    QCOMPARE(loadDesignFile(design, path, TestFace), SettingsFileRead::Read);
    QCOMPARE(design.cellWidth, width);
    QVERIFY(design.font.family.size() <= 2047);
    // Saving into it works too and keeps it readable.
    saveDesignFile(design, path);
    Design again = resetDesign(TestFace);
    loadDesignFile(again, path, TestFace);
    QCOMPARE(again, design);
    // The time is only logged; no bound on it is asserted.
    qInfo("load and save took %lld ms", timer.elapsed());
  }

  void oversizedFilesAreRefusedBeforeAnythingChanges_data() {
    QTest::addColumn<qint64>("size");
    QTest::newRow("just over 16 MB") << MaxIniFileBytes + 1;
    QTest::newRow("100 MB") << qint64(100) * 1024 * 1024;
  }
  void oversizedFilesAreRefusedBeforeAnythingChanges() {
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.TLM_Setting"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Resizing creates the large file without writing its bytes.
    QVERIFY(file.resize(size)); // sparse: costs no disk
    file.close();

    Design design = unusualDesign();
    // The size check throws before the design is touched, so the design still equals a fresh
    // unusual design.
    QCOMPARE(thrownMessage([&] { loadDesignFile(design, path, TestFace); }),
             iniTooLargeMessage(path));
    QCOMPARE(design, unusualDesign());
    // Saving into it is refused too, and the file stays as it was.
    QCOMPARE(thrownMessage([&] { saveDesignFile(design, path); }), iniTooLargeMessage(path));
    // The refused save leaves the file's size as it was and no other file in the folder, hidden
    // ones included.
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  void filesOfTooManyLinesAreRefused_data() {
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CRLF") << QByteArray("\r\n");
  }
  void filesOfTooManyLinesAreRefused() {
    QFETCH(QByteArray, lineBreak);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.TLM_Setting"));
    // The extra line breaks come first, so the refusal must happen before the key is read. A lone
    // CR counts as a line break just as LF does.
    writeAll(path, lineBreak.repeated(MaxIniFileLines + 1) + "[BaseSetting]\nDigitWidth=40\n");
    Design design = unusualDesign();
    QCOMPARE(thrownMessage([&] { loadDesignFile(design, path, TestFace); }),
             iniTooLargeMessage(path));
    QCOMPARE(design, unusualDesign());
  }

  void lineLimitCountsLinesAsTheyAreRead_data() {
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<qint64>("repeats"); // of the break, in front of two key lines
    QTest::addColumn<bool>("loads");
    // The file holds repeats breaks plus two key lines. With repeats = MaxIniFileLines - 2 it has
    // exactly MaxIniFileLines lines, and one more break is refused.
    const qint64 atLimit = MaxIniFileLines - 2;
    // 60000 CRLF pairs must load, which checks that a CR followed by LF counts as one line, not
    // two.
    QTest::newRow("CRLF, 60000 lines") << QByteArray("\r\n") << qint64(60000) << true;
    QTest::newRow("CRLF, as many lines as are read") << QByteArray("\r\n") << atLimit << true;
    QTest::newRow("CRLF, one line more") << QByteArray("\r\n") << atLimit + 1 << false;
    QTest::newRow("lone CR, as many lines as are read") << QByteArray("\r") << atLimit << true;
    QTest::newRow("LF, one line more") << QByteArray("\n") << atLimit + 1 << false;
  }
  void lineLimitCountsLinesAsTheyAreRead() {
    QFETCH(QByteArray, lineBreak);
    QFETCH(qint64, repeats);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.TLM_Setting"));
    // left(1) ends the header with a lone CR even in CRLF rows. The last line has no break at all.
    writeAll(path,
             lineBreak.repeated(repeats) + "[BaseSetting]" + lineBreak.left(1) + "DigitWidth=40");
    Design design = resetDesign(TestFace);
    // thrownMessage returns "no error" when the call throws nothing. A refused load keeps the
    // reset width of 16.
    const QString message = thrownMessage([&] { loadDesignFile(design, path, TestFace); });
    QCOMPARE(message, loads ? QStringLiteral("no error") : iniTooLargeMessage(path));
    QCOMPARE(design.cellWidth, loads ? 40 : 16);
  }

  void utf16FileCountsItsLineBreaksOnly() {
    // U+0A0D and U+0D0A hold the bytes of LF and CR; only real breaks count.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf16.TLM_Setting"));
    // The two long runs sit on one comment line after ';'. Their raw bytes repeat the byte pairs
    // 0D 0A and 0A 0D many times over the limit, but only the real CRLF breaks count.
    const QString text = QStringLiteral("[BaseSetting]\r\nDigitWidth=41\r\n;") +
                         QString(MaxIniFileLines, QChar(0x0A0D)) +
                         QString(MaxIniFileLines, QChar(0x0D0A)) + QStringLiteral("\r\n");
    QByteArray bytes("\xFF\xFE");
    // The raw code units follow the FF FE byte order mark.
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    writeAll(path, bytes);
    Design design = resetDesign(TestFace);
    QCOMPARE(loadDesignFile(design, path, TestFace), SettingsFileRead::Read);
    QCOMPARE(design.cellWidth, 41);
  }

  void savedFilesAlwaysLoadAgain_data() {
    QTest::addColumn<QByteArray>("oldFile");
    QTest::addColumn<bool>("saved"); // else refused, the old file untouched
    const QByteArray line = "; comment\r\n";
    // A save into a file without keys adds 75 lines: 73 keys plus two headers.
    const qint64 keyLines = settingsKeys().size() + 2; // two section headers
    // The old lines plus the 75 added come to exactly MaxIniFileLines, so the save goes through.
    QTest::newRow("lines: room for every key") << line.repeated(MaxIniFileLines - keyLines) << true;
    // 99950 + 75 lines would pass the limit, so the save is refused before writing.
    QTest::newRow("lines: 99,950, the keys would pass the limit") << line.repeated(99950) << false;
    const QByteArray longComment = "; " + QByteArray(MaxIniFileBytes - 200, 'c') + "\r\n";
    // The comment leaves 196 bytes below the byte limit, too few for every key. The next row
    // leaves room with 8192 bytes to spare.
    QTest::newRow("bytes: 16 MiB - 200, the keys would pass the limit") << longComment << false;
    QTest::newRow("bytes: room for every key")
        << "; " + QByteArray(MaxIniFileBytes - 8192, 'c') + "\r\n"
        << true;
  }
  // A save must never produce a file that the loader would refuse. When it would, it throws and
  // leaves the old file untouched.
  void savedFilesAlwaysLoadAgain() {
    QFETCH(QByteArray, oldFile);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("near.TLM_Setting"));
    writeAll(path, oldFile);
    const Design design = unusualDesign();
    const QString message = thrownMessage([&] { saveDesignFile(design, path); });
    if (saved) {
      QCOMPARE(message, QStringLiteral("no error"));
      Design loaded = resetDesign(TestFace);
      QCOMPARE(loadDesignFile(loaded, path, TestFace), SettingsFileRead::Read);
      QCOMPARE(loaded, design);
    } else {
      // The message fills the cause template with the byte limit in MiB and the line limit.
      QCOMPARE(message,
               cannotWriteMessage(path, QString::fromUtf8(FileMessages::Cause::SettingsTooLarge)
                                            .arg(MaxIniFileBytes / (1024 * 1024))
                                            .arg(MaxIniFileLines)));
      QVERIFY(readAll(path) == oldFile);
      // Exactly one file remains, hidden ones included, so the refused save left nothing else
      // behind.
      QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
  }

  void savingWhereNoFileCanBeCreatedFails() {
    QTemporaryDir dir;
    // A plain file named "plain" makes "plain/a.TLM_Setting" a path whose parent is not a folder.
    writeAll(dir.filePath(QStringLiteral("plain")), "x");
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("missing/a.TLM_Setting"), FileMessages::Cause::FolderMissing},
        {QStringLiteral("plain/a.TLM_Setting"), FileMessages::Cause::NotAFolder}};
    // Each case must give its own cause: a parent folder that does not exist, or one that is a
    // file.
    for (const auto &[name, cause] : cases) {
      const QString path = dir.filePath(name);
      QCOMPARE(thrownMessage([&] { saveDesignFile(resetDesign(TestFace), path); }),
               cannotWriteMessage(path, QString::fromUtf8(cause)));
    }
  }

  void writeProtectedFileStaysAsItWas() {
    // Root can write regardless of permissions, so the test could not see the refusal.
    if (geteuid() == 0)
      QSKIP("permissions do not bind root");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.TLM_Setting"));
    writeAll(path, "[BaseSetting]\r\nDigitWidth=20\r\n");
    // Only the owner's read bit is left, so nobody can write the file.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    QCOMPARE(thrownMessage([&] { saveDesignFile(resetDesign(TestFace), path); }),
             cannotWriteMessage(path, QString::fromUtf8(FileMessages::Cause::AccessDenied)));
    // After the refusal the file's bytes are exactly the ones written before.
    QCOMPARE(readAll(path), QByteArray("[BaseSetting]\r\nDigitWidth=20\r\n"));
  }
};

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name.
QTEST_MAIN(TestSettingsFile)
#include "tst_SettingsFile.moc"
