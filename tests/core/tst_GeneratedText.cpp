// The escaping rules of generated text for what the exports cannot reach from the command line:
// query joining by "?" or "&", characters XML cannot hold, code spans that start with a
// backtick, and one-pass templates. Hostile names through whole exports, read back by real
// parsers, are in tests/cli/test_cli_generated_text.py.

#include "export/GeneratedText.h"

#include <QTest>

using namespace tallymint;

// Each slot checks one helper from GeneratedText.h against exact expected strings, mostly through
// data rows.
class TestGeneratedText : public QObject {
  Q_OBJECT
private slots:
  void parametersJoinTheQuery_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("joined");
    // With no query the parameter follows '?', after an existing query it follows '&', and after a
    // trailing '?' or '&' nothing more is added.
    QTest::newRow("no query: ?") << "https://c.example/@me"
                                 << "https://c.example/@me?darkmode=0";
    QTest::newRow("a query: &") << "https://c.example/@me?theme=a"
                                << "https://c.example/@me?theme=a&darkmode=0";
    QTest::newRow("an empty query: nothing between") << "https://c.example/@me?"
                                                     << "https://c.example/@me?darkmode=0";
    QTest::newRow("a query ending in &: nothing between")
        << "https://c.example/@me?theme=a&"
        << "https://c.example/@me?theme=a&darkmode=0";
    // The parameter goes before '#', and a '?' inside the fragment does not start a query.
    QTest::newRow("before the fragment") << "https://c.example/@me?theme=a#top"
                                         << "https://c.example/@me?theme=a&darkmode=0#top";
    QTest::newRow("a ? in the fragment is not a query") << "https://c.example/@me#a?b"
                                                        << "https://c.example/@me?darkmode=0#a?b";
  }
  void parametersJoinTheQuery() {
    QFETCH(QString, address);
    QFETCH(QString, joined);
    QCOMPARE(withQueryParameter(address, QStringLiteral("darkmode=0")), joined);
  }

  void xmlHoldsWhatItCanAndReplacesTheRest_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("markup characters") << "<a & \"b\" 'c'>"
                                       << "&lt;a &amp; &quot;b&quot; &apos;c&apos;&gt;";
    // Tab, LF and CR become character references because an XML parser normalises those characters
    // to spaces in attribute values.
    QTest::newRow("white space an attribute keeps") << "a\tb\nc\rd"
                                                    << "a&#9;b&#10;c&#13;d";
    // The literal is split before "b" because otherwise C++ would read \x1bb as a single hex
    // escape; C0 controls other than tab, LF and CR cannot appear in XML 1.0, so each becomes one
    // U+FFFD.
    QTest::newRow("controls XML cannot hold") << QString::fromUtf16(u"a\x01\x1b"
                                                                    "b")
                                              << QString::fromUtf16(u"a\xFFFD\xFFFD"
                                                                    "b");
    QTest::newRow("non-characters U+FFFE and U+FFFF")
        << QString::fromUtf16(u"a\xFFFE\xFFFF") << QString::fromUtf16(u"a\xFFFD\xFFFD");
    // An unpaired surrogate, whether high or low, becomes one U+FFFD, while the valid pair in the
    // next row passes through unchanged.
    QTest::newRow("a lone surrogate, high or low") << QString::fromUtf16(u"a\xD800"
                                                                         "b\xDC00")
                                                   << QString::fromUtf16(u"a\xFFFD"
                                                                         "b\xFFFD");
    QTest::newRow("a pair of surrogates stays")
        << QString::fromUtf16(u"\xD83D\xDE00") << QString::fromUtf16(u"\xD83D\xDE00");
  }
  void xmlHoldsWhatItCanAndReplacesTheRest() {
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(xmlEscaped(text), escaped);
  }

  void codeSpansAreFencedLongerThanTheirBackticks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("span");
    QTest::newRow("plain") << "my-theme"
                           << "`my-theme`";
    // The fence is one backtick longer than the longest run inside: "a``b`c" has a longest run of
    // 2, so it gets three backticks.
    QTest::newRow("a backtick inside") << "a`b"
                                       << "``a`b``";
    QTest::newRow("a run of two inside") << "a``b`c"
                                         << "```a``b`c```";
    // Text starting with a backtick is padded with a space on each side so that backtick is not
    // read as part of the fence.
    QTest::newRow("starting with a backtick: padded") << "`a"
                                                      << "`` `a ``";
    // A line break, and U+2028 in the row below, are written as visible escape text instead of
    // breaking the span.
    QTest::newRow("a line break shown, not kept") << "a\nb"
                                                  << "`a\\nb`";
    QTest::newRow("U+2028 shown") << QString::fromUtf16(u"a\x2028"
                                                        "b")
                                  << "`a\\u2028b`";
  }
  void codeSpansAreFencedLongerThanTheirBackticks() {
    QFETCH(QString, text);
    QFETCH(QString, span);
    QCOMPARE(markdownCode(text), span);
  }

  void bmFontNamesAreRefusedOrMadeSafe() {
    // Each name holds one refused character between 'a' and 'b': a double quote, '=', LF, U+0085
    // or U+2029. bmFontSafeName turns each of them into '_'.
    for (const QString &name :
         {QStringLiteral("a\"b"), QStringLiteral("a=b"), QStringLiteral("a\nb"),
          QString::fromUtf16(u"a\x85"
                             "b"),
          QString::fromUtf16(u"a\x2029"
                             "b")}) {
      QVERIFY2(!bmFontNameProblem(name).isEmpty(), qPrintable(name));
      QCOMPARE(bmFontSafeName(name), QStringLiteral("a_b"));
    }
    // '&', '<', '>', an apostrophe, spaces and non-ASCII letters are all accepted in a name.
    QVERIFY(bmFontNameProblem(QStringLiteral("Score & <A> 名前 it's")).isEmpty());
  }

  void templatesAreFilledInOnePass() {
    // A value holding a placeholder or "%1" is the value's, never filled in again.
    QCOMPARE(filledTemplate(QStringLiteral("@A@ @B@ @media @ @C"),
                            {{"A", QStringLiteral("@B@ %1")}, {"B", QStringLiteral("b")}}),
             QStringLiteral("@B@ %1 b @media @ @C"));
  }

  void urlPartsEndNoPartOfTheAddress() {
    // Letters, digits, '@' and '.' are kept as they are.
    QCOMPARE(urlPart(QStringLiteral("counter@2x.png")), QStringLiteral("counter@2x.png"));
    // Space, &, =, #, ?, /, :, " and < are each percent-encoded, so none of them can end or split
    // the URL part.
    QCOMPARE(urlPart(QStringLiteral("a b&c=d#e?f/g:h\"<")),
             QStringLiteral("a%20b%26c%3Dd%23e%3Ff%2Fg%3Ah%22%3C"));
    // A non-ASCII character becomes its three UTF-8 bytes, each percent-encoded.
    QCOMPARE(urlPart(QStringLiteral("名")), QStringLiteral("%E5%90%8D"));
  }

  void javaScriptStringsEndNothingButThemselves() {
    QCOMPARE(javaScriptString(QString::fromUtf16(u"a\"b\\c\n</script>\x2028")),
             QStringLiteral("\"a\\\"b\\\\c\\n\\u003c/script>\\u2028\""));
  }
};

QTEST_GUILESS_MAIN(TestGeneratedText)
#include "tst_GeneratedText.moc"
