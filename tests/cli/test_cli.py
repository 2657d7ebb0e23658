#!/usr/bin/env python3
"""tallymint-cli end to end: exit codes, messages, written files, and the images read
back with PIL. Usage: test_cli.py TALLYMINT_CLI PROGRAM_EXPORT FIXTURES_DIR"""

import os
import re
import resource
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

CLI, PROGRAM_EXPORT, FIXTURES = sys.argv[1:4]
del sys.argv[1:4]

CANNOT_WRITE = "に書き込めません"


def file_messages():
    """The user's messages as the program has them (src/settings/FileMessages.h), so the
    tests compare against the same texts instead of typing them again. tallymint-cli installs
    no translator, so it prints them as written there."""
    header = os.path.join(FIXTURES, "..", "..", "src", "settings", "FileMessages.h")
    with open(header, encoding="utf-8") as f:
        text = f.read()
    found = {}
    # Each entry is marked for translation: QT_TRANSLATE_NOOP("FileMessages", "text").
    for name, parts in re.findall(
            r'constexpr char (\w+)\[\] =\s*QT_TRANSLATE_NOOP\(\s*"\w+",\s*((?:"[^"]*"\s*)+)\);', text):
        found[name] = "".join(re.findall(r'"([^"]*)"', parts)).replace("%1", "{0}").replace(
            "%2", "{1}")
    return found


MESSAGES = file_messages()


def cannot_write(path, cause):
    return "tallymint-cli: " + MESSAGES["CannotWriteBecause"].format(path, MESSAGES[cause]) + "\n"


def environment():
    # No display at all: the tool must not need one.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LANG"] = "C.UTF-8"
    # The tool speaks Japanese in a Japanese locale: the messages compared here are its Japanese.
    env.pop("LC_ALL", None)
    env["LC_MESSAGES"] = "ja_JP.UTF-8"
    return env


def run(*args, extra_env=None):
    env = environment()
    env.update(extra_env or {})
    result = subprocess.run([CLI, *args], capture_output=True, env=env, timeout=60)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def near(actual, expected, tolerance=2):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


class CliTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def read(self, path):
        with open(path, "rb") as f:
            return f.read()

    def assertNothingWritten(self, *keep):
        self.assertEqual(sorted(os.listdir(self.dir)), sorted(keep))

    # --- usage ---------------------------------------------------------------------------

    def test_version_and_help(self):
        code, out, err = run("--version")
        self.assertEqual((code, out, err), (0, "tallymint-cli 0.1.0\n", ""))
        code, out, err = run("--help")
        self.assertEqual(code, 0)
        self.assertIn("export --format ZelkoN|Zelko2", out)
        self.assertIn("save [--settings FILE] --output PATH", out)

    def test_wrong_usage_exits_2_and_writes_nothing(self):
        out = self.path("counter")
        cases = {
            "no command": [],
            "unknown command": ["print", "--output", out],
            "export without format": ["export", "--output", out],
            "unknown format": ["export", "--format", "Zelko3", "--output", out],
            "export without output": ["export", "--format", "ZelkoN"],
            "save with a format": ["save", "--format", "ZelkoN", "--output", out],
            "unknown option": ["save", "--colour", "red", "--output", out],
            "option without value": ["save", "--output"],
            "second positional": ["save", "extra", "--output", out],
            "output given twice": ["save", "--output", out, "--output", out + "2"],
            "a Qt option is not ours": ["-platform", "xcb", "--help"],
            "a folder as output": ["export", "--format", "ZelkoN", "--output", self.path("") + "/"],
            "another Qt option": ["save", "-reverse", "--output", out],
        }
        for name, args in cases.items():
            with self.subTest(name):
                code, stdout, stderr = run(*args)
                self.assertEqual(code, 2)
                self.assertEqual(stdout, "")
                self.assertTrue(stderr.startswith("tallymint-cli: "), stderr)
                self.assertIn("--help", stderr)
        self.assertNothingWritten()

    def test_a_platform_without_display_in_the_environment_is_no_obstacle(self):
        code, out, err = run("save", "--output", self.path("s.TLM_Setting"),
                             extra_env={"QT_QPA_PLATFORM": "xcb"})
        self.assertEqual((code, err), (0, ""))
        self.assertIn(b"DigitBaseFont_Name=", self.read(self.path("s.TLM_Setting")))

    # --- export --------------------------------------------------------------------------

    def test_export_of_the_reset_design(self):
        code, out, err = run("export", "--format", "ZelkoN", "--output", self.path("counter"))
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out, self.path("counter.png") + "\n")
        png = Image.open(self.path("counter.png"))
        self.assertEqual((png.format, png.size, png.mode), ("PNG", (240, 24), "RGBA"))
        self.assertEqual(png.getpixel((0, 0)), (255, 255, 255, 255))
        self.assertTrue(any(sum(p[:3]) < 150 for p in png.getdata()), "black outline drawn")

        code, out, err = run("export", "--format", "zelko2", "--output", self.path("counter.BMP"))
        self.assertEqual((code, out, err), (0, self.path("counter.BMP") + "\n", ""))
        data = self.read(self.path("counter.BMP"))
        bits, compression = struct.unpack_from("<HI", data, 28)
        self.assertEqual((bits, compression), (24, 0))
        bmp = Image.open(self.path("counter.BMP"))
        self.assertEqual((bmp.format, bmp.size, bmp.mode), ("BMP", (192, 24), "RGB"))
        self.assertEqual(bmp.getpixel((0, 0)), (255, 255, 255))

    def test_export_of_a_settings_file_with_a_translucent_background(self):
        settings = self.write("design.TLM_Setting",
                              b"[BaseSetting]\r\nDigitWidth=10\r\n"
                              b"DigitBackFill_BaseColor=$80FF0000\r\n")
        for fmt, ext in (("ZelkoN", ".png"), ("Zelko2", ".bmp")):
            code, out, err = run("export", "--format", fmt, "--settings", settings,
                                 "--output", self.path("c.txt"))
            self.assertEqual((code, out, err), (0, self.path("c.txt" + ext) + "\n", ""))
        png = Image.open(self.path("c.txt.png"))
        self.assertEqual(png.size, (150, 24))
        self.assertTrue(near(png.getpixel((0, 0)), (255, 0, 0, 128)), png.getpixel((0, 0)))
        bmp = Image.open(self.path("c.txt.bmp"))
        self.assertEqual((bmp.size, bmp.mode), ((120, 24), "RGB"))
        self.assertTrue(near(bmp.getpixel((0, 0)), (255, 127, 127)), bmp.getpixel((0, 0)))

    def test_export_equals_the_programs_bytes(self):
        settings = self.path("saved.TLM_Setting")
        self.write("start.TLM_Setting",
                   b"[BaseSetting]\r\nDigitWidth=20\r\nDigitHeight=30\r\nDigitBaseFont_Style=3\r\n"
                   b"DigitBackFill_GradientTypeIndex=2\r\nDigitOuterLineTickness=2\r\n"
                   b"[DetailSetting]\r\nDetail3_PosX=4\r\nDetail3_IndividualFontSizeEnabled=1\r\n")
        self.assertEqual(run("save", "--settings", self.path("start.TLM_Setting"),
                             "--output", settings)[0], 0)
        for fmt in ("ZelkoN", "Zelko2"):
            with self.subTest(fmt):
                code, cli_out, err = run("export", "--format", fmt, "--settings", settings,
                                         "--output", self.path("cli_" + fmt))
                self.assertEqual((code, err), (0, ""))
                program = subprocess.run(
                    [PROGRAM_EXPORT, fmt, settings, self.path("program_" + fmt)],
                    capture_output=True, env=environment(), timeout=60)
                self.assertEqual(program.returncode, 0, program.stderr)
                cli_bytes = self.read(cli_out.strip())
                self.assertEqual(cli_bytes, self.read(program.stdout.decode().strip()))
                self.assertEqual(Image.open(cli_out.strip()).size[0],
                                 20 * (15 if fmt == "ZelkoN" else 12))

    def test_designs_that_cannot_be_exported_exit_1(self):
        settings = self.write("empty.TLM_Setting", b"[BaseSetting]\r\nDigitWidth=0\r\n")
        code, out, err = run("export", "--format", "ZelkoN", "--settings", settings,
                             "--output", self.path("c"))
        self.assertEqual((code, out), (1, ""))
        self.assertTrue(err.startswith("tallymint-cli: "), err)
        self.assertNothingWritten("empty.TLM_Setting")

    def test_unreadable_and_unwritable_files_exit_1(self):
        missing = self.path("missing.TLM_Setting")
        code, out, err = run("export", "--format", "ZelkoN", "--settings", missing,
                             "--output", self.path("c"))
        self.assertEqual((code, out), (1, ""))
        self.assertIn(missing, err)

        huge = self.path("huge.TLM_Setting")
        with open(huge, "wb") as f:
            f.truncate(17 * 1024 * 1024)
        code, out, err = run("save", "--settings", huge, "--output", self.path("s"))
        self.assertEqual((code, out), (1, ""))
        self.assertIn(huge, err)

        nowhere = self.path("no/such/folder/c")
        code, out, err = run("export", "--format", "Zelko2", "--output", nowhere)
        self.assertEqual((code, out), (1, ""))
        self.assertIn(nowhere + ".bmp", err)

        self.assertEqual(err, cannot_write(nowhere + ".bmp", "FolderMissing"))

        code, out, err = run("save", "--output", nowhere)
        self.assertEqual((code, out, err), (1, "", cannot_write(nowhere, "FolderMissing")))
        self.assertNothingWritten("huge.TLM_Setting")

    # --- save ----------------------------------------------------------------------------

    def test_save_writes_a_new_file_and_keeps_other_lines_of_an_old_one(self):
        target = self.path("design.TLM_Setting")
        code, out, err = run("save", "--output", target)
        self.assertEqual((code, out, err), (0, target + "\n", ""))
        data = self.read(target)
        self.assertTrue(data.startswith(b"[BaseSetting]\r\nDigitWidth=16\r\nDigitHeight=24\r\n"))
        self.assertTrue(data.endswith(b"Detail14_IndividualFontSize=18\r\n"))
        self.assertEqual(data.count(b"\r\n"), 75)

        self.write("design.TLM_Setting", b"; mine\n[BaseSetting]\nDigitWidth=40\n[Mine]\nA=1\n")
        settings = self.write("in.TLM_Setting", b"[BaseSetting]\nDigitWidth=50\n")
        self.assertEqual(run("save", "--settings", settings, "--output", target)[0], 0)
        data = self.read(target)
        self.assertTrue(data.startswith(b"; mine\n[BaseSetting]\nDigitWidth=50\nDigitHeight=24\n"))
        self.assertIn(b"\n[Mine]\nA=1\n[DetailSetting]\n", data)

    def test_save_reproduces_a_cp932_file_exactly(self):
        fixture = os.path.join(FIXTURES, "reset_design_cp932.TLM_Setting")
        target = self.path("copy.TLM_Setting")
        self.assertEqual(run("save", "--settings", fixture, "--output", target)[0], 0)
        self.assertEqual(self.read(target), self.read(fixture))

    # --- files a user can trust ----------------------------------------------------------

    def ordinary_user(self):
        """The command prefix and user id for running the tool as an ordinary user: the
        test's own user, or nobody when the suite runs as root."""
        if os.geteuid() != 0:
            return [], os.geteuid()
        if not shutil.which("setpriv"):
            self.skipTest("running as root without setpriv: cannot drop to an ordinary user")
        os.chmod(self.dir, 0o755)
        return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"], 65534

    def run_as(self, prefix, *args):
        env = environment()
        env["XDG_CACHE_HOME"] = env["HOME"] = self.path("home")
        result = subprocess.run([*prefix, CLI, *args], capture_output=True, env=env, timeout=60)
        return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")

    def test_permission_failures_name_their_cause(self):
        prefix, uid = self.ordinary_user()
        for folder in ("home", "open", "closed"):
            os.mkdir(self.path(folder))
            os.chown(self.path(folder), uid, -1)
        protected = self.write("open/protected.TLM_Setting", b"[BaseSetting]\r\nDigitWidth=9\r\n")
        os.chown(protected, uid, -1)
        os.chmod(protected, 0o444)
        os.chmod(self.path("closed"), 0o555)
        # A file without any write bit is refused as such; a closed folder for want of rights.
        cases = {
            "write-protected settings file": (["save"], protected, "WriteProtected"),
            "write-protected image": (["export", "--format", "ZelkoN"], self.path("open/c.png"),
                                      "WriteProtected"),
            "settings file in a closed folder": (["save"], self.path("closed/d.TLM_Setting"),
                                                 "AccessDenied"),
            "image in a closed folder": (["export", "--format", "Zelko2"],
                                         self.path("closed/c.bmp"), "AccessDenied"),
        }
        image = self.write("open/c.png", b"old image")
        os.chown(image, uid, -1)
        os.chmod(image, 0o444)
        for name, (command, target, cause) in cases.items():
            with self.subTest(name):
                code, out, err = self.run_as(prefix, *command, "--output", target)
                self.assertEqual((code, out, err), (1, "", cannot_write(target, cause)))
        self.assertEqual(self.read(protected), b"[BaseSetting]\r\nDigitWidth=9\r\n")
        self.assertEqual(self.read(image), b"old image")
        self.assertEqual(sorted(os.listdir(self.path("open"))), ["c.png", "protected.TLM_Setting"])
        self.assertEqual(os.listdir(self.path("closed")), [])

    def test_planted_links_are_refused_and_own_links_followed(self):
        if os.geteuid() != 0:
            self.skipTest("staging another user's link needs root (lchown)")
        prefix, uid = self.ordinary_user()
        os.mkdir(self.path("home"))
        os.chown(self.path("home"), uid, -1)
        shared = self.path("shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        victims = {}
        for name in ("planted", "own"):
            victims[name] = self.write("home/" + name, b"the user's own file")
            os.chown(victims[name], uid, -1)
        for command, suffix in ((["save"], ".TLM_Setting"),
                                (["export", "--format", "ZelkoN"], ".png"),
                                (["export", "--format", "Zelko2"], ".bmp")):
            with self.subTest(suffix):
                planted = os.path.join(shared, "planted" + suffix)
                os.symlink(victims["planted"], planted)
                os.lchown(planted, 4242, -1)
                code, out, err = self.run_as(prefix, *command, "--output", planted)
                self.assertEqual((code, out, err), (1, "", cannot_write(planted, "PlantedLink")))
                self.assertEqual(self.read(victims["planted"]), b"the user's own file")

                own = os.path.join(shared, "own" + suffix)
                os.symlink(victims["own"], own)
                os.lchown(own, uid, -1)
                code, out, err = self.run_as(prefix, *command, "--output", own)
                self.assertEqual((code, out, err), (0, own + "\n", ""))
                self.assertTrue(os.path.islink(own))
                self.assertNotEqual(self.read(victims["own"]), b"the user's own file")
                self.write("home/own", b"the user's own file")
                os.chown(victims["own"], uid, -1)

    def test_full_disk_names_the_cause_and_keeps_the_old_file(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small tmpfs needs root")
        disk = self.path("disk")
        os.mkdir(disk)
        mount = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", disk],
                               capture_output=True)
        if mount.returncode != 0:
            self.skipTest("mounting a tmpfs is not allowed here: " + mount.stderr.decode())
        try:
            self.check_full_disk(disk)
        finally:
            subprocess.run(["umount", disk], check=True)

    def check_full_disk(self, disk):
        old = b"[BaseSetting]\r\nDigitWidth=20\r\n"
        targets = {"save": ["save"], "c.png": ["export", "--format", "ZelkoN"],
                   "c.bmp": ["export", "--format", "Zelko2"]}
        for name in targets:
            self.write(os.path.join("disk", name), old)
        with open(os.path.join(disk, "filler"), "wb", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"f" * 4096)
            except OSError:
                pass
        for name, command in targets.items():
            with self.subTest(name):
                target = os.path.join(disk, name)
                code, out, err = run(*command, "--output", target)
                # One line: ours, with the cause, and no encoder chatter before it.
                self.assertEqual((code, out, err), (1, "", cannot_write(target, "DiskFull")))
                self.assertEqual(self.read(target), old)
        self.assertEqual(sorted(os.listdir(disk)), sorted([*targets, "filler"]))

    def test_export_without_memory_says_so(self):
        with open(CLI, "rb") as f:
            if b"__asan_init" in f.read():
                self.skipTest("AddressSanitizer reserves more address space than the limit")
        settings = self.write("big.TLM_Setting",
                              b"[BaseSetting]\r\nDigitWidth=1092\r\nDigitHeight=4096\r\n")
        # Enough to start and read the design, too little for its two strips of 268 MB each.
        limit = 400000 * 1024  # ulimit -v 400000

        def limited():
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

        expected = "tallymint-cli: " + MESSAGES["OutOfMemory"].format(16380, 4096) + "\n"
        for fmt in ("ZelkoN", "Zelko2"):
            with self.subTest(fmt):
                result = subprocess.run(
                    [CLI, "export", "--format", fmt, "--settings", settings,
                     "--output", self.path("big")],
                    capture_output=True, env=environment(), timeout=120, preexec_fn=limited)
                self.assertEqual((result.returncode, result.stderr.decode()), (1, expected))
        self.assertNothingWritten("big.TLM_Setting")


if __name__ == "__main__":
    unittest.main(verbosity=2)
