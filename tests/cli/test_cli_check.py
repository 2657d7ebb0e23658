#!/usr/bin/env python3
"""tallymint-cli check and preview end to end: the fit report's lines and exit status, and
composed samples read back with PIL next to the exported counter image.
Usage: test_cli_check.py TALLYMINT_CLI"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

CLI = sys.argv[1]
del sys.argv[1]

INVALID_TEXT = "使える文字は 0123456789- .%/ だけです"
FACE = b"DigitBaseFont_Name=DejaVu Sans\r\n"


def run(*args):
    # No display at all: the tool must not need one.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    # The tool speaks Japanese in a Japanese locale: the messages compared here are its Japanese.
    env.pop("LC_ALL", None)
    env["LC_MESSAGES"] = "ja_JP.UTF-8"
    result = subprocess.run([CLI, *args], capture_output=True, env=env, timeout=60)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


class CheckAndPreviewTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def design(self, name, base=b"", detail=b""):
        """A settings file drawn with DejaVu Sans; `base` and `detail` add key lines."""
        with open(self.path(name), "wb") as f:
            f.write(b"[BaseSetting]\r\n" + FACE + base + b"[DetailSetting]\r\n" + detail)
        return self.path(name)

    # --- check ---------------------------------------------------------------------------

    def test_check_reports_a_cut_character_and_exits_3(self):
        settings = self.design("moved.TLM_Setting", b"DigitBaseFont_Size=12\r\n",
                               b"Detail4_PosX=16\r\n")
        code, out, err = run("check", "--settings", settings)
        self.assertEqual((code, err), (3, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 2, out)
        # The glyph's right edge lies right of the cell's centre and inside the cell, so
        # moved 16 pixels right it passes the edge by 9 to 16 pixels (and the outline's 1),
        # on the right only.
        match = re.fullmatch(r"char=4 right=(\d+)", lines[0])
        self.assertTrue(match, lines[0])
        self.assertIn(int(match.group(1)), range(9, 18))
        # Moved out of its cell, the 4 is cut at every size.
        self.assertEqual(lines[1], "largest_fitting_size=none")

    def test_largest_fitting_size_fits_and_one_more_does_not(self):
        code, out, err = run("check", "--settings",
                             self.design("small.TLM_Setting", b"DigitBaseFont_Size=10\r\n"))
        self.assertEqual((code, err), (0, ""))
        match = re.fullmatch(r"largest_fitting_size=(\d+)\n", out)
        self.assertTrue(match, out)
        size = int(match.group(1))
        self.assertIn(size, range(10, 129))
        settings = self.design("fitted.TLM_Setting", b"DigitBaseFont_Size=%d\r\n" % size)
        self.assertEqual(run("check", "--settings", settings), (0, out, ""))
        settings = self.design("bigger.TLM_Setting", b"DigitBaseFont_Size=%d\r\n" % (size + 1))
        code, out, err = run("check", "--settings", settings)
        self.assertEqual(code, 3)
        self.assertRegex(out, r"\Achar=. (left|right|top|bottom)=\d+")
        self.assertTrue(out.endswith("largest_fitting_size=%d\n" % size), out)

    def test_check_errors(self):
        cases = {
            "a missing settings file": (["--settings", self.path("missing")], 1),
            "a design with no cells": ([
                "--settings", self.design("empty.TLM_Setting", b"DigitWidth=0\r\n")], 1),
            "an output": (["--output", self.path("x")], 2),
            "a second command": (["save"], 2),
            "a text": (["--text", "12"], 2),
        }
        for name, (args, status) in cases.items():
            with self.subTest(name):
                code, out, err = run("check", *args)
                self.assertEqual((code, out), (status, ""))
                self.assertTrue(err.startswith("tallymint-cli: "), err)
        self.assertEqual(sorted(os.listdir(self.dir)), ["empty.TLM_Setting"])

    # --- fit -----------------------------------------------------------------------------

    def keys(self, path):
        with open(path, "rb") as f:
            return dict(line.split("=", 1) for line in f.read().decode("utf-8").splitlines()
                        if "=" in line)

    def test_fit_writes_the_design_with_the_fitted_sizes(self):
        # At size 20 in 16x24 cells several characters are cut off, not all.
        settings = self.design("big.TLM_Setting", b"DigitBaseFont_Size=20\r\n")
        code, out, _ = run("check", "--settings", settings)
        self.assertEqual(code, 3)
        cut = {line[5] for line in out.splitlines() if line.startswith("char=")}
        largest = int(out.splitlines()[-1].split("=")[1])
        self.assertTrue(0 < len(cut) < 14, out)
        for option, base_size in (([], largest), (["--each-character"], 20)):
            with self.subTest(option=option):
                fitted = self.path("fitted%d.TLM_Setting" % len(option))
                code, out, err = run("fit", *option, "--settings", settings, "--output", fitted)
                self.assertEqual((code, out, err), (0, fitted + "\n", ""))
                # Nothing is cut off any more.
                self.assertEqual(run("check", "--settings", fitted)[0], 0)
                keys = self.keys(fitted)
                self.assertEqual(keys["DigitBaseFont_Size"], str(base_size))
                own = {"0123456789- .%/"[i] for i in range(15)
                       if keys["Detail%d_IndividualFontSizeEnabled" % i] == "1"}
                # The whole font, or own sizes for exactly the characters that were cut off.
                self.assertEqual(own, cut if option else set())
                for c in own:
                    self.assertLess(int(keys["Detail%d_IndividualFontSize" % "0123456789- .%/".index(c)]), 20)

    def test_fit_errors_write_nothing(self):
        hopeless = self.design("moved.TLM_Setting", b"", b"Detail4_PosX=16\r\n")
        cases = {
            "no size fits": (["--settings", hopeless], 1),
            "no size fits the 4 alone": (["--each-character", "--settings", hopeless], 1),
            "no output": ([], 2),
            "a text": (["--text", "12", "--output", self.path("x")], 2),
        }
        for name, (args, status) in cases.items():
            with self.subTest(name):
                code, out, err = run("fit", *args, *([] if "--output" in args or status == 2
                                                    else ["--output", self.path("fitted")]))
                self.assertEqual((code, out), (status, ""))
                self.assertTrue(err.startswith("tallymint-cli: "), err)
        code, _, err = run("check", "--each-character")
        self.assertEqual(code, 2)
        self.assertEqual(sorted(os.listdir(self.dir)), ["moved.TLM_Setting"])

    # --- preview -------------------------------------------------------------------------

    def export(self, settings):
        code, out, err = run("export", "--format", "ZelkoN", "--settings", settings,
                             "--output", self.path("counter.png"))
        self.assertEqual((code, err), (0, ""))
        return Image.open(self.path("counter.png")).convert("RGBA")

    def test_preview_is_the_exported_cells_side_by_side(self):
        settings = self.design("clear.TLM_Setting", b"DigitBackFill_BaseColor=$00000000\r\n"
                                                    b"DigitOuterLineTickness=2\r\n")
        counter = self.export(settings)
        code, out, err = run("preview", "--text", "-10.5%", "--pad", "8", "--page", "transparent",
                             "--settings", settings, "--output", self.path("sample"))
        self.assertEqual((code, out, err), (0, self.path("sample.png") + "\n", ""))
        sample = Image.open(self.path("sample.png"))
        self.assertEqual((sample.format, sample.mode, sample.size), ("PNG", "RGBA", (128, 24)))
        for k, c in enumerate("00-10.5%"):
            i = "0123456789- .%/".index(c)
            self.assertEqual(sample.crop((16 * k, 0, 16 * k + 16, 24)).tobytes(),
                             counter.crop((16 * i, 0, 16 * i + 16, 24)).tobytes(), c)

    def test_preview_over_a_page_colour_at_scale_2(self):
        settings = self.design("clear.TLM_Setting", b"DigitBackFill_BaseColor=$00000000\r\n")
        code, out, err = run("preview", "--text", "7", "--page", "336699", "--scale", "2",
                             "--settings", settings, "--output", self.path("s.png"))
        self.assertEqual((code, out, err), (0, self.path("s.png") + "\n", ""))
        sample = Image.open(self.path("s.png")).convert("RGBA")
        self.assertEqual(sample.size, (32, 48))
        # The corner is bare background: the page shows; every pixel is opaque.
        self.assertEqual(sample.getpixel((0, 0)), (0x33, 0x66, 0x99, 255))
        self.assertEqual(sample.getextrema()[3], (255, 255))
        # Each pixel of the cell is a 2 x 2 block.
        self.assertEqual(sample.resize((16, 24), Image.NEAREST).resize((32, 48), Image.NEAREST)
                         .tobytes(), sample.tobytes())

    def test_preview_of_the_reset_design_over_white(self):
        code, out, err = run("preview", "--text", "0001234", "--output", self.path("s.png"))
        self.assertEqual((code, err), (0, ""))
        sample = Image.open(self.path("s.png"))
        self.assertEqual(sample.size, (7 * 16, 24))
        self.assertEqual(sample.convert("RGBA").getpixel((0, 0)), (255, 255, 255, 255))

    def test_preview_usage_errors_exit_2_and_write_nothing(self):
        out = self.path("s.png")
        cases = {
            "a letter in the text": (["--text", "12a", "--output", out], INVALID_TEXT),
            "a full-width digit": (["--text", "１", "--output", out], INVALID_TEXT),
            "no text": (["--output", out], "--text"),
            "an empty text without padding": (["--text", "", "--output", out], "--text"),
            "no output": (["--text", "1"], "--output"),
            "a folder as output": (["--text", "1", "--output", self.dir + "/"], "--output"),
            "a negative pad": (["--text", "1", "--pad", "-1", "--output", out], "--pad"),
            "a pad that is no number": (["--text", "1", "--pad", "x", "--output", out], "--pad"),
            "a page colour by name": (["--text", "1", "--page", "white", "--output", out],
                                      "--page"),
            "a scale of 3": (["--text", "1", "--scale", "3", "--output", out], "--scale"),
            "a format": (["--text", "1", "--format", "ZelkoN", "--output", out], "--format"),
        }
        for name, (args, message) in cases.items():
            with self.subTest(name):
                code, stdout, err = run("preview", *args)
                self.assertEqual((code, stdout), (2, ""))
                self.assertIn(message, err.splitlines()[0])
        self.assertEqual(os.listdir(self.dir), [])

    def test_help_names_the_commands_and_exit_3(self):
        code, out, err = run("--lang", "en", "--help")
        self.assertEqual(code, 0)
        self.assertIn("tallymint-cli check [--settings FILE]", out)
        self.assertIn("tallymint-cli preview --text TEXT", out)
        self.assertIn("3 check found a character cut off", out)


if __name__ == "__main__":
    unittest.main()
