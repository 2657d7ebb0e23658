#!/usr/bin/env python3
"""tallymint-cli export for counter services and colour schemes: WebP read back with PIL,
the theme folder read the way a Moe-Counter-style service loads its themes, and light and
dark pairs shown in headless Chromium with each colour scheme.
Usage: test_cli_themes.py TALLYMINT_CLI CHROMIUM"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# Takes TALLYMINT_CLI and CHROMIUM off the command line.
from test_cli_layouts import (CHARACTERS, CHROMIUM, NAMES, TRANSPARENT_DESIGN, cell,  # noqa: E402
                              environment, listing, max_difference, on_matte, open_image, run)
import base64  # noqa: E402
import http.server  # noqa: E402
import re  # noqa: E402
import subprocess  # noqa: E402
import threading  # noqa: E402
import urllib.parse  # noqa: E402

# Image types a theme service recognises by extension, and the signature each file must have.
THEME_TYPES = {".png": b"\x89PNG\r\n\x1a\n", ".gif": b"GIF89a", ".webp": b"RIFF",
               ".jpg": b"\xff\xd8", ".jpeg": b"\xff\xd8"}

# White characters on an opaque black background: the dark half of a pair.
DARK_DESIGN = (b"[BaseSetting]\r\nDigitBackFill_BaseColor=-16777216\r\n"
               b"DigitBackFill_AddColor=-16777216\r\nDigitBaseFont_Name=DejaVu Sans\r\n"
               b"DigitBaseFont_BaseColor=-1\r\nDigitBaseFont_AddColor=-1\r\n")


def load_theme(folder):
    """A theme as a Moe-Counter-style service loads it: every file whose extension names an
    image type, keyed by its name without the extension, with its type, width and height read
    from the file's own header; other files are passed over."""
    theme = {}
    for name in os.listdir(folder):
        stem, extension = os.path.splitext(name)
        if extension.lower() not in THEME_TYPES:
            continue
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            head = f.read(16)
        assert head.startswith(THEME_TYPES[extension.lower()]), (name, head)
        image = open_image(path)
        theme[stem] = {"type": extension.lower(), "size": image.size, "image": image}
    return theme


from PIL import Image  # noqa: E402


def compose_count(theme, count, caps=False):
    """The count drawn as such a service draws it: the characters' images side by side,
    between the caps when the theme has them."""
    parts = list(count)
    if caps:
        parts = ["_start"] + parts + ["_end"]
    width = sum(theme[p]["size"][0] for p in parts)
    height = max(theme[p]["size"][1] for p in parts)
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    x = 0
    for p in parts:
        page.paste(theme[p]["image"].convert("RGBA"), (x, 0))
        x += theme[p]["size"][0]
    return page


# The address the READMEs put in the lines a user copies, and the count a stand-in shows.
COUNTER_ADDRESS = "https://counter.example/@your-id"
COUNT = "9045"

