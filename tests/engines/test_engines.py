#!/usr/bin/env python3
"""The game kit in real engines: Phaser 3 and PixiJS 8 (from npm, tests/engines/package-lock.json)
load a kit exactly as the kit's README says, in Debian's headless Chromium, and draw "0123";
every pixel must be the ZelkoN image's cells on the game's background, within 2 a channel.
The snippets are taken from the README itself, so a README that stops working fails here.
Usage: test_engines.py TALLYMINT_CLI CHROMIUM NODE ENGINES_DIR"""

import functools
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse

from PIL import Image, ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
from hostile_names import HOSTILE_NAMES, bmfont_safe  # noqa: E402

CLI, CHROMIUM, NODE, ENGINES = sys.argv[1:5]
del sys.argv[1:5]
MODULES = os.path.join(os.path.abspath(ENGINES), "node_modules")
HERE = os.path.dirname(os.path.abspath(__file__))

# A transparent background and a red-to-blue fill: the engines must blend the edges' alpha.
DESIGN = (b"[BaseSetting]\r\nDigitBackFill_BaseColor=0\r\nDigitBackFill_AddColor=0\r\n"
          b"DigitBaseFont_Name=DejaVu Sans\r\nDigitBaseFont_GradientType=1\r\n"
          b"DigitBaseFont_BaseColor=-65536\r\nDigitBaseFont_AddColor=-16776961\r\n"
          b"DigitWidth=20\r\nDigitHeight=30\r\nDigitBaseFont_Size=24\r\n")
BACKGROUND = (0x33, 0x66, 0x99)
ORIGIN = (10, 10)  # where the README snippets put the text
WIDTH, HEIGHT = 20, 30

PHASER_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><script src="/lib/phaser.min.js"></script></head>
<body style="margin:0">
<script>
window.engineClip = { x: 0, y: 0, width: 200, height: 60 };
window.onerror = (message) => { window.engineError = String(message); };
new Phaser.Game({
  type: Phaser.AUTO, width: 200, height: 60, backgroundColor: "#336699", banner: false,
  scene: {
    preload() {
@PRELOAD@
    },
    create() {
@CREATE@
      this.game.events.once("postrender", () => { window.engineDone = true; });
    },
  },
});
</script></body></html>
"""

PIXI_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><script src="/lib/pixi.min.js"></script></head>
<body style="margin:0">
<script>
window.engineClip = { x: 0, y: 0, width: 200, height: 60 };
const { Application, Assets, BitmapText } = PIXI;
(async () => {
  const app = new Application();
  await app.init({ width: 200, height: 60, background: "#336699" });
  document.body.appendChild(app.canvas);
@LOAD@
  const text = @TEXT@
  text.position.set(10, 10);
  app.stage.addChild(text);
  app.render();
  requestAnimationFrame(() => { window.engineDone = true; });
})().catch((e) => { window.engineError = String(e && e.stack || e); });
</script></body></html>
"""


