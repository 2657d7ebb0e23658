#!/usr/bin/env python3
"""tallymint-cli export --layout end to end: every file read back with PIL, the .fnt with a
reader of its own, counter.html shown in headless Chromium, and failures that leave the disk
as it was. Usage: test_cli_layouts.py TALLYMINT_CLI CHROMIUM"""

import os
import resource
import signal
import struct
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

from PIL import Image, ImageChops

CLI, CHROMIUM = sys.argv[1:3]
del sys.argv[1:3]

CHARACTERS = "0123456789- .%/"
NAMES = [str(d) for d in range(10)] + ["minus", "space", "dot", "percent", "slash"]

# A transparent background and a red-to-blue character fill: transparent pixels, edges of
# partial alpha and more colours than a small palette holds.
TRANSPARENT_DESIGN = (b"[BaseSetting]\r\nDigitBackFill_BaseColor=0\r\nDigitBackFill_AddColor=0\r\n"
                      b"DigitBaseFont_Name=DejaVu Sans\r\nDigitBaseFont_GradientType=1\r\n"
                      b"DigitBaseFont_BaseColor=-65536\r\nDigitBaseFont_AddColor=-16776961\r\n")


def environment():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    return env


def run(*args, file_size_limit=None):
    def limit():
        # Writes past the limit fail as on a full disk (EFBIG) instead of killing the tool.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, resource.RLIM_INFINITY))
    result = subprocess.run([CLI, *args], capture_output=True, env=environment(), timeout=120,
                            preexec_fn=limit if file_size_limit else None)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def listing(folder):
    entries = []
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            entries.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(entries)


def on_matte(image, matte):
    """`image` (RGBA) laid on an opaque colour, as a page shows it."""
    page = Image.new("RGBA", image.size, matte + (255,))
    page.alpha_composite(image.convert("RGBA"))
    return page.convert("RGB")


def open_image(path):
    """The image at `path`, decoded at once so no file stays open."""
    with Image.open(path) as image:
        image.load()
        return image


def max_difference(a, b):
    return max(ImageChops.difference(a.convert("RGB"), b.convert("RGB")).getextrema(),
               key=lambda e: e[1])[1]


def mean_difference(a, b):
    diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    values = list(diff.getdata())
    return sum(sum(v) for v in values) / (3 * len(values))


def cell(image, index, width):
    return image.crop((index * width, 0, (index + 1) * width, image.size[1]))


def read_fnt(path):
    """A BMFont text file as a list of (tag, {key: value}); quoted values lose their quotes."""
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            tag, _, rest = line.strip().partition(" ")
            fields, key, i = {}, "", 0
            while i < len(rest):
                if rest[i] == " ":
                    i += 1
                    continue
                eq = rest.index("=", i)
                key = rest[i:eq]
                if rest[eq + 1] == '"':
                    end = rest.index('"', eq + 2)
                    fields[key] = rest[eq + 2:end]
                    i = end + 1
                else:
                    end = rest.find(" ", eq)
                    end = len(rest) if end < 0 else end
                    value = rest[eq + 1:end]
                    fields[key] = int(value) if value.lstrip("-").isdigit() else value
                    i = end
            lines.append((tag, fields))
    return lines


class LayoutExportTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.design = self.path("transparent.TLM_Setting")
        with open(self.design, "wb") as f:
            f.write(TRANSPARENT_DESIGN)

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, *names):
        return os.path.join(self.dir, *names)

    def export(self, *args, settings=True):
        code, out, err = run("export", *args, *(["--settings", self.design] if settings else []))
        self.assertEqual((code, err), (0, ""), args)
        return out.splitlines()

    def strip15(self, *args):
        """The 15-cell RGBA strip of the design, the reference every layout is cut from."""
        path = self.export("--layout", "strip15", "--output", self.path("reference"), *args)[0]
        return open_image(path).convert("RGBA")

    # --- image types and layouts -----------------------------------------------------------

    def test_digit_gifs_share_a_palette_with_transparency_where_the_design_is_transparent(self):
        strip = self.strip15()
        written = self.export("--layout", "digits", "--type", "gif", "--matte", "00FF00",
                              "--output", self.path("digits"))
        self.assertEqual(written, [self.path("digits", "%d.gif" % d) for d in range(10)])
        palettes = set()
        for d in range(10):
            gif = open_image(self.path("digits", "%d.gif" % d))
            self.assertEqual((gif.format, gif.mode, gif.size), ("GIF", "P", (16, 24)))
            palettes.add(bytes(gif.getpalette()))
            transparent = gif.info["transparency"]
            source = cell(strip, d, 16)
            edge_error, edges = 0, 0
            for index, rgba, (r, g, b) in zip(gif.getdata(), source.getdata(),
                                              gif.convert("RGB").getdata()):
                self.assertEqual(index == transparent, rgba[3] == 0)
                if 0 < rgba[3] < 255:
                    # blended on the green matte: as much green as the pixel lets through
                    edges += 1
                    expected = (rgba[1] * rgba[3] + 255 * (255 - rgba[3])) / 255
                    edge_error += abs(g - expected)
            self.assertGreater(edges, 10)
            self.assertLess(edge_error / edges, 8)
        self.assertEqual(len(palettes), 1, "one palette for all digit files")

    def test_a_name_pattern_names_every_character_and_leaves_other_files_alone(self):
        folder = self.path("cgi")
        os.mkdir(folder)
        with open(os.path.join(folder, "index.cgi"), "w") as f:
            f.write("#!/usr/bin/perl\n")
        with open(os.path.join(folder, "ac0.gif"), "w") as f:
            f.write("old digit")
        written = self.export("--layout", "digits", "--type", "gif", "--name-pattern", "ac{c}.gif",
                              "--all-characters", "--output", folder + "/")
        names = ["ac%s.gif" % n for n in NAMES]
        self.assertEqual(written, [os.path.join(folder, n) for n in names])
        self.assertEqual(listing(folder), sorted(names + ["index.cgi"]))
        with open(os.path.join(folder, "index.cgi")) as f:
            self.assertEqual(f.read(), "#!/usr/bin/perl\n")
        self.assertEqual(open_image(os.path.join(folder, "ac0.gif")).size, (16, 24))
        # The pattern's extension is another type's: the type's is appended, as for --format.
        written = self.export("--layout", "digits", "--name-pattern", "{c}.gif",
                              "--output", self.path("png"))
        self.assertEqual(os.path.basename(written[0]), "0.gif.png")

    def test_png8_strip10_is_a_non_interlaced_palette_png_with_trns(self):
        strip = self.strip15()
        path = self.export("--layout", "strip10", "--type", "png8", "--colors", "64",
                           "--output", self.path("ten"))[0]
        self.assertEqual(path, self.path("ten.png"))
        with open(path, "rb") as f:
            data = f.read()
        width, height, depth, colour_type, _, _, interlace = struct.unpack_from(">IIBBBBB", data, 16)
        self.assertEqual((width, height, depth, colour_type, interlace), (160, 24, 8, 3, 0))
        self.assertIn(b"tRNS", data)
        png = open_image(path)
        self.assertEqual(png.mode, "P")
        self.assertLessEqual(len(png.getcolors()), 64)
        rgba = png.convert("RGBA")
        reference = strip.crop((0, 0, 160, 24))
        # Alpha kept (not only on/off), and colours within the quantiser's error.
        self.assertEqual(rgba.getchannel("A").getextrema(), (0, 255))
        self.assertGreater(len(set(rgba.getchannel("A").getdata())), 2)
        for matte in ((255, 255, 255), (0, 0, 0)):
            self.assertLess(mean_difference(on_matte(rgba, matte), on_matte(reference, matte)), 2)

    def test_bmp_lies_on_the_matte_in_24_bits_or_a_palette(self):
        strip = self.strip15()
        path = self.export("--layout", "zelko2", "--matte", "336699", "--output", self.path("z"))[0]
        bmp = open_image(path)
        self.assertEqual((bmp.mode, bmp.size), ("RGB", (192, 24)))
        self.assertEqual(max_difference(bmp, on_matte(strip.crop((0, 0, 192, 24)), (0x33, 0x66, 0x99))), 1)
        self.export("--layout", "digits", "--type", "bmp", "--colors", "200",
                    "--output", self.path("bmp"))
        with open(self.path("bmp", "5.bmp"), "rb") as f:
            bits, compression = struct.unpack_from("<HI", f.read(), 28)
        self.assertLessEqual(bits, 8)
        self.assertEqual(compression, 0)
        self.assertLessEqual(len(open_image(self.path("bmp", "5.bmp")).convert("RGB").getcolors()), 200)

    def test_scale_2_equals_the_design_with_every_size_doubled(self):
        doubled = self.path("doubled.TLM_Setting")
        with open(doubled, "wb") as f:
            f.write(TRANSPARENT_DESIGN + b"DigitWidth=32\r\nDigitHeight=48\r\nDigitBaseFont_Size=36\r\n"
                    b"DigitOuterLineTickness=2\r\n[DetailSetting]\r\nDetail3_PosX=6\r\n"
                    b"Detail3_IndividualFontSizeEnabled=1\r\nDetail3_IndividualFontSize=40\r\n")
        with open(self.design, "ab") as f:
            f.write(b"[DetailSetting]\r\nDetail3_PosX=3\r\nDetail3_IndividualFontSizeEnabled=1\r\n"
                    b"Detail3_IndividualFontSize=20\r\n")
        scaled = self.export("--layout", "strip15", "--scale", "2", "--output", self.path("c"))[0]
        self.assertEqual(scaled, self.path("c@2x.png"))
        code, out, err = run("export", "--format", "ZelkoN", "--settings", doubled,
                             "--output", self.path("doubled"))
        self.assertEqual(code, 0, err)
        a, b = open_image(scaled), open_image(out.strip())
        self.assertEqual(a.size, (480, 48))
        self.assertEqual(list(a.getdata()), list(b.getdata()))
        digits = self.export("--layout", "digits", "--type", "gif", "--scale", "2",
                             "--output", self.path("hi"))
        self.assertEqual([os.path.basename(p) for p in digits], ["%d@2x.gif" % d for d in range(10)])
        self.assertEqual(open_image(digits[3]).size, (32, 48))

    def test_game_kit_fnt_describes_the_strip(self):
        written = self.export("--layout", "game", "--scale", "2", "--output", self.path("game"))
        self.assertEqual([os.path.basename(p) for p in written],
                         ["counter@2x.png", "counter.fnt", "counter.xml.fnt", "README"])
        fnt = read_fnt(self.path("game", "counter.fnt"))
        # The XML form holds the same elements with the same fields.
        xml = ElementTree.parse(self.path("game", "counter.xml.fnt")).getroot()
        as_xml = [(xml.find(tag).tag, xml.find(tag).attrib) for tag in ("info", "common")]
        as_xml.append(("page", xml.find("pages/page").attrib))
        as_xml.append(("chars", xml.find("chars").attrib))
        as_xml += [("char", c.attrib) for c in xml.findall("chars/char")]
        self.assertEqual([(tag, {k: str(v) for k, v in fields.items()}) for tag, fields in fnt],
                         [(tag, dict(fields)) for tag, fields in as_xml])
        tags = [tag for tag, _ in fnt]
        self.assertEqual(tags[:4], ["info", "common", "page", "chars"])
        self.assertEqual(tags[4:], ["char"] * 15)
        fields = dict(fnt[:4])
        # The design's face and the kit's folder: two kits of one face keep apart.
        self.assertEqual(fields["info"]["face"], "DejaVu Sans game")
        # The cell height: an engine that sets lines by the size draws cells one to one.
        self.assertEqual(fields["info"]["size"], 48)
        self.assertEqual(fields["page"], {"id": 0, "file": "counter@2x.png"})
        self.assertEqual(fields["chars"]["count"], 15)
        page = open_image(self.path("game", fields["page"]["file"]))
        self.assertEqual((fields["common"]["scaleW"], fields["common"]["scaleH"]), page.size)
        self.assertEqual(fields["common"]["lineHeight"], 48)
        chars = [f for tag, f in fnt if tag == "char"]
        self.assertEqual([c["id"] for c in chars], [ord(c) for c in CHARACTERS])
        for i, c in enumerate(chars):
            self.assertEqual((c["x"], c["y"], c["width"], c["height"], c["xadvance"], c["page"]),
                             (32 * i, 0, 32, 48, 32, 0))
        with open(self.path("game", "README"), encoding="utf-8") as f:
            readme = f.read()
        for fact in ("cell width   32", "cell height  48", '"0123456789- .%/"', "counter@2x.png",
                     'this.load.bitmapFont("counter", "counter@2x.png", "counter.xml.fnt");',
                     'fontFamily: "DejaVu Sans game", fontSize: 48'):
            self.assertIn(fact, readme)
        # A name of the user's own, as given (test_cli_generated_text.py takes hostile ones).
        self.export("--layout", "game", "--face-name", "Score & <A>", "--output", self.path("named"))
        self.assertEqual(dict(read_fnt(self.path("named", "counter.fnt")))["info"]["face"], "Score & <A>")
        self.assertEqual(ElementTree.parse(self.path("named", "counter.xml.fnt")).getroot()
                         .find("info").get("face"), "Score & <A>")

    # --- the web kit in a real browser -----------------------------------------------------

    def screenshot(self, page, query="", device_scale=1):
        shot = self.path("shot.png")
        profile = tempfile.mkdtemp(dir=self.dir)
        # Headless Chromium keeps a minimum window height; 400 x 300 is well above it.
        result = subprocess.run(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile, "--force-device-scale-factor=%d" % device_scale,
             "--hide-scrollbars", "--window-size=400,300", "--screenshot=" + shot,
             "file://" + page + query],
            capture_output=True, timeout=120, env=environment())
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        return open_image(shot).convert("RGB")

    def test_counter_page_shows_the_strips_cells(self):
        written = self.export("--layout", "web", "--output", self.path("web"), settings=False)
        strip = open_image(written[0]).convert("RGBA")
        shot = self.screenshot(written[1])
        shown = shot.crop((0, 0, 4 * 16, 24))
        expected = on_matte(strip.crop((0, 0, 4 * 16, 24)), (255, 255, 255))
        self.assertEqual(max_difference(shown, expected), 0)
        self.assertEqual(shot.getpixel((4 * 16 + 2, 12)), (255, 255, 255))  # four cells only

    def test_counter_page_shows_any_number_on_the_matte(self):
        written = self.export("--layout", "web", "--type", "gif", "--matte", "336699",
                              "--output", self.path("web"))
        gif = open_image(written[0]).convert("RGBA")
        shot = self.screenshot(written[1], "?n=98.6%25")
        for position, character in enumerate("98.6%"):
            index = CHARACTERS.index(character)
            shown = shot.crop((16 * position, 0, 16 * (position + 1), 24))
            self.assertEqual(max_difference(shown, on_matte(cell(gif, index, 16), (0x33, 0x66, 0x99))),
                             0, character)

    def test_counter_page_at_scale_2_shows_the_2x_cells_on_a_dense_screen(self):
        written = self.export("--layout", "web", "--scale", "2", "--output", self.path("web"),
                              settings=False)
        self.assertEqual(os.path.basename(written[0]), "counter@2x.png")
        strip = open_image(written[0]).convert("RGBA")
        self.assertEqual(strip.size, (480, 48))
        # Two device pixels a CSS pixel: every device pixel of a cell is one of the 2x drawing.
        shot = self.screenshot(written[1], device_scale=2)
        self.assertEqual(max_difference(shot.crop((0, 0, 4 * 32, 48)),
                                        on_matte(strip.crop((0, 0, 4 * 32, 48)), (255, 255, 255))), 0)

    # --- failures ------------------------------------------------------------------------

    def test_wrong_layout_options_exit_2_and_write_nothing(self):
        out = self.path("out", "target")
        os.mkdir(self.path("out"))
        cases = {
            "unknown layout": ["--layout", "strip12"],
            "unknown type": ["--layout", "digits", "--type", "jpeg"],
            "GIF for the game kit": ["--layout", "game", "--type", "gif"],
            "one colour": ["--layout", "strip10", "--type", "gif", "--colors", "1"],
            "257 colours": ["--layout", "strip10", "--type", "gif", "--colors", "257"],
            "scale 5": ["--layout", "strip15", "--scale", "5"],
            "scale 1.5": ["--layout", "strip15", "--scale", "1.5"],
            "matte not RRGGBB": ["--layout", "digits", "--matte", "fff"],
            "pattern with the parent folder": ["--layout", "digits", "--name-pattern", "../{c}.gif"],
            "pattern with a folder": ["--layout", "digits", "--name-pattern", "x/{c}.gif"],
            "pattern without {c}": ["--layout", "digits", "--name-pattern", "digit.gif"],
            "pattern for a strip": ["--layout", "strip10", "--name-pattern", "{c}.gif"],
            "format and layout": ["--layout", "strip15", "--format", "ZelkoN"],
            "scale without layout": ["--format", "ZelkoN", "--scale", "2"],
        }
        for name, args in cases.items():
            with self.subTest(name):
                code, stdout, stderr = run("export", *args, "--output", out)
                self.assertEqual((code, stdout), (2, ""))
                self.assertTrue(stderr.startswith("tallymint-cli: "), stderr)
        code, _, _ = run("save", "--layout", "digits", "--output", out)
        self.assertEqual(code, 2)
        code, out, _ = run("--help")
        self.assertEqual(code, 0)
        self.assertIn("export --layout digits|strip10|strip15|zelko2|web|game", out)
        self.assertEqual(listing(self.dir), ["out", "transparent.TLM_Setting"])

    def test_a_folder_that_cannot_be_made_exits_1(self):
        blocker = self.path("file")
        with open(blocker, "w") as f:
            f.write("not a folder")
        for target in (os.path.join(blocker, "digits"), blocker, self.path("no", "such", "digits")):
            with self.subTest(target):
                code, out, err = run("export", "--layout", "digits", "--output", target)
                self.assertEqual((code, out), (1, ""))
                self.assertIn(target, err)
        self.assertEqual(listing(self.dir), ["file", "transparent.TLM_Setting"])

    @unittest.skipIf(os.geteuid() == 0, "root writes into write-protected folders")
    def test_a_write_protected_folder_exits_1_and_keeps_its_files(self):
        folder = self.path("protected")
        os.mkdir(folder)
        with open(os.path.join(folder, "0.gif"), "wb") as f:
            f.write(b"old zero")
        os.chmod(folder, 0o555)
        try:
            code, out, err = run("export", "--layout", "digits", "--type", "gif", "--output", folder)
            self.assertEqual((code, out), (1, ""))
            self.assertIn(folder, err)
            self.assertEqual(listing(folder), ["0.gif"])
        finally:
            os.chmod(folder, 0o755)

    def test_a_design_too_large_at_its_scale_exits_1(self):
        wide = self.path("wide.TLM_Setting")
        with open(wide, "wb") as f:
            f.write(b"[BaseSetting]\r\nDigitWidth=1000\r\n")
        code, out, err = run("export", "--layout", "digits", "--scale", "4", "--settings", wide,
                             "--output", self.path("digits"))
        self.assertEqual((code, out), (1, ""))
        self.assertTrue(err.startswith("tallymint-cli: "), err)
        self.assertEqual(listing(self.dir), ["transparent.TLM_Setting", "wide.TLM_Setting"])

    def test_a_full_disk_leaves_nothing_half_written(self):
        # Sizes of the files as a roomy disk takes them, in the order they are written.
        sizes = [os.path.getsize(p) for p in
                 self.export("--layout", "digits", "--output", self.path("sizes"), settings=False)]
        self.assertGreater(max(sizes), sizes[0])
        folder = self.path("digits")
        os.mkdir(folder)
        with open(os.path.join(folder, "0.png"), "wb") as f:
            f.write(b"old zero")
        with open(os.path.join(folder, "mine.txt"), "wb") as f:
            f.write(b"not part of the export")
        before = listing(self.dir)
        # The first file fits under the limit, a later, larger one does not.
        for target in (folder, self.path("new")):
            with self.subTest(target):
                code, out, err = run("export", "--layout", "digits", "--output", target,
                                     file_size_limit=sizes[0])
                self.assertEqual((code, out), (1, ""))
                self.assertIn("ファイルサイズの上限を超えます", err)
                self.assertEqual(listing(self.dir), before)
        with open(os.path.join(folder, "0.png"), "rb") as f:
            self.assertEqual(f.read(), b"old zero")

if __name__ == "__main__":
    unittest.main(verbosity=2)
