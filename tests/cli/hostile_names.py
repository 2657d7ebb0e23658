"""Names that a user, a design or another user may give a kit, a theme or a font, each with
what it tries, and the form a BMFont descriptor gives them. Shared by the tests that read
generated text files back with real parsers (tests/cli/test_cli_generated_text.py and the
engines' own readers in tests/engines)."""

HOSTILE_NAMES = [
    ("kit\npage id=1 file=evil.png", "a line feed that writes a page line"),
    ("kit\r\nchar id=65 x=0 y=0", "a carriage return and line feed"),
    ("kit\u2028page id=1 file=evil.png", "U+2028, a line end to JavaScript's ^ and $"),
    ("kit\u2029common lineHeight=1", "U+2029"),
    ("kit\x85x", "NEL, a C1 control"),
    ("kit\x01\x1b[31m\x7f", "C0 controls and DEL, which XML cannot hold"),
    ('kit" file="evil.png', "a quote that ends the value"),
    ("a=b c=d", "an = inside the value"),
    ("<img src=x onerror=alert(1)>", "an HTML element"),
    ("[home](javascript:alert(1))", "a Markdown link"),
    ("``x` `` y`", "backticks around and inside"),
    ("x</script><script>alert(1)</script>", "the end of a script element"),
    ("& &amp; &lt; it's", "entities and an apostrophe"),
    ("%1 %2 @H@ @W@ @FACEJS@ @LIGHT@", "the writers' placeholders"),
    ("back\\slash\\", "backslashes"),
    ("# heading\n\n<script>x</script>", "a heading and raw HTML after a blank line"),
    ("名前 \U0001F600", "Japanese and a character outside the BMP"),
]


def refused_in_bmfont(character):
    code = ord(character)
    return (character in '"=' or code < 0x20 or 0x7F <= code <= 0x9F
            or code in (0x2028, 0x2029))


def bmfont_safe(name):
    """The form a name from a design or a folder takes in a .fnt: every character that a
    quoted BMFont value cannot hold replaced by "_"."""
    return "".join("_" if refused_in_bmfont(c) else c for c in name)


def visible(name):
    """A name as a README shows it in a code span: control characters and U+2028/U+2029 as
    escapes, so that no line ends inside it."""
    shown = []
    for c in name:
        code = ord(c)
        if c in "\n\r\t":
            shown.append({"\n": "\\n", "\r": "\\r", "\t": "\\t"}[c])
        elif code < 0x20 or 0x7F <= code <= 0x9F:
            shown.append("\\x%02x" % code)
        elif code in (0x2028, 0x2029):
            shown.append("\\u%04x" % code)
        else:
            shown.append(c)
    return "".join(shown)
