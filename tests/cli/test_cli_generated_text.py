#!/usr/bin/env python3
"""Generated text is data, never structure: the same hostile names (hostile_names.py) given
as kit and theme folders and as --face-name, and every text file the exports write read back
with a real parser: the .fnt with a BMFont reader, counter.xml.fnt with Python's XML parser,
counter.html with Python's HTML parser, README.md rendered by a CommonMark renderer
(markdown-it) and its HTML parsed again. Each file must hold exactly the intended fields and
elements, with the name as data where it belongs. (The engines' own .fnt readers take the
same names in tests/engines.)
Usage: test_cli_generated_text.py TALLYMINT_CLI"""

import html.parser
import json
import os
import re
import sys
import tempfile
import unittest
import urllib.parse
from xml.etree import ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.argv[2:2] = ["chromium-unused"]  # test_cli_layouts takes TALLYMINT_CLI and CHROMIUM
from test_cli_layouts import read_fnt, run  # noqa: E402
from hostile_names import HOSTILE_NAMES, bmfont_safe, refused_in_bmfont, visible  # noqa: E402

from markdown_it import MarkdownIt  # noqa: E402

DESIGN = b"[BaseSetting]\r\nDigitBaseFont_Name=DejaVu Sans\r\n"
DARK = (b"[BaseSetting]\r\nDigitBackFill_BaseColor=-16777216\r\nDigitBackFill_AddColor=-16777216\r\n"
        b"DigitBaseFont_Name=DejaVu Sans\r\nDigitBaseFont_BaseColor=-1\r\nDigitBaseFont_AddColor=-1\r\n")
PLAIN = "plain"  # the name whose files every hostile name's files must match in structure


