#!/usr/bin/env python3
"""tallymint-cli and the gallery: `gallery` lists the built-in designs, --preset NAME stands
for --settings FILE in every command, and an image fill that cannot be read is painted in
its base colour after a message.
Usage: test_cli_gallery.py TALLYMINT_CLI"""

import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

CLI = sys.argv.pop(1)


def run(*args, home=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    if home:
        env["HOME"] = home
        env["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
    result = subprocess.run([CLI, *args], capture_output=True, env=env, timeout=120)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


class GalleryTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def names(self):
        code, out, err = run("gallery")
        self.assertEqual((code, err), (0, ""))
        return [line.split("\t")[0] for line in out.splitlines()]

    def test_gallery_lists_names_and_titles(self):
        code, out, _ = run("gallery")
        lines = out.splitlines()
        self.assertGreaterEqual(len(lines), 12)
        self.assertIn("led\tLED 7セグメント", lines)
        self.assertTrue(all(len(line.split("\t")) == 2 for line in lines), lines)

    def test_preset_stands_for_settings_in_every_command(self):
        # The file behind the name, saved out, exports the same bytes as the name itself.
        self.assertEqual(run("save", "--preset", "gold", "--output", self.path("gold.TLM_Setting"))[0], 0)
        for args in (["export", "--format", "ZelkoN"], ["export", "--layout", "strip10"],
                     ["preview", "--text", "0001234"]):
            with self.subTest(args[:2]):
                code, by_name, err = run(*args, "--preset", "gold", "--output", self.path("a.png"))
                self.assertEqual((code, err), (0, ""))
                code, by_file, err = run(*args, "--settings", self.path("gold.TLM_Setting"),
                                         "--output", self.path("b.png"))
                self.assertEqual((code, err), (0, ""))
                with open(by_name.strip(), "rb") as a, open(by_file.strip(), "rb") as b:
                    self.assertEqual(a.read(), b.read())
        code, out, _ = run("check", "--preset", "gold")
        self.assertEqual(code, 0, out)

    def test_every_built_in_design_passes_check(self):
        for name in self.names():
            with self.subTest(name):
                code, out, err = run("check", "--preset", name)
                self.assertEqual((code, err), (0, ""), out)

    def test_preset_usage_errors(self):
        cases = [
            (["check", "--preset", "no-such"], "unknown preset 'no-such'"),
            (["check", "--preset", "led", "--settings", "x.TLM_Setting"], "cannot be used together"),
            (["check", "--preset"], "--preset needs a name"),
            (["check", "--preset", "led", "--preset", "gold"], "given more than once"),
            (["gallery", "--preset", "led"], "gallery takes no options"),
            (["gallery", "extra"], "gallery takes no options"),
        ]
        for args, message in cases:
            with self.subTest(" ".join(args)):
                code, _, err = run(*args)
                self.assertEqual(code, 2)
                self.assertIn(message, err)

    def test_pair_dark_takes_a_gallery_name(self):
        # The dark set of a gallery name is the one of its file saved out; an unknown name is
        # a file that cannot be read.
        dark = self.path("dark.TLM_Setting")
        self.assertEqual(run("save", "--preset", "flat-dark", "--output", dark)[0], 0)
        sets = {}
        for label, value in (("name", "flat-dark"), ("file", dark)):
            code, out, err = run("export", "--layout", "web", "--preset", "flat-light",
                                 "--pair-dark", value, "--output", self.path(label))
            self.assertEqual((code, err), (0, ""))
            with open(os.path.join(self.path(label), "counter-dark.png"), "rb") as f:
                sets[label] = f.read()
        self.assertEqual(sets["name"], sets["file"])
        code, _, err = run("export", "--layout", "web", "--preset", "flat-light",
                           "--pair-dark", "no-such-design", "--output", self.path("none"))
        self.assertEqual(code, 1)
        self.assertIn("no-such-design", err)

    def test_a_users_own_design_is_found_by_name(self):
        home = self.path("home")
        folder = os.path.join(home, ".local", "share", "tallymint", "gallery")
        os.makedirs(folder)
        with open(os.path.join(folder, "mine.TLM_Setting"), "wb") as f:
            f.write(b"[BaseSetting]\r\nDigitWidth=10\r\nDigitHeight=14\r\n")
        code, out, err = run("export", "--format", "ZelkoN", "--preset", "mine",
                             "--output", self.path("mine"), home=home)
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(Image.open(out.strip()).size, (150, 14))

    def test_a_missing_image_fill_warns_and_uses_the_base_colour(self):
        with open(self.path("img.TLM_Setting"), "wb") as f:
            f.write(b"[BaseSetting]\r\nDigitWidth=8\r\nDigitHeight=8\r\n"
                    b"DigitBackFill_BaseColor=-16776961\r\n"  # FF0000FF; cell 11 is the space
                    b"[Fills]\r\nBack_Kind=image\r\nBack_Image=textures/gone.png\r\n")
        code, out, err = run("export", "--format", "ZelkoN", "--settings",
                             self.path("img.TLM_Setting"), "--output", self.path("img"))
        self.assertEqual(code, 0)
        self.assertIn("gone.png", err)
        self.assertEqual(Image.open(out.strip()).convert("RGBA").getpixel((88, 0)), (0, 0, 255, 255))


if __name__ == "__main__":
    unittest.main()