# A page holding the README's lines, on a page colour that follows the colour scheme.
PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="color-scheme" content="light dark">
<style>body { margin: 0; background: #ffffff; } img { display: block; }
@media (prefers-color-scheme: dark) { body { background: #202020; } }</style></head>
<body>%s</body></html>
"""


class CounterStandIn:
    """A counter service as a Moe-Counter-style service answers a count: an SVG of the
    theme's characters side by side, each embedded as a data URI, that dims itself with
    `filter: brightness(.6)` under prefers-color-scheme: dark unless the address says
    darkmode=0. Serves pages too, so they and the counter share one origin."""

    def __init__(self, themes, count):
        stand_in = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                address = urllib.parse.urlsplit(self.path)
                if address.path in stand_in.pages:
                    body, kind = stand_in.pages[address.path].encode("utf-8"), "text/html"
                elif not address.path.startswith("/@your-id"):
                    self.send_error(404)
                    return
                else:
                    query = urllib.parse.parse_qs(address.query)
                    body = stand_in.svg(query["theme"][0], query.get("darkmode", ["auto"])[0])
                    kind = "image/svg+xml"
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        self.themes, self.count, self.pages = themes, count, {}
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = "http://127.0.0.1:%d" % self.server.server_address[1]

    def add_page(self, name, html):
        self.pages["/" + name] = html
        return "%s/%s" % (self.base, name)

    def svg(self, theme, darkmode):
        folder = os.path.join(self.themes, theme)
        parts, x, height = [], 0, 0
        for character in self.count:
            path = os.path.join(folder, character + ".png")
            with Image.open(path) as image:
                width, height = image.size
            with open(path, "rb") as f:
                data = base64.b64encode(f.read()).decode("ascii")
            parts.append('<image x="%d" y="0" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                         % (x, width, height, data))
            x += width
        dimming = "" if darkmode == "0" else \
            "<style>@media (prefers-color-scheme: dark) { svg { filter: brightness(.6); } }</style>"
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'style="image-rendering: pixelated">%s%s</svg>' % (x, height, dimming, "".join(parts))).encode()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class ThemeTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.design = self.path("transparent.TLM_Setting")
        self.dark = self.path("dark.TLM_Setting")
        with open(self.design, "wb") as f:
            f.write(TRANSPARENT_DESIGN)
        with open(self.dark, "wb") as f:
            f.write(DARK_DESIGN)

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, *names):
        return os.path.join(self.dir, *names)

    def export(self, *args, design=None):
        code, out, err = run("export", *args, "--settings", design or self.design)
        self.assertEqual((code, err), (0, ""), args)
        return out.splitlines()

    def test_webp_holds_the_pngs_pixels_in_every_layout(self):
        for layout in ("digits", "strip10", "strip15", "zelko2", "web", "game", "theme"):
            with self.subTest(layout):
                os.makedirs(self.path("png"), exist_ok=True)
                os.makedirs(self.path("webp"), exist_ok=True)
                png = self.export("--layout", layout, "--type", "png", "--output", self.path("png", layout))
                webp = self.export("--layout", layout, "--type", "webp", "--output", self.path("webp", layout))
                png_images = [p for p in png if p.endswith(".png") and "preview" not in p]
                webp_images = [p for p in webp if p.endswith(".webp")]
                self.assertEqual([os.path.relpath(p, self.path("png"))[:-4] for p in png_images],
                                 [os.path.relpath(p, self.path("webp"))[:-5] for p in webp_images])
                for a, b in zip(png_images, webp_images):
                    webp_image = open_image(b)
                    self.assertEqual(webp_image.format, "WEBP")
                    self.assertEqual(list(open_image(a).convert("RGBA").getdata()),
                                     list(webp_image.convert("RGBA").getdata()), b)

    def test_theme_folder_loads_as_a_theme_in_every_type(self):
        strip = open_image(self.export("--layout", "strip15", "--output", self.path("ref"))[0]).convert("RGBA")
        for kind, extension in (("png", ".png"), ("gif", ".gif"), ("webp", ".webp")):
            with self.subTest(kind):
                folder = self.path("theme-" + kind)
                self.export("--layout", "theme", "--type", kind, "--output", folder)
                # Only characters and the README: the service takes every image inside for a
                # character, so the preview is beside the folder.
                self.assertEqual(listing(folder), sorted(["%d%s" % (d, extension) for d in range(10)]
                                                         + ["README.md"]))
                theme = load_theme(folder)
                self.assertEqual(sorted(theme), sorted([str(d) for d in range(10)]))
                preview = open_image(folder + ".preview.png")
                for d in range(10):
                    self.assertEqual((theme[str(d)]["type"], theme[str(d)]["size"]), (extension, (16, 24)))
                # The preview is the count as the service composes it from these very files.
                composed = compose_count(theme, "0123456789")
                self.assertEqual(list(preview.convert("RGBA").getdata()), list(composed.getdata()))
                if kind != "gif":  # GIF edges are blended on the matte
                    self.assertEqual(list(composed.getdata()), list(strip.crop((0, 0, 160, 24)).getdata()))
                with open(os.path.join(folder, "README.md"), encoding="utf-8") as f:
                    readme = f.read()
                self.assertIn('<img src="https://counter.example/@your-id?theme=theme-%s"' % kind, readme)
                self.assertIn("assets/theme/theme-%s/" % kind, readme)

    def test_caps_and_all_characters(self):
        folder = self.path("caps")
        self.export("--layout", "theme", "--caps", "--all-characters", "--output", folder,
                    design=self.dark)
        theme = load_theme(folder)
        self.assertEqual(sorted(theme), sorted(NAMES + ["_start", "_end"]))
        preview = open_image(folder + ".preview.png")
        for name in ("_start", "_end"):
            self.assertEqual(theme[name]["size"], (8, 24))
            # Plain background: the dark design's opaque black, nothing of a character.
            self.assertEqual(theme[name]["image"].convert("RGBA").getextrema(),
                             ((0, 0), (0, 0), (0, 0), (255, 255)))
        self.assertEqual(preview.size, (8 + 160 + 8, 24))
        self.assertEqual(list(preview.convert("RGBA").getdata()),
                         list(compose_count(theme, "0123456789", caps=True).getdata()))
        # An odd cell width: the caps are half a cell, rounded down.
        odd = self.path("odd.TLM_Setting")
        with open(odd, "wb") as f:
            f.write(DARK_DESIGN + b"DigitWidth=15\r\n")
        self.export("--layout", "theme", "--caps", "--type", "gif", "--output", self.path("odd"), design=odd)
        self.assertEqual(load_theme(self.path("odd"))["_end"]["size"], (7, 24))

    def test_scaled_theme_keeps_the_names_a_service_looks_up(self):
        written = self.export("--layout", "theme", "--scale", "2", "--output", self.path("hi"))
        self.assertIn(self.path("hi", "0.png"), written)
        self.assertEqual(load_theme(self.path("hi"))["7"]["size"], (32, 48))

    def test_theme_pair_writes_a_dark_theme_beside_and_a_picture_line(self):
        self.export("--layout", "theme", "--pair-dark", self.dark, "--output", self.path("mine"))
        light, dark = load_theme(self.path("mine")), load_theme(self.path("mine-dark"))
        self.assertEqual(sorted(light), sorted(dark))
        self.assertEqual(dark["4"]["image"].convert("RGBA").getpixel((0, 0)), (0, 0, 0, 255))
        self.assertEqual(light["4"]["image"].convert("RGBA").getpixel((0, 0))[3], 0)
        with open(self.path("mine", "README.md"), encoding="utf-8") as f:
            readme = f.read()
        # Shown in a browser by the test below; here the lines as a user reads them.
        self.assertIn('<source media="(prefers-color-scheme: dark)" '
                      'srcset="https://counter.example/@your-id?theme=mine-dark&amp;darkmode=0">', readme)
        self.assertIn('<img src="https://counter.example/@your-id?theme=mine&amp;darkmode=0"', readme)

    def test_pair_refusals(self):
        wide = self.path("wide.TLM_Setting")
        with open(wide, "wb") as f:
            f.write(DARK_DESIGN + b"DigitWidth=20\r\n")
        cases = {
            "pair for a strip": (2, ["--layout", "strip15", "--pair-dark", self.dark]),
            "caps for digits": (2, ["--layout", "digits", "--caps"]),
            "dark matte alone": (2, ["--layout", "web", "--dark-matte", "000000"]),
            "bmp theme": (2, ["--layout", "theme", "--type", "bmp"]),
            "dark design of another cell size": (1, ["--layout", "web", "--pair-dark", wide]),
            "dark design that cannot be read": (1, ["--layout", "theme", "--pair-dark", self.path("none")]),
        }
        for name, (expected, args) in cases.items():
            with self.subTest(name):
                code, out, err = run("export", *args, "--output", self.path("out"))
                self.assertEqual((code, out), (expected, ""), err)
                self.assertTrue(err.startswith("tallymint-cli: "), err)
        self.assertFalse(os.path.exists(self.path("out")))

    # --- the pair in a real browser, each colour scheme ----------------------------------

    def screenshot(self, url, scheme, name="pair"):
        shot = self.path("shot-%s-%s.png" % (name, scheme))
        profile = tempfile.mkdtemp(dir=self.dir)
        result = subprocess.run(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile, "--force-device-scale-factor=1",
             # Blink's colour scheme: 0 dark, 1 light, whatever the machine's own is.
             "--blink-settings=preferredColorScheme=%d" % (0 if scheme == "dark" else 1),
             "--hide-scrollbars", "--window-size=400,300", "--screenshot=" + shot, url],
            capture_output=True, timeout=120, env=environment())
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        if os.environ.get("TALLYMINT_SHOT_DIR"):
            import shutil
            shutil.copy(shot, os.path.join(os.environ["TALLYMINT_SHOT_DIR"], "%s-%s.png" % (name, scheme)))
        return open_image(shot).convert("RGB")

    def test_theme_pair_picture_of_the_readme_shows_each_theme_undimmed(self):
        """The README's <picture>, copied as it stands into a page, against a counter that
        dims its picture on dark pages unless the address says darkmode=0."""
        themes = self.path("themes")
        os.mkdir(themes)
        self.export("--layout", "theme", "--pair-dark", self.dark, "--output", os.path.join(themes, "mine"))
        self.assertEqual(sorted(os.listdir(self.dir)).count("mine.preview.png"), 0)
        self.assertEqual(sorted(os.listdir(themes)),
                         ["mine", "mine-dark", "mine-dark.preview.png", "mine.preview.png"])
        with open(os.path.join(themes, "mine", "README.md"), encoding="utf-8") as f:
            readme = f.read()
        picture = re.search(r"```html\n(<picture>.*?</picture>)\n```", readme, re.S).group(1)
        counter = CounterStandIn(themes, COUNT)
        self.addCleanup(counter.close)
        pages = {"light": (0xFF, 0xFF, 0xFF), "dark": (0x20, 0x20, 0x20)}
        page = PAGE % (picture.replace(COUNTER_ADDRESS, counter.base + "/@your-id"))
        undimmed = counter.add_page("readme.html", page)
        # The same lines without the parameter: the counter's own dimming shows, so the check
        # below can tell a line that lacks it.
        bare = counter.add_page("bare.html", page.replace("&amp;darkmode=0", ""))
        for scheme, theme in (("light", "mine"), ("dark", "mine-dark")):
            with self.subTest(scheme):
                expected = on_matte(compose_count(load_theme(os.path.join(themes, theme)), COUNT),
                                    pages[scheme])
                shot = self.screenshot(undimmed, scheme, "theme-pair")
                self.assertEqual(max_difference(shot.crop((0, 0) + expected.size), expected), 0)
                # The page around the picture: nothing else drawn.
                self.assertEqual(shot.getpixel((expected.size[0] + 4, 4)), pages[scheme])
                dimmed = self.screenshot(bare, scheme, "theme-pair-bare")
                dimming = max_difference(dimmed.crop((0, 0) + expected.size), expected)
                if scheme == "dark":
                    self.assertGreater(dimming, 50)
                else:
                    self.assertEqual(dimming, 0)

    def test_paired_web_page_shows_the_set_of_the_colour_scheme(self):
        written = self.export("--layout", "web", "--type", "gif", "--pair-dark", self.dark,
                              "--matte", "FFFFEE", "--dark-matte", "202020", "--output", self.path("web"))
        self.assertEqual([os.path.basename(p) for p in written],
                         ["counter.gif", "counter-dark.gif", "counter.html", "README.md"])
        strips = {"light": open_image(written[0]).convert("RGBA"),
                  "dark": open_image(written[1]).convert("RGBA")}
        pages = {"light": (0xFF, 0xFF, 0xEE), "dark": (0x20, 0x20, 0x20)}
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                shot = self.screenshot("file://" + written[2] + "?n=90.5%25", scheme)
                for position, character in enumerate("90.5%"):
                    shown = shot.crop((16 * position, 0, 16 * (position + 1), 24))
                    expected = on_matte(cell(strips[scheme], CHARACTERS.index(character), 16), pages[scheme])
                    self.assertEqual(max_difference(shown, expected), 0, character)
                self.assertEqual(shot.getpixel((5 * 16 + 4, 12)), pages[scheme])
        with open(self.path("web", "README.md"), encoding="utf-8") as f:
            self.assertIn('<source media="(prefers-color-scheme: dark)" srcset="counter-dark.gif">', f.read())


if __name__ == "__main__":
    unittest.main(verbosity=2)
