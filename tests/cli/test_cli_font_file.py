#!/usr/bin/env python3
"""tallymint-cli and faces from font files: --font-file, the DigitBaseFont_File key of a
settings file, and font files that cannot be used. The fonts are made at test time from
DejaVu Serif, renamed so that the face is installed nowhere.
Usage: test_cli_font_file.py TALLYMINT_CLI"""

import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

CLI = sys.argv.pop(1)
SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"
RENAMED = "TallyX Serif"


def run(*args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    # The tool speaks Japanese in a Japanese locale: the messages compared here are its Japanese.
    env.pop("LC_ALL", None)
    env["LC_MESSAGES"] = "ja_JP.UTF-8"
    result = subprocess.run([CLI, *args], capture_output=True, env=env, timeout=120)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def renamed_serif():
    """DejaVu Serif with "DejaVu" in its names replaced by "TallyX" (same length, so the
    tables stay where they were)."""
    with open(SERIF, "rb") as f:
        data = f.read()
    return data.replace(b"DejaVu", b"TallyX").replace(
        "DejaVu".encode("utf-16-be"), "TallyX".encode("utf-16-be"))


@unittest.skipUnless(os.path.exists(SERIF), "DejaVu Serif (fonts-dejavu-core) not installed")
class FontFileTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.font = self.write("fonts/counter.ttf", renamed_serif())
        # A large size so that the face shows in every cell.
        self.named = self.write("named.TLM_Setting",
                                ("[BaseSetting]\r\nDigitBaseFont_Name=%s\r\n"
                                 "DigitBaseFont_Size=20\r\n" % RENAMED).encode())

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        os.makedirs(os.path.dirname(self.path(name)), exist_ok=True)
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def export(self, name, *args):
        code, out, err = run("export", "--format", "ZelkoN", *args, "--output", self.path(name))
        self.assertEqual((code, err), (0, ""), err)
        with Image.open(self.path(name + ".png")) as image:
            return image.convert("RGBA").tobytes()

    def serif_settings(self, name, face):
        return self.write(name, ("[BaseSetting]\r\nDigitBaseFont_Name=%s\r\n"
                                 "DigitBaseFont_Size=20\r\n" % face).encode())

    def test_the_face_of_the_file_draws_the_design(self):
        installed = self.export("installed", "--settings",
                                self.serif_settings("serif.TLM_Setting", "DejaVu Serif"))
        fallback = self.export("fallback", "--settings", self.named)
        self.assertNotEqual(installed, fallback, "the renamed face is installed after all")
        # By option, and by the key of a settings file (relative to it, read before the name).
        self.assertEqual(self.export("by-option", "--settings", self.named,
                                     "--font-file", self.font), installed)
        keyed = self.write("keyed.TLM_Setting",
                           b"[BaseSetting]\r\nDigitBaseFont_Name=Not In The File\r\n"
                           b"DigitBaseFont_Size=20\r\nDigitBaseFont_File=fonts/counter.ttf\r\n")
        self.assertEqual(self.export("by-key", "--settings", keyed), installed)

    def test_save_writes_the_key_relative_beside_or_below_and_absolute_elsewhere(self):
        cases = {"below": ("design.TLM_Setting", "fonts/counter.ttf"),
                 "elsewhere": ("other/design.TLM_Setting", self.font)}
        for name, (output, stored) in cases.items():
            with self.subTest(name):
                os.makedirs(os.path.dirname(self.path(output)), exist_ok=True)
                code, out, err = run("save", "--font-file", self.font,
                                     "--output", self.path(output))
                self.assertEqual((code, err), (0, ""))
                with open(self.path(output), "rb") as f:
                    text = f.read().decode("cp932")
                self.assertIn("DigitBaseFont_File=%s\r\n" % stored, text)
                self.assertIn("DigitBaseFont_Name=%s\r\n" % RENAMED, text)
        code, out, err = run("save", "--output", self.path("plain.TLM_Setting"))
        with open(self.path("plain.TLM_Setting"), "rb") as f:
            self.assertNotIn(b"DigitBaseFont_File", f.read())

    def test_a_key_naming_an_unusable_font_warns_and_draws_with_the_name(self):
        self.write("broken.ttf", b"\x00\x01\x00\x00 not a font")
        for name, stored in {"missing": "gone.ttf", "not a font": "broken.ttf"}.items():
            with self.subTest(name):
                settings = self.write("design.TLM_Setting",
                                      ("[BaseSetting]\r\nDigitBaseFont_Name=%s\r\n"
                                       "DigitBaseFont_Size=20\r\nDigitBaseFont_File=%s\r\n"
                                       % (RENAMED, stored)).encode())
                code, out, err = run("export", "--format", "ZelkoN", "--settings", settings,
                                     "--output", self.path("warned"))
                self.assertEqual(code, 0, err)
                self.assertTrue(err.startswith("tallymint-cli: "), err)
                self.assertIn(self.path(stored), err)
                self.assertIn(RENAMED, err)
                with Image.open(self.path("warned.png")) as image:
                    warned = image.convert("RGBA").tobytes()
                self.assertEqual(warned, self.export("by-name", "--settings", self.named))

    def test_font_files_that_cannot_be_used_fail_with_their_name(self):
        with open(SERIF, "rb") as f:
            font = f.read()
        cases = {
            "missing": None,
            "text": b"just some text\n",
            "empty": b"",
            "truncated font": font[:4096],
            "header only": font[:12],
            "50 MB of noise": os.urandom(1024) * (50 * 1024),
        }
        for name, data in cases.items():
            with self.subTest(name):
                path = self.path("hostile.ttf")
                if os.path.exists(path):
                    os.remove(path)
                if data is not None:
                    self.write("hostile.ttf", data)
                code, out, err = run("export", "--format", "ZelkoN", "--font-file", path,
                                     "--output", self.path("never"))
                self.assertEqual(code, 1, err)
                self.assertEqual(out, "")
                self.assertTrue(err.startswith("tallymint-cli: "), err)
                self.assertIn(path, err)
                self.assertFalse(os.path.exists(self.path("never.png")))

    def test_usage(self):
        out = self.path("s.TLM_Setting")
        for name, args in {"no value": ["save", "--output", out, "--font-file"],
                           "empty value": ["save", "--font-file=", "--output", out],
                           "twice": ["save", "--font-file", self.font,
                                     "--font-file", self.font, "--output", out]}.items():
            with self.subTest(name):
                code, stdout, stderr = run(*args)
                self.assertEqual(code, 2, stderr)
                self.assertIn("--font-file", stderr)
        self.assertFalse(os.path.exists(out))
        # Both spellings, and with the inspect commands too.
        code, stdout, stderr = run("check", "-font-file=" + self.font, "--settings", self.named)
        self.assertIn(code, (0, 3), stderr)
        self.assertEqual(stderr, "")


if __name__ == "__main__":
    unittest.main()