# Reads each kit of KITS with the engines' own descriptor readers (PixiJS's text and XML
# readers, Phaser's XML reader) and evaluates the style the kit's README gives PixiJS.
READERS_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><script src="/lib/pixi.min.js"></script>
<script src="/lib/phaser.min.js"></script></head>
<body><script>
const KITS = @KITS@;
function fields(font, count) {
  return { face: font.fontFamily, pages: font.pages, chars: count, lineHeight: font.lineHeight };
}
(async () => {
  const read = async (kit, name) => (await fetch(kit + name)).text();
  const results = [];
  for (const kit of KITS) {
   // One kit's failure is its row's, not the others'.
   try {
    const text = await read(kit, "counter.fnt");
    const xml = await read(kit, "counter.xml.fnt");
    const readme = await read(kit, "README");
    const pixiText = PIXI.bitmapFontTextParser.parse(text);
    const pixiXml = PIXI.bitmapFontXMLStringParser.parse(xml);
    const doc = new DOMParser().parseFromString(xml, "text/xml");
    const phaser = Phaser.GameObjects.BitmapText.ParseXMLBitmapFont(doc,
      { cutX: 0, cutY: 0, source: { width: 240, height: 24 }, sourceIndex: 0, trimmed: false });
    const line = readme.split("\\n").map((l) => l.trim()).find((l) => l.startsWith("new BitmapText("));
    const style = eval("(" + line.replace(/^new BitmapText\\(/, "").replace(/\\);$/, "") + ")").style;
    results.push({
      pixiText: fields(pixiText, Object.keys(pixiText.chars).length),
      pixiXml: fields(pixiXml, Object.keys(pixiXml.chars).length),
      phaser: { face: phaser.font, chars: Object.keys(phaser.chars).length,
                xmlErrors: doc.getElementsByTagName("parsererror").length },
      readmeFamily: style.fontFamily,
    });
   } catch (e) {
    results.push({ error: String(e) });
   }
  }
  window.engineResult = results;
  window.engineDone = true;
})().catch((e) => { window.engineError = String(e && e.stack || e); });
</script></body></html>
"""


def run_cli(*args):
    result = subprocess.run([CLI, *args], capture_output=True, timeout=120,
                            env=dict(os.environ, LANG="C.UTF-8"))
    assert result.returncode == 0, result.stderr
    return result.stdout.decode().splitlines()


def readme_section(readme, title):
    """The snippet lines of one engine in the kit's README: the indented lines after its
    title, up to the first blank line."""
    lines = readme.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(title))
    section = []
    for line in lines[start + 1:]:
        if not line.strip():
            break
        section.append(line.strip())
    return section


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class EngineTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        design = os.path.join(root, "design.TLM_Setting")
        with open(design, "wb") as f:
            f.write(DESIGN)
        cls.kit = os.path.join(root, "kit")
        run_cli("export", "--layout", "game", "--settings", design, "--output", cls.kit)
        reference = run_cli("export", "--format", "ZelkoN", "--settings", design,
                            "--output", os.path.join(root, "zelkon"))[0]
        with Image.open(reference) as image:
            cls.cells = image.convert("RGBA").crop((0, 0, 4 * WIDTH, HEIGHT))
        with open(os.path.join(cls.kit, "README"), encoding="utf-8") as f:
            cls.readme = f.read()
        os.mkdir(os.path.join(root, "lib"))
        for name, source in (("phaser.min.js", "phaser/dist/phaser.min.js"),
                             ("pixi.min.js", "pixi.js/dist/pixi.min.js")):
            os.symlink(os.path.join(MODULES, source), os.path.join(root, "lib", name))
        # Served from localhost: the engines fetch their files, which file:// pages may not.
        handler = functools.partial(Quiet, directory=root)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = "http://127.0.0.1:%d" % cls.server.server_address[1]
        cls.shots = {}
        cls.pages = {"phaser": cls.phaser_page(), "pixi": cls.pixi_page(),
                     "readers": cls.readers_page(root, design)}
        for name, page in cls.pages.items():
            with open(os.path.join(cls.kit, name + ".html"), "w", encoding="utf-8") as f:
                f.write(page)
        # One browser for every engine.
        arguments = []
        for name in cls.pages:
            cls.shots[name] = os.path.join(root, name + (".json" if name == "readers" else ".png"))
            arguments += ["%s/kit/%s.html" % (cls.base, name), cls.shots[name]]
        cls.shoot = subprocess.run([NODE, os.path.join(HERE, "shoot.mjs"), MODULES, CHROMIUM,
                                    os.path.join(root, "profile"), *arguments],
                                   capture_output=True, text=True, timeout=300)

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.tmp.cleanup()

    @classmethod
    def readers_page(cls, root, design):
        """Game kits in folders of the hostile names, and the page that reads them."""
        cls.hostile = [name for name, _ in HOSTILE_NAMES if "/" not in name]
        os.mkdir(os.path.join(root, "names"))
        kits = []
        for name in cls.hostile:
            run_cli("export", "--layout", "game", "--settings", design,
                    "--output", os.path.join(root, "names", name))
            kits.append("/names/%s/" % urllib.parse.quote(name, safe=""))
        return READERS_PAGE.replace("@KITS@", json.dumps(kits))

    @classmethod
    def phaser_page(cls):
        lines = readme_section(cls.readme, "Phaser 3")
        preload = [l for l in lines if l.startswith("this.load.")]
        create = [l for l in lines if l.startswith("this.add.")]
        assert len(preload) == 1 and len(create) == 1, lines
        return PHASER_PAGE.replace("@PRELOAD@", preload[0]).replace("@CREATE@", create[0])

    @classmethod
    def pixi_page(cls):
        lines = readme_section(cls.readme, "PixiJS 8")
        load = [re.sub(r"\s*//.*", "", l) for l in lines if l.startswith("await Assets.load(")]
        text = [l for l in lines if l.startswith("new BitmapText(")]
        assert len(load) == 1 and len(text) == 1, lines
        return PIXI_PAGE.replace("@LOAD@", load[0]).replace("@TEXT@", text[0])

    def check_engine(self, name):
        self.assertEqual(self.shoot.returncode, 0, self.shoot.stderr[-3000:])
        with Image.open(self.shots[name]) as shot:
            shot = shot.convert("RGB")
        if os.environ.get("TALLYMINT_SHOT_DIR"):
            shot.save(os.path.join(os.environ["TALLYMINT_SHOT_DIR"], "engine-%s.png" % name))
        expected = Image.new("RGBA", self.cells.size, BACKGROUND + (255,))
        expected.alpha_composite(self.cells)
        x, y = ORIGIN
        drawn = shot.crop((x, y, x + 4 * WIDTH, y + HEIGHT))
        difference = ImageChops.difference(drawn, expected.convert("RGB")).getextrema()
        self.assertLessEqual(max(high for _, high in difference), 2, difference)
        # Nothing drawn beside the four cells: the text is no larger than they are.
        self.assertEqual(shot.getpixel((x + 4 * WIDTH + 1, y + HEIGHT // 2)), BACKGROUND)
        self.assertEqual(shot.getpixel((x + 5, y + HEIGHT + 1)), BACKGROUND)

    def test_phaser_3_loads_the_xml_descriptor_and_draws_the_cells(self):
        self.assertIn('this.load.bitmapFont("counter", "counter.png", "counter.xml.fnt");',
                      self.pages["phaser"])
        self.check_engine("phaser")

    def test_pixijs_8_loads_the_text_descriptor_and_draws_the_cells(self):
        self.assertIn('fontFamily: "DejaVu Sans kit", fontSize: 30', self.pages["pixi"])
        self.check_engine("pixi")

    def test_engines_read_every_kit_name_as_the_face_and_nothing_more(self):
        """The engines' own readers take the descriptors of kits named after hostile names:
        one page (the strip), 15 characters, the face in its safe form, the same as the name
        the README gives PixiJS; the XML well formed."""
        self.assertEqual(self.shoot.returncode, 0, self.shoot.stderr[-3000:])
        with open(self.shots["readers"], encoding="utf-8") as f:
            results = json.load(f)
        self.assertEqual(len(results), len(self.hostile))
        for name, result in zip(self.hostile, results):
            with self.subTest(name=name):
                self.assertNotIn("error", result)
                face = "DejaVu Sans " + bmfont_safe(name)
                for reader in ("pixiText", "pixiXml"):
                    self.assertEqual(result[reader], {"face": face, "chars": 15, "lineHeight": HEIGHT,
                                                      "pages": [{"id": 0, "file": "counter.png"}]},
                                     reader)
                self.assertEqual(result["phaser"], {"face": face, "chars": 15, "xmlErrors": 0})
                self.assertEqual(result["readmeFamily"], face)


if __name__ == "__main__":
    unittest.main(verbosity=2)