class Elements(html.parser.HTMLParser):
    """The elements of an HTML text in order: (tag, attributes), and the script texts."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.elements, self.scripts, self._in_script = [], [], False
        self.feed(text)
        self.close()

    def handle_starttag(self, tag, attrs):
        self.elements.append((tag, dict(attrs)))
        self._in_script = tag == "script"

    def handle_startendtag(self, tag, attrs):
        self.elements.append((tag, dict(attrs)))

    def handle_endtag(self, tag):
        self._in_script = False

    def handle_data(self, data):
        if self._in_script:
            self.scripts.append(data)


def markdown_tokens(text):
    """Every token of a CommonMark rendering, the inline ones included, in order."""
    tokens = []
    for token in MarkdownIt("commonmark").parse(text):
        tokens.append(token)
        tokens += token.children or []
    return tokens


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


class GeneratedTextTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        for name, text in (("design.TLM_Setting", DESIGN), ("dark.TLM_Setting", DARK)):
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(text)

    def tearDown(self):
        self.tmp.cleanup()

    def export(self, *args):
        code, out, err = run("export", "--settings", os.path.join(self.dir, "design.TLM_Setting"), *args)
        self.assertEqual((code, err), (0, ""), args)
        return out

    def folder_names(self):
        """The rows that a folder can be named after (a folder's name holds no "/")."""
        return [(name, why) for name, why in HOSTILE_NAMES if "/" not in name]

    # --- BMFont text, BMFont XML and the game kit's README ------------------------------

    def check_game_kit(self, folder, face):
        fnt = read_fnt(os.path.join(folder, "counter.fnt"))
        self.assertEqual([tag for tag, _ in fnt], ["info", "common", "page", "chars"] + ["char"] * 15)
        fields = dict(fnt[:4])
        self.assertEqual(fields["info"]["face"], face)
        self.assertEqual(fields["page"], {"id": 0, "file": "counter.png"})
        self.assertEqual(sorted(fields["info"]), sorted(read_fnt(self.plain_fnt)[0][1]))
        root = ElementTree.fromstring(read(os.path.join(folder, "counter.xml.fnt"), "rb"))
        self.assertEqual([child.tag for child in root], ["info", "common", "pages", "chars"])
        self.assertEqual(root.find("info").get("face"), face)
        self.assertEqual([page.attrib for page in root.find("pages")], [{"id": "0", "file": "counter.png"}])
        self.assertEqual(len(root.find("chars")), 15)
        # The README names the face as a JavaScript string PixiJS is given: the same name.
        readme = read(os.path.join(folder, "README"))
        family = re.search(r'fontFamily: ("(?:[^"\\]|\\.)*"), fontSize', readme)
        self.assertEqual(json.loads(family.group(1)), face)
        self.assertEqual(len(readme.splitlines()), len(read(self.plain_readme).splitlines()))

    def test_game_kit_folder_names_become_a_safe_face(self):
        self.export("--layout", "game", "--output", os.path.join(self.dir, PLAIN))
        self.plain_fnt = os.path.join(self.dir, PLAIN, "counter.fnt")
        self.plain_readme = os.path.join(self.dir, PLAIN, "README")
        for name, why in self.folder_names():
            with self.subTest(why):
                folder = os.path.join(self.dir, name)
                self.export("--layout", "game", "--output", folder)
                self.check_game_kit(folder, "DejaVu Sans " + bmfont_safe(name))

    def test_face_name_is_taken_whole_or_refused(self):
        self.export("--layout", "game", "--output", os.path.join(self.dir, PLAIN))
        self.plain_fnt = os.path.join(self.dir, PLAIN, "counter.fnt")
        self.plain_readme = os.path.join(self.dir, PLAIN, "README")
        for index, (name, why) in enumerate(HOSTILE_NAMES):
            with self.subTest(why):
                folder = os.path.join(self.dir, "kit%d" % index)
                if any(refused_in_bmfont(c) for c in name):
                    code, out, err = run("export", "--layout", "game", "--face-name", name,
                                         "--settings", os.path.join(self.dir, "design.TLM_Setting"),
                                         "--output", folder)
                    self.assertEqual((code, out), (2, ""), err)
                    self.assertTrue(err.startswith("tallymint-cli: --face-name: "), err)
                    self.assertEqual(err.count("\n"), 2, err)  # the message and the --help hint
                    self.assertFalse(os.path.exists(folder))
                else:
                    self.export("--layout", "game", "--face-name", name, "--output", folder)
                    self.check_game_kit(folder, name)

    # --- the theme's README.md ----------------------------------------------------------

    def check_theme_readme(self, readme, name, dark_name):
        tokens = markdown_tokens(readme)
        kinds = [t.type for t in tokens]
        # No raw HTML and no link: a name is text.
        for kind in ("html_block", "html_inline", "link_open"):
            self.assertNotIn(kind, kinds)
        self.assertEqual([t.tag for t in tokens if t.type == "heading_open"], ["h1", "h2", "h2"])
        # One picture, the preview beside the folder.
        images = [t for t in tokens if t.type == "image"]
        self.assertEqual(len(images), 1)
        self.assertEqual(urllib.parse.unquote(images[0].attrGet("src")), "../%s.preview.png" % name)
        self.assertFalse(urllib.parse.urlsplit(images[0].attrGet("src")).scheme)
        spans = [t.content for t in tokens if t.type == "code_inline"]
        for shown in (name, "assets/theme/%s/" % name, "%s.preview.png" % name) + \
                ((dark_name,) if dark_name else ()):
            self.assertIn(visible(shown), spans)
        # The lines to copy: one fenced HTML block, exactly the intended elements.
        fences = [t for t in tokens if t.type == "fence"]
        self.assertEqual([f.info for f in fences], ["html"])
        elements = Elements(fences[0].content).elements
        if dark_name:
            self.assertEqual([tag for tag, _ in elements], ["picture", "source", "img"])
            addresses = {name: elements[2][1]["src"], dark_name: elements[1][1]["srcset"]}
            self.assertEqual(sorted(elements[1][1]), ["media", "srcset"])
        else:
            self.assertEqual([tag for tag, _ in elements], ["img"])
            addresses = {name: elements[0][1]["src"]}
        for theme, address in addresses.items():
            parts = urllib.parse.urlsplit(address)
            self.assertEqual((parts.scheme, parts.netloc, parts.path), ("https", "counter.example", "/@your-id"))
            query = urllib.parse.parse_qs(parts.query, keep_blank_values=True)
            expected = {"theme": [theme]}
            if dark_name:
                expected["darkmode"] = ["0"]
            self.assertEqual(query, expected)
        # Rendered to HTML and parsed again: only the elements of the README's own structure.
        rendered = Elements(MarkdownIt("commonmark").render(readme)).elements
        self.assertLessEqual({tag for tag, _ in rendered},
                             {"h1", "h2", "p", "img", "ul", "ol", "li", "code", "pre"})
        self.assertEqual([a for tag, a in rendered if tag == "img"],
                         [{"src": images[0].attrGet("src"), "alt": "preview"}])

    def test_theme_folder_names_stay_text_in_the_readme(self):
        for name, why in self.folder_names():
            with self.subTest(why):
                folder = os.path.join(self.dir, name)
                self.export("--layout", "theme", "--pair-dark", os.path.join(self.dir, "dark.TLM_Setting"),
                            "--output", folder)
                self.assertTrue(os.path.isfile(folder + ".preview.png"))
                self.assertTrue(os.path.isfile(folder + "-dark.preview.png"))
                self.check_theme_readme(read(os.path.join(folder, "README.md")), name, name + "-dark")
                self.check_theme_readme(read(os.path.join(folder + "-dark", "README.md")), name + "-dark", None)

    # --- the web kit's page and README --------------------------------------------------

    def test_web_kit_pages_hold_the_same_elements_whatever_the_folder(self):
        def structure(folder):
            page = Elements(read(os.path.join(folder, "counter.html")))
            tokens = markdown_tokens(read(os.path.join(folder, "README.md")))
            return page.elements, page.scripts, [(t.type, t.content if t.type != "inline" else "")
                                                 for t in tokens]
        dark = os.path.join(self.dir, "dark.TLM_Setting")
        self.export("--layout", "web", "--scale", "2", "--pair-dark", dark, "--output", os.path.join(self.dir, PLAIN))
        plain = structure(os.path.join(self.dir, PLAIN))
        self.assertIn(("img", {"src": "counter@2x.png", "alt": ""}), plain[0])
        self.assertNotIn("html_inline", [kind for kind, _ in plain[2]])
        for name, why in self.folder_names():
            with self.subTest(why):
                folder = os.path.join(self.dir, name)
                self.export("--layout", "web", "--scale", "2", "--pair-dark", dark, "--output", folder)
                self.assertEqual(structure(folder), plain)


if __name__ == "__main__":
    unittest.main(verbosity=2)
