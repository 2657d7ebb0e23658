// Faces from font files: adding a file to Qt's font database, the refusals of files that
// are not usable fonts, and the DigitBaseFont_File key of a settings file (written only
// for a face from a file, relative beside or below the settings file, read back absolute,
// a missing font file falling back to the face name).

#include "settings/DesignKeys.h"
#include "settings/FontFile.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/TallymintError.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymint;

namespace {

// initTestCase skips every slot when this file is absent.
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

/// A copy of DejaVu Sans at `path` (font files are not kept in the repository).
bool copyFont(const QString &path) {
  // QFile::copy does not overwrite an existing file, so each caller uses a fresh name or a fresh
  // folder.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return QFile::copy(DejaVuSans, path);
}

// Succeeds only when the file opened and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The "(missing)" default tells a key that is absent apart from one present with an empty value.
QString fileKeyIn(const QString &settingsPath) {
  return IniFile::open(settingsPath)
      .readString(QString::fromLatin1(BaseSettingSection), QString::fromLatin1(FontFileKey),
                  QStringLiteral("(missing)"));
}

} // namespace

// dir_ lives for the whole run and is shared by slots that do not make their own folder.
class TestFontFile : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

private slots:
  void initTestCase() {
    if (!QFile::exists(DejaVuSans))
      QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");
    QVERIFY(dir_.isValid());
  }

  // The name contains a space and the file sits in a subfolder. The family list comes from the
  // file's contents, and a second load must not add the family to the database twice.
  void aFontFileAddsItsFaces() {
    const QString path = dir_.filePath(QStringLiteral("added/Counter Face.ttf"));
    QVERIFY(copyFont(path));
    const QStringList families = ensureFontFileLoaded(path);
    QCOMPARE(families, QStringList{QStringLiteral("DejaVu Sans")});
    QVERIFY(QFontDatabase::families().contains(families.first()));
    // Adding it again is harmless: the same face, listed once.
    QCOMPARE(ensureFontFileLoaded(path), families);
    QCOMPARE(QFontDatabase::families().count(families.first()), 1);
  }

  void unusableFilesAreRefusedWithTheirName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file is made
    QTest::addColumn<QString>("why");
    QFile font(DejaVuSans);
    QVERIFY(font.open(QIODevice::ReadOnly));
    const QByteArray fontBytes = font.readAll();
    QTest::newRow("missing") << "missing.ttf" << QByteArray() << "ファイルがありません";
    QTest::newRow("text, not a font") << "notes.ttf" << QByteArray("this is not a font\n")
                                      << "アウトラインフォントとして読めません";
    QTest::newRow("empty") << "empty.otf" << QByteArray("")
                           << "アウトラインフォントとして読めません";
    QTest::newRow("truncated font")
        << "cut.ttf" << fontBytes.left(2000) << "アウトラインフォントとして読めません";
    QTest::newRow("table directory only")
        << "head.ttf" << fontBytes.left(12 + 16 * 4) << "アウトラインフォントとして読めません";
    // Zeros well under the size limit still fail to parse as a font.
    QTest::newRow("50 MB of zeros") << "huge.ttc" << QByteArray(50 * 1024 * 1024, '\0')
                                    << "アウトラインフォントとして読めません";
    // One byte over MaxFontFileBytes. The expected reason text states the limit as 64 MB.
    QTest::newRow("over the limit")
        << "giant.ttf" << QByteArray(MaxFontFileBytes + 1, 'x') << "64 MB を超えています";
  }
  // Every refusal must throw TallymintError, name the file and its reason, and leave the
  // database's family list unchanged. The file is then removed so that dir_ does not fill up
  // across rows.
  void unusableFilesAreRefusedWithTheirName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString path = dir_.filePath(name);
    if (!bytes.isNull())
      QVERIFY(writeBytes(path, bytes));
    const QStringList before = QFontDatabase::families();
    try {
      ensureFontFileLoaded(path);
      QFAIL("accepted");
    } catch (const TallymintError &error) {
      QVERIFY2(error.message().contains(path), qPrintable(error.message()));
      QVERIFY2(error.message().contains(why), qPrintable(error.message()));
    }
    QCOMPARE(QFontDatabase::families(), before);
    QFile::remove(path);
  }

  // A folder is refused with the same exception type as an unusable file.
  void aFolderIsNotAFontFile() {
    QVERIFY_THROWS_EXCEPTION(TallymintError, ensureFontFileLoaded(dir_.path()));
  }

  // These are pure path computations on made-up /d/p paths, and no file is touched. "/d/p2" begins
  // with the text "/d/p" but is not below it, so it stays absolute. An empty font path stays
  // empty.
  void storedPathIsRelativeOnlyBesideOrBelow_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("stored");
    QTest::newRow("beside") << "/d/p/face.ttf"
                            << "face.ttf";
    QTest::newRow("below") << "/d/p/fonts/face.otf"
                           << "fonts/face.otf";
    QTest::newRow("above") << "/d/face.ttf"
                           << "/d/face.ttf";
    QTest::newRow("sibling folder") << "/d/q/face.ttf"
                                    << "/d/q/face.ttf";
    QTest::newRow("folder name sharing a prefix") << "/d/p2/face.ttf"
                                                  << "/d/p2/face.ttf";
    QTest::newRow("installed face") << ""
                                    << "";
  }
  void storedPathIsRelativeOnlyBesideOrBelow() {
    QFETCH(QString, font);
    QFETCH(QString, stored);
    const QString settings = QStringLiteral("/d/p/design.TLM_Setting");
    QCOMPARE(storedFontFilePath(font, settings), stored);
    // Resolving the stored form must give back the original path, so the two functions are
    // inverses on these rows.
    QCOMPARE(resolvedFontFilePath(stored, settings), font);
  }

  void anUncleanPathIsStoredAsItReadsBack() {
    // Else the first save and the save after loading it would write different lines.
    const QString settings = QStringLiteral("/d/p/design.TLM_Setting");
    // ".." is collapsed, a trailing slash is dropped, and "./" and "//" are removed before the
    // path is made relative.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("/d/q/../r/face.ttf"), QStringLiteral("/d/r/face.ttf")},
        {QStringLiteral("/d/q/img/"), QStringLiteral("/d/q/img")},
        {QStringLiteral("/d/p/./fonts//face.ttf"), QStringLiteral("fonts/face.ttf")},
    };
    for (const auto &[font, stored] : cases) {
      QCOMPARE(storedFontFilePath(font, settings), stored);
      // Storing the resolved form again yields the same text.
      QCOMPARE(storedFontFilePath(resolvedFontFilePath(stored, settings), settings), stored);
    }
  }

  void theKeyTravelsWithTheSettingsFile_data() {
    QTest::addColumn<QString>("fontName");     // inside the temporary folder
    QTest::addColumn<QString>("settingsName"); // inside the temporary folder
    QTest::addColumn<QString>("stored");       // "(abs)": the font's absolute path
    QTest::newRow("beside") << "p/face.ttf"
                            << "p/design.TLM_Setting"
                            << "face.ttf";
    QTest::newRow("below") << "p/fonts/face.ttf"
                           << "p/design.TLM_Setting"
                           << "fonts/face.ttf";
    QTest::newRow("elsewhere") << "q/face.ttf"
                               << "p/design.TLM_Setting"
                               << "(abs)";
  }
  void theKeyTravelsWithTheSettingsFile() {
    QFETCH(QString, fontName);
    QFETCH(QString, settingsName);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString font = dir.filePath(fontName);
    const QString settings = dir.filePath(settingsName);
    QVERIFY(copyFont(font));
    QDir().mkpath(QFileInfo(settings).absolutePath());

    // The reset design's face is replaced by the file's family, so what is saved describes a face
    // that comes from a file.
    Design design = resetDesign(QStringLiteral("Some Face"));
    design.font.family = QStringLiteral("DejaVu Sans");
    design.font.file = font;
    saveDesignFile(design, settings);
    QCOMPARE(fileKeyIn(settings), stored == QLatin1String("(abs)") ? font : stored);

    Design loaded = resetDesign(QStringLiteral("Some Face"));
    QCOMPARE(loadDesignFile(loaded, settings, QStringLiteral("Some Face")), SettingsFileRead::Read);
    // nullopt means the file was used without a warning, and equality shows that the stored path,
    // relative or not, came back absolute.
    QCOMPARE(applyDesignFontFile(loaded), std::nullopt);
    QCOMPARE(loaded, design);
  }

  void anInstalledFaceWritesNoKey() {
    const QString settings = dir_.filePath(QStringLiteral("installed.TLM_Setting"));
    saveDesignFile(resetDesign(QStringLiteral("Some Face")), settings);
    QCOMPARE(fileKeyIn(settings), QStringLiteral("(missing)"));
    // A file that named one is saved with the key emptied, which reads as none.
    Design design = resetDesign(QStringLiteral("Some Face"));
    design.font.file = QStringLiteral("/elsewhere/face.ttf");
    saveDesignFile(design, settings);
    // After this save over a file that named a font file, the key is present but empty, which
    // differs from "(missing)".
    saveDesignFile(resetDesign(QStringLiteral("Some Face")), settings);
    QCOMPARE(fileKeyIn(settings), QString());
    // The design starts with a file set, so an empty result shows that the load cleared it.
    Design loaded = design;
    loadDesignFile(loaded, settings, QStringLiteral("Other"));
    QCOMPARE(loaded.font.file, QString());
  }

  void aFontFileThatCannotBeUsedFallsBackToTheName_data() {
    QTest::addColumn<QByteArray>("fontBytes"); // null: the font file is missing
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a font") << QByteArray("garbage");
  }
  void aFontFileThatCannotBeUsedFallsBackToTheName() {
    QFETCH(QByteArray, fontBytes);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("design.TLM_Setting"));
    if (!fontBytes.isNull())
      QVERIFY(writeBytes(dir.filePath(QStringLiteral("face.ttf")), fontBytes));
    QVERIFY(writeBytes(settings, "[BaseSetting]\r\nDigitBaseFont_Name=Named Face\r\n"
                                 "DigitBaseFont_File=face.ttf\r\n"));
    Design design = resetDesign(QStringLiteral("Default Face"));
    loadDesignFile(design, settings, QStringLiteral("Default Face"));
    // The relative "face.ttf" has already been made absolute beside the settings file at load
    // time, before any attempt to use it.
    QCOMPARE(design.font.file, dir.filePath(QStringLiteral("face.ttf")));
    const std::optional<QString> warning = applyDesignFontFile(design);
    QVERIFY(warning);
    QVERIFY2(warning->contains(QStringLiteral("face.ttf")) &&
                 warning->contains(QStringLiteral("Named Face")),
             qPrintable(*warning));
    // The warning names both the file and the face. The family comes from DigitBaseFont_Name, and
    // the file is cleared.
    QCOMPARE(design.font.family, QStringLiteral("Named Face"));
    QCOMPARE(design.font.file, QString());
  }

  void theFileIsReadBeforeTheName() {
    // The name of a face the file does not hold gives way to the file's face.
    QTemporaryDir dir;
    QVERIFY(copyFont(dir.filePath(QStringLiteral("face.ttf"))));
    const QString settings = dir.filePath(QStringLiteral("design.TLM_Setting"));
    QVERIFY(writeBytes(settings, "[BaseSetting]\r\nDigitBaseFont_Name=Not In The File\r\n"
                                 "DigitBaseFont_File=face.ttf\r\n"));
    Design design = resetDesign(QStringLiteral("Default Face"));
    loadDesignFile(design, settings, QStringLiteral("Default Face"));
    QCOMPARE(applyDesignFontFile(design), std::nullopt);
    // The file's family replaces a name that the file does not contain.
    QCOMPARE(design.font.family, QStringLiteral("DejaVu Sans"));
  }
};

// QTEST_MAIN creates the application object that QFontDatabase needs and runs every private slot.
QTEST_MAIN(TestFontFile)
#include "tst_FontFile.moc"
