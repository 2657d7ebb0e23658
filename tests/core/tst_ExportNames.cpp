// The rules of "export in another form" that are plain values: character names, name
// patterns, the extension rule, the "@2x" suffix, which options are refused, the choices kept
// for the next time, and the design drawn k times larger.

#include "export/ExportFileNames.h"
#include "export/ExportOptions.h"
#include "export/ExportOptionsStore.h"
#include "render/ScaledDesign.h"
#include "settings/DesignKeys.h"

#include "settings/Preferences.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallymint;

// Each slot checks one plain-value rule of the export through free functions; QtTest runs a slot
// once per row that its "_data" twin adds, fetching the row's columns by name.
class TestExportNames : public QObject {
  Q_OBJECT
private slots:
  // The names are gathered for indices 0 to CharacterCount-1 and compared as one list, so the
  // order is pinned too, and the comparison fails unless CharacterCount is 15.
  void charactersHaveTheirNames() {
    QStringList names;
    for (int i = 0; i < CharacterCount; ++i)
      names << characterName(i);
    QCOMPARE(names, QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "minus", "space",
                                 "dot", "percent", "slash"}));
  }

  // Indices refer to the order fixed in charactersHaveTheirNames: index 12 is "dot" and index 10
  // is "minus".
  void patternsNameEveryCharacter_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("the bare placeholder") << "{c}.gif" << 0 << "0.gif";
    QTest::newRow("a prefix, as counter.cgi names its digits") << "ac{c}.gif" << 7 << "ac7.gif";
    QTest::newRow("a symbol's name") << "d_{c}.png" << 12 << "d_dot.png";
    // Both placeholders become "minus", so expansion replaces every occurrence, not only the
    // first.
    QTest::newRow("every placeholder is replaced") << "{c}-{c}" << 10 << "minus-minus";
  }
  void patternsNameEveryCharacter() {
    QFETCH(QString, pattern);
    QFETCH(int, index);
    QFETCH(QString, name);
    // A pattern counts as accepted only when namePatternProblem returns an empty string; it is
    // checked before expanding so a refused pattern cannot pass on its expansion alone.
    QVERIFY(namePatternProblem(pattern).isEmpty());
    QCOMPARE(expandNamePattern(pattern, index), name);
  }

  // Each row would write outside the chosen folder, give every character the same file name, or be
  // cut short at a NUL.
  void patternsThatLeaveTheFolderOrRepeatANameAreRefused_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("a folder in front") << "sub/{c}.gif";
    QTest::newRow("the parent folder") << "../{c}.gif";
    QTest::newRow("two points inside a name") << "{c}..gif";
    QTest::newRow("an absolute path") << "/tmp/{c}.gif";
    QTest::newRow("no placeholder: every file the same name") << "digit.gif";
    // QChar() is the NUL character; it is appended by concatenation because a string literal would
    // end there.
    QTest::newRow("a NUL cuts the name short") << QStringLiteral("{c}") + QChar() + "x";
  }
  void patternsThatLeaveTheFolderOrRepeatANameAreRefused() {
    QFETCH(QString, pattern);
    QVERIFY(!namePatternProblem(pattern).isEmpty());
    // The same pattern must also make the whole options refused, at least with the Digits layout.
    ExportOptions options;
    options.layout = ExportLayout::Digits;
    options.namePattern = pattern;
    QVERIFY(!exportOptionsProblem(options).isEmpty());
  }

  void extensionAndScaleSuffix_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("result");
    QTest::newRow("no extension gets one") << "/d/counter"
                                           << ".gif" << 1 << "/d/counter.gif";
    QTest::newRow("the right extension in capitals stays") << "0.GIF"
                                                           << ".gif" << 1 << "0.GIF";
    // ".gif" is not the wanted ".png", so it stays as part of the name and ".png" is appended
    // after it.
    QTest::newRow("another extension stays in front") << "ac0.gif"
                                                      << ".png" << 1 << "ac0.gif.png";
    // The extension is looked for only after the last slash, so "/d.gif/c" counts as having none.
    QTest::newRow("a point in a folder is no extension") << "/d.gif/c"
                                                         << ".gif" << 1 << "/d.gif/c.gif";
    QTest::newRow("@2x goes in front of the extension") << "0.gif"
                                                        << ".gif" << 2 << "0@2x.gif";
    QTest::newRow("@4x after a name without one") << "/d/counter"
                                                  << ".bmp" << 4 << "/d/counter@4x.bmp";
    // Only the last point separates the extension: the stem is "a.b", and the suffix goes between
    // it and ".png".
    QTest::newRow("only the last point counts") << "a.b.png"
                                                << ".png" << 3 << "a.b@3x.png";
    QTest::newRow("a name that has the suffix keeps it once") << "counter@2x.png"
                                                              << ".png" << 2 << "counter@2x.png";
    // An "@2x" at scale 3 is just part of the stem, so "@3x" is added after it.
    QTest::newRow("another scale's suffix is not this one") << "counter@2x.png"
                                                            << ".png" << 3 << "counter@2x@3x.png";
  }
  void extensionAndScaleSuffix() {
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(int, scale);
    QFETCH(QString, result);
    QCOMPARE(withScaleSuffix(withExtension(name, extension), scale), result);
  }

  // The accepted rows bound the ranges: 2 to 256 colours and scale 1 to 4; the kit layouts also
  // refuse certain image types.
  void optionsOutOfRangeAreRefused_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("refused");
    // Enums are passed as int because the columns are int; they are cast back before being set in
    // the options.
    const int png = int(ExportImageType::Png), gif = int(ExportImageType::Gif),
              bmp = int(ExportImageType::Bmp);
    QTest::newRow("digits as GIF, 256 colours")
        << int(ExportLayout::Digits) << gif << 1 << 256 << false;
    QTest::newRow("two colours is the least palette")
        << int(ExportLayout::Strip10) << gif << 1 << 2 << false;
    QTest::newRow("one colour is too few") << int(ExportLayout::Strip10) << gif << 1 << 1 << true;
    QTest::newRow("257 colours are too many")
        << int(ExportLayout::Strip10) << gif << 1 << 257 << true;
    QTest::newRow("scale 4 is the largest")
        << int(ExportLayout::Strip15) << png << 4 << 256 << false;
    QTest::newRow("scale 5 is refused") << int(ExportLayout::Strip15) << png << 5 << 256 << true;
    QTest::newRow("scale 0 is refused") << int(ExportLayout::Strip15) << png << 0 << 256 << true;
    QTest::newRow("the game kit takes no GIF")
        << int(ExportLayout::GameKit) << gif << 1 << 256 << true;
    QTest::newRow("the web kit takes no BMP")
        << int(ExportLayout::WebKit) << bmp << 1 << 256 << true;
    QTest::newRow("Zelko2's cells as PNG") << int(ExportLayout::Zelko2) << png << 2 << 256 << false;
  }
  void optionsOutOfRangeAreRefused() {
    QFETCH(int, layout);
    QFETCH(int, type);
    QFETCH(int, scale);
    QFETCH(int, colours);
    QFETCH(bool, refused);
    ExportOptions options;
    options.layout = ExportLayout(layout);
    options.imageType = ExportImageType(type);
    options.scale = scale;
    options.colours = colours;
    // Only whether a problem string is returned is compared, never its wording.
    QCOMPARE(!exportOptionsProblem(options).isEmpty(), refused);
  }

  void layoutsAndTypesHaveNamesBothWays() {
    for (ExportLayout layout : {ExportLayout::Digits, ExportLayout::Strip10, ExportLayout::Strip15,
                                ExportLayout::Zelko2, ExportLayout::WebKit, ExportLayout::GameKit})
      QCOMPARE(layoutFromName(layoutName(layout)), layout);
    for (ExportImageType type :
         {ExportImageType::Png, ExportImageType::Png8, ExportImageType::Gif, ExportImageType::Bmp})
      QCOMPARE(imageTypeFromName(imageTypeName(type).toUpper()), type);
    // An unknown name gives nullopt rather than a nearest layout.
    QCOMPARE(layoutFromName(QStringLiteral("strip")), std::nullopt);
    QCOMPARE(defaultImageType(ExportLayout::Zelko2), ExportImageType::Bmp);
    QCOMPARE(defaultImageType(ExportLayout::Digits), ExportImageType::Png);
  }

  void storedChoicesComeBack() {
    // A fresh temporary folder means the settings file starts empty on every run.
    QTemporaryDir dir;
    tallymint::Preferences settings(dir.filePath("tallymint.conf"));
    // With nothing stored, loading gives exactly a default-constructed ExportOptions.
    QCOMPARE(loadExportOptions(settings), ExportOptions{}); // nothing stored yet
    ExportOptions options;
    options.layout = ExportLayout::Digits;
    options.imageType = ExportImageType::Gif;
    options.colours = 64;
    options.matte = 0xFF0A0B0C;
    options.scale = 3;
    options.namePattern = QStringLiteral("ac{c}.gif");
    options.allCharacters = true;
    storeExportOptions(settings, options);
    QCOMPARE(loadExportOptions(settings), options);
    // Storing again with imageType and colours unset must load them back unset, so an earlier
    // stored Gif and 64 are cleared rather than kept.
    options.imageType.reset();
    options.colours.reset();
    storeExportOptions(settings, options);
    QCOMPARE(loadExportOptions(settings), options);
  }

  void storedChoicesThatCannotBeUsedFallBackOneByOne() {
    QTemporaryDir dir;
    // Raw keys are written through QSettings in the same group, bypassing storeExportOptions, so
    // values it would never write can be planted.
    QSettings settings(dir.filePath("tallymint.conf"), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("ExportInOtherForm"));
    settings.setValue("layout", "game");
    settings.setValue("type", "gif"); // the game kit takes no GIF
    settings.setValue("colours", 999);
    settings.setValue("matte", "#12345");
    settings.setValue("scale", 2);
    settings.endGroup();
    // sync flushes the planted keys to the file before Preferences reads it.
    settings.sync();
    // Each value falls back on its own: layout "game" and scale 2 are kept, while the GIF type the
    // game kit refuses, 999 colours and the malformed matte are dropped to their defaults.
    ExportOptions expected;
    expected.layout = ExportLayout::GameKit;
    expected.scale = 2;
    QCOMPARE(loadExportOptions(tallymint::Preferences(dir.filePath("tallymint.conf"))), expected);
  }

  // The dialog's animation choice: a round trip, and stored values that are no motion or out
  // of range fall back one by one (a hand-edited file never opens the dialog on a refusal).
  void storedAnimationChoiceComesBackWithinItsRanges() {
    QTemporaryDir dir;
    const QString file = dir.filePath("tallymint.conf");
    QCOMPARE(tallymint::loadExportAnimation(tallymint::Preferences(file)),
             tallymint::ExportAnimationChoice{});
    tallymint::ExportAnimationChoice choice;
    choice.animated = true;
    choice.kind = tallymint::MotionKind::LightUp;
    choice.frames = 60;
    choice.delay = 20;
    choice.loops = 65535;
    {
      // The Preferences lives in its own block, so it is destroyed before the file is read again.
      tallymint::Preferences settings(file);
      tallymint::storeExportAnimation(settings, choice);
    }
    QCOMPARE(tallymint::loadExportAnimation(tallymint::Preferences(file)), choice);

    {
      QSettings settings(file, QSettings::IniFormat);
      settings.beginGroup(QStringLiteral("ExportInOtherForm"));
      settings.setValue("motion", "none"); // a still "motion" is not a choice
      // Frames 1, delay 1001 and loop -1 are each outside their ranges, while 60, 20 and 65535
      // above were accepted.
      settings.setValue("frames", 1);
      settings.setValue("delay", 1001);
      settings.setValue("loop", -1);
      settings.endGroup();
    }
    tallymint::ExportAnimationChoice expected;
    // Only "animated" survives, still true from the earlier store, since the planted keys leave it
    // untouched.
    expected.animated = true;
    QCOMPARE(tallymint::loadExportAnimation(tallymint::Preferences(file)), expected);
    // The choice replaces the motion's kind, frames, delay and loop, and keeps its values.
    tallymint::DesignMotion motion;
    motion.shineWidth = 60;
    // appliedTo returns a new motion; shineWidth 60 comes through unchanged because the choice
    // carries no such value.
    const tallymint::DesignMotion applied = choice.appliedTo(motion);
    QCOMPARE(int(applied.kind), int(tallymint::MotionKind::LightUp));
    QCOMPARE(applied.frames, 60);
    QCOMPARE(applied.delay, 20);
    QCOMPARE(applied.loops, 65535);
    QCOMPARE(applied.shineWidth, 60);
  }

  void scaledDesignMultipliesEverySize() {
    Design design = resetDesign(QStringLiteral("DejaVu Sans"));
    design.outlineThickness = 2;
    // The three integer values of character 3 are tripled, the negative one included (-4 to -12),
    // while the flag stays true.
    design.characters[3] = {5, -4, true, 30};
    // Tripling the largest int would overflow; the scaled value must stay at 2147483647.
    design.characters[14].offsetX = 2147483647;
    const Design scaled = scaledDesign(design, 3);

    QCOMPARE(scaled.cellWidth, design.cellWidth * 3);
    QCOMPARE(scaled.cellHeight, design.cellHeight * 3);
    QCOMPARE(scaled.font.size(), design.font.size() * 3);
    // 2 times 3 gives 6, compared as unsigned to match the field's type.
    QCOMPARE(scaled.outlineThickness, 6u);
    QCOMPARE(scaled.characters[3], (CharacterSettings{15, -12, true, 90}));
    QCOMPARE(scaled.characters[14].offsetX, 2147483647); // saturates, never wraps
    // What is not a size stays.
    Design back = scaled;
    // Every scaled field is set back to its original after its factor is checked, so the final
    // equality proves nothing else changed.
    back.cellWidth = design.cellWidth;
    back.cellHeight = design.cellHeight;
    back.font.setSize(design.font.size());
    back.outlineThickness = design.outlineThickness;
    back.characters = design.characters;
    QCOMPARE(back.effects.shadow.blur, design.effects.shadow.blur * 3);
    back.effects = design.effects;
    QCOMPARE(back.card.cornerRadius, design.card.cornerRadius * 3);
    back.card = design.card;
    QCOMPARE(back, design);
  }

  void scaledDesignKeepsAThicknessThatDrawsNoOutline() {
    Design design = resetDesign(QStringLiteral("DejaVu Sans"));
    // Doubling 0x80000000 would wrap to 0, and 0xFFFFFFFE to 0xFFFFFFFC, in 32-bit unsigned
    // arithmetic; each must come back unchanged.
    for (quint32 thickness : {0u, 0xFFFFFFFEu, 0x80000000u}) {
      design.outlineThickness = thickness;
      QCOMPARE(scaledDesign(design, 2).outlineThickness, thickness);
    }
    // Nor is the font held to the largest size a design may hold: a design drawn four times
    // larger has a font four times larger.
    design.font.setSize(300);
    // 300 times 4 gives 1200, so no cap is applied to the scaled font size.
    QCOMPARE(scaledDesign(design, 4).font.size(), 1200.0);
  }
};

QTEST_GUILESS_MAIN(TestExportNames)
#include "tst_ExportNames.moc"
